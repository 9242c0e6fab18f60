#include "unitsofmeasurement.h"

#include "gasconcentration.h"
#include "numbers.h"
#include "tabletexts.h"

#include <cmath>

namespace vellacor {

namespace {

// A result a double cannot hold is not shown: the page stays silent instead.
std::optional<QString> fixedIfFinite(double value, FixedPattern pattern)
{
    return std::isfinite(value) ? std::optional<QString>(formatFixed(value, pattern)) : std::nullopt;
}

// What the dimensionless side and the mass side have in common: the chosen
// entries, and for a gas the temperature of its state and a molecular weight above 0.
struct ConcentrationTerms {
    ConcentrationMedium medium;
    double scale;
    double celsius = 0.0;
    double molecularWeight = 0.0;
};

std::optional<ConcentrationTerms> concentrationTerms(const ConcentrationSetting& setting)
{
    const MediumEntry* medium = tableRow(concentrationMedia, setting.medium);
    const DimensionlessUnit* unit = tableRow(dimensionlessUnits, setting.unit);
    if (!medium || !unit)
        return std::nullopt;
    ConcentrationTerms terms{medium->medium, unit->scale};
    if (terms.medium != ConcentrationMedium::Gas)
        return terms;
    const GasReferenceState* state = tableRow(gasReferenceStates, setting.referenceState);
    const std::optional<double> weight = readPositiveNumber(setting.molecularWeight);
    if (!state || !weight)
        return std::nullopt;
    terms.celsius = state->celsius;
    terms.molecularWeight = *weight;
    return terms;
}

} // namespace

std::optional<QString> convertByDensity(QStringView source, double density, DensitySide side)
{
    const std::optional<double> a = readPositiveNumber(source);
    if (!a)
        return std::nullopt;
    return fixedIfFinite(side == DensitySide::Volume ? *a * density : *a / density, "0.0000");
}

std::optional<QString> convertEnergyUnit(QStringView value, int from, int to)
{
    const std::optional<double> a = readPositiveNumber(value);
    if (!a || from < 0 || from >= energyUnitCount || to < 0 || to >= energyUnitCount)
        return std::nullopt;
    // A unit into itself keeps the value as it is.
    return fixedIfFinite(from == to ? *a : *a * energyFactors[from][to], "0.0000");
}

std::optional<QString> massFromDimensionless(QStringView dimensionless, const ConcentrationSetting& setting)
{
    const std::optional<double> x = readPositiveNumber(dimensionless);
    const std::optional<ConcentrationTerms> t = concentrationTerms(setting);
    if (!x || !t)
        return std::nullopt;
    if (t->medium == ConcentrationMedium::Gas)
        return fixedIfFinite(mgPerM3FromPpm(*x, t->molecularWeight, t->celsius, standardPressure) / t->scale,
                             "0.000000");
    // 1 ppm is 1 mg/L or 1 mg/kg: the typed text itself.
    if (t->scale == 1.0)
        return dimensionless.toString();
    return fixedIfFinite(*x / t->scale, "0.000000");
}

std::optional<QString> dimensionlessFromMass(QStringView mass, const ConcentrationSetting& setting)
{
    const std::optional<double> y = readPositiveNumber(mass);
    const std::optional<ConcentrationTerms> t = concentrationTerms(setting);
    if (!y || !t)
        return std::nullopt;
    if (t->medium == ConcentrationMedium::Gas)
        return fixedIfFinite(ppmFromMgPerM3(*y, t->molecularWeight, t->celsius, standardPressure) * t->scale,
                             "0.000000");
    if (t->scale == 1.0)
        return mass.toString();
    // The reverse side shows the product in general form, not with six decimals.
    const double v = *y * t->scale;
    return std::isfinite(v) ? std::optional<QString>(formatGeneral(v)) : std::nullopt;
}

} // namespace vellacor
