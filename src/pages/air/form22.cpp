/*
 * Builds the outlet-diameter page, where a stack's outlet diameter and its waste-gas flow are
 * entered. Editing either box runs checkOutletDiameter, which hands both captions and both raw
 * texts to outletDiameterRows and shows the rows it returns.
 */
#include "form22.h"

#include "outletdiameter.h"
#include "pagecontrols.h"

namespace vellacor {

Form22::Form22(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("排气筒基本情况"), {240, 240, 3855, 1455});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("排气筒出口直径（m）："), {240, 500, 2415, 255});
    Text1 = addTextBox(Frame1, "Text1", {2400, 480, 1215, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("工业废气排放量（m3/h）："), {240, 860, 2535, 255});
    Text2 = addTextBox(Frame1, "Text2", {2400, 840, 1215, 315});
    Label3 = addNotesArea("Frame5", "Label3", {240, 1920, 3855, 6495});
    // No geometry is passed here, so the results area is laid out by addResultsArea alone.
    List1 = addResultsArea("Frame3", "List1");

    bindRecompute({Text1, Text2}, &Form22::checkOutletDiameter);
}

void Form22::load()
{
    Label3->setNotes(QStringLiteral("1、《工业建筑供暖通风与空气调节设计规范》（GB 50019-2015）第 7.5.1 条："
                                    "排气筒出口风速宜为 15 m/s～20 m/s 。对集中大型排气筒宜预留排风能力。\r\n\r\n"
                                    "2、《大气污染治理工程技术导则》（HJ 2000-2010）第 5.3.5 条："
                                    "排气筒的出口直径应根据出口流速确定，流速宜取 15 m/s 左右。"
                                    "当采用钢管烟囱且高度较高时或烟气量较大时，可适当提高出口流速至 20 m/s～25 m/s 左右。\r\n\r\n"
                                    "3、计算结果保留 3 位小数。"));
    setTabOrder({Text1, Text2, List1});
}

void Form22::checkOutletDiameter()
{
    // Each caption travels with its text, so the result builder gets each input's name exactly as
    // the label shows it.
    List1->showRows(outletDiameterRows({.diameterCaption = Label1->text(),
                                        .diameterText = Text1->text(),
                                        .flowCaption = Label2->text(),
                                        .flowText = Text2->text()}));
}

} // namespace vellacor
