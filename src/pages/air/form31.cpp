/*
 * Builds the adhesive page: a category list, boxes for VOC mass fraction, exempt-substance mass
 * fraction and density, notes and a results list. Editing any box rebuilds the rows from
 * shownInput. Choosing a category goes through applyPageMode with mode_, which opens the exempt
 * box only for the solvent-based entry and finishes in showCategoryResults.
 */
#include "form31.h"

#include "exemptvoc.h"
#include "pagecontrols.h"

#include <functional>

namespace vellacor {

namespace form31 {
namespace {
// Order matters: index 0, 溶剂型, is the enabledAt of mode_, and index 1, 水基型, is its resetOnlyAt.
constexpr QStringView adhesiveCategories[] = {u"溶剂型", u"水基型"};
} // namespace
} // namespace form31

Form31::Form31(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("胶粘剂基本信息"), {240, 240, 3855, 2055});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("胶粘剂类别："), {240, 460, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {2040, 420, 1695, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("VOC 成分质量分数："), {240, 860, 1815, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 840, 1095, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("g/g"), {3240, 860, 405, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("可扣除物质质量分数："), {240, 1220, 1815, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 1200, 1095, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("g/g"), {3240, 1220, 405, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("胶粘剂密度，23℃："), {240, 1580, 1815, 255});
    Text3 = addTextBox(Frame1, "Text3", {2040, 1560, 1095, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("g/mL"), {3240, 1580, 480, 315});
    Label8 = addNotesArea("Frame5", "Label8", {240, 2520, 3855, 5895});
    List1 = addResultsArea("Frame3", "List1");

    // The exempt substances are offered for solvent-based adhesives only.
    mode_ = {.inputs = {{Text2, {Label4, Label5}}},
             .enabledAt = 0,
             .resetBoxes = {Text2},
             .resetOnlyAt = 1,
             .end = [this](int) { showCategoryResults(); }};
    // The index is read at click time and handed to applyPageMode together with mode_, whose
    // enabledAt and resetOnlyAt name list positions.
    connect(Combo1, &ChoiceList::clicked, this, [this] { applyPageMode(Combo1->currentIndex(), mode_); });
    // All three boxes feed one recompute. The exempt box is included even though it is open only
    // for the solvent-based category.
    bindRecompute({Text1, Text2, Text3}, &Form31::recomputeAdhesiveVoc);
}

void Form31::load()
{
    setTabOrder({Combo1, Text1, Text2, Text3, List1});
    fillChoiceList(Combo1, tableTexts(form31::adhesiveCategories, std::identity()));
    Label8->setNotes(QStringLiteral("1、本模块编制遵循《胶粘剂挥发性有机化合物限量》（GB 33372-2020）。\r\n\r\n"
                                    "2、丙酮、乙酸甲酯和碳酸二甲酯属胶粘剂类产品 VOC 含量核算的可扣除物质。\r\n\r\n"
                                    "3、单位转换：质量分数 1 % = 0.01 g/g ；密度 1 g/mL = 1 g/cm3 。\r\n\r\n"
                                    "4、计算结果保留整数。"));
    showAndFocus(Text1);
}

AdhesiveVocInput Form31::shownInput() const
{
    // Sends the category index beside its shown text, along with each box paired with its caption
    // and unit label.
    return {.category = Combo1->currentIndex(),
            .categoryCaption = Label1->text(),
            .categoryEntry = Combo1->currentText(),
            .voc = labeledBox(Label2, Text1, Label3),
            .exempt = labeledBox(Label4, Text2, Label5),
            .density = labeledBox(Label6, Text3, Label7)};
}

// Calls adhesiveVocRows in its one-argument form; showCategoryResults is the caller that passes an
// explicit ending.
void Form31::recomputeAdhesiveVoc() { List1->showRows(adhesiveVocRows(shownInput())); }

void Form31::showCategoryResults()
{
    // The mode step writes the case without deduction, its category row
    // ending in " ；". Solvent-based picked again while exempt substances are
    // typed: the rows an edit gives, so that valid results stay.
    List1->showRows(adhesiveVocRows(shownInput(), Text2->text().isEmpty() ? End::Semicolon : End::BareSemicolon));
}

} // namespace vellacor
