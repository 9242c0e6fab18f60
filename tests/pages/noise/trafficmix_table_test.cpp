// The vehicle classes of the road traffic mix, the captions and units of its
// inputs and the day-and-night pair lines, row by row against second copies
// of them typed apart from the program's: tests/data/vehicleclasses.tsv,
// trafficmixinputs.tsv and classpairlines.tsv, the first line of each saying
// what it holds.

#include "noise/trafficmix.h"
#include "tablecells.h"
#include "vehicleclasscells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace trafficmix_table_test {
namespace {

TEST(TrafficMixTable, EveryVehicleClassHasTheLabelAndFactorOfTheTable)
{
    // `Small`, 小型车, `Text2`, `Text6`, 1
    forEachTableRow(u"vehicleclasses", std::size(vehicleClasses), 5, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        const std::optional<VehicleClass> c = vehicleClassOfEnumerator(cells[0]);
                        if (!c) {
                            row.fail("no class " + cells[0].toStdString());
                            return;
                        }
                        // The class order is the order of the table.
                        row.expectEqual("position", int(*c), int(row.index()));
                        const VehicleClassRow& vehicleClass = vehicleClassRow(*c);
                        row.expectText("caption", vehicleClass.caption, cells[1] + u'：');
                        row.expectFigure("conversion factor", vehicleClass.conversionFactor, cells[4]);
                    });
}

TEST(TrafficMixTable, EveryInputHasTheCaptionAndUnitOfTheTable)
{
    struct Input {
        const char16_t* field;
        QStringList captions;
        QString unit; // empty for none
    };
    QStringList shareCaptions;
    for (const VehicleClassRow& row : vehicleClasses)
        shareCaptions.append(row.caption.toString());
    using namespace trafficmix;
    const Input inputs[] = {
        {u"`relativeVolume`", {relativeVolumeCaption}, relativeVolumeUnit},
        {u"shares", shareCaptions, shareUnit},
        {u"factors", {}, {}},
        {u"`designSpeed`", {designSpeedCaption}, designSpeedUnit},
        {u"`dayRatio`", {ratioCaption}, {}},
        {u"`nightRatio`", {pairSeparator}, {}},
        {u"`dayHours`", {hoursCaption}, {}},
        {u"`nightHours`", {pairSeparator}, {}},
    };
    forEachTableRow(u"trafficmixinputs", std::size(inputs), 3, 0,
                    [&inputs](const TableRow& row, const QStringList& cells) {
                        for (const Input& input : inputs) {
                            if (cells[0] != QStringView(input.field))
                                continue;
                            // "相对交通量：" (`Label1`), or several captions, or none.
                            row.expectText("captions", input.captions.join(u" | "), quotedTexts(cells[1]).join(u" | "));
                            row.expectText("unit", input.unit, cells[2] == u"none" ? QString() : quotedText(cells[2]));
                            return;
                        }
                        row.fail("no such input");
                    });
}

TEST(TrafficMixTable, EveryPairLineHasTheLabelsPatternAndSuffixesOfTheTable)
{
    // The lines of a kind, by the class they are written for.
    struct Kind {
        const char16_t* lines;
        QString (*line)(VehicleClass, double, double);
    };
    const Kind kinds[] = {{u"average speeds", classSpeedLine}, {u"radiated levels", classLevelLine}};
    const VehicleClass classes[] = {VehicleClass::Small, VehicleClass::Medium, VehicleClass::Large};
    forEachTableRow(u"classpairlines", std::size(kinds), 5, 0, [&](const TableRow& row, const QStringList& cells) {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds) {
            if (cells[0] == QStringView(k.lines))
                kind = &k;
        }
        if (!kind) {
            row.fail("no such lines");
            return;
        }
        const QStringList labels = quotedTexts(cells[1]);
        const QString pattern = quotedText(cells[2]);
        const QString daySuffix = quotedText(cells[3]);
        // " km/h(夜)；" (" km/h(夜)。"): the second closes the last class's line.
        const QStringList nightSuffixes = quotedTexts(cells[4]);
        row.expectEqual("class labels", qsizetype(std::size(classes)), labels.size());
        row.expectEqual("night suffixes", qsizetype(2), nightSuffixes.size());
        for (qsizetype i = 0; i < labels.size() && i < qsizetype(std::size(classes)); ++i) {
            const bool last = i + 1 == qsizetype(std::size(classes));
            row.part(labels[i]).expectText("line", kind->line(classes[i], 68.2, 54.6),
                                           labels[i] + fixedText(68.2, pattern) + daySuffix + fixedText(54.6, pattern) +
                                               nightSuffixes.value(last ? 1 : 0));
        }
    });
}

} // namespace
} // namespace trafficmix_table_test
