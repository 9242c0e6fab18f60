#pragma once

namespace vellacor {

// The density of light diesel oil (轻柴油), kg/L: the figure the units page
// converts litres with and the diesel generator page turns kilograms back into
// litres with.
inline constexpr double lightDieselDensity = 0.86;

} // namespace vellacor
