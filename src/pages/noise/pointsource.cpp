/*
 * Builds the result rows of the point-source page along three ways: from a level at a reference
 * distance, or from a power level with or without a directivity ratio. pointSourceRows reads only
 * the boxes of the chosen way and stays silent while one of them is empty. It warns on a figure
 * that fails readPositiveNumber or on a non-finite result. Otherwise it echoes the inputs before a
 * one-decimal result, and the two power ways share pointSourcePowerRows for that echo.
 */
#include "pointsource.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>
#include <optional>

namespace vellacor {

// Example: r = 20 and r0 = 10 give 20·lg 2 ≈ 6.02, twice the line-source figure for the same
// distances.
double divergencePoint(double r, double r0) { return commonLog(r / r0, 20); }

namespace {

const QString pointSourceLevelCaption = QStringLiteral("预测点声压级：");
const QString pointSourceMetres = QStringLiteral("m");
const QString pointSourceDecibels = QStringLiteral("dB");

// Rows holding only the re-check warning, with no echo and no result.
ResultRows pointSourceWarning()
{
    ResultRows rows;
    rows.warning({message::verifyAndRetype});
    return rows;
}

// The echo of the power ways and the result; the level line ends " dB 。"
// even in the A-weighted way, whose result is in dB(A).
ResultRows pointSourcePowerRows(const PointSourceInput& input, QStringView field, double level)
{
    ResultRows rows;
    rows.section(heading::basicInfo);
    rows.choice(input.sourceCaption, input.sourceEntry);
    rows.choice(input.fieldCaption, field);
    rows.labeledValue(input.distanceCaption, input.distanceText, pointSourceMetres, End::Semicolon);
    rows.labeledValue(input.levelCaption, input.levelText, pointSourceDecibels, End::FullStop);
    rows.section(heading::results);
    // The unit follows aWeighted only on this result line.
    rows.labeledValue(pointSourceLevelCaption, formatFixed(level, "0.0"),
                      input.aWeighted ? QStringLiteral("dB(A)") : pointSourceDecibels, End::FullStop);
    return rows;
}

} // namespace

ResultRows pointSourceRows(const PointSourceInput& input)
{
    switch (input.path) {
    case PointSourcePath::Pressure: {
        if (input.referenceText.isEmpty() || input.distanceText.isEmpty() || input.levelText.isEmpty())
            return {};
        const std::optional<double> r0 = readPositiveNumber(input.referenceText);
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        if (!r0 || !r || !level)
            return pointSourceWarning();
        const double predicted = *level - divergencePoint(*r, *r0);
        if (!std::isfinite(predicted))
            return pointSourceWarning();
        ResultRows rows;
        rows.section(heading::basicInfo);
        rows.choice(input.sourceCaption, input.sourceEntry);
        // The field choice is echoed as a fixed text, since this way takes no sound field.
        rows.choice(input.fieldCaption, QStringLiteral("采用声压级进行计算，不考虑声场类别"));
        rows.labeledValue(input.referenceCaption, input.referenceText, pointSourceMetres, End::Semicolon);
        rows.labeledValue(input.distanceCaption, input.distanceText, pointSourceMetres, End::Semicolon);
        rows.labeledValue(input.levelCaption, input.levelText, pointSourceDecibels, End::FullStop);
        rows.section(heading::results);
        rows.labeledValue(pointSourceLevelCaption, formatFixed(predicted, "0.0"), pointSourceDecibels,
                          End::FullStop);
        return rows;
    }
    case PointSourcePath::Power: {
        // A null from tableRow, as for a fieldIndex naming no row, keeps the list empty, the same
        // as an empty box does.
        const SoundField* field = tableRow(soundFields, input.fieldIndex);
        if (!field || input.distanceText.isEmpty() || input.levelText.isEmpty())
            return {};
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        if (!r || !level)
            return pointSourceWarning();
        // This is Lw − 20·lg r − C. With Lw = 100 and r = 10, the free field (C = 11) gives 69 and
        // the half-free field (C = 8) gives 72.
        const double predicted = (*level - divergencePoint(*r, 1)) - field->constant;
        if (!std::isfinite(predicted))
            return pointSourceWarning();
        return pointSourcePowerRows(input, field->name, predicted);
    }
    case PointSourcePath::Directional: {
        if (input.distanceText.isEmpty() || input.levelText.isEmpty() || input.ratioText.isEmpty())
            return {};
        const std::optional<double> r = readPositiveNumber(input.distanceText);
        const std::optional<double> level = readPositiveNumber(input.levelText);
        const std::optional<double> ratio = readPositiveNumber(input.ratioText);
        if (!r || !level || !ratio)
            return pointSourceWarning();
        // A directional source is computed in a free field only.
        const SoundField& free = soundFields[0];
        // The directivity adds 10·lg Rθ. Rθ = 2 adds about 3.01, so Lw = 100 at r = 10 gives about
        // 72.0.
        const double predicted = ((*level - divergencePoint(*r, 1)) - free.constant) + commonLog(*ratio, 10);
        if (!std::isfinite(predicted))
            return pointSourceWarning();
        return pointSourcePowerRows(input, free.name, predicted);
    }
    }
    // Reached only for a path value outside the three enumerators; the list stays empty.
    return {};
}

} // namespace vellacor
