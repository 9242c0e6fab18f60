/*
 * Converts an amount of one energy carrier into tonnes of standard coal. Choosing a carrier copies
 * its FuelHeatValue row into the page: both unit labels, the formula kept in formula_, the
 * proposed heat value, and whether that box may be edited. Both boxes are tied to
 * recomputeStandardCoal, which hands the shown texts and formula_ to standardCoalRows. Until a
 * carrier is chosen formula_ is empty, so valid figures give no result rows.
 */
#include "form7.h"

#include "pagecontrols.h"
#include "standardcoal.h"

namespace vellacor {

Form7::Form7(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("能源信息"), {240, 240, 3855, 2055});
    // The captions start further left than on most pages so that the list
    // shows its longest fuel name whole.
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("能源品种："), {120, 500, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1200, 480, 2535, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("能源用量："), {120, 1040, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1200, 1020, 1455, 315});
    Label3 = addLabel(Frame1, "Label3", QString(), {2760, 1040, 975, 255});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("低位发热量："), {120, 1580, 1095, 255});
    Text2 = addTextBox(Frame1, "Text2", {1200, 1560, 1455, 315});
    Label5 = addLabel(Frame1, "Label5", QString(), {2760, 1580, 975, 255});
    Label6 = addNotesArea("Frame2", "Label6", {240, 2520, 3855, 5895});
    List1 = addResultsArea("Frame3", "List1");

    connect(Combo1, &ChoiceList::clicked, this, &Form7::Combo1_Click);
    bindRecompute({Text1, Text2}, &Form7::recomputeStandardCoal);
}

void Form7::load()
{
    // The list holds the table's names in table order, so its current index is the FuelHeatValue
    // row that Combo1_Click reads.
    fillChoiceList(Combo1, tableTexts(FuelHeatValue, &FuelHeatValueRow::name));
    // Before any choice the amount reads in tonnes, while the heat value unit label stays empty.
    Label3->setText(QStringLiteral("t"));
    Label6->setNotes(QStringLiteral(
        "1、本模块提供的能源低位发热量缺省值采用《一套表统计调查制度》（国家统计局制定，2022 年 10 月）提供的数据。\r\n\r\n"
        "2、标准煤单位符号记作：ce；吨标准煤记作：tce ，千克标准煤记作：kgce 。\r\n\r\n"
        "3、1 kgce = 7000 kcal = 29307.6 kJ 。\r\n\r\n"
        "4、单位转换，以 J 为例：1 TJ = 1000 GJ ，1 GJ =1000 MJ ，1 MJ = 1000 kJ ，1 kJ = 1000 J 。\r\n\r\n"
        "5、换算结果保留 3 位小数。"));
    setTabOrder({Combo1, Text1, Text2, List1});
    showAndFocus(Text1);
}

void Form7::Combo1_Click()
{
    if (const FuelHeatValueRow* row = tableRow(FuelHeatValue, Combo1->currentIndex()))
        applyFuelDefaults(*row);
}

void Form7::applyFuelDefaults(const FuelHeatValueRow& row)
{
    // The units and their formula go first: writing the heat value
    // recomputes, and echoes the units shown.
    Label3->setText(row.amountUnit.toString());
    Label5->setText(row.heatValueUnit.toString());
    // The formula comes from the row, not from the unit texts. For 1 t of the first coal row at
    // 6000 kcal/kg, KcalPerKg gives 6000 × 1 / 7000 ≈ 0.857 tce.
    formula_ = row.formula;
    // The last row proposes a fixed 7000 kcal/kgce with the box disabled, so 7000000 kcal gives
    // 7000000 / 7000 / 1000 = 1 tce.
    Text2->setText(row.defaultHeatValue.toString());
    // Only the enabled state: the box keeps its colours and takes the platform's disabled look.
    Text2->setEnabled(row.heatValueEditable);
    showAndFocus(Text1);
    // This recomputes explicitly after every field is set, so the result does not depend on which
    // of the writes above triggered a recomputation.
    recomputeStandardCoal();
}

void Form7::recomputeStandardCoal()
{
    List1->showRows(standardCoalRows({.fuelName = Combo1->currentText(),
                                      .amountCaption = Label2->text(),
                                      .amountText = Text1->text(),
                                      .amountUnit = Label3->text(),
                                      .heatValueCaption = Label4->text(),
                                      .heatValueText = Text2->text(),
                                      .heatValueUnit = Label5->text(),
                                      .formula = formula_}));
}

} // namespace vellacor
