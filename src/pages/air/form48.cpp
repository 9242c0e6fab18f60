/*
 * Builds the shot-blasting room exhaust page, with two number boxes and two choice lists in one
 * input frame, a notes area and a results list. The constructor places the controls and binds
 * every input to recomputeShotBlastExhaust. load fills both lists from the coefficient tables and
 * chooses their first entries. Each recompute hands the labels' captions, the typed texts and the
 * chosen table rows to shotBlastExhaustRows and shows the rows it returns in List1.
 */
#include "form48.h"

#include "pagecontrols.h"
#include "shotblastexhaust.h"

namespace vellacor {

Form48::Form48(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 2295});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("抛丸室室体容积："), {240, 500, 1575, 255});
    Text1 = addTextBox(Frame1, "Text1", {1680, 480, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("m3"), {3240, 495, 495, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("抛丸器总功率："), {240, 860, 1335, 255});
    Text2 = addTextBox(Frame1, "Text2", {1680, 840, 1455, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("kW"), {3240, 860, 495, 255});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("抛丸室型式："), {240, 1240, 1335, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1680, 1200, 1935, 375});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("清理对象："), {240, 1660, 1335, 255});
    Combo2 = addChoiceList(Frame1, "Combo2", {1680, 1620, 1935, 375});
    Label7 = addNotesArea("Frame5", "Label7", {240, 2760, 3855, 5655});
    // The confirmation text says the results have been copied to the clipboard.
    List1 = addResultsArea("Frame3", "List1",
                           {.list = {120, 360, 5055, 7710}, .confirmation = QStringLiteral("已经复制至剪贴板。")});

    // A change to either box or either list reruns the whole computation from all four inputs.
    bindRecompute({Text1, Text2, Combo1, Combo2}, &Form48::recomputeShotBlastExhaust);
}

// The caret is left to the first control of the tab order.
void Form48::load()
{
    setTabOrder({Text1, Text2, Combo1, Combo2, List1});
    // Entries follow table order, so a list's current index is also the row index that
    // recomputeShotBlastExhaust passes to tableRow.
    Combo1->setEntries(tableTexts(RoomTypeCoefficientTable, &RoomTypeCoefficient::name));
    Combo2->setEntries(tableTexts(CleaningObjectCoefficientTable, &CleaningObjectCoefficient::name));
    // Choosing entry 0 makes each table's first row the default.
    Combo1->select(0);
    Combo2->select(0);
    Label7->setNotes(QStringLiteral("1、本模块按《涂装作业安全规程 涂漆前处理工艺安全及其通风净化》（GB 7692-2012）附录 A 编制。\r\n\r\n"
                                    "2、计算结果保留整数。"));
}

// A list with no entry chosen counts with coefficients of 0.
void Form48::recomputeShotBlastExhaust()
{
    const RoomTypeCoefficient* room = tableRow(RoomTypeCoefficientTable, Combo1->currentIndex());
    const CleaningObjectCoefficient* cleaning = tableRow(CleaningObjectCoefficientTable, Combo2->currentIndex());
    // Captions are read from the labels as shown, so relabelling a caption also changes its echo
    // row. The room type passes both its low and high coefficient, which is how the result becomes
    // a range.
    List1->showRows(shotBlastExhaustRows({.volume = labeledBox(Label1, Text1, Label2),
                                          .power = labeledBox(Label3, Text2, Label4),
                                          .roomTypeCaption = Label5->text(),
                                          .roomType = Combo1->currentText(),
                                          .roomCoefficientLow = room ? room->low : 0.0,
                                          .roomCoefficientHigh = room ? room->high : 0.0,
                                          .cleaningObjectCaption = Label6->text(),
                                          .cleaningObject = Combo2->currentText(),
                                          .cleaningCoefficient = cleaning ? cleaning->coefficient : 0.0}));
}

} // namespace vellacor
