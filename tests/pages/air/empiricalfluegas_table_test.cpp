// The boiler kinds of the empirical method and the slope and intercept of
// each kind and range, row by row against second copies of them,
// tests/data/empiricalboilerkinds.tsv and empiricalfluegas.tsv, typed apart
// from the program's tables (the first line of each says what it holds).

#include "air/empiricalfluegas.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace empiricalfluegas_table_test {
namespace {

TEST(EmpiricalFlueGasTable, EveryKindHasTheNameAndHeatValueUnitOfTheTable)
{
    forEachTableRow(u"empiricalboilerkinds", empiricalBoilerKinds.size(), 3, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        if (const EmpiricalBoilerKind* kind = row.entryAt(empiricalBoilerKinds, cells[0])) {
                            row.expectText("kind", kind->name, quotedText(cells[1]));
                            row.expectText("heat-value unit", kind->heatValueUnit, quotedText(cells[2]));
                        }
                    });
}

// The range of a row condition such as "Qnet ≥ 12.54 and Vdaf < 15", with
// the splits it names against the program's.
EmpiricalRange rangeOf(const TableRow& row, const QString& condition)
{
    if (condition == u"always")
        return EmpiricalRange::Always;
    const QList<double> splits = cellFigures(condition);
    if (!splits.isEmpty())
        row.expectValue("heat-value split", heatValueSplit, splits[0]);
    if (splits.size() > 1)
        row.expectValue("volatile-matter split", volatileMatterSplit, splits[1]);
    if (condition.startsWith(u"Qnet < "))
        return EmpiricalRange::LowHeatValue;
    return condition.contains(u"Vdaf < ") ? EmpiricalRange::LowVolatile : EmpiricalRange::HighVolatile;
}

TEST(EmpiricalFlueGasTable, EveryKindAndRangeHasTheSlopeAndInterceptOfTheTable)
{
    // 0, "燃煤锅炉", Qnet < 12.54, 0.402, 0.822, " Nm3/kg 。"
    const auto kindAndRange = [](const QStringList& cells) {
        return quotedText(cells[1]) + QStringLiteral(", ") + cells[2];
    };
    forEachTableRow(u"empiricalfluegas", EmpiricalFlueGasCoefficients.size(), 6, kindAndRange,
                    [](const TableRow& row, const QStringList& cells) {
                        const EmpiricalBoilerKind* kind = row.entryAt(empiricalBoilerKinds, cells[0]);
                        if (!kind)
                            return;
                        const int position = positionOf(cells[0]);
                        row.expectText("kind", kind->name, quotedText(cells[1]));
                        // The result line closes with the volume unit between a blank and " 。".
                        row.expectText("result unit", u' ' + kind->volumeUnit.toString() + QStringLiteral(" 。"),
                                       quotedText(cells[5]));
                        const EmpiricalRange range = rangeOf(row, cells[2]);
                        if (readsVolatileMatter(position) == (range == EmpiricalRange::Always))
                            row.fail(std::string("the kind reads the volatile matter ") +
                                     (readsVolatileMatter(position) ? "always" : "never") + ", the table gives " +
                                     cells[2].toStdString());
                        // Through the lookup the estimate uses.
                        const EmpiricalFlueGasCoefficient* line = empiricalCoefficient(position, range);
                        if (!line) {
                            row.fail("no line for the kind in that range");
                            return;
                        }
                        row.expectFigure("a", line->a, cells[3]);
                        row.expectFigure("b", line->b, cells[4]);
                    });
}

} // namespace
} // namespace empiricalfluegas_table_test
