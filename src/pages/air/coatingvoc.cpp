/*
 * Computes the VOC content in g/L of a single coating or of a two- or three-part mix, optionally
 * deducting the water's volume, and builds the note, result and ratio texts that the coating pages
 * share. mixVocContent sums each ingredient's mass terms through vocTerm and waterTerm. It divides
 * them by the mix volume, from which volumeLessWater takes the water when water is deducted.
 */
#include "coatingvoc.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace coatingvoc {
namespace {

// Density × part gives the ingredient's mass in the mix; times its percentage, this is the VOC
// mass in per-cent units, which the final × 10 turns into g/L.
double vocTerm(const CoatingComponent& c) { return (c.density * c.part) * c.voc; }
double waterTerm(const CoatingComponent& c) { return (c.density * c.part) * c.water; }

// The volume the mix keeps once its water is taken out: its water mass, per
// cent, over 100 and then over the density of water.
double volumeLessWater(double volume, double waterMass) { return volume - (waterMass / 100) / waterDensity23C; }

} // namespace
} // namespace coatingvoc

std::optional<double> mixVocContent(std::span<const CoatingComponent> ingredients, WaterDeduction deduction)
{
    using namespace coatingvoc;
    const bool deduct = deduction == WaterDeduction::Deducted;
    double content = 0.0;
    if (ingredients.size() == 1) {
        const CoatingComponent& c = ingredients[0];
        if (deduct) {
            // A single ingredient counts per gram, that is 1 / density mL. Density 1.2, VOC 30 %
            // and water 20 % give 0.8333 − 0.2005 = 0.6328 mL and 30 / 0.6328 × 10 = 474 g/L.
            // Without the deduction the result is 1.2 × 30 × 10 = 360 g/L.
            const double volume = volumeLessWater(1 / c.density, c.water);
            if (!(volume > 0))
                return std::nullopt;
            content = (c.voc / volume) * 10;
        } else {
            content = (c.density * c.voc) * 10;
        }
    } else if (ingredients.size() == 2 || ingredients.size() == 3) {
        double voc = vocTerm(ingredients[1]) + vocTerm(ingredients[0]);
        double volume = ingredients[1].part + ingredients[0].part;
        double water = waterTerm(ingredients[1]) + waterTerm(ingredients[0]);
        if (ingredients.size() == 3) {
            voc = voc + vocTerm(ingredients[2]);
            volume = volume + ingredients[2].part;
            water = water + waterTerm(ingredients[2]);
        }
        if (deduct) {
            const double dryVolume = volumeLessWater(volume, water);
            if (!(dryVolume > 0))
                return std::nullopt;
            content = (voc / dryVolume) * 10;
        } else {
            content = (voc / volume) * 10;
        }
    } else {
        // No ingredients, or more than three, give nothing.
        return std::nullopt;
    }
    if (!std::isfinite(content))
        return std::nullopt;
    return content;
}

QString coatingNotes(QStringView firstNote)
{
    return firstNote.toString() + QStringLiteral("\r\n\r\n2、单位转换：1 g/mL = 1 g/cm3。\r\n\r\n3、计算结果保留整数。");
}

QString coatingResultRow(QStringView caption, double content)
{
    return caption.toString() + formatFixed(content, "0") + QStringLiteral(" g/L。");
}

QString volumeRatioRow(QStringView caption, std::initializer_list<QStringView> partsAndSeparators, End end)
{
    QString row = caption.toString();
    for (QStringView piece : partsAndSeparators)
        row += piece;
    return row + endText(end);
}

} // namespace vellacor
