#pragma once

// Catering cooking fume by GB 18483-2001: the number of standard burner
// heads from the heat power or the hood area, and the fume concentration at
// the reference exhaust volume of those heads, judged against the limit.

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vellacor {

// How the heads box is filled, by the position of the mode list.
enum class HeadsMode { Typed = 0, HeatPower = 1, HoodArea = 2 };

inline constexpr QStringView headsModeEntries[] = {
    u"--请选择折算方式--",
    u"按灶头总发热功率",
    u"按排气罩灶面总投影面积",
};

// One standard burner head: its heat power in kJ/h, formed as 10^5 × 1.67
// (exactly 167000), and its hood projection area in m2.
inline constexpr double heatPowerPerHead = 1e5 * 1.67;
inline constexpr double hoodAreaPerHead = 1.1;
inline constexpr double kilojoulesPerHourPerKilowatt = 3600;

// The two conversion boxes: the first takes kW or m2, the second kJ/h.
enum class HeatInputBox { First, Second };

// The number of heads written into the heads box, with three decimals, or
// nothing when the text is empty, not a number above 0, the box converts
// nothing in the mode, or the count is beyond the range of a double.
std::optional<QString> standardHeadsText(int mode, HeatInputBox box, QStringView text);

// The reference exhaust volume of one head, m3/h, and the emission limit, mg/m3.
inline constexpr double referenceExhaustPerHead = 2000;
inline constexpr double fumeEmissionLimit = 2.0;

// The size class of a catering unit, from its heads (at least `fromHeads`).
struct CateringScale {
    double fromHeads;
    QStringView classLine;
    QStringView adviceLine;
};

inline constexpr CateringScale cateringScales[] = {
    {1, u"该饮食业单位的规模为小型；", u"油烟净化设施去除效率需 ≥ 60% 。"},
    {3, u"该饮食业单位的规模为中型；", u"油烟净化设施去除效率需 ≥ 75% 。"},
    {6, u"该饮食业单位的规模为大型；", u"油烟净化设施去除效率需 ≥ 85% 。"},
};

// Which number divides the concentration: the heads text rounded to three
// decimals (a change of the concentration or the exhaust volume) or as it
// was typed (a change of the heads box itself).
enum class HeadsBasis { Rounded, AsTyped };

// What the page's controls show.
struct CookingFumeInput {
    int mode = 0;
    bool secondOptionChosen = false; // kJ/h in place of kW
    HeadsBasis basis = HeadsBasis::AsTyped;
    QString concentrationCaption;
    QString concentrationText;
    QString concentrationUnit;
    QString exhaustCaption;
    QString exhaustText;
    QString exhaustUnit;
    QString headsCaption;
    QString headsText;
    QString secondOptionCaption;
    QString firstInputText;
    QString firstInputUnit;
    QString secondInputText;
    QString secondInputUnit;
};

// The rows of the results list; none while a text is empty.
ResultRows cookingFumeRows(const CookingFumeInput& input);

} // namespace vellacor
