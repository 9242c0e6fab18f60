// The boiler kinds of the empirical method and the slope and intercept of
// each kind and range, row by row against tests/data/empiricalboilerkinds.tsv
// and empiricalfluegas.tsv, which scripts/table-rows.py copied from the
// tables' text (the first line of each file gives the call).

#include "air/empiricalfluegas.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace empiricalfluegas_table_test {
namespace {

TEST(EmpiricalFlueGasTable, EveryKindHasTheNameAndHeatValueUnitOfTheTable)
{
    forEachTableRow(QStringLiteral("empiricalboilerkinds"), empiricalBoilerKinds.size(), 3,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[1]));
                        if (const EmpiricalBoilerKind* kind = entryAt(empiricalBoilerKinds, cells[0], label)) {
                            expectCell(label, "kind", kind->name, quotedText(cells[1]));
                            expectCell(label, "heat-value unit", kind->heatValueUnit, quotedText(cells[2]));
                        }
                    });
}

// The range of a row condition such as "Qnet ≥ 12.54 and Vdaf < 15", with
// the splits it names against the program's.
EmpiricalRange rangeOf(const QString& label, const QString& condition)
{
    if (condition == u"always")
        return EmpiricalRange::Always;
    const QList<double> splits = cellFigures(condition);
    if (!splits.isEmpty())
        expectFigure(label, "heat-value split", heatValueSplit, splits[0]);
    if (splits.size() > 1)
        expectFigure(label, "volatile-matter split", volatileMatterSplit, splits[1]);
    if (condition.startsWith(u"Qnet < "))
        return EmpiricalRange::LowHeatValue;
    return condition.contains(u"Vdaf < ") ? EmpiricalRange::LowVolatile : EmpiricalRange::HighVolatile;
}

TEST(EmpiricalFlueGasTable, EveryKindAndRangeHasTheSlopeAndInterceptOfTheTable)
{
    // 0, "燃煤锅炉", Qnet < 12.54, 0.402, 0.822, " Nm3/kg 。"
    forEachTableRow(QStringLiteral("empiricalfluegas"), EmpiricalFlueGasCoefficients.size(), 6,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[1]) + QStringLiteral(", ") + cells[2]);
                        const EmpiricalBoilerKind* kind = entryAt(empiricalBoilerKinds, cells[0], label);
                        if (!kind)
                            return;
                        const int position = leadingNumber(cells[0]);
                        expectCell(label, "kind", kind->name, quotedText(cells[1]));
                        // The result line closes with the volume unit between a blank and " 。".
                        expectCell(label, "result unit", u' ' + kind->volumeUnit.toString() + QStringLiteral(" 。"),
                                   quotedText(cells[5]));
                        const EmpiricalRange range = rangeOf(label, cells[2]);
                        if (readsVolatileMatter(position) == (range == EmpiricalRange::Always))
                            ADD_FAILURE() << label.toStdString() << ": the kind reads the volatile matter "
                                          << (readsVolatileMatter(position) ? "always" : "never")
                                          << ", the table gives " << cells[2].toStdString();
                        // Through the lookup the estimate uses.
                        const EmpiricalFlueGasCoefficient* row = empiricalCoefficient(position, range);
                        if (!row) {
                            ADD_FAILURE() << label.toStdString() << ": no line for the kind in that range";
                            return;
                        }
                        expectCell(label, "a", row->a, cells[3]);
                        expectCell(label, "b", row->b, cells[4]);
                    });
}

} // namespace
} // namespace empiricalfluegas_table_test
