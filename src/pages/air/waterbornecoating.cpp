/*
 * Turns the waterborne coating page's boxes into its result rows. Mode 0 reads one component's
 * VOC, water and density boxes; mode 1 reads two components and their volume-ratio parts. The
 * texts become CoatingComponent values through component, each is checked by componentPasses, and
 * mixVocContent gives the content with water deducted. The rows are empty for an unknown mode or a
 * missing box, hold only the warning when a check fails, and otherwise echo the inputs before the
 * result.
 */
#include "waterbornecoating.h"

#include "coatingvoc.h"
#include "numbers.h"

namespace vellacor {

namespace waterbornecoating {
namespace {

// The fractions and density of a component pass: none negative, the density
// above 0, VOC and water together below the whole.
bool componentPasses(const CoatingComponent& c)
{
    const bool vocPasses = c.voc >= 0;
    const bool waterPasses = c.water >= 0;
    const bool densityPasses = c.density > 0;
    // VOC 30 and water 70 sum to 100 and fail, so the water never takes the coating's whole
    // volume.
    const bool sumPasses = c.voc + c.water < 100;
    return vocPasses && waterPasses && densityPasses && sumPasses;
}

// For one component the part is left an empty text.
CoatingComponent component(const LabeledBox& voc, const LabeledBox& water, const LabeledBox& density,
                           const QString& part = QString())
{
    return {parseValue(voc.text), parseValue(water.text), parseValue(density.text), parseValue(part)};
}

} // namespace
} // namespace waterbornecoating

ResultRows waterborneCoatingRows(const WaterborneCoatingInput& input)
{
    using namespace waterbornecoating;
    ResultRows rows;
    // Any mode but 0 and 1 gives no rows at all, not the warning.
    if (input.mode != 0 && input.mode != 1)
        return rows;
    const bool twoComponents = input.mode == 1;
    std::optional<double> content;
    if (!twoComponents) {
        const LabeledBox* boxes[] = {&input.voc1, &input.water1, &input.density1};
        for (const LabeledBox* box : boxes) {
            // Emptiness is checked for all three boxes before any is checked as a number.
            if (!box->filled())
                return rows;
        }
        // One component: a text that is no number leaves the list empty.
        for (const LabeledBox* box : boxes) {
            if (!isNumericText(box->text))
                return rows;
        }
        const CoatingComponent one = component(input.voc1, input.water1, input.density1);
        // A component that fails leaves content empty, which leads to the warning below.
        if (componentPasses(one))
            content = mixVocContent({&one, 1}, WaterDeduction::Deducted);
    } else {
        const QString* texts[] = {&input.voc1.text, &input.water1.text, &input.density1.text,
                                  &input.voc2.text, &input.water2.text, &input.density2.text,
                                  &input.part1,     &input.part2};
        bool allNumeric = true;
        for (const QString* text : texts) {
            if (text->isEmpty())
                return rows;
            // Unlike one component, a text that is no number does not stop the loop: only empty
            // texts give no rows here, and a non-number ends in the warning.
            allNumeric = isNumericText(*text) && allNumeric;
        }
        const CoatingComponent mix[] = {component(input.voc1, input.water1, input.density1, input.part1),
                                        component(input.voc2, input.water2, input.density2, input.part2)};
        // Component one's part may be 0: the mix is then component two alone.
        const bool partsPass = mix[0].part >= 0 && mix[1].part > 0;
        const bool componentsPass = componentPasses(mix[0]) && componentPasses(mix[1]);
        // All three checks must hold together; otherwise content stays empty.
        if (allNumeric && partsPass && componentsPass)
            content = mixVocContent(mix, WaterDeduction::Deducted);
    }
    // Failing values show the warning row alone, with no echo.
    if (!content) {
        rows.row(coatingtext::warningRow);
        return rows;
    }

    rows.section(heading::basicSituation);
    rows.choice(input.modeCaption, input.modeEntry, End::BareSemicolon);
    rows.row(input.voc1.line(End::Semicolon));
    rows.row(input.water1.line(End::Semicolon));
    rows.row(input.density1.line(End::Semicolon));
    if (twoComponents) {
        rows.row(input.voc2.line(End::Semicolon));
        rows.row(input.water2.line(End::Semicolon));
        rows.row(input.density2.line(End::Semicolon));
        // The ratio row is built from both parts and the separator between them.
        rows.row(volumeRatioRow(input.ratioCaption, {input.part1, input.ratioSeparator, input.part2}, End::Semicolon));
    }
    rows.row(coatingtext::waterDensityRow);
    rows.section(heading::results);
    rows.row(coatingResultRow(u"扣除水后，该水性涂料的 VOC 含量：", *content));
    return rows;
}

} // namespace vellacor
