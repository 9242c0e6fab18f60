#include "sludgevolume.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

ResultRows sludgeVolumeRows(const SludgeVolumeInput& input)
{
    ResultRows rows;
    if (input.volumeText.isEmpty() || input.moistureBeforeText.isEmpty() || input.moistureAfterText.isEmpty())
        return rows;
    const double volume = parseValue(input.volumeText);
    const double before = parseValue(input.moistureBeforeText);
    const double after = parseValue(input.moistureAfterText);
    // Below 65 % the sludge holds bubbles and its volume follows its weight no longer.
    const bool valid = readPositiveNumber(input.volumeText) && isNumericText(input.moistureBeforeText) &&
                       isNumericText(input.moistureAfterText) && before >= after && before < 100 && after >= 65;
    if (!valid) {
        // The itemised lines judge the readings alone, a text that is no number included.
        QStringList messages;
        if (before > 100)
            messages.append(QStringLiteral("脱水前污泥含水率异常；"));
        if (after > before)
            messages.append(QStringLiteral("脱水后污泥含水率不应大于脱水前污泥含水率；"));
        if (after < 65)
            messages.append(QStringLiteral("脱水后污泥含水率不满足“大于 65%”的限制性条件；"));
        messages.append(message::verifyAndRetype);
        rows.warning(messages);
        return rows;
    }
    // The dry share is the same before and after; the product first.
    const double dewatered = ((100 - before) * volume) / (100 - after);
    if (!std::isfinite(dewatered)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicInfo);
    rows.labeledValue(input.volumeCaption, input.volumeText, input.volumeUnit, End::Semicolon);
    rows.labeledValue(input.moistureBeforeCaption, input.moistureBeforeText, input.moistureBeforeUnit,
                      End::Semicolon);
    rows.labeledValue(input.moistureAfterCaption, input.moistureAfterText, input.moistureAfterUnit, End::FullStop);
    rows.section(heading::results);
    rows.labeledValue(QStringLiteral("脱水后污泥体积："), formatFixed(dewatered, "0.000"), u"m3", End::FullStop);
    return rows;
}

} // namespace vellacor
