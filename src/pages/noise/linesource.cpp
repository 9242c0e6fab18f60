/*
 * Turns the line-source page's texts into result rows by one of three formulas: the infinite-line
 * divergence, the finite-line level from a reference level, or the finite-line level from a sound
 * power level. lineSourceRows parses only the boxes its path reads and runs the matching helper.
 * It refuses a non-finite result, then echoes the boxes as typed before the single result line
 * that addLineSourceResult writes.
 */
#include "linesource.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace vellacor {

// Example: r = 20 and r0 = 10 give 10·lg 2 ≈ 3.01, so a 70 dB level at r0 predicts about 67.0 dB
// at r.
double divergenceLine(double r, double r0) { return commonLog(r / r0, 10); }

// θ and θ0 are the half-angles the source subtends, in radians; the two
// products are formed before their quotient.
double finiteLineLevel(double r0, double r, double level, double length)
{
    // For a positive length and distance each angle lies strictly between 0 and π/2. A source much
    // longer than r drives θ towards π/2 and q towards r0 ÷ r, the infinite-line case.
    const double theta = std::atan(length / (2 * r));
    const double theta0 = std::atan(length / (2 * r0));
    // Example: r0 = 10, r = 20 and length = 20 give θ = atan 0.5 ≈ 0.4636 and θ0 = atan 1 ≈
    // 0.7854, so q ≈ 4.636 ÷ 15.708 ≈ 0.295. Then 10·lg q ≈ −5.3, and a 70 dB level becomes about
    // 64.7 dB.
    const double q = (r0 * theta) / (theta0 * r);
    return commonLog(q, 10) + level;
}

double finiteLinePowerLevel(double r, double powerLevel, double length)
{
    const double theta = std::atan(length / (2 * r));
    // Example: r = 10 and length = 20 give θ = atan 1 ≈ 0.7854 and 10·lg(0.07854) ≈ −11.05, so a
    // 90 dB power level predicts about 90 − 11.05 − 8 ≈ 70.95.
    return (commonLog(theta / r, 10) + powerLevel) - 8;
}

namespace {

const QString lineSourceMetres = QStringLiteral("m");

// Rows holding only the re-check warning, with no echo and no result.
ResultRows lineSourceWarning()
{
    ResultRows rows;
    rows.warning({message::verifyAndRetype});
    return rows;
}

void addLineSourceResult(ResultRows& rows, double level, QStringView unit)
{
    rows.section(heading::results);
    rows.labeledValue(QStringLiteral("预测点声压级："), formatFixed(level, "0.0"), unit, End::FullStop);
}

} // namespace

ResultRows lineSourceRows(const LineSourceInput& input)
{
    ResultRows rows;
    switch (input.path) {
    case LineSourcePath::Infinite: {
        if (input.referenceText.isEmpty() || input.distanceText.isEmpty() || input.levelText.isEmpty())
            return rows;
        const std::optional<double> r0 = readPositiveNumber(input.referenceText);
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        if (!r0 || !r || !level)
            return lineSourceWarning();
        const double predicted = *level - divergenceLine(*r, *r0);
        if (!std::isfinite(predicted))
            return lineSourceWarning();
        rows.section(heading::basicInfo);
        // The echo repeats the texts as typed, not the parsed figures. The last echoed line ends
        // with a full stop and the others with a semicolon.
        rows.choice(input.kindCaption, input.kindEntry);
        rows.labeledValue(input.referenceCaption, input.referenceText, lineSourceMetres, End::Semicolon);
        rows.labeledValue(input.distanceCaption, input.distanceText, lineSourceMetres, End::Semicolon);
        rows.labeledValue(input.levelCaption, input.levelText, u"dB", End::FullStop);
        addLineSourceResult(rows, predicted, u"dB");
        return rows;
    }
    case LineSourcePath::FinitePressure: {
        if (input.referenceText.isEmpty() || input.distanceText.isEmpty() || input.levelText.isEmpty() ||
            input.lengthText.isEmpty())
            return lineSourceWarning();
        const std::optional<double> r0 = readPositiveNumber(input.referenceText);
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        const std::optional<double> length = readPositiveNumber(input.lengthText);
        if (!r0 || !r || !level || !length)
            return rows;
        // finiteLineLevel takes r0 before r, the reverse of divergenceLine's argument order.
        const double predicted = finiteLineLevel(*r0, *r, *level, *length);
        if (!std::isfinite(predicted))
            return rows;
        rows.section(heading::basicInfo);
        rows.choice(input.kindCaption, input.kindEntry);
        rows.labeledValue(input.referenceCaption, input.referenceText, lineSourceMetres, End::Semicolon);
        rows.labeledValue(input.distanceCaption, input.distanceText, lineSourceMetres, End::Semicolon);
        rows.labeledValue(input.levelCaption, input.levelText, u"dB", End::Semicolon);
        rows.labeledValue(input.lengthCaption, input.lengthText, lineSourceMetres, End::FullStop);
        addLineSourceResult(rows, predicted, u"dB");
        return rows;
    }
    case LineSourcePath::FinitePower: {
        // This path never reads the reference distance, so its box may stay empty.
        if (input.distanceText.isEmpty() || input.levelText.isEmpty() || input.lengthText.isEmpty())
            return lineSourceWarning();
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        const std::optional<double> length = readPositiveNumber(input.lengthText);
        if (!r || !level || !length)
            return rows;
        const double predicted = finiteLinePowerLevel(*r, *level, *length);
        if (!std::isfinite(predicted))
            return rows;
        rows.section(heading::basicInfo);
        rows.choice(input.kindCaption, input.kindEntry);
        rows.labeledValue(input.distanceCaption, input.distanceText, lineSourceMetres, End::Semicolon);
        rows.labeledValue(input.levelCaption, input.levelText, u"dB/dB(A)", End::Semicolon);
        rows.labeledValue(input.lengthCaption, input.lengthText, lineSourceMetres, End::FullStop);
        addLineSourceResult(rows, predicted, u"dB/dB(A)");
        return rows;
    }
    }
    // Reached only for a path value outside the three enumerators; the list stays empty.
    return rows;
}

} // namespace vellacor
