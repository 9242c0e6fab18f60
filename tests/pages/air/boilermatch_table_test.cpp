// The boiler match check's figures and advice against second copies of their
// tables in tests/data, typed apart from the program's (each copy's first
// line says what it holds): each fuel's parameters, and the three advice
// items that a failed check writes.

#include "air/boilermatch.h"
#include "numbers.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// A parameter's name, its cell without the backticks.
QString parameterName(const QStringList& cells) { return QString(cells.first()).remove(u'`'); }

// The parameter cell is the last of its row: "25 (m3)" or a quoted text.
Parameters parametersOf(const QList<QStringList>& rows)
{
    Parameters p;
    for (const QStringList& cells : rows) {
        if (cells.last().startsWith(u'"'))
            p.texts.insert(parameterName(cells), quotedText(cells.last()));
        else
            p.figures.insert(parameterName(cells), cellFigure(cells.last()));
    }
    return p;
}

// Each parameter of a fuel against its row: its name first, its figure or text last.
void expectParameters(QStringView copy, qsizetype cellsPerRow, const BoilerMatchCheck& fuel)
{
    const std::pair<const char*, double> figures[] = {
        {"minRatio", fuel.minRatio}, {"maxRatio", fuel.maxRatio}, {"amountScale", fuel.amountScale}};
    const std::pair<const char*, QStringView> texts[] = {{"firstAdviceItem", fuel.firstAdviceItem},
                                                         {"amountRangeLabel", fuel.amountRangeLabel},
                                                         {"amountRangeClose", fuel.amountRangeClose},
                                                         {"thirdAdviceItem", fuel.thirdAdviceItem}};
    forEachTableRow(copy, qsizetype(std::size(figures) + std::size(texts)), cellsPerRow, parameterName,
                    [&](const TableRow& row, const QStringList& cells) {
                        const QString name = parameterName(cells);
                        bool known = false;
                        for (const auto& [field, value] : figures) {
                            if (name == QLatin1String(field)) {
                                row.expectFigure(field, value, cells.last());
                                known = true;
                            }
                        }
                        for (const auto& [field, value] : texts) {
                            if (name == QLatin1String(field)) {
                                row.expectText(field, value, quotedText(cells.last()));
                                known = true;
                            }
                        }
                        if (!known)
                            row.fail("the program has no such parameter");
                    });
}

TEST(BoilerMatchTables, NaturalGasParametersMatchTheirCopy)
{
    expectParameters(u"gas-match-check", 3, naturalGasMatchCheck);
}

TEST(BoilerMatchTables, DieselParametersMatchTheirCopy)
{
    expectParameters(u"diesel-match-check", 2, dieselMatchCheck);
}

// A text cell of an advice item: a quoted text, or the name of a parameter.
QString adviceText(const QString& cell, const Parameters& p)
{
    return cell.startsWith(u'`') ? p.texts.value(QString(cell).remove(u'`'), cell) : quotedText(cell);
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
void expectAdvice(QStringView parameterTable, QStringView adviceTable, const char* amountName,
                  const BoilerMatchCheck& fuel, std::initializer_list<Inputs> failing)
{
    const Parameters p = parametersOf(readTableRows(parameterTable.toString()));
    const auto item = [](const QStringList& cells) { return QStringLiteral("item ") + cells[0]; };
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
        forEachTableRow(adviceTable, 3, 7, item, [&](const TableRow& row, const QStringList& cells) {
            // The warning, its two lines, an empty line and "〔提示〕" come first.
            const qsizetype heading = 5 + 2 * row.index();
            if (lines.size() < heading + 2) {
                row.fail("no item written" + of);
                return;
            }
            row.expectText("heading line" + of, lines[heading], adviceText(cells[1], p));
            const auto lower = adviceNumber(adviceBound(cells[3], names), cells[5]);
            const auto upper = adviceNumber(adviceBound(cells[4], names), cells[5]);
            if (!lower || !upper) {
                row.fail("cannot read how the range is written: " + cells[5].toStdString());
                return;
            }
            row.expectText("range line" + of, lines[heading + 1],
                           adviceText(cells[2], p) + u'[' + *lower + QStringLiteral(" , ") + *upper +
                               adviceText(cells[6], p));
        });
    }
}

TEST(BoilerMatchTables, NaturalGasAdviceMatchesItsCopy)
{
    expectAdvice(u"gas-match-check", u"gas-match-advice", "A", naturalGasMatchCheck,
                 {{10, 5, 1000}, {4, 0.09, 1}, {1, 0.24, 100}});
}

TEST(BoilerMatchTables, DieselAdviceMatchesItsCopy)
{
    expectAdvice(u"diesel-match-check", u"diesel-match-advice", "D", dieselMatchCheck,
                 {{3, 10, 5}, {2, 10, 1}, {1, 0.2001, 1}});
}

} // namespace
} // namespace boilermatch_table_test
