// The boiler match check's figures and advice against second copies of their
// tables taken from the table text by scripts/table-rows.py (each data file's
// first line says how): each fuel's parameters, and the three advice items
// that a failed check writes.

#include "air/boilermatch.h"
#include "tablecheck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace boilermatch_table_test {
namespace {

// A fuel's parameter table: its figures by name, and its texts by name.
struct Parameters {
    QHash<QString, double> figures;
    QHash<QString, QString> texts;
};

// The parameter cell is the last of its row: "25 (m3)" or a quoted text.
Parameters parametersOf(const QList<QStringList>& rows)
{
    Parameters p;
    for (const QStringList& cells : rows) {
        const QString name = QString(cells.first()).remove(u'`');
        if (cells.last().startsWith(u'"'))
            p.texts.insert(name, unquoted(cells.last()));
        else
            p.figures.insert(name, readLocaleNumber(firstWord(cells.last())));
    }
    return p;
}

void expectParameters(const char* table, const BoilerMatchCheck& fuel)
{
    const QList<QStringList> rows = readTableRows(QString::fromLatin1(table));
    const std::pair<const char*, double> figures[] = {
        {"minRatio", fuel.minRatio}, {"maxRatio", fuel.maxRatio}, {"amountScale", fuel.amountScale}};
    const std::pair<const char*, QStringView> texts[] = {{"firstAdviceItem", fuel.firstAdviceItem},
                                                         {"amountRangeLabel", fuel.amountRangeLabel},
                                                         {"amountRangeClose", fuel.amountRangeClose},
                                                         {"thirdAdviceItem", fuel.thirdAdviceItem}};
    EXPECT_EQ(rows.size(), qsizetype(std::size(figures) + std::size(texts))) << "parameters";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& cells = rows[i];
        const QString name = QString(cells.first()).remove(u'`');
        const TableRow row(i, name);
        bool known = false;
        for (const auto& [field, value] : figures) {
            if (name == QLatin1String(field)) {
                row.expectNumber(field, value, firstWord(cells.last()));
                known = true;
            }
        }
        for (const auto& [field, value] : texts) {
            if (name == QLatin1String(field)) {
                row.expectText(field, value, unquoted(cells.last()));
                known = true;
            }
        }
        if (!known)
            row.fail("the program has no such parameter");
    }
}

TEST(BoilerMatchTables, NaturalGasParametersAreTheDocumentsParameters)
{
    expectParameters("gas-match-check", naturalGasMatchCheck);
}

TEST(BoilerMatchTables, DieselParametersAreTheDocumentsParameters)
{
    expectParameters("diesel-match-check", dieselMatchCheck);
}

// A text cell of an advice item: a quoted text, or the name of a parameter.
QString adviceText(const QString& cell, const Parameters& p)
{
    return cell.startsWith(u'`') ? p.texts.value(QString(cell).remove(u'`'), cell) : unquoted(cell);
}

// A bound of an advice range, by its formula; "ceiling of …" and "floor of …"
// take the whole rest.
double adviceBound(const QString& formula, const QHash<QString, double>& names)
{
    const QString ceiling = QStringLiteral("ceiling of ");
    const QString floor = QStringLiteral("floor of ");
    if (formula.startsWith(ceiling))
        return std::ceil(formulaValue(formula.mid(ceiling.size()), names));
    if (formula.startsWith(floor))
        return std::floor(formulaValue(formula.mid(floor.size()), names));
    return formulaValue(formula, names);
}

std::optional<QString> adviceNumber(double value, const QString& writtenWith)
{
    if (writtenWith == u"`formatFixed`, \"0.0\"")
        return formatFixed(value, "0.0");
    if (writtenWith == u"`formatGeneral`" || writtenWith == u"`formatGeneral` of the whole number")
        return formatGeneral(value);
    return std::nullopt;
}

struct Inputs {
    double t, a, h;
};

// What the check writes after its warning for parameters that fail it, item by
// item as the advice table and the fuel's parameter table give them.
void expectAdvice(const char* parameterTable, const char* adviceTable, const char* amountName,
                  const BoilerMatchCheck& fuel, std::initializer_list<Inputs> failing)
{
    const Parameters p = parametersOf(readTableRows(QString::fromLatin1(parameterTable)));
    const QList<QStringList> rows = readTableRows(QString::fromLatin1(adviceTable));
    EXPECT_EQ(rows.size(), 3) << "advice items";
    for (const Inputs& f : failing) {
        ResultRows written;
        EXPECT_FALSE(runMatchCheck(fuel, f.t, f.a, f.h, written));
        const QStringList lines = written.rows();
        QHash<QString, double> names = p.figures;
        names.insert(QStringLiteral("T"), f.t);
        names.insert(QString::fromLatin1(amountName), f.a);
        names.insert(QStringLiteral("H"), f.h);
        const std::string of = " of T " + exactText(f.t) + ", " + amountName + " " + exactText(f.a) + ", H " +
                               exactText(f.h);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList& cells = rows[i];
            const TableRow row(i, QStringLiteral("item ") + cells[0]);
            // The warning, its two lines, an empty line and "〔提示〕" come first.
            const qsizetype heading = 5 + 2 * i;
            if (lines.size() < heading + 2) {
                row.fail("no item written" + of);
                continue;
            }
            row.expectText(("heading line" + of).c_str(), lines[heading], adviceText(cells[1], p));
            const auto lower = adviceNumber(adviceBound(cells[3], names), cells[5]);
            const auto upper = adviceNumber(adviceBound(cells[4], names), cells[5]);
            if (!lower || !upper) {
                row.fail("cannot read how the range is written: " + cells[5].toStdString());
                continue;
            }
            row.expectText(("range line" + of).c_str(), lines[heading + 1],
                           adviceText(cells[2], p) + u'[' + *lower + QStringLiteral(" , ") + *upper +
                               adviceText(cells[6], p));
        }
    }
}

TEST(BoilerMatchTables, NaturalGasAdviceIsTheDocumentsAdvice)
{
    expectAdvice("gas-match-check", "gas-match-advice", "A", naturalGasMatchCheck,
                 {{10, 5, 1000}, {4, 0.09, 1}, {1, 0.24, 100}});
}

TEST(BoilerMatchTables, DieselAdviceIsTheDocumentsAdvice)
{
    expectAdvice("diesel-match-check", "diesel-match-advice", "D", dieselMatchCheck,
                 {{3, 10, 5}, {2, 10, 1}, {1, 0.2001, 1}});
}

} // namespace
} // namespace boilermatch_table_test
