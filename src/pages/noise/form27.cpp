/*
 * Builds the rectangular area-source page: a picture across the top, an input frame with four
 * labelled boxes, notes and a results list beside the inputs. Editing any of the four boxes runs
 * recomputeAreaSource. It pairs each box with its caption and unit label and shows the rows that
 * areaSourceRows returns. The page keeps no state beyond its widgets.
 */
#include "form27.h"

#include "areasource.h"
#include "noisepictures.h"
#include "pagecontrols.h"
#include "picturefiles.h"

namespace vellacor {

Form27::Form27(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    // The picture fills the top of the page across both columns; the frames start below it.
    Picture1 = addPictureBox(this, "Picture1", {2400, 0, 5400, 3990});
    // The pixmap is built once, at the device pixel ratio in effect when the page is constructed.
    Picture1->setPixmap(builtPicture(noisePicturesPrefix, areaSourceName, devicePixelRatioF()));
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("长方形面声源基本情况"), {240, 4080, 3855, 2055});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("面声源长边 b 的长度："), {240, 495, 1935, 255});
    Text1 = addTextBox(Frame1, "Text1", {2400, 480, 975, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("m"), {3480, 495, 255, 255});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("面声源短边 a 的长度："), {240, 860, 1935, 255});
    Text2 = addTextBox(Frame1, "Text2", {2400, 840, 975, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("m"), {3480, 860, 255, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("预测点与声源中心的距离："), {240, 1220, 2175, 255});
    Text3 = addTextBox(Frame1, "Text3", {2400, 1200, 975, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("m"), {3480, 1220, 255, 255});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("面声源声压级："), {240, 1580, 1695, 255});
    Text4 = addTextBox(Frame1, "Text4", {2400, 1560, 975, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("dB"), {3480, 1580, 255, 255});
    Label5 = addNotesArea("Frame5", "Label5", {240, 6360, 3855, 2055});
    // The results frame is placed explicitly so that its top matches the input frame's top, below
    // the picture.
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 4080, 5295, 4335}, .list = {120, 360, 5055, 3885}});

    // Every box shares one recompute, so a change to any dimension or the level refreshes all
    // rows.
    bindRecompute({Text1, Text2, Text3, Text4}, &Form27::recomputeAreaSource);
}

void Form27::load()
{
    setTabOrder({Text1, Text2, Text3, Text4, List1});
    // The notes are written in load rather than in the constructor.
    Label5->setNotes(QStringLiteral("1、本模块预测点位于长方形面声源的中心轴线上，圆周率取值 3.14159265358979 。\r\n\r\n"
                                    "2、计算结果保留 1 位小数。"));
}

void Form27::recomputeAreaSource()
{
    // Unit labels are numbered apart from their captions: Label6 is Text1's unit, Label7 Text2's,
    // Label8 Text3's and Label9 Text4's.
    List1->showRows(areaSourceRows({.longSide = labeledBox(Label1, Text1, Label6),
                                    .shortSide = labeledBox(Label2, Text2, Label7),
                                    .distance = labeledBox(Label3, Text3, Label8),
                                    .level = labeledBox(Label4, Text4, Label9)}));
}

} // namespace vellacor
