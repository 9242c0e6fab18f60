/*
 * Builds the equivalent-stack page for two stacks: each stack's height and emission rate, plus the
 * distance between them. Edits of the four stack boxes and of the distance box both lead to
 * recomputeEquivalentStack, tagged with which kind of box changed. That method sends every
 * caption, together with its box's text, to equivalentStackRows and shows the rows it returns in
 * List1.
 */
#include "form21.h"

#include "equivalentstack.h"
#include "pagecontrols.h"

namespace vellacor {

Form21::Form21(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("排气筒基本情况"), {240, 240, 3855, 2535});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("排气筒 1 高度（m）："), {240, 500, 2415, 255});
    Text1 = addTextBox(Frame1, "Text1", {2640, 480, 975, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("排气筒 1 排放速率（kg/h）："), {240, 860, 2535, 255});
    Text2 = addTextBox(Frame1, "Text2", {2640, 840, 975, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("排气筒 2 高度（m）："), {240, 1220, 2415, 255});
    Text3 = addTextBox(Frame1, "Text3", {2640, 1200, 975, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("排气筒 2 排放速率（kg/h）："), {240, 1580, 2535, 255});
    Text4 = addTextBox(Frame1, "Text4", {2640, 1560, 975, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("两排气筒之间的距离（m）："), {240, 1940, 2415, 255});
    Text5 = addTextBox(Frame1, "Text5", {2640, 1920, 975, 315});
    Label6 = addNotesArea("Frame5", "Label6", {240, 3000, 3855, 5415});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 380, 5055, 7710}});

    // Stack 1 in red, stack 2 in green.
    for (QLabel* label : {Label1, Label2})
        setTextColour(label, colour::red);
    for (QLabel* label : {Label3, Label4})
        setTextColour(label, colour::green);

    // The four stack values share one tag and the distance gets its own, so equivalentStackRows is
    // told whether a stack value or the distance changed.
    bindRecompute({Text1, Text2, Text3, Text4}, [this] { recomputeEquivalentStack(EditedBox::StackValue); });
    bindRecompute({Text5}, [this] { recomputeEquivalentStack(EditedBox::Distance); });
}

void Form21::load()
{
    Label6->setNotes(QStringLiteral("1、两个排放相同污染物（不论其是否由同一生产工艺过程产生的）排气筒，"
                                    "若其距离小于其几何高度之和，应合并视为一根等效排气筒。\r\n\r\n"
                                    "2、若有三根以上的近距排气筒，且排放同一种污染物时，"
                                    "应以前两根的等效排气筒，依次与第三、四根排气筒取等效值。\r\n\r\n"
                                    "3、计算结果保留 1 位小数。"));
    // Tab order follows the five boxes from top to bottom and ends on the results list.
    setTabOrder({Text1, Text2, Text3, Text4, Text5, List1});
}

void Form21::recomputeEquivalentStack(EditedBox edited)
{
    // Captions are read from the labels at call time, so whatever a label currently says goes
    // along with its value.
    List1->showRows(equivalentStackRows({.height1 = {.caption = Label1->text(), .text = Text1->text()},
                                         .rate1 = {.caption = Label2->text(), .text = Text2->text()},
                                         .height2 = {.caption = Label3->text(), .text = Text3->text()},
                                         .rate2 = {.caption = Label4->text(), .text = Text4->text()},
                                         .distance = {.caption = Label5->text(), .text = Text5->text()}},
                                        edited));
}

} // namespace vellacor
