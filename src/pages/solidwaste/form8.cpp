/*
 * Lays out the solid-waste weight page with two modes, spent containers and lamp tubes, whose
 * input frames take the same rectangle. Option1 and Option2 swap the frame that shows, clear that
 * mode's count and empty the results. Choosing a kind refills the size list from containerSizes.
 * Edits to the size or the container count go through containerWeightRows, and the lamp count
 * through lampWeightRows.
 */
#include "form8.h"

#include "containerweight.h"
#include "pagecontrols.h"

namespace vellacor {

Form8::Form8(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame4 = addInputFrame(this, "Frame4", QStringLiteral("固废类别"), {240, 240, 3855, 855});
    Option1 = addOption(Frame4, "Option1", QStringLiteral("容器包装"), {240, 360, 1095, 255});
    Option2 = addOption(Frame4, "Option2", QStringLiteral("灯管"), {1560, 360, 1095, 255});
    // The two modes' frames share one place; only the current mode's shows.
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("容器包装"), {240, 1320, 3855, 1935});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("固废名称："), {240, 440, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1680, 360, 2055, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("容器规格："), {240, 900, 1095, 255});
    Combo2 = addChoiceList(Frame1, "Combo2", {1680, 840, 2055, 375});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("固废数量（个）："), {240, 1340, 1695, 375});
    Text1 = addTextBox(Frame1, "Text1", {1680, 1320, 2055, 315});
    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("灯管"), {240, 1320, 3855, 1935});
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("灯管数量（支）："), {240, 360, 1450, 255});
    Text2 = addTextBox(Frame2, "Text2", {1680, 360, 2055, 315});
    // Frame2 starts hidden so that the two overlapping frames never both show.
    Frame2->hide();
    Label5 = addNotesArea("Frame5", "Label5", {240, 3480, 3855, 4935});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    connect(Option1, &OptionButton::clicked, this, &Form8::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form8::Option2_Click);
    // Only a click on the kind list refills the sizes, so the size list stays empty until
    // Option1_Click fills the kinds and a kind is chosen.
    connect(Combo1, &ChoiceList::clicked, this, &Form8::fillContainerSizes);
    // The size list and the count both feed the container calculation, so a new size recomputes a
    // count already typed.
    bindRecompute({Combo2, Text1}, &Form8::recomputeContainerWeight);
    bindRecompute({Text2}, &Form8::recomputeLampWeight);
}

void Form8::load()
{
    Option1->setValue(true);
    setTabOrder({Option1, Option2, Combo1, Combo2, Text1, Text2, List1});
    showAndFocus(Text1);
    Label5->setNotes(QStringLiteral("1、本模块相关换算系数均引用自《广州市环境统计危险废物和一般工业固废数据审核指引》（2021 年 6 月）。\r\n\r\n"
                                    "2、换算结果保留 3 位小数。"));
}

// Entering the container mode starts it afresh: the first kind, its first size, no count.
void Form8::Option1_Click()
{
    Frame1->show();
    Frame2->hide();
    // Refilling the kind list each time the mode is entered drops any kind chosen before.
    fillChoiceList(Combo1, containerKinds());
    Text1->clear();
    showAndFocus(Text1);
    List1->clearRows();
}

void Form8::Option2_Click()
{
    Frame1->hide();
    Frame2->show();
    // The lamp count is cleared on every switch, so returning to this mode never shows an old
    // count.
    Text2->clear();
    showAndFocus(Text2);
    List1->clearRows();
}

// A count already typed is recomputed at once with the new kind's first size.
void Form8::fillContainerSizes() { fillChoiceList(Combo2, containerSizes(Combo1->currentIndex())); }

void Form8::recomputeContainerWeight()
{
    // The two list positions are used directly as the table's kind and size, which the
    // static_assert on containerRowsInListOrder keeps in step. With no row, as when no size is
    // chosen, the weight per piece is 0, and a valid count then shows 0.000 tonnes.
    const ContainerWeight* row = containerWeight(Combo1->currentIndex(), Combo2->currentIndex());
    List1->showRows(containerWeightRows({.kindText = Combo1->currentText(),
                                         .sizeText = Combo2->currentText(),
                                         .countText = Text1->text(),
                                         .weightPerPiece = row ? row->weight : 0.0}));
}

// Each tube counts as the fixed 0.22 kg, so 50 tubes give 11 kg, shown as 0.011 tonnes.
void Form8::recomputeLampWeight() { List1->showRows(lampWeightRows(Text2->text())); }

} // namespace vellacor
