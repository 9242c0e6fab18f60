// The constants of the 1996 road traffic noise model and the level relation
// of each class, row by row against second copies of them,
// tests/data/radiatedlevelconstants.tsv and radiatedlevelclasses.tsv, typed
// apart from the program's constants (the first line of each says what it
// holds).

#include "noise/averageradiatedlevel.h"
#include "tablecells.h"
#include "vehicleclasscells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::averageradiatedlevel;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace averageradiatedlevel_table_test {
namespace {

TEST(AverageRadiatedLevelTable, EveryConstantOfTheModelIsTheTables)
{
    // Each constant by its description, with the figures the program keeps
    // for it in the order the table writes them.
    struct Constant {
        const char16_t* name;
        QList<double> figures;
    };
    const RadiatedClassRow& small = radiatedClasses[0];
    const RadiatedClassRow& medium = radiatedClasses[1];
    const RadiatedClassRow& large = radiatedClasses[2];
    const Constant constants[] = {
        {u"share sum required", {trafficmix::requiredShareSum}},
        {u"upper bound (exclusive) of the day hours", {trafficmix::hoursPerDay}},
        {u"小型车 speed: coefficient, exponent of the hourly volume",
         {smallSpeedRelation.coefficient, smallSpeedRelation.exponent}},
        {u"中型车 speed: coefficient, exponent of the hourly volume",
         {mediumSpeedRelation.coefficient, mediumSpeedRelation.exponent}},
        {u"design speed of reference", {designSpeedOfReference}},
        {u"小型车 share below which the speed correction applies", {correctedBelowSmallShare}},
        {u"base of the speed correction", {speedCorrectionBase}},
        {u"大型车 speed as a fraction of the 中型车 speed", {largeToMediumSpeed}},
        {u"night speed as a fraction of the day speed (every class)", {nightToDaySpeed}},
        {u"小型车 level", {small.a, small.b}},
        {u"中型车 level", {medium.a, medium.b}},
        {u"大型车 level", {large.a, large.b}},
        {u"admissible 小型车 hourly volume", {smallVolumeRange.min, smallVolumeRange.max}},
        {u"admissible 中型车 hourly volume", {mediumVolumeRange.min, mediumVolumeRange.max}},
    };
    forEachTableRow(u"radiatedlevelconstants", std::size(constants), 2, 0,
                    [&constants](const TableRow& row, const QStringList& cells) {
                        for (const Constant& constant : constants) {
                            // 237, −0.1602; 59.3 + 0.23 × speed; 70 to 3000 vehicles per hour.
                            if (cells[0] == QStringView(constant.name)) {
                                row.expectFigures("value", constant.figures, cells[1]);
                                return;
                            }
                        }
                        row.fail("no such constant");
                    });
}

TEST(AverageRadiatedLevelTable, EveryClassHasTheLevelRelationOfTheTable)
{
    // 小型车, 59.3, 0.23, 0.184
    forEachTableRow(u"radiatedlevelclasses", std::size(radiatedClasses), 4, 0,
                    [](const TableRow& row, const QStringList& cells) {
                        const std::optional<VehicleClass> c = vehicleClassOfLabel(cells[0]);
                        const RadiatedClassRow* relation = c ? classRow(radiatedClasses, *c) : nullptr;
                        if (!relation) {
                            row.fail("no level relation for the class");
                            return;
                        }
                        row.expectFigure("a", relation->a, cells[1]);
                        row.expectFigure("b", relation->b, cells[2]);
                        // The night factor b × 0.8, formed first, as the table rounds it.
                        row.expectText("b × 0.8", fixedText(relation->b * nightToDaySpeed, cells[3]), cells[3]);
                    });
}

} // namespace
} // namespace averageradiatedlevel_table_test
