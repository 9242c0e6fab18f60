/*
 * Builds the activated-carbon replacement page and connects it to the calculation in
 * carbonReplacementRows. The region list is filled at load from regionAdsorptionDefaults. Choosing
 * a region sets the adsorption box's text, whether the box and its labels are enabled, and the
 * notes below. Any edit to the six boxes recomputes the rows and redraws the results list.
 */
#include "form17.h"

#include "carbonreplacement.h"
#include "fonts.h"
#include "pagecontrols.h"

namespace vellacor {

Form17::Form17(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基础信息"), {240, 240, 3855, 3975});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("选择地区："), {240, 400, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1200, 360, 2480, 375});
    // An inner frame with its caption in the page font and the text colour.
    Frame2 = addPlainFrame(Frame1, "Frame2", QStringLiteral("活性炭类型"), {100, 800, 3570, 735});
    // Only the inner frame gets the page font set here; the outer frame keeps the font
    // addInputFrame gives it.
    Frame2->setCaptionFont(pageFont());
    Option1 = addOption(Frame2, "Option1", QStringLiteral("颗粒状"), {120, 360, 975, 255});
    Option2 = addOption(Frame2, "Option2", QStringLiteral("纤维状"), {1320, 360, 975, 255});
    Option3 = addOption(Frame2, "Option3", QStringLiteral("蜂窝状"), {2520, 360, 855, 255});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("进口VOCs浓度："), {240, 1695, 1575, 255});
    Text1 = addTextBox(Frame1, "Text1", {1680, 1680, 1215, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("mg/m3"), {3000, 1700, 735, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("出口VOCs浓度："), {240, 2055, 1575, 255});
    Text2 = addTextBox(Frame1, "Text2", {1680, 2040, 1215, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("mg/m3"), {3000, 2060, 735, 255});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("工业废气排放量："), {240, 2415, 1455, 255});
    Text3 = addTextBox(Frame1, "Text3", {1680, 2400, 1215, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("m3/h"), {3000, 2420, 735, 255});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("活性炭填量："), {240, 2775, 1455, 255});
    Text4 = addTextBox(Frame1, "Text4", {1680, 2760, 1215, 315});
    Label10 = addLabel(Frame1, "Label10", QStringLiteral("kg"), {3000, 2780, 735, 255});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("动态吸附量："), {240, 3135, 1455, 255});
    Text5 = addTextBox(Frame1, "Text5", {1680, 3120, 1215, 315});
    Label11 = addLabel(Frame1, "Label11", QStringLiteral("%"), {3000, 3140, 735, 255});
    Label13 = addLabel(Frame1, "Label13", QStringLiteral("每天运行时间："), {240, 3500, 1455, 255});
    Text6 = addTextBox(Frame1, "Text6", {1680, 3480, 1215, 315});
    Label14 = addLabel(Frame1, "Label14", QStringLiteral("h"), {3000, 3500, 735, 255});
    // The notes panel sits in its own frame below the input frame, not inside it.
    Label12 = addNotesArea("Frame5", "Label12", {240, 4440, 3855, 3975});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 380, 5055, 7710}});

    // The carbon types are never offered: no region enables them.
    connect(Combo1, &ChoiceList::clicked, this, &Form17::applyAdsorptionRegion);
    // The region list is not among these controls; choosing a region goes through
    // applyAdsorptionRegion instead.
    bindRecompute({Text1, Text2, Text3, Text4, Text5, Text6}, &Form17::recomputeCarbonReplacement);
}

void Form17::load()
{
    // The three carbon-type options keep their places in the tab order even though a region choice
    // disables them.
    setTabOrder({Combo1, Option1, Option2, Option3, Text1, Text2, Text3, Text4, Text5, Text6, List1});
    showAndFocus(Text1);
    // The region list is filled after the focus is set. The notes stay empty until a region is
    // clicked.
    fillChoiceList(Combo1, tableTexts(regionAdsorptionDefaults, &RegionAdsorptionDefault::region));
}

void Form17::applyAdsorptionRegion()
{
    // Without a row for the current index, the page is left as it was.
    const RegionAdsorptionDefault* region = tableRow(regionAdsorptionDefaults, Combo1->currentIndex());
    if (!region)
        return;
    // Every region, custom or preset, disables the carbon-type frame and its three options,
    // whatever its editable flag.
    Frame2->setEnabled(false);
    for (OptionButton* option : {Option1, Option2, Option3})
        option->setEnabled(false);
    // The Enabled flag alone: the box keeps its background under a preset.
    for (QWidget* control : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Label6),
                             static_cast<QWidget*>(Label11)})
        control->setEnabled(region->editable);
    // Focus goes back to the inlet box, not to the adsorption box, even when the region leaves
    // that box editable.
    showAndFocus(Text1);
    // A preset region overwrites any adsorption typed, and the custom region empties the box.
    Text5->setText(region->adsorption.toString());
    // The notes are rebuilt for each choice, so the citation of a region chosen earlier does not
    // remain.
    Label12->setNotes(adsorptionRegionNotes(*region));
}

void Form17::recomputeCarbonReplacement()
{
    // The raw box texts are passed on; parsing, range checks and the advice under 90 days all
    // happen in carbonReplacementRows.
    List1->showRows(carbonReplacementRows({.inlet = Text1->text(),
                                           .outlet = Text2->text(),
                                           .flow = Text3->text(),
                                           .carbonMass = Text4->text(),
                                           .adsorption = Text5->text(),
                                           .hoursPerDay = Text6->text()}));
}

} // namespace vellacor
