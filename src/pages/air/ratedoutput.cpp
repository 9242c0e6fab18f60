/*
 * Converts a heat-output text to steam tonnes by division; non-numeric text or a non-finite
 * quotient gives empty text.
 */
#include "ratedoutput.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

QString ratedOutputToSteamTonnes(QStringView text, double divisor)
{
    if (!isNumericText(text))
        return QString();
    const double tonnes = parseValue(text) / divisor;
    return std::isfinite(tonnes) ? formatFixed(tonnes, "0.00") : QString();
}

} // namespace vellacor
