/*
 * Builds the wastewater reuse-rate page: boxes for the treated and discharged volumes with their
 * unit labels, a notes area and a results list. An edit in either box runs recomputeReuseRate,
 * which passes the captions, texts and units to reuseRateRows and shows its rows. The formula is
 * computed in reuserate.cpp; the notes only state it.
 */
#include "form33.h"

#include "pagecontrols.h"
#include "reuserate.h"

namespace vellacor {

Form33::Form33(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本情况"), {240, 240, 3855, 1215});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("废水处理量："), {240, 380, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1320, 360, 1935, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("m3"), {3360, 375, 375, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("废水排放量："), {240, 740, 1095, 255});
    Text2 = addTextBox(Frame1, "Text2", {1320, 720, 1935, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("m3"), {3360, 740, 375, 255});
    Label5 = addNotesArea("Frame5", "Label5", {240, 1680, 3855, 6735});
    List1 = addResultsArea("Frame3", "List1");

    // One recompute serves both boxes, since the rate needs both volumes.
    bindRecompute({Text1, Text2}, &Form33::recomputeReuseRate);
}

void Form33::load()
{
    setTabOrder({Text1, Text2, List1});
    Label5->setNotes(QStringLiteral("1、废水回用率（%）= (1 - 废水排放量 / 废水处理量) × 100% 。\r\n\r\n"
                                    "2、计算结果保留 2 位小数。"));
}

void Form33::recomputeReuseRate()
{
    // The unit labels are passed so the repeated input rows show "m3" beside each value.
    List1->showRows(reuseRateRows({.treatedCaption = Label1->text(),
                                   .treatedText = Text1->text(),
                                   .treatedUnit = Label2->text(),
                                   .dischargedCaption = Label3->text(),
                                   .dischargedText = Text2->text(),
                                   .dischargedUnit = Label4->text()}));
}

} // namespace vellacor
