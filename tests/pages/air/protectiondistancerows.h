#pragma once

// The 14 rows a user sees for a health protection distance found, shared by
// the tests of the search and of its page.

#include "warningrows.h"

#include <QString>
#include <QStringList>

namespace vellacor::test {

// coefficients: A, B, C and D as their rows show them, separated by blanks.
inline QStringList protectionDistanceResultRows(const QString& wind, const QString& type, const QString& qc,
                                                const QString& cm, const QString& r, const QString& coefficients,
                                                const QString& initial, const QString& final)
{
    const QStringList k = coefficients.split(u' ');
    return {QStringLiteral("〔基本情况〕"),
            QStringLiteral("区域近 5 年平均风速：") + wind + QStringLiteral(" ；"),
            QStringLiteral("大气污染源构成类型：") + type + QStringLiteral(" ；"),
            QStringLiteral("污染物无组织排放量：") + qc + QStringLiteral(" kg/h ；"),
            QStringLiteral("有害污染物容许浓度：") + cm + QStringLiteral(" mg/m3 ；"),
            QStringLiteral("无组织排放源等效半径：") + r + QStringLiteral(" m ；"),
            QStringLiteral("系数 A = ") + k.value(0) + QStringLiteral(" ；"),
            QStringLiteral("系数 B = ") + k.value(1) + QStringLiteral(" ；"),
            QStringLiteral("系数 C = ") + k.value(2) + QStringLiteral(" ；"),
            QStringLiteral("系数 D = ") + k.value(3) + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("卫生防护距离初值：") + initial + QStringLiteral(" m ；"),
            QStringLiteral("卫生防护距离终值：") + final + QStringLiteral(" m 。")};
}

inline const QStringList protectionDistanceWarningRows =
    warningRows({QStringLiteral("卫生防护距离初值大于 25 km ；"),
                 QStringLiteral("计算结果已超出大气环评一级评价工作等级的评价范围；"), message::verifyAndRetype});

} // namespace vellacor::test
