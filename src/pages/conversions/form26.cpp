/*
 * Converts a livestock head count into pig equivalents and nitrogen and phosphorus loads. The kind
 * list is filled from livestockFactors in table order, so its current index is the row that
 * pigEquivalentRows looks up. Choosing a kind writes its counting word into Label3 and recomputes.
 * A change in the count box recomputes through bindRecompute.
 */
#include "form26.h"

#include "pagecontrols.h"
#include "pigequivalent.h"

namespace vellacor {

Form26::Form26(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("畜禽存量情况"), {240, 240, 3855, 1455});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("畜禽品种："), {240, 500, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 480, 2295, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("存栏数量："), {240, 980, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1320, 960, 1455, 315});
    // Starts empty, so until a kind is chosen the count line carries no unit word.
    Label3 = addLabel(Frame1, "Label3", QString(), {2880, 980, 375, 255});
    Label4 = addNotesArea("Frame2", "Label4", {240, 1920, 3855, 6495});
    List1 = addResultsArea("Frame3", "List1");

    connect(Combo1, &ChoiceList::clicked, this, &Form26::Combo1_Click);
    bindRecompute({Text1}, &Form26::recomputePigEquivalent);
}

void Form26::load()
{
    fillChoiceList(Combo1, tableTexts(livestockFactors, &LivestockFactor::kind));
    setTabOrder({Combo1, Text1, List1});
    showAndFocus(Text1);
    Label4->setNotes(QStringLiteral("1、本模块相关换算系数均引用自《畜禽粪污土地承载力测算技术指南》（ 2018 年 1 月）。\r\n\r\n"
                                    "2、猪当量，指用于衡量畜禽氮（磷）排泄量的度量单位，1头猪为1个猪当量。\r\n\r\n"
                                    "3、计算结果保留 3 位小数。"));
}

void Form26::Combo1_Click()
{
    if (const LivestockFactor* kind = tableRow(livestockFactors, Combo1->currentIndex()))
        Label3->setText(kind->unitWord.toString());
    // This runs after the unit label is set, because the rows read the unit word from Label3. For
    // example, 100 sheep (250 heads per 100 pig equivalents) give 100 / 250 × 100 = 40 pig
    // equivalents and 40 × 11 = 440 kg of nitrogen.
    recomputePigEquivalent();
}

void Form26::recomputePigEquivalent()
{
    List1->showRows(pigEquivalentRows({.kind = Combo1->currentIndex(),
                                       .kindCaption = Label1->text(),
                                       .countCaption = Label2->text(),
                                       .countText = Text1->text(),
                                       .unitWord = Label3->text()}));
}

} // namespace vellacor
