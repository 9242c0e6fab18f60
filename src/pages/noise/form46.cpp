/*
 * Adds the road frame to a road-noise page built on the 2006 single-vehicle model and routes each
 * input group to its own recompute. The relative volume box warns on invalid input. The small and
 * medium share boxes name their own class, and the large and trailer shares have their own
 * recompute. The road boxes and both lists recompute without warning. Every recompute gathers the
 * same full input through noiseInput. The day hours box instead writes the night hours and then
 * recomputes.
 */
#include "form46.h"

#include "pagecontrols.h"
#include "singlevehiclenoise.h"
#include "trafficmix.h"

namespace vellacor {

Form46::Form46(Desktop& desktop, QWidget* parent) : RoadNoisePage(desktop, windowName, caption, parent)
{
    using namespace trafficmix;
    using namespace singlevehiclenoise;
    Frame2 = addInputFrame(this, "Frame2", roadFrameCaption, {240, 3360, 3855, 2775});
    Label13 = addLabel(Frame2, "Label13", lanesCaption, {120, 380, 1095, 255});
    Text10 = addTextBox(Frame2, "Text10", {1200, 360, 1455, 315});
    Label14 = addLabel(Frame2, "Label14", designSpeedCaption, {120, 740, 1095, 255});
    Text11 = addTextBox(Frame2, "Text11", {1200, 720, 1455, 315});
    Label15 = addLabel(Frame2, "Label15", designSpeedUnit, {2760, 740, 495, 255});
    Label16 = addLabel(Frame2, "Label16", ratioCaption, {120, 1100, 1095, 255});
    Text12 = addPlaceholderBox(Frame2, "Text12", dayHint, {1200, 1080, 615, 315});
    Label20 = addLabel(Frame2, "Label20", pairSeparator, {1870, 1100, 135, 255});
    Text13 = addPlaceholderBox(Frame2, "Text13", nightHint, {2040, 1080, 615, 315});
    Label17 = addLabel(Frame2, "Label17", hoursCaption, {120, 1460, 1095, 255});
    Text14 = addPlaceholderBox(Frame2, "Text14", dayHint, {1200, 1440, 615, 315});
    Label21 = addLabel(Frame2, "Label21", pairSeparator, {1870, 1460, 135, 255});
    Text15 = addTextBox(Frame2, "Text15", {2040, 1440, 615, 315});
    Label18 = addLabel(Frame2, "Label18", gradientCaption, {120, 1860, 1095, 255});
    Combo1 = addChoiceList(Frame2, "Combo1", {1200, 1800, 1455, 375});
    Label19 = addLabel(Frame2, "Label19", pavementCaption, {120, 2280, 1095, 255});
    Combo2 = addChoiceList(Frame2, "Combo2", {1200, 2220, 1455, 375});

    Label22 = addNotesArea("Frame5", "Label22", {240, 6360, 3855, 2055});
    List1 = addResultsArea("Frame3", "List1", {.confirmation = QStringLiteral("已经复制至剪贴板。")});

    // Only the relative volume's recompute passes true, so warnings appear only while that box is
    // edited.
    bindRecompute({Text1}, [this] { recomputeSingleVehicleNoise(true); });
    // The class tells shareFirstRows which share box was just edited.
    bindRecompute({Text2}, [this] { shareFirstRecompute(VehicleClass::Small); });
    bindRecompute({Text3}, [this] { shareFirstRecompute(VehicleClass::Medium); });
    bindRecompute({Text4, Text5}, &Form46::largeShareRecompute);
    // Changing either list's selection recomputes, just as a text edit does.
    bindRecompute({Text10, Text11, Text12, Text13, Combo1, Combo2}, [this] { recomputeSingleVehicleNoise(); });
    // Connected directly, not through bindRecompute, so that the night hours are written before
    // the recompute reads them.
    connect(Text14, &QLineEdit::textChanged, this, &Form46::Text14_Change);
}

void Form46::load()
{
    // The night hours keep their place though greyed; the factor boxes have none.
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12, Text13, Text14, Text15, Combo1, Combo2,
                 List1});
    showAndFocus(Text1);
    greyFactorBoxesAndWriteFactors(Text15);
    // Each hint write runs its box's handler, whose recompute stops at the
    // empty relative volume; the day hours' one writes the night hint first.
    Text12->showHint();
    Text13->showHint();
    Text14->showHint();
    // The night hours box is a plain line edit with no hint of its own, so the night hint is
    // written as its text.
    Text15->setText(trafficmix::nightHint);
    // Each first selection runs its list's recompute.
    fillChoiceList(Combo1, tableTexts(gradients, &GradientRow::entry));
    fillChoiceList(Combo2, tableTexts(pavements, &PavementRow::entry));
    Label22->setNotes(QStringLiteral("1、本模块遵循《公路建设项目环境影响评价规范》（JTG B03-2006）编制。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
}

SingleVehicleNoiseInput Form46::noiseInput() const
{
    SingleVehicleNoiseInput input;
    // The volume frame's texts are assigned first; the road fields below are written over that
    // copy, so reversing the order would lose them.
    input.mix = volumeFrameTexts();
    TrafficMix& mix = input.mix;
    mix.designSpeed = Text11->text();
    mix.dayRatio = Text12->text();
    mix.nightRatio = Text13->text();
    mix.dayHours = Text14->text();
    mix.nightHours = Text15->text();
    input.lanes = Text10->text();
    // These are indices into gradients and pavements, which are valid because load fills the lists
    // in table order.
    input.gradient = Combo1->currentIndex();
    input.pavement = Combo2->currentIndex();
    return input;
}

void Form46::recomputeSingleVehicleNoise(bool warnOnInvalidInput)
{
    // Every input is read afresh on each call; the page caches no earlier result.
    List1->showRows(singleVehicleNoiseRows(noiseInput(), warnOnInvalidInput));
}

void Form46::shareFirstRecompute(VehicleClass ownBox) { List1->showRows(shareFirstRows(noiseInput(), ownBox)); }

void Form46::largeShareRecompute() { List1->showRows(largeShareRows(noiseInput())); }

void Form46::Text14_Change()
{
    // The night hours box is bound to no recompute, so the recompute is run here after it is
    // written.
    Text15->setText(nightHoursFromDayHours(Text14->text()));
    recomputeSingleVehicleNoise();
}

} // namespace vellacor
