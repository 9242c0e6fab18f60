// The constants of the 2006 road traffic noise model and the entries of the
// gradient and pavement lists, row by row against second copies of them
// typed apart from the program's tables: tests/data/speedcoefficients.tsv,
// speedlines.tsv, singlevehiclelevels.tsv, gradientcorrections.tsv,
// pavementcorrections.tsv, gradientechoes.tsv and pavementechoes.tsv, the
// first line of each saying what it holds.

#include "noise/singlevehiclenoise.h"
#include "numbers.h"
#include "tablecells.h"
#include "vehicleclasscells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace singlevehiclenoise_table_test {
namespace {

// The class of a row's label, with a speed and a level of its own; nothing
// after a failure. Where the row names the enumerator too, both name the class.
std::optional<VehicleClass> speedClassOf(const TableRow& row, const QString& classLabel, const QString& enumerator = {})
{
    const std::optional<VehicleClass> c = vehicleClassOfLabel(classLabel);
    if (!c || !classRow(speedCoefficients, *c)) {
        row.fail("no class with a speed of its own");
        return std::nullopt;
    }
    if (!enumerator.isEmpty() && c != vehicleClassOfEnumerator(enumerator))
        row.fail("the label is not the class " + enumerator.toStdString());
    return c;
}

// The rows of entries of a list and one for any other position, which has none.
bool anyOtherPosition(const QString& cell)
{
    return cell == u"any other";
}

TEST(SingleVehicleNoiseTable, EveryClassHasTheSpeedCoefficientsOfTheTable)
{
    // 小型车, `Small`, `Text2`, then m, k1, k2, k3 and c.
    forEachTableRow(u"speedcoefficients", std::size(speedCoefficients), 8, 0,
                    [](const TableRow& row, const QStringList& cells) {
                        const std::optional<VehicleClass> c = speedClassOf(row, cells[0], cells[1]);
                        if (!c)
                            return;
                        const SpeedCoefficients* coefficients = classRow(speedCoefficients, *c);
                        row.expectFigure("m", coefficients->m, cells[3]);
                        row.expectFigure("k1", coefficients->k1, cells[4]);
                        row.expectFigure("k2", coefficients->k2, cells[5]);
                        row.expectFigure("k3", coefficients->k3, cells[6]);
                        row.expectFigure("c", coefficients->c, cells[7]);
                    });
}

TEST(SingleVehicleNoiseTable, EverySpeedLineHasTheLabelAndSuffixesOfTheTable)
{
    forEachTableRow(u"speedlines", speedClassCount, 4, 0, [](const TableRow& row, const QStringList& cells) {
        if (const std::optional<VehicleClass> c = speedClassOf(row, cells[0])) {
            // Three decimals, as the line writes every speed.
            row.expectText("line", classSpeedLine(*c, 68.2, 54.6),
                           quotedText(cells[1]) + formatFixed(68.2, "0.000") + quotedText(cells[2]) +
                               formatFixed(54.6, "0.000") + quotedText(cells[3]));
        }
    });
}

TEST(SingleVehicleNoiseTable, EveryClassHasTheLevelRelationOfTheTable)
{
    // `Small`, 小型车, 12.6, 34.73
    forEachTableRow(u"singlevehiclelevels", speedClassCount, 4, 1, [](const TableRow& row, const QStringList& cells) {
        const std::optional<VehicleClass> c = speedClassOf(row, cells[1], cells[0]);
        if (!c)
            return;
        // a + b · lg V through the relation the page uses: at 1 km/h the level
        // is a; at 10 km/h it is a + b as the relation forms it.
        const double a = cellFigure(cells[2]), b = cellFigure(cells[3]);
        row.expectFigure("a", referenceRadiatedLevel(*c, 1), cells[2]);
        row.expectValue("a + b", referenceRadiatedLevel(*c, 10), commonLog(10, b) + a);
    });
}

TEST(SingleVehicleNoiseTable, EveryGradientEntryAddsTheCorrectionOfTheTable)
{
    forEachTableRow(
        u"gradientcorrections", std::size(gradients), 3, 1, [](const TableRow& row, const QStringList& cells) {
            if (const GradientRow* gradient = row.entryAt(gradients, cells[0])) {
                row.expectText("entry", gradient->entry, quotedText(cells[1]));
                // +3 dB, through the lookup the levels use.
                row.expectFigure("correction", double(gradientCorrection(positionOf(cells[0])).value_or(-1)), cells[2]);
            }
        });
}

TEST(SingleVehicleNoiseTable, EveryPavementEntryAddsTheCorrectionOfTheTable)
{
    forEachTableRow(u"pavementcorrections", std::size(pavements), 3, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        const PavementRow* pavement = row.entryAt(pavements, cells[0]);
                        if (!pavement)
                            return;
                        row.expectText("entry", pavement->entry, quotedText(cells[1]));
                        // +0 dB, or +2 dB when s ≥ 60, else +1 dB: the 小型车 share s decides
                        // at the table's threshold, through the lookup the levels use.
                        const int position = positionOf(cells[0]);
                        const auto correction = [position](double share) {
                            return double(pavementCorrection(position, share).value_or(-1));
                        };
                        const QList<double> figures = cellFigures(cells[2]);
                        if (figures.size() == 1) {
                            row.expectValue("correction below 60", correction(0), figures[0]);
                            row.expectValue("correction from 60", correction(100), figures[0]);
                        } else if (figures.size() == 3) {
                            const double threshold = figures[1];
                            row.expectValue("correction from the threshold", correction(threshold), figures[0]);
                            row.expectValue("correction below the threshold",
                                            correction(std::nextafter(threshold, 0.0)), figures[2]);
                        } else {
                            row.fail("a correction the test cannot read, " + cells[2].toStdString());
                        }
                    });
}

