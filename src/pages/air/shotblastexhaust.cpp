/*
 * Computes a shot-blasting room's exhaust as a low–high range, one end from each end of the
 * room-type coefficient. It echoes the inputs and their coefficients, then writes the range in
 * whole m3/h.
 */
#include "shotblastexhaust.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

double shotBlastExhaust(double roomCoefficient, double cleaningCoefficient, double volume, double power)
{
    // Example: k 2.5, c 1, V 40, N 10 gives 2.5 × 1 × √400 × 60 = 3000 m3/h.
    return roomCoefficient * cleaningCoefficient * std::sqrt(volume * power) * 60;
}

ResultRows shotBlastExhaustRows(const ShotBlastExhaustInput& input)
{
    ResultRows rows;
    const std::optional<double> volume = readPositiveNumber(input.volume.text);
    const std::optional<double> power = readPositiveNumber(input.power.text);
    // An empty box, or one that fails the number test, gives no rows at all rather than a warning.
    if (!volume || !power)
        return rows;
    const double low = shotBlastExhaust(input.roomCoefficientLow, input.cleaningCoefficient, *volume, *power);
    const double high = shotBlastExhaust(input.roomCoefficientHigh, input.cleaningCoefficient, *volume, *power);
    // The page answers every failure with silence, an overflow too.
    if (!std::isfinite(*volume * *power) || !std::isfinite(low) || !std::isfinite(high))
        return rows;
    const QString range = QStringLiteral(" ～ ");
    const QString coefficient = QStringLiteral("，系数取值：");
    rows.section(heading::basicInfo);
    rows.row(input.volume.line(End::Semicolon));
    rows.row(input.power.line(End::Semicolon));
    rows.row(input.roomTypeCaption + input.roomType + coefficient + formatGeneral(input.roomCoefficientLow) + range +
             formatGeneral(input.roomCoefficientHigh) + endText(End::Semicolon));
    rows.row(input.cleaningObjectCaption + input.cleaningObject + coefficient +
             formatGeneral(input.cleaningCoefficient) + endText(End::FullStop));
    rows.section(heading::results);
    // Both ends are written with no decimals; with k from 2.5 to 3.5 the example above reads 3000
    // ～ 4200.
    rows.row(QStringLiteral("抛丸室排风量：") + formatFixed(low, "0") + range + formatFixed(high, "0") +
             QStringLiteral(" m3/h 。"));
    return rows;
}

} // namespace vellacor
