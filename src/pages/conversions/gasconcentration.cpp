#include "gasconcentration.h"

namespace vellacor {

double gasMolarVolume(double celsius, double pascals)
{
    // The product comes before the quotient, so that 20 ℃ gives exactly
    // (22.4 × 293.15) / 273.15 and 0 ℃ gives 22.4 itself. The pressure enters
    // as a ratio, which is exactly 1 at the standard atmosphere.
    return (standardMolarVolume * (zeroCelsius + celsius)) / zeroCelsius * (standardPressure / pascals);
}

double mgPerM3FromPpm(double ppm, double molecularWeight, double celsius, double pascals)
{
    return (molecularWeight * ppm) / gasMolarVolume(celsius, pascals);
}

double ppmFromMgPerM3(double mgPerM3, double molecularWeight, double celsius, double pascals)
{
    return (gasMolarVolume(celsius, pascals) * mgPerM3) / molecularWeight;
}

double mgPerM3FromPpmByRatios(double ppm, double molecularWeight, double celsius, double pascals)
{
    const double temperatureRatio = zeroCelsius / (celsius + zeroCelsius);
    const double standardMass = (molecularWeight / standardMolarVolume) * ppm;
    return (temperatureRatio * standardMass) * (pascals / standardPressure);
}

double ppmFromMgPerM3ByRatios(double mgPerM3, double molecularWeight, double celsius, double pascals)
{
    const double standardVolume = mgPerM3 * standardMolarVolume;
    const double massPerKelvin = (molecularWeight * zeroCelsius) / (celsius + zeroCelsius);
    return standardVolume / (massPerKelvin * (pascals / standardPressure));
}

} // namespace vellacor