TEST(SingleVehicleNoiseTable, EveryGradientEntryIsEchoedWithTheSuffixOfTheTable)
{
    // " ，修正量取值 +3 dB ；" for each entry, then any other position, which has none.
    const auto entry = [](const QStringList& cells) {
        return anyOtherPosition(cells[0]) ? cells[0] : quotedText(cells[1]);
    };
    forEachTableRow(u"gradientechoes", std::size(gradients) + 1, 3, entry,
                    [](const TableRow& row, const QStringList& cells) {
                        if (anyOtherPosition(cells[0])) {
                            for (int other : {-1, int(std::size(gradients))}) {
                                if (gradientCorrection(other))
                                    row.fail("position " + std::to_string(other) + " has a gradient");
                            }
                        } else if (const GradientRow* gradient = row.entryAt(gradients, cells[0])) {
                            row.expectText("entry", gradient->entry, quotedText(cells[1]));
                            row.expectText("suffix", gradient->echoSuffix, quotedText(cells[2]));
                        }
                    });
}

TEST(SingleVehicleNoiseTable, EveryPavementEntryIsEchoedWithTheSuffixOfTheTable)
{
    // A row for each entry and share condition, then any other position.
    qsizetype rows = 1;
    for (const PavementRow& row : pavements)
        rows += row.echoSuffix == row.echoSuffixFromSixty ? 1 : 2;
    const auto entryAndCondition = [](const QStringList& cells) {
        return (anyOtherPosition(cells[0]) ? cells[0] : quotedText(cells[1])) + QStringLiteral(", ") + cells[2];
    };
    forEachTableRow(u"pavementechoes", rows, 4, entryAndCondition, [](const TableRow& row, const QStringList& cells) {
        if (anyOtherPosition(cells[0])) {
            for (int other : {-1, int(std::size(pavements))}) {
                if (pavementCorrection(other, 0))
                    row.fail("position " + std::to_string(other) + " has a pavement");
            }
            return;
        }
        const PavementRow* pavement = row.entryAt(pavements, cells[0]);
        if (!pavement)
            return;
        row.expectText("entry", pavement->entry, quotedText(cells[1]));
        // The 小型车 share at 60 or more, below it, or either.
        const QString suffix = quotedText(cells[3]);
        if (!cells[2].contains(u" is below "))
            row.expectText("suffix from 60", pavement->echoSuffixFromSixty, suffix);
        if (!cells[2].endsWith(u" or more"))
            row.expectText("suffix below 60", pavement->echoSuffix, suffix);
    });
}

} // namespace
} // namespace singlevehiclenoise_table_test
