/*
 * Builds the reference-concentration page: a cascade of three lists (industry, combustion
 * equipment, glass product) over an output box, a measured-concentration box, and a third box
 * whose caption and unit follow the chosen basis. An industry click refills the equipment list and
 * selects its first row. That equipment step picks the basis, opens or greys the product list and
 * output box, and sets referenceValue from the equipment's oxygen content or, through the product
 * step, from the product's exhaust volume. Every path ends in recomputeReferenceConcentration.
 */
#include "form30.h"

#include "pagecontrols.h"
#include "referenceconcentration.h"

namespace vellacor {

Form30::Form30(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("燃烧废气污染物排放基本信息"), {240, 240, 3855, 2895});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("排放源行业："), {240, 460, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1440, 420, 2175, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("燃烧设备类型："), {240, 860, 1335, 255});
    Combo2 = addChoiceList(Frame1, "Combo2", {1440, 840, 2175, 375});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("产品类型："), {240, 1280, 1095, 255});
    Combo3 = addChoiceList(Frame1, "Combo3", {1440, 1260, 2175, 375});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("产品产量："), {240, 1700, 1215, 255});
    Text1 = addTextBox(Frame1, "Text1", {1440, 1680, 1455, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("t/h"), {3000, 1695, 735, 255});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("实测排放浓度："), {240, 2060, 1335, 255});
    Text2 = addTextBox(Frame1, "Text2", {1440, 2040, 1455, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("mg/m3"), {3000, 2055, 765, 315});
    Label8 = addLabel(Frame1, "Label8", QString(), {240, 2420, 1095, 255});
    Text3 = addTextBox(Frame1, "Text3", {1440, 2400, 1455, 315});
    Label9 = addLabel(Frame1, "Label9", QString(), {3000, 2415, 765, 315});
    Label10 = addNotesArea("Frame5", "Label10", {240, 3360, 3855, 5055});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    connect(Combo1, &ChoiceList::clicked, this, &Form30::Combo1_Click);
    connect(Combo2, &ChoiceList::clicked, this, &Form30::Combo2_Click);
    connect(Combo3, &ChoiceList::clicked, this, &Form30::Combo3_Click);
    // The output box serves the exhaust-volume basis alone and goes there
    // without asking the lists; on the oxygen basis it only ever changes to empty.
    bindRecompute({Text1}, [this] { recomputeReferenceConcentration(ReferenceBasis::ExhaustVolume); });
    // The measured boxes serve either basis, so they ask the two upper lists for it on every edit.
    bindRecompute({Text2, Text3}, [this] { recomputeReferenceConcentration(selectedBasis()); });
}

void Form30::load()
{
    setTabOrder({Combo1, Combo2, Combo3, Text1, Text2, Text3, List1});
    // The default equipment greys the output box out, so the caret goes to
    // the first box that stays open.
    showAndFocus(Text2);
    // Until this list has a selection, the other two lists stay empty and referenceValue keeps its
    // initial 0.
    fillChoiceList(Combo1, tableTexts(combustionIndustries, &CombustionIndustry::name));
}

// The industry step: its equipment, its notes, then its first equipment.
void Form30::Combo1_Click()
{
    // When the index names no industry row, the handler leaves every other control as it was.
    const CombustionIndustry* industry = tableRow(combustionIndustries, Combo1->currentIndex());
    if (!industry)
        return;
    Combo2->setEntries(combustionEquipment(Combo1->currentIndex()));
    // Product and output from the old industry are dropped here. The equipment step refills the
    // product list only when its basis is exhaust volume.
    Combo3->setEntries({});
    Text1->setText(QString());
    Label10->setNotes(referenceConcentrationNotes(*industry));
    Combo2->select(0);
}

// The equipment step: the basis decides the caption of the third box, which
// inputs are open and where the reference value comes from.
void Form30::Combo2_Click()
{
    // Looks up the equipment by both indexes, since equipment rows are listed per industry. With
    // no matching row, labels, inputs and referenceValue stay unchanged.
    const ReferenceOxygen* equipment = referenceOxygen(Combo1->currentIndex(), Combo2->currentIndex());
    if (!equipment)
        return;
    const bool onExhaust = equipment->basis == ReferenceBasis::ExhaustVolume;
    if (onExhaust) {
        Label8->setText(QStringLiteral("实测排气量："));
        Label9->setText(QStringLiteral("m3/h"));
    } else {
        Label8->setText(QStringLiteral("实测氧含量："));
        Label9->setText(QStringLiteral("%"));
    }
    // Product and output only matter on the exhaust-volume basis, so they are greyed, with their
    // captions, on the oxygen basis.
    setInputEnabled(Combo3, onExhaust, {Label3});
    setInputEnabled(Text1, onExhaust, {Label4, Label5});
    if (onExhaust) {
        // Selecting the first product runs the product step, which writes the rows once already.
        Combo3->setEntries(tableTexts(glassProducts, &GlassProduct::name));
        Combo3->select(0);
    } else {
        Combo3->setEntries({});
        Text1->setText(QString());
        referenceValue = equipment->oxygen;
    }
    // Runs after the captions and referenceValue are set, so the rows written last carry the new
    // basis's wording and value.
    recomputeReferenceConcentration(selectedBasis());
}

// The product step: its reference exhaust volume.
void Form30::Combo3_Click()
{
    // If the index names no product, referenceValue keeps its last value and the rows are still
    // rewritten.
    if (const GlassProduct* product = tableRow(glassProducts, Combo3->currentIndex()))
        referenceValue = product->referenceExhaustVolume;
    // The basis is passed directly, because Combo2_Click fills this list only on the
    // exhaust-volume basis.
    recomputeReferenceConcentration(ReferenceBasis::ExhaustVolume);
}

ReferenceBasis Form30::selectedBasis() const
{
    return referenceBasis(Combo1->currentIndex(), Combo2->currentIndex());
}

void Form30::recomputeReferenceConcentration(ReferenceBasis basis)
{
    // Every field is read from the controls at call time. referenceValue is the only input kept
    // between calls.
    List1->showRows(referenceConcentrationRows({.basis = basis,
                                                .industryCaption = Label1->text(),
                                                .industry = Combo1->currentText(),
                                                .equipmentCaption = Label2->text(),
                                                .equipment = Combo2->currentText(),
                                                .productCaption = Label3->text(),
                                                .product = Combo3->currentText(),
                                                .outputCaption = Label4->text(),
                                                .outputText = Text1->text(),
                                                .outputUnit = Label5->text(),
                                                .concentrationCaption = Label6->text(),
                                                .concentrationText = Text2->text(),
                                                .concentrationUnit = Label7->text(),
                                                .measuredCaption = Label8->text(),
                                                .measuredText = Text3->text(),
                                                .measuredUnit = Label9->text(),
                                                .referenceValue = referenceValue}));
}

} // namespace vellacor
