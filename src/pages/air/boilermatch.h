#pragma once

// The plausibility test of an industrial boiler's rated output, fuel amount
// and operating hours that the natural-gas and the diesel boiler pages run
// before they compute any emission.

#include "resultrows.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace vellacor {

// How the least whole number of operating hours is taken from its quotient.
enum class HoursLowerBound {
    Ceiling,      // the quotient itself when whole, else the next whole number
    FloorPlusOne, // the next whole number above the quotient's floor, also for a whole quotient
};

// One fuel's figures and texts.
struct BoilerMatchCheck {
    double minRatio;    // least fuel per rated t/h per operating hour
    double maxRatio;    // most fuel per rated t/h per operating hour
    double amountScale; // from the page's amount unit to the ratio's unit
    QStringView firstAdviceItem;
    QStringView amountRangeLabel;
    QStringView amountRangeClose;
    QStringView thirdAdviceItem;
    HoursLowerBound hoursLowerBound;
};

// 25 to 100 m3 of gas per t/h and hour; the amount is typed in 万m3.
inline constexpr BoilerMatchCheck naturalGasMatchCheck = {
    25, 100, 10000,
    u"1、假定天然气用量、运行时间无误：",
    u"锅炉天然气用量的合理区间为：",
    u"] 万m3 ；",
    u"3、假定蒸吨数、天然气用量无误：",
    HoursLowerBound::Ceiling,
};

// 0.05 to 0.2 t of diesel per t/h and hour; the amount is typed in t.
inline constexpr BoilerMatchCheck dieselMatchCheck = {
    0.05, 0.2, 1,
    u"1、假定柴油用量、运行时间无误：",
    u"锅炉柴油用量的合理区间为：",
    u"] t ；",
    u"3、假定蒸吨数、柴油用量无误：",
    HoursLowerBound::FloorPlusOne,
};

// Runs the check on the rated output T (t/h), the fuel amount A (the page's
// unit) and the operating hours H, appending its rows, and tells whether the
// parameters passed. A product T × A × H of 0 writes nothing. A pass writes
// "〔恭喜〕" and its verdict; the page's next section follows after an empty
// row. A failure writes the warning and the three advice ranges; a negative
// parameter, or a ratio or range beyond the range of a double, only the
// warning to check the parameters.
bool runMatchCheck(const BoilerMatchCheck& fuel, double ratedOutput, double amount, double hours,
                   ResultRows& rows);

// A boiler's rated output (t/h), fuel amount and operating hours.
struct BoilerParameters {
    double ratedOutput;
    double amount;
    double hours;
};

// The parameters the three boxes show, once the check passes them; nothing,
// and no rows, while a box is not a number (an empty one included), and the
// check's rows when it does not pass.
std::optional<BoilerParameters> passedBoilerParameters(const BoilerMatchCheck& fuel, QStringView ratedOutputText,
                                                       QStringView amountText, QStringView hoursText,
                                                       ResultRows& rows);

// The emissions of a boiler that passed the check: "〔氮氧化物产排状况〕" with
// the flue gas (万Nm3), the NOx (t) and its concentration (mg/m3), then an
// empty row and the page's closing lines, which have no heading. A value
// beyond the range of a double leaves only the warning to check the parameters.
void writeBoilerEmissions(ResultRows& rows, double flueGas, double nox, double concentration,
                          const QStringList& closingLines);

} // namespace vellacor
