#include "utilizationrate.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

ResultRows utilizationRateRows(const UtilizationRateTexts& texts, const UtilizationRateInput& input)
{
    ResultRows rows;
    // An empty past stock is missing, not 0.
    if (input.used.isEmpty() || input.generated.isEmpty() || input.pastStock.isEmpty())
        return rows;
    const double used = parseValue(input.used);
    const double generated = parseValue(input.generated);
    const double pastStock = parseValue(input.pastStock);
    // The divisor of the rate; for figures near the top of the double range
    // the sum overflows although each figure passes.
    const double divisor = pastStock + generated;
    const bool valid = used > 0 && generated > 0 && pastStock >= 0 && used >= pastStock && used <= divisor &&
                       isNumericText(input.used) && isNumericText(input.generated) &&
                       isNumericText(input.pastStock) && std::isfinite(divisor);
    if (!valid) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicInfo);
    rows.labeledValue(texts.usedEcho, input.used, {}, End::Semicolon);
    rows.labeledValue(texts.generatedEcho, input.generated, {}, End::Semicolon);
    rows.labeledValue(QStringLiteral("综合利用往年贮存量（t）："), input.pastStock, {}, End::FullStop);
    rows.section(heading::results);
    rows.labeledValue(texts.resultCaption, formatFixed(used / divisor * 100, "0.00"), u"%", End::FullStop,
                      UnitGap::None);
    return rows;
}

} // namespace vellacor
