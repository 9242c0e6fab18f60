/*
 * Extrapolates the allowable emission rate of a stack outside the tabulated heights by the square
 * of the height ratio. Rates of at least 1 show two decimals. Smaller ones show two significant
 * digits, found from their eight-decimal text. A target below 15 m adds a line with the halved
 * rate.
 */
#include "extrapolatedrate.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

ShownRate twoSignificantDigits(double rate, QStringView rateText)
{
    // The decimals follow the point; the scan stops at the text's end.
    const qsizetype point = rateText.indexOf(u'.');
    // With no point there are no decimals to scan, so both figures show 0.
    if (point < 0)
        return {QStringLiteral("0"), QStringLiteral("0")};
    double scale = 10;
    qsizetype place = point + 1;
    // Example "0.00352000": the zeros at positions 2 and 3 move place to 4 with scale 1000, so
    // 3.52 rounds to 3.5 and the rates shown are 0.0035 and 0.00175.
    while (place < rateText.size() && rateText[place] == u'0') {
        ++place;
        scale *= 10;
    }
    // A text whose decimals are all zero, such as "0.00000000", shows 0 for both.
    if (place >= rateText.size())
        return {QStringLiteral("0"), QStringLiteral("0")};
    const double v = displayedValue(rate * scale, "0.0");
    return {formatGeneral(v / scale), formatGeneral((0.5 * v) / scale)};
}

ResultRows extrapolatedRateRows(const ExtrapolatedRateInput& input)
{
    ResultRows rows;
    if (input.heightText.isEmpty() || input.rateText.isEmpty() || input.targetHeightText.isEmpty())
        return rows;
    if (!isNumericText(input.heightText) || !isNumericText(input.rateText) || !isNumericText(input.targetHeightText)) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }
    const double h = parseValue(input.heightText);
    const double a = parseValue(input.rateText);
    const double target = parseValue(input.targetHeightText);
    const bool below = input.mode == ExtrapolationMode::Below;
    // Out of the mode's range the page stays silent.
    const bool inRange = below ? target > 0 && h > target && a > 0 : h > 0 && target > h && a > 0;
    if (!inRange)
        return rows;
    const double ratio = target / h;
    // Example Below: h 15, a 2, h′ 10 give (0.667)² × 2 ≈ 0.8889. That is under 1, so the page
    // shows 0.89 and the half rate 0.445.
    const double extrapolated = (ratio * ratio) * a;
    // Huge ratios or rates can overflow, and then the page stays silent.
    if (!std::isfinite(extrapolated))
        return rows;
    // Every later step takes the rate as its eight-decimal text shows it.
    const QString rateText = formatFixed(extrapolated, "0.00000000");
    // r can differ from extrapolated. Rates under 5 × 10^-9 read back as 0 and show 0.
    const double r = parseValue(rateText);

    rows.section(heading::parameters);
    rows.labeledValue(below ? QStringLiteral("表列排气筒高度最低值 h1：") : QStringLiteral("表列排气筒高度最高值 h2："),
                      input.heightText, u"m", End::Semicolon);
    rows.labeledValue(QStringLiteral("对应的最高允许排放速率："), input.rateText, u"kg/h", End::Semicolon);
    rows.labeledValue(QStringLiteral("目标排气筒高度 h′："), input.targetHeightText, u"m", End::FullStop);
    rows.section(heading::results);

    // At 1 or above, the half rate is rounded to two decimals on its own rather than halved from
    // the shown text.
    const ShownRate shown = r >= 1 ? ShownRate{formatFixed(r, "0.00"), formatFixed(r * 0.5, "0.00")}
                                   : twoSignificantDigits(r, rateText);
    const QString rateLine =
        input.targetHeightText + QStringLiteral(" m 高排气筒对应的最高允许排放速率：") + shown.rate + QStringLiteral(" kg/h");
    // A stack below 15 m takes half the extrapolated rate.
    if (target >= 15) {
        // A target of 15 m or more takes the full rate as its single result row.
        rows.row(rateLine + endText(End::FullStop));
    } else {
        rows.row(rateLine + endText(End::Semicolon));
        rows.row(QStringLiteral("目标排气筒污染物排放速率按 ") + shown.halfRate + QStringLiteral(" kg/h 执行。"));
    }
    return rows;
}

} // namespace vellacor
