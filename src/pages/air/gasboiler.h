#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vellacor {

// The NOx factor of a low-NOx combustion level, kg per 10^4 m3 of gas, and the
// line that names the level under the results.
struct GasBoilerNoxFactor {
    QStringView level;
    double factor;
    QStringView levelLine;
};

// One row per level option, in the order of the options.
inline constexpr std::array<GasBoilerNoxFactor, 3> gasBoilerNoxFactors = {{
    {u"国内一般", 15.87, u"低氮燃烧技术水平：国内一般。"},
    {u"国内领先", 6.97, u"低氮燃烧技术水平：国内领先。"},
    {u"国际领先", 3.03, u"低氮燃烧技术水平：国际领先。"},
}};

// What the page's boxes show, and the level chosen (none: nullptr).
struct GasBoilerInput {
    QString ratedOutputText;
    QString gasAmountText;
    QString operatingHoursText;
    const GasBoilerNoxFactor* level = nullptr;
};

// The rows of the results list: the match check's verdict, then the flue gas
// and NOx with the level's line, or the check's warning and advice. None
// while a box is empty or not a number, or while a parameter is 0.
ResultRows gasBoilerRows(const GasBoilerInput& input);

} // namespace vellacor
