#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vellacor {

// What a one-line display shows when its pair of boxes gives no level.
inline const QString verifyAndRetypeRequest = QStringLiteral("核实后重新输入");

// The energy sum of two levels in dB; not finite where a power leaves the range of a double.
double sumOfTwoLevels(double first, double second);
// The level left when the background is taken from the measured level; not
// finite where the two powers are equal or leave the range of a double.
double levelWithoutBackground(double measured, double background);

// The line of the pair-sum display for the two boxes' texts: the sum with one
// decimal, or the request to retype.
QString pairSumLine(QStringView contribution, QStringView background);
// The line of the subtraction display: the contribution with one decimal when
// the measured level lies above the background, or the request to retype.
QString subtractionLine(QStringView measured, QStringView background);

// The entry rule of both entry lists: a number, kept as typed.
std::optional<QString> levelEntryLine(const QString& text);

// The results of the sum list and of the average list, from the lines of the
// entry list; none while it is empty or the figure is not finite.
ResultRows levelSumRows(const QStringList& lines);
ResultRows levelAverageRows(const QStringList& lines);

} // namespace vellacor
