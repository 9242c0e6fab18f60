/*
 * Builds the sewage-factor page for staff domestic water: three boxes for annual water use, head
 * count and working days, a notes area and a results list. An edit in any of the boxes runs
 * recomputeSewageFactor, which passes each box's caption and text to sewageFactorRows and shows
 * the rows it returns. load only sets the tab order and the notes text.
 */
#include "form19.h"

#include "pagecontrols.h"
#include "sewagefactor.h"

namespace vellacor {

Form19::Form19(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("员工生活用水情况"), {240, 240, 3855, 1575});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("年总用水量（t）："), {240, 375, 1695, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 360, 1575, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("员工人数（人）："), {240, 735, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 720, 1575, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("年工作时间（d）："), {240, 1095, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {2040, 1080, 1575, 315});
    Label4 = addNotesArea("Frame5", "Label4", {240, 2040, 3855, 6375});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 380, 5055, 7710}});

    // One recompute serves all three boxes, since the per-capita daily use needs the total, the
    // head count and the days together.
    bindRecompute({Text1, Text2, Text3}, &Form19::recomputeSewageFactor);
}

void Form19::load()
{
    setTabOrder({Text1, Text2, Text3, List1});
    // The lead sentence of note 1 stands a blank line apart from its items.
    Label4->setNotes(QStringLiteral("1、生活用水量折污系数取值遵循《排放源统计调查产排污核算方法和系数手册》系列中"
                                    "《生活污染源产排污核算系数手册》确立的取值原则：\r\n\r\n"
                                    "1）人均日生活用水量 ≤ 150 L/人·d 时，折污系数取 0.8 ；\r\n"
                                    "2）人均日生活用水量 ≥ 250 L/人·d 时，取 0.9 ；\r\n"
                                    "3）人均日生活用水量介于上述两者之间时，采用插值法确定。\r\n\r\n"
                                    "2、人均日生活用水量计算结果保留 1 位小数；生活用水量折污系数计算结果保留 2 位小数。"));
}

void Form19::recomputeSewageFactor()
{
    // The captions go with the texts so the rows repeat the labels as shown; the computation and
    // its rounding are done in sewageFactorRows.
    List1->showRows(sewageFactorRows({.useCaption = Label1->text(),
                                      .useText = Text1->text(),
                                      .staffCaption = Label2->text(),
                                      .staffText = Text2->text(),
                                      .daysCaption = Label3->text(),
                                      .daysText = Text3->text()}));
}

} // namespace vellacor
