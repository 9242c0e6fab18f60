/*
 * Computes odour intensity from the odorant table's log-linear formulas and builds the page's
 * result rows. odorIntensity evaluates an odorant's formulas on its volume and mass boxes.
 * odorIntensityFromOdorConcentration evaluates the last entry's formula on a dimensionless
 * concentration. Both share intensityText, intensityLine and writeScaleMeanings, and leave the
 * rows empty when nothing evaluates.
 */
#include "odorintensity.h"

#include "conversions/gasconcentration.h"
#include "numbers.h"
#include "tabletexts.h"

#include <cmath>

namespace vellacor {

// Ties odorConcentrationEntry, the table's last index, to the 臭气浓度 row, so reordering or extending
// the table breaks the build instead of sending that path to an odorant's formula.
static_assert(sameText(odorantTable[odorConcentrationEntry].name, u"臭气浓度"));

namespace odorintensity {

// The lowest temperature, excluded: absolute zero in ℃.

// An intensity counts as it is shown, to one decimal: 5.03 shows 5.0 and is valid.
bool isValidIntensity(const QString& shown)
{
    // Both ends count, and negative results from intercepts such as -3.79 are possible: "0.0" and
    // "5.0" pass, "-0.3" and "5.1" fail.
    const double v = parseValue(shown);
    return v >= 0 && v <= 5;
}

// One formula on the concentration its box shows, or nothing while the box
// holds no number above 0.
std::optional<QString> intensityText(const IntensityFormula& formula, QStringView concentration)
{
    const std::optional<double> x = readPositiveNumber(concentration);
    // With ammonia's mass formula (slope 1.13, intercept 1.681) and X = 10, lg X is 1, giving
    // 2.811, which is shown as "2.8".
    if (!x)
        return std::nullopt;
    // ln X times the slope, then divided by ln 10, then the intercept.
    return formatFixed(commonLog(*x, formula.slope) + formula.intercept, "0.0");
}

// last picks the closing full stop over the semicolon. An intensity outside [0, 5] gets the
// invalid marker, so a last "5.3" ends as "5.3 （无效值）。".
QString intensityLine(const QString& label, const QString& shown, bool last)
{
    const bool valid = isValidIntensity(shown);
    if (last)
        return label + shown + (valid ? QStringLiteral(" 。") : QStringLiteral(" （无效值）。"));
    return label + shown + (valid ? QStringLiteral(" ；") : QStringLiteral(" （无效值）；"));
}

// The echo of a concentration box: as typed when its option is chosen, else marked as converted.
QString concentrationLine(const QString& caption, const QString& text, const QString& unit, bool typed, bool last)
{
    // A typed value uses the shared labeled-value form. A converted one is written as caption,
    // text, a space, the unit and the converted marker.
    if (typed)
        return labeledValueLine(caption, text, unit, last ? End::FullStop : End::Semicolon);
    return caption + text + u' ' + unit + (last ? QStringLiteral("（换算值）。") : QStringLiteral("（换算值）；"));
}

const QString taiwanLabel = QStringLiteral("臭气强度（台湾省公式）：");
const QString tianjinLabel = QStringLiteral("臭气强度（天津环科院公式）：");
const QString formulasHeading = QStringLiteral("计算公式");
const QString scaleLine = QStringLiteral("核算结果遵循六级臭气强度表示法，取值区间 [ 0 , 5 ] ；");

// The closing section: what each level of the scale means.
void writeScaleMeanings(ResultRows& rows)
{
    rows.section(u"臭气强度数值含义");
    rows.row(QStringLiteral("0：无臭；"));
    rows.row(QStringLiteral("1：气味似有似无，勉强可感知的臭气（感觉阈值）；"));
    rows.row(QStringLiteral("2：微弱的气味，但是能确定什么样的气味（识别阈值）；"));
    rows.row(QStringLiteral("3：能够明显的感觉到气味；"));
    rows.row(QStringLiteral("4：感觉到比较强烈气味；"));
    rows.row(QStringLiteral("5：非常强烈难以忍受的气味。"));
}

} // namespace odorintensity

std::optional<ConversionDefaults> conversionDefaults(int entry)
{
    // An entry outside the table gives no row and so no defaults.
    const OdorantEntry* row = tableRow(odorantTable, entry);
    if (!row)
        return std::nullopt;
    // The odour concentration has no molecular weight, so all three boxes get empty texts.
    if (entry == odorConcentrationEntry)
        return ConversionDefaults{};
    // Odorants get their table weight as written, 0 ℃ and 101325 Pa.
    return ConversionDefaults{row->molecularWeightText.toString(), QStringLiteral("0"), QStringLiteral("101325")};
}

std::optional<QString> convertOdorantConcentration(ConcentrationDirection direction, const ConversionTexts& texts)
{
    if (texts.source.isEmpty() || texts.molecularWeight.isEmpty() || texts.celsius.isEmpty() ||
        texts.pascals.isEmpty())
        return std::nullopt;
    const double c = parseValue(texts.source);
    const double m = parseValue(texts.molecularWeight);
    const double t = parseValue(texts.celsius);
    const double p = parseValue(texts.pascals);
    // The parsed values and the numeric check on every text must both hold before converting.
    const bool numeric = isNumericText(texts.source) && isNumericText(texts.molecularWeight) &&
                         isNumericText(texts.celsius) && isNumericText(texts.pascals);
    // The temperature must lie strictly above -zeroCelsius. The concentration, molecular weight
    // and pressure must be strictly above 0.
    if (!(c > 0 && m > 0 && t > -zeroCelsius && p > 0 && numeric))
        return std::nullopt;
    const double converted = direction == ConcentrationDirection::VolumeToMass ? mgPerM3FromPpmByRatios(c, m, t, p)
                                                                               : ppmFromMgPerM3ByRatios(c, m, t, p);
    // Just above absolute zero, or with a vanishing molecular weight times
    // pressure, no double holds the result: the conversion fails.
    if (!std::isfinite(converted))
        return std::nullopt;
    return formatFixed(converted, "0.000000");
}

OdorIntensity odorIntensity(const OdorIntensityInput& input)
{
    using namespace odorintensity;
    OdorIntensity result;
    const OdorantEntry* row = tableRow(odorantTable, input.entry);
    // The odour concentration has its own path; it has no formula here.
    if (!row || input.entry == odorConcentrationEntry)
        return result;
    OdorFormulaTexts& texts = result.texts;
    // Formula 1 reads the volume box and formula 2 the mass box. Each fills its formula and
    // intensity texts as a pair only when its box reads above 0.
    if (row->formula1) {
        if (const auto shown = intensityText(*row->formula1, input.volumeText)) {
            texts.formula1 = row->formula1->text.toString();
            texts.intensity1 = *shown;
        }
    }
    if (row->formula2) {
        if (const auto shown = intensityText(*row->formula2, input.massText)) {
            texts.formula2 = row->formula2->text.toString();
            texts.intensity2 = *shown;
        }
    }
    if (texts.intensity1.isEmpty() && texts.intensity2.isEmpty())
        return result;

    ResultRows& rows = result.rows;
    rows.section(heading::basicInfo);
    rows.choice(input.odorantCaption, input.odorant);
    // The volume line always ends in a semicolon, and the mass line closes the section.
    rows.row(concentrationLine(input.volumeCaption, input.volumeText, input.volumeUnit, input.volumeTyped, false));
    rows.row(concentrationLine(input.massCaption, input.massText, input.massUnit, input.massTyped, true));
    rows.section(input.parametersCaption);
    rows.labeledValue(input.molecularWeightCaption, input.molecularWeightText, u"", End::Semicolon);
    rows.labeledValue(input.celsiusCaption, input.celsiusText, input.celsiusUnit, End::Semicolon);
    rows.labeledValue(input.pascalsCaption, input.pascalsText, input.pascalsUnit, End::FullStop);
    rows.section(formulasHeading);
    if (!texts.formula1.isEmpty())
        rows.row(texts.formula1);
    if (!texts.formula2.isEmpty())
        rows.row(texts.formula2);
    rows.section(heading::results);
    rows.row(scaleLine);
    // The Taiwan line ends in a full stop only when no Tianjin intensity follows, as for 乙醛, which
    // has formula 1 alone.
    if (!texts.intensity1.isEmpty())
        rows.row(intensityLine(taiwanLabel, texts.intensity1, texts.intensity2.isEmpty()));
    if (!texts.intensity2.isEmpty())
        rows.row(intensityLine(tianjinLabel, texts.intensity2, true));
    writeScaleMeanings(rows);
    return result;
}

OdorIntensity odorIntensityFromOdorConcentration(const OdorConcentrationInput& input)
{
    using namespace odorintensity;
    OdorIntensity result;
    // The last table entry carries formula 2, so this dereference holds for the table as written.
    const IntensityFormula& formula = *odorantTable[odorConcentrationEntry].formula2;
    const auto shown = intensityText(formula, input.concentrationText);
    if (!shown)
        return result;
    result.texts.formula2 = formula.text.toString();
    result.texts.intensity2 = *shown;

    ResultRows& rows = result.rows;
    rows.section(heading::basicInfo);
    // This echo is shorter than odorIntensity's: it has no volume, mass or parameter rows, and
    // only the Tianjin result line.
    rows.choice(input.entryCaption, input.entry);
    rows.labeledValue(input.concentrationCaption, input.concentrationText, u"", End::FullStop);
    rows.section(formulasHeading);
    rows.row(result.texts.formula2);
    rows.section(heading::results);
    rows.row(scaleLine);
    rows.row(intensityLine(tianjinLabel, result.texts.intensity2, true));
    writeScaleMeanings(rows);
    return result;
}

} // namespace vellacor
