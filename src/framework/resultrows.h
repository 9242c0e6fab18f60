#pragma once

// The grammar of a results list: sections that open with a heading row
// ("〔核算结果〕"), one empty row between sections and none at either end;
// rows that end in " ；" inside a section and " 。" on its last row, or in
// "；" and "。" without the blank where a page writes them so.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace vellacor {

namespace heading {
inline const QString basicInfo = QStringLiteral("基本信息");
inline const QString basicSituation = QStringLiteral("基本情况");
inline const QString baseInfo = QStringLiteral("基础信息");
inline const QString parameters = QStringLiteral("参数");
inline const QString results = QStringLiteral("核算结果");
inline const QString warning = QStringLiteral("警告");
inline const QString advice = QStringLiteral("提示");
inline const QString congratulations = QStringLiteral("恭喜");
} // namespace heading

namespace message {
inline const QString verifyAndRetype = QStringLiteral("请核实参数后重新输入。");
inline const QString verifyAndRetypeTerse = QStringLiteral("核实参数后重新输入。");
inline const QString copyConfirmation = QStringLiteral("核算结果已经复制至剪贴板。");
} // namespace message

// How a row ends.
enum class End {
    Semicolon,    // " ；" inside a section
    FullStop,     // " 。" on a section's last row
    BareSemicolon, // "；" after a chosen list entry
    BareFullStop, // "。"
};
QString endText(End end);

// Whether a blank stands between a value and its unit.
enum class UnitGap { Blank, None };

// "〔" + name + "〕"
QString sectionHeading(QStringView name);

// caption + value [+ blank] [+ unit] + end; no blank and no unit when the unit is empty.
QString labeledValueLine(QStringView caption, QStringView value, QStringView unit, End end,
                         UnitGap gap = UnitGap::Blank);

// caption + the chosen entry + end ("；" unless the page says otherwise).
QString choiceLine(QStringView caption, QStringView entry, End end = End::BareSemicolon);

// One check of a cascade: whether it fails, and its message.
struct WarningCheck {
    bool fails;
    QString message;
};

// The messages of a cascade of checks: the first failing check's message and
// that of every check right after it that fails too, up to the first check
// that passes. Empty when no check fails.
QStringList cascadeWarnings(std::initializer_list<WarningCheck> checks);

// Rows being written by a recompute, before they go into the list.
class ResultRows {
public:
    // Opens a section: its heading, after an empty row when rows come before it.
    void section(QStringView name);
    void row(const QString& text);
    void emptyRow();
    void labeledValue(QStringView caption, QStringView value, QStringView unit, End end,
                      UnitGap gap = UnitGap::Blank);
    void choice(QStringView caption, QStringView entry, End end = End::BareSemicolon);
    // "〔警告〕" and the messages, as a section of its own.
    void warning(const QStringList& messages);
    // An empty row, "〔提示〕" and the advice rows.
    void advice(const QStringList& rows);

    const QStringList& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    QStringList rows_;
};

// The clipboard text of a list: every row followed by CR LF.
QString clipboardText(const QStringList& rows);

// What a page's results may do beyond the grammar every page keeps. A page
// declares these once, in its entry of the sweep table (sweeptable.cpp).
struct RowGrammarAllowances {
    // The last block, after its empty row, has no heading of its own.
    bool headlessLastBlock = false;
    // The list may end in an empty row.
    bool endingEmptyRow = false;
    // A row may end in "：" when the row after it, in the same block and no
    // heading, completes it: a message that introduces the rows after it
    // ("请核实参数后重新输入：", "2、假定蒸吨数、运行时间无误：").
    bool colonEndedRows = false;
    // Rows need not end in a row ending: lines that name things (a lookup's
    // answer) rather than state figures.
    bool unendedRows = false;
};

// Where a filled list breaks the grammar every page keeps, or nothing when it
// keeps it: a heading first; after each empty row a heading; no empty row at
// the end; every other row ending in one of the row endings ("；" or "。",
// with or without the blank before it) unless the page's rows go without.
// The last row of a section is not
// held to " 。": some rows end a section in "；" (a chosen entry, a duration
// after a click in a page's list).
std::optional<QString> rowGrammarError(const QStringList& rows, RowGrammarAllowances allowances = {});

} // namespace vellacor
