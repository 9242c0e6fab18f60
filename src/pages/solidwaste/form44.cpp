/*
 * Lays out the dewatered sludge volume page: three boxes for the volume and the moisture before
 * and after, their captions and units, a notes panel and a results list. Any edit to the three
 * boxes calls sludgeVolumeRows with the typed texts together with the label texts, and the rows it
 * returns replace the results list.
 */
#include "form44.h"

#include "pagecontrols.h"
#include "sludgevolume.h"

namespace vellacor {

Form44::Form44(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    // The frame's height, 1695, is just enough for the three input rows at 500, 860 and 1220.
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("污泥脱水前、后基本情况"), {240, 240, 3855, 1695});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("脱水前污泥体积："), {240, 500, 1455, 255});
    Text1 = addTextBox(Frame1, "Text1", {1800, 480, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("m3"), {3360, 500, 375, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("脱水前污泥含水率："), {240, 860, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {1800, 840, 1455, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("%"), {3360, 860, 375, 255});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("脱水后污泥含水率："), {240, 1220, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {1800, 1200, 1455, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("%"), {3360, 1220, 375, 255});
    // The sludge before dewatering in red, after it in green.
    for (QLabel* label : {Label1, Label2, Label3, Label4})
        setTextColour(label, colour::red);
    for (QLabel* label : {Label5, Label6})
        setTextColour(label, colour::green);
    Label7 = addNotesArea("Frame5", "Label7", {240, 2160, 3855, 6255});
    // The results area is given no list rectangle here and takes whatever addResultsArea uses by
    // default.
    List1 = addResultsArea("Frame3", "List1");

    // Only the three text boxes trigger a recomputation; the labels are read only when it runs.
    bindRecompute({Text1, Text2, Text3}, &Form44::recomputeSludgeVolume);
}

void Form44::load()
{
    setTabOrder({Text1, Text2, Text3, List1});
    showAndFocus(Text1);
    // The notes are fixed text, set once at load, and do not change with the input.
    Label7->setNotes(QStringLiteral(
        "1、由于含水率低于 65% 的污泥内部会出现很多气泡，导致污泥体积与重量的数值关系存在极大的不确定性，因此，本模块仅适用于含水率大于 65% 的脱水污泥体积估算。\r\n\r\n"
        "2、计算结果保留 3 位小数。"));
}

void Form44::recomputeSludgeVolume()
{
    // The captions and units are read from the labels at each recomputation, so changing a label's
    // text changes what sludgeVolumeRows receives.
    List1->showRows(sludgeVolumeRows({.volumeCaption = Label1->text(),
                                      .volumeText = Text1->text(),
                                      .volumeUnit = Label2->text(),
                                      .moistureBeforeCaption = Label3->text(),
                                      .moistureBeforeText = Text2->text(),
                                      .moistureBeforeUnit = Label4->text(),
                                      .moistureAfterCaption = Label5->text(),
                                      .moistureAfterText = Text3->text(),
                                      .moistureAfterUnit = Label6->text()}));
}

} // namespace vellacor
