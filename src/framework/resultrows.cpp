/*
 * Builds the rows of a results list and checks them against the results grammar. Free functions
 * compose a heading, a labelled value or a chosen entry with its ending, and ResultRows appends
 * such rows in order, putting one empty row before each section after the first. cascadeWarnings
 * collects a run of failed checks, and clipboardText joins rows for copying. rowGrammarError walks
 * a finished list and reports the first row that breaks the grammar, as relaxed by a page's
 * allowances.
 */
#include "resultrows.h"

namespace vellacor {

QString endText(End end)
{
    switch (end) {
    case End::Semicolon:
        return QStringLiteral(" ；");
    case End::FullStop:
        return QStringLiteral(" 。");
    case End::BareSemicolon:
        return QStringLiteral("；");
    case End::BareFullStop:
        return QStringLiteral("。");
    }
    // Reached only for a value outside the enumerators, which gets no ending at all.
    return {};
}

QString sectionHeading(QStringView name)
{
    return u'〔' + name.toString() + u'〕';
}

QString labeledValueLine(QStringView caption, QStringView value, QStringView unit, End end, UnitGap gap)
{
    QString line = caption.toString();
    line += value;
    // An empty unit adds neither the unit nor the blank, whatever the gap says.
    if (!unit.isEmpty()) {
        if (gap == UnitGap::Blank)
            line += u' ';
        line += unit;
    }
    return line + endText(end);
}

QString choiceLine(QStringView caption, QStringView entry, End end)
{
    QString line = caption.toString();
    line += entry;
    return line + endText(end);
}

QStringList cascadeWarnings(std::initializer_list<WarningCheck> checks)
{
    QStringList messages;
    // Passing checks before the first failure are skipped. After a failure, the first passing
    // check ends the cascade, so a later failing check is not reported: for fail, pass, fail only
    // the first message comes back.
    for (const WarningCheck& check : checks) {
        if (check.fails)
            messages.append(check.message);
        else if (!messages.isEmpty())
            break;
    }
    return messages;
}

void ResultRows::section(QStringView name)
{
    // The empty row goes only between sections, so a list built this way never starts with one.
    if (!rows_.isEmpty())
        rows_.append(QString());
    rows_.append(sectionHeading(name));
}

void ResultRows::row(const QString& text) { rows_.append(text); }

void ResultRows::emptyRow() { rows_.append(QString()); }

void ResultRows::labeledValue(QStringView caption, QStringView value, QStringView unit, End end, UnitGap gap)
{
    rows_.append(labeledValueLine(caption, value, unit, end, gap));
}

void ResultRows::choice(QStringView caption, QStringView entry, End end)
{
    rows_.append(choiceLine(caption, entry, end));
}

void ResultRows::warning(const QStringList& messages)
{
    section(heading::warning);
    rows_.append(messages);
}

void ResultRows::advice(const QStringList& rows)
{
    section(heading::advice);
    rows_.append(rows);
}

QString clipboardText(const QStringList& rows)
{
    QString text;
    // The last row gets CR LF too, so the text of n rows ends in a line break.
    for (const QString& row : rows)
        text += row + QStringLiteral("\r\n");
    return text;
}

std::optional<QString> rowGrammarError(const QStringList& rows, RowGrammarAllowances allowances)
{
    auto isHeading = [](const QString& row) { return row.startsWith(u'〔') && row.contains(u'〕'); };
    // An empty list keeps the grammar.
    if (rows.isEmpty())
        return std::nullopt;
    if (!isHeading(rows.first()))
        return QStringLiteral("the first row is no heading: ") + rows.first();
    // Only the last empty row may open a block without a heading, and only under
    // headlessLastBlock.
    const qsizetype lastEmpty = rows.lastIndexOf(QString());
    if (rows.last().isEmpty() && !allowances.endingEmptyRow)
        return QStringLiteral("an empty row ends the list");
    // Row 0 is already known to be a heading.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QString& row = rows[i];
        if (row.isEmpty()) {
            // Two empty rows in a row always fail, whatever the allowances.
            if (rows[i - 1].isEmpty())
                return QStringLiteral("row %1 is a second empty row").arg(i);
            continue;
        }
        if (isHeading(row))
            continue;
        const bool headless = allowances.headlessLastBlock && rows[i - 1].isEmpty() && i - 1 == lastEmpty;
        if (rows[i - 1].isEmpty() && !headless)
            return QStringLiteral("row %1 follows an empty row but is no heading: ").arg(i) + row;
        // A row ending in the colon passes only when a non-empty row that is no heading follows
        // it. A colon row before an empty row, or at the very end, still needs a row ending.
        const bool introduces = allowances.colonEndedRows && row.endsWith(u'：') && i + 1 < rows.size() &&
                                !rows[i + 1].isEmpty() && !isHeading(rows[i + 1]);
        // Only the last character is tested, so the bare endings and the endings led by a blank
        // both pass.
        if (!allowances.unendedRows && !row.endsWith(u'；') && !row.endsWith(u'。') && !introduces)
            return QStringLiteral("row %1 has no row ending: ").arg(i) + row;
    }
    return std::nullopt;
}

} // namespace vellacor
