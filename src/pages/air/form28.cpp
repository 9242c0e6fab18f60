/*
 * Builds the waterborne coating VOC page, where a single- or two-component choice decides which
 * inputs take part. Component one's captions are red and component two's are green, and the two
 * volume-ratio boxes carry matching tints. Clicking Combo1 runs applyPageMode with mode_, which
 * enables the component-two and ratio inputs only at index 1, lists all eight boxes for reset and
 * ends by focusing Text1. Box edits rerun recomputeWaterborneCoatingVoc, which gathers the mode
 * and every caption, value and unit into one WaterborneCoatingInput for waterborneCoatingRows.
 */
#include "form28.h"

#include "coatingvoc.h"
#include "pagecontrols.h"
#include "waterbornecoating.h"

#include <functional>

namespace vellacor {

namespace form28 {
namespace {
// Index 0 is single-component and index 1 is two-component, the index that mode_.enabledAt names.
constexpr QStringView componentModes[] = {u"单组分", u"双组分"};
// The two tints pair with the red and green captions of components one and two, and they colour
// each component's box in the volume ratio.
constexpr QColor componentOneTint{255, 192, 192};
constexpr QColor componentTwoTint{192, 255, 192};
} // namespace
} // namespace form28

Form28::Form28(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form28;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("水性涂料基本信息"), {240, 240, 3855, 3975});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("单/双组分："), {240, 480, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 420, 2295, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("组分一 VOC 质量分数："), {240, 980, 2175, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 960, 855, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("%"), {3240, 980, 165, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("组分一 水分 质量分数："), {240, 1340, 2175, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 1320, 855, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("%"), {3240, 1340, 165, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("组分一 密度，23℃："), {240, 1700, 2175, 255});
    Text3 = addTextBox(Frame1, "Text3", {2280, 1680, 855, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("g/mL"), {3240, 1700, 540, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("组分二 VOC 质量分数："), {240, 2060, 2175, 255});
    Text4 = addTextBox(Frame1, "Text4", {2280, 2040, 855, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("%"), {3240, 2060, 255, 255});
    Label10 = addLabel(Frame1, "Label10", QStringLiteral("组分二 水分 质量分数："), {240, 2420, 2055, 255});
    Text5 = addTextBox(Frame1, "Text5", {2280, 2400, 855, 315});
    Label11 = addLabel(Frame1, "Label11", QStringLiteral("%"), {3240, 2420, 255, 255});
    Label12 = addLabel(Frame1, "Label12", QStringLiteral("组分二 密度，23℃："), {240, 2780, 2055, 255});
    Text6 = addTextBox(Frame1, "Text6", {2280, 2760, 855, 315});
    Label13 = addLabel(Frame1, "Label13", QStringLiteral("g/mL"), {3240, 2780, 495, 255});
    Label14 = addLabel(Frame1, "Label14", QStringLiteral("组分一/组分二（体积配比）："), {240, 3135, 2535, 255});
    Text7 = addTextBox(Frame1, "Text7", {240, 3480, 855, 315});
    Label15 = addLabel(Frame1, "Label15", QStringLiteral(":"), {1240, 3500, 135, 255});
    Text8 = addTextBox(Frame1, "Text8", {1440, 3480, 855, 315});
    Label16 = addNotesArea("Frame5", "Label16", {240, 4440, 3855, 3975});
    List1 = addResultsArea("Frame3", "List1");

    for (QLabel* label : {Label2, Label3, Label4, Label5, Label6, Label7})
        setTextColour(label, colour::red);
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label12, Label13})
        setTextColour(label, colour::green);
    // Text7 holds component one's share of the ratio and Text8 holds component two's, which is why
    // they get these tints.
    setInputBackground(Text7, componentOneTint);
    setInputBackground(Text8, componentTwoTint);

    // Component two and the ratio take part with two components only.
    mode_ = {.inputs = {{Text4, {Label8, Label9}},
                        {Text5, {Label10, Label11}},
                        {Text6, {Label12, Label13}},
                        {Text7, {Label14, Label15}, componentOneTint},
                        {Text8, {}, componentTwoTint}},
             .enabledAt = 1,
             .resetBoxes = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8},
             .resetOnlyAt = std::nullopt,
             .end = [this](int) { showAndFocus(Text1); }};
    // Only a click on Combo1 applies a mode, and the chosen index is read again whenever the VOC
    // is recomputed.
    connect(Combo1, &ChoiceList::clicked, this, [this] { applyPageMode(Combo1->currentIndex(), mode_); });
    bindRecompute({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8}, &Form28::recomputeWaterborneCoatingVoc);
}

void Form28::load()
{
    // Choosing the first mode shows the page with the caret in Text1.
    fillChoiceList(Combo1, tableTexts(form28::componentModes, std::identity()));
    setTabOrder({Combo1, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, List1});
    Label16->setNotes(coatingNotes(u"1、本模块遵循《低挥发性有机化合物含量涂料产品技术要求》（GB/T 38597-2020）编制。"));
}

void Form28::recomputeWaterborneCoatingVoc()
{
    WaterborneCoatingInput input;
    // The mode index goes in with its caption and entry text, so waterborneCoatingRows receives
    // the chosen mode alongside what the screen shows.
    input.mode = Combo1->currentIndex();
    input.modeCaption = Label1->text();
    input.modeEntry = Combo1->currentText();
    // labeledBox takes a caption, a box and its unit label, in that argument order.
    input.voc1 = labeledBox(Label2, Text1, Label3);
    input.water1 = labeledBox(Label4, Text2, Label5);
    input.density1 = labeledBox(Label6, Text3, Label7);
    input.voc2 = labeledBox(Label8, Text4, Label9);
    input.water2 = labeledBox(Label10, Text5, Label11);
    input.density2 = labeledBox(Label12, Text6, Label13);
    // The ratio's caption, its two parts and the separator between them go in as plain texts, in
    // screen order.
    input.ratioCaption = Label14->text();
    input.part1 = Text7->text();
    input.ratioSeparator = Label15->text();
    input.part2 = Text8->text();
    // Each call reads every input afresh, so which box triggered it makes no difference to the
    // result.
    List1->showRows(waterborneCoatingRows(input));
}

} // namespace vellacor
