#pragma once

// The warning rows that many pages write, built from the framework's own
// texts (resultrows.h) so that the tests hold no copies of their own;
// tests/framework/resultrows_test.cpp checks those texts letter by letter.

#include "resultrows.h"

#include <QString>
#include <QStringList>

namespace vellacor::test {

// "〔警告〕" and the messages under it.
inline QStringList warningRows(const QStringList& messages)
{
    return QStringList{sectionHeading(heading::warning)} + messages;
}

// "〔警告〕", "请核实参数后重新输入。"
inline const QStringList verifyAndRetypeRows = warningRows({message::verifyAndRetype});
// "〔警告〕", "核实参数后重新输入。"
inline const QStringList verifyAndRetypeTerseRows = warningRows({message::verifyAndRetypeTerse});
// The heading and the message in one row: "〔警告〕请核实参数后重新输入。"
inline const QString verifyAndRetypeRow = sectionHeading(heading::warning) + message::verifyAndRetype;

} // namespace vellacor::test
