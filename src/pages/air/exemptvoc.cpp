#include "exemptvoc.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace vellacor {

namespace exemptvoc {
namespace {

// The boxes of an exempt-deduction page as its checks read them.
struct ExemptReading {
    bool deducted; // the exempt box takes part
    bool numeric;  // every box that takes part is a number
    double voc;
    double exempt; // 0 when nothing is deducted
    double density;
};

// Nothing while the VOC fraction or the density is empty.
std::optional<ExemptReading> readExemptBoxes(const LabeledBox& voc, const LabeledBox& exempt,
                                             const LabeledBox& density, bool exemptOffered)
{
    if (!voc.filled() || !density.filled())
        return std::nullopt;
    const bool deducted = exemptOffered && exempt.filled();
    const bool numeric = isNumericText(density.text) && (!deducted || isNumericText(exempt.text)) &&
                         isNumericText(voc.text);
    return ExemptReading{deducted, numeric, parseValue(voc.text), deducted ? parseValue(exempt.text) : 0.0,
                         parseValue(density.text)};
}

// The warning, or the echo and the content, once the page's checks are made.
// The rows put no blank between a value and its unit.
ResultRows exemptVocResults(const ExemptReading& reading, bool passes, FractionUnit unit,
                            const QString& categoryRow, const LabeledBox& voc, const LabeledBox& exempt,
                            const LabeledBox& density, const QString& resultCaption)
{
    ResultRows rows;
    const double content =
        passes ? exemptDeductedVocContent(reading.voc, reading.exempt, reading.density, unit) : 0.0;
    if (!passes || !std::isfinite(content)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicSituation);
    if (!categoryRow.isEmpty())
        rows.row(categoryRow);
    rows.row(voc.line(End::Semicolon, UnitGap::None));
    if (reading.deducted)
        rows.row(exempt.line(End::Semicolon, UnitGap::None));
    rows.row(density.line(End::FullStop, UnitGap::None));
    rows.section(heading::results);
    rows.row(resultCaption + formatFixed(content, "0") + QStringLiteral(" g/L 。"));
    return rows;
}

} // namespace
} // namespace exemptvoc

double exemptDeductedVocContent(double voc, double exempt, double density, FractionUnit unit)
{
    return ((voc - exempt) * density) * (unit == FractionUnit::GramPerGram ? 1000 : 10);
}

ResultRows adhesiveVocRows(const AdhesiveVocInput& input, End categoryEnd)
{
    using namespace exemptvoc;
    if (input.category != 0 && input.category != 1)
        return {};
    const bool solventBased = input.category == 0;
    const auto r = readExemptBoxes(input.voc, input.exempt, input.density, solventBased);
    if (!r)
        return {};
    // w = e = 0 passes with deduction and gives 0; without, the VOC fraction must be above 0.
    const bool passes = r->deducted ? r->numeric && r->voc < 1 && r->exempt >= 0 && r->voc >= r->exempt &&
                                          r->density > 0
                                    : r->numeric && r->voc > 0 && r->voc < 1 && r->density > 0;
    return exemptVocResults(*r, passes, FractionUnit::GramPerGram,
                            choiceLine(input.categoryCaption, input.categoryEntry, categoryEnd), input.voc,
                            input.exempt, input.density,
                            u'该' + input.categoryEntry + QStringLiteral("胶粘剂 VOC 含量为："));
}

ResultRows cleaningAgentVocRows(const CleaningAgentVocInput& input)
{
    using namespace exemptvoc;
    const auto r = readExemptBoxes(input.voc, input.exempt, input.density, true);
    if (!r)
        return {};
    // Without deduction these are the full checks with e = 0: a VOC fraction of 0 gives 0.
    const bool passes = r->numeric && r->voc <= 100 && r->exempt >= 0 && r->voc >= r->exempt && r->density > 0;
    return exemptVocResults(*r, passes, FractionUnit::Percent, QString(), input.voc, input.exempt, input.density,
                            QStringLiteral("该清洗剂 VOC 含量为："));
}

} // namespace vellacor
