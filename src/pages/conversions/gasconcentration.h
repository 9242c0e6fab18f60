#pragma once

// Gas concentrations by volume (ppm) and by mass (mg/m3), through the molar
// volume of an ideal gas. Callers pass a molecular weight above 0, a
// temperature above -273.15 ℃ and a pressure above 0.

namespace vellacor {

// The molar volume of a gas at 0 ℃ and 101325 Pa, L/mol.
inline constexpr double standardMolarVolume = 22.4;
// 0 ℃ in kelvin.
inline constexpr double zeroCelsius = 273.15;
// The standard atmosphere, Pa.
inline constexpr double standardPressure = 101325.0;

// The molar volume in L/mol at a temperature in ℃ and a pressure in Pa.
double gasMolarVolume(double celsius, double pascals);

// The mass concentration in mg/m3 of a gas at the given ppm by volume, with its
// molecular weight in g/mol.
double mgPerM3FromPpm(double ppm, double molecularWeight, double celsius, double pascals);

// The concentration in ppm by volume of a gas at the given mg/m3.
double ppmFromMgPerM3(double mgPerM3, double molecularWeight, double celsius, double pascals);

// The same two conversions with the temperature and the pressure taken as
// ratios to the standard state, one operation at a time in the order the odour
// page's converted texts are defined by. They are not the molar-volume form
// rearranged: the last bit differs for about half of all inputs, and near the
// top of the double range one form overflows where the other does not
// (1e308 ppm of a molecular weight of 17.031 converts here, and not by the
// molar volume, whose product M × ppm comes first).
double mgPerM3FromPpmByRatios(double ppm, double molecularWeight, double celsius, double pascals);
double ppmFromMgPerM3ByRatios(double mgPerM3, double molecularWeight, double celsius, double pascals);

} // namespace vellacor
