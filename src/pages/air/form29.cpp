/*
 * Builds the solventborne-coating page: a mode list, three colour-coded groups of VOC, water and
 * density boxes for the coating, solvent and hardener, a three-part volume ratio, notes and a
 * results list. Picking a mode runs applyPageMode with mode_, which opens or greys the water
 * boxes, empties every box and ends by focusing Text1. Any edit then recomputes. The water-free
 * path passes the mode index to solventborneCoatingRows, and the water path calls
 * solventborneCoatingWaterRows. Both paths read the same snapshot from shownInput. The mode list
 * stays empty until load fills it.
 */
#include "form29.h"

#include "coatingvoc.h"
#include "pagecontrols.h"
#include "solventbornecoating.h"

#include <functional>

namespace vellacor {

namespace form29 {
namespace {
// The entry order is the mode index: position 0 is the water-free mode and position 1 the mode
// whose water boxes open, and both applyPageMode and the water-free recompute receive that index.
constexpr QStringView waterModes[] = {u"不含活性稀释剂，不含水", u"不含活性稀释剂，可含水"};
// Light tints of the three groups' caption colours, used as backgrounds for the ratio boxes so
// each ratio part matches its component group by colour.
constexpr QColor coatingTint{255, 192, 192};
constexpr QColor solventTint{192, 255, 192};
constexpr QColor hardenerTint{192, 192, 255};
} // namespace
} // namespace form29

Form29::Form29(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form29;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("溶剂型涂料基本信息"), {240, 240, 3855, 5055});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("成分："), {240, 460, 615, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {840, 420, 2775, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("涂料 VOC 质量分数："), {240, 980, 2055, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 960, 855, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("%"), {3240, 980, 165, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("涂料 水分 质量分数："), {240, 1340, 2055, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 1320, 855, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("%"), {3240, 1340, 165, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("涂料 密度，23℃："), {240, 1700, 2055, 255});
    Text3 = addTextBox(Frame1, "Text3", {2280, 1680, 855, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("g/mL"), {3240, 1700, 540, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("溶剂 VOC 质量分数："), {240, 2060, 2055, 255});
    Text4 = addTextBox(Frame1, "Text4", {2280, 2040, 855, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("%"), {3240, 2060, 255, 255});
    Label10 = addLabel(Frame1, "Label10", QStringLiteral("溶剂 水分 质量分数："), {240, 2420, 2055, 255});
    Text5 = addTextBox(Frame1, "Text5", {2280, 2400, 855, 315});
    Label11 = addLabel(Frame1, "Label11", QStringLiteral("%"), {3240, 2420, 255, 255});
    Label12 = addLabel(Frame1, "Label12", QStringLiteral("溶剂 密度，23℃："), {240, 2780, 2055, 255});
    Text6 = addTextBox(Frame1, "Text6", {2280, 2760, 855, 315});
    Label13 = addLabel(Frame1, "Label13", QStringLiteral("g/mL"), {3240, 2780, 495, 255});
    Label14 = addLabel(Frame1, "Label14", QStringLiteral("固化剂 VOC 质量分数："), {240, 3140, 2055, 255});
    Text7 = addTextBox(Frame1, "Text7", {2280, 3120, 855, 315});
    Label15 = addLabel(Frame1, "Label15", QStringLiteral("%"), {3240, 3140, 375, 255});
    Label16 = addLabel(Frame1, "Label16", QStringLiteral("固化剂 水分 质量分数："), {240, 3500, 2055, 255});
    Text8 = addTextBox(Frame1, "Text8", {2280, 3480, 855, 315});
    Label17 = addLabel(Frame1, "Label17", QStringLiteral("%"), {3240, 3500, 375, 255});
    Label18 = addLabel(Frame1, "Label18", QStringLiteral("固化剂 密度，23℃："), {240, 3860, 2055, 255});
    Text9 = addTextBox(Frame1, "Text9", {2280, 3840, 855, 315});
    Label19 = addLabel(Frame1, "Label19", QStringLiteral("g/mL"), {3240, 3860, 495, 255});
    Label20 = addLabel(Frame1, "Label20", QStringLiteral("涂料/溶剂/固化剂（体积配比）："), {240, 4220, 3015, 255});
    // The three ratio parts sit on one row in coating, solvent, hardener order, the same order
    // shownInput sends them as parts.
    Text10 = addTextBox(Frame1, "Text10", {240, 4560, 855, 315});
    Label21 = addLabel(Frame1, "Label21", QStringLiteral(":"), {1240, 4580, 135, 255});
    Text11 = addTextBox(Frame1, "Text11", {1440, 4560, 855, 315});
    Label22 = addLabel(Frame1, "Label22", QStringLiteral(":"), {2440, 4580, 135, 255});
    Text12 = addTextBox(Frame1, "Text12", {2640, 4560, 855, 315});
    Label23 = addNotesArea("Frame5", "Label23", {240, 5520, 3855, 2895});
    List1 = addResultsArea("Frame3", "List1");

    // Each set of six labels holds one component's caption and unit pairs for VOC, water and
    // density, and the colour marks which component a row belongs to.
    for (QLabel* label : {Label2, Label3, Label4, Label5, Label6, Label7})
        setTextColour(label, colour::red);
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label12, Label13})
        setTextColour(label, colour::green);
    for (QLabel* label : {Label14, Label15, Label16, Label17, Label18, Label19})
        setTextColour(label, colour::blue);
    // The ratio boxes keep their tints for the page's whole life.
    setInputBackground(Text10, coatingTint);
    setInputBackground(Text11, solventTint);
    setInputBackground(Text12, hardenerTint);

    // Only the water group follows the mode; every box starts over.
    mode_ = {.inputs = {{Text2, {Label4, Label5}}, {Text5, {Label10, Label11}}, {Text8, {Label16, Label17}}},
             .enabledAt = static_cast<int>(CoatingWaterMode::MayContainWater),
             .resetBoxes = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12},
             .resetOnlyAt = std::nullopt,
             .end = [this](int) { showAndFocus(Text1); }};
    // The index is read at click time, so the mode applied is the one for the entry now shown.
    connect(Combo1, &ChoiceList::clicked, this, [this] { applyPageMode(Combo1->currentIndex(), mode_); });
    // These nine boxes exist in both modes and feed the path that also sends the mode index. The
    // three water boxes are bound separately below.
    bindRecompute({Text1, Text3, Text4, Text6, Text7, Text9, Text10, Text11, Text12},
                  &Form29::recomputeSolventborneCoatingVoc);
    bindRecompute({Text2, Text5, Text8}, &Form29::recomputeSolventborneCoatingVocWithWater);
}

void Form29::load()
{
    // Choosing the first mode shows the page with the caret in Text1.
    fillChoiceList(Combo1, tableTexts(form29::waterModes, std::identity()));
    setTabOrder({Combo1, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
                 List1});
    Label23->setNotes(coatingNotes(u"1、本模块遵循《低挥发性有机化合物含量涂料产品技术要求》（GB/T 38597-2020）编制，"
                                   u"但不适用于溶剂型涂料（含活性稀释剂）的 VOC 含量计算。"));
}

// Gathers every caption, entry and box as shown on screen, so the rows can quote the page's own
// wording. rowBoxes go coating, solvent, hardener, each as VOC, water, density.
SolventborneCoatingInput Form29::shownInput() const
{
    return {.modeCaption = Label1->text(),
            .modeEntry = Combo1->currentText(),
            .rowBoxes = {labeledBox(Label2, Text1, Label3), labeledBox(Label4, Text2, Label5),
                         labeledBox(Label6, Text3, Label7), labeledBox(Label8, Text4, Label9),
                         labeledBox(Label10, Text5, Label11), labeledBox(Label12, Text6, Label13),
                         labeledBox(Label14, Text7, Label15), labeledBox(Label16, Text8, Label17),
                         labeledBox(Label18, Text9, Label19)},
            .ratioCaption = Label20->text(),
            .parts = {Text10->text(), Text11->text(), Text12->text()},
            .solventSeparator = Label21->text(),
            .hardenerSeparator = Label22->text()};
}

void Form29::recomputeSolventborneCoatingVoc()
{
    // The current mode index goes along with the snapshot, so solventborneCoatingRows knows which
    // mode the page is in.
    List1->showRows(solventborneCoatingRows(Combo1->currentIndex(), shownInput()));
}

// The water boxes take typing in the water mode only, so they never ask the mode list.
void Form29::recomputeSolventborneCoatingVocWithWater() { List1->showRows(solventborneCoatingWaterRows(shownInput())); }

} // namespace vellacor
