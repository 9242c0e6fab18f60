/*
 * Fossil-fuel CO2 page. The constructor builds the controls, and load fills the fuel list from
 * FuelCarbonTable and closes the heat-value boxes. Picking a fuel writes the table's units,
 * formula and figures into the boxes. The checkbox opens Text2 and Text5, and an edit of either
 * derives the carbon content into Text3. A change of Text1, Text3 or Text4 runs recomputeCo2,
 * which shows co2Rows. carbonContentFormula_ carries the chosen fuel's formula from the choice to
 * every later derivation.
 */
#include "form13.h"

#include "carbondioxide.h"
#include "pagecontrols.h"

namespace vellacor {

Form13::Form13(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("化石燃料信息"), {240, 240, 9375, 2055});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("能源品种："), {240, 480, 975, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1920, 420, 2055, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("能源消耗量："), {240, 860, 1215, 255});
    Text1 = addTextBox(Frame1, "Text1", {1920, 840, 1455, 315});
    Label3 = addLabel(Frame1, "Label3", QString(), {3480, 860, 1125, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("收到基元素碳含量："), {240, 1220, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {1920, 1200, 1455, 315});
    Label8 = addLabel(Frame1, "Label8", QString(), {3480, 1220, 1125, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("碳氧化率："), {240, 1580, 975, 255});
    Text4 = addTextBox(Frame1, "Text4", {1920, 1560, 1455, 315});
    Label10 = addLabel(Frame1, "Label10", QString(), {3480, 1580, 1125, 315});
    Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("收到基元素碳含量"), {4640, 480, 1815, 255});
    Line1 = addLine(Frame1, "Line1", 4650, 720, 4650, 1460);
    Line2 = addLine(Frame1, "Line2", 4670, 1080, 4800, 1080);
    Line3 = addLine(Frame1, "Line3", 4660, 1460, 4800, 1460);
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("收到基低位发热量："), {4920, 960, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {6600, 960, 1455, 315});
    Label5 = addLabel(Frame1, "Label5", QString(), {8160, 960, 1125, 315});
    Label11 = addLabel(Frame1, "Label11", QStringLiteral("单位热值含碳量："), {4920, 1340, 1695, 255});
    Text5 = addTextBox(Frame1, "Text5", {6600, 1320, 1455, 315});
    Label12 = addLabel(Frame1, "Label12", QString(), {8160, 1440, 1125, 315});
    Label6 = addNotesArea("Frame5", "Label6", {240, 2520, 3855, 5895});
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 2520, 5295, 5895}, .list = {120, 360, 5055, 5415}});

    // Only the checkbox's caption is bold; the font is copied, changed and set back.
    QFont checkFont = Check1->font();
    checkFont.setBold(true);
    Check1->setFont(checkFont);

    connect(Combo1, &ChoiceList::clicked, this, [this] {
        // Only a position for which tableRow finds a row, not an empty choice, applies defaults.
        if (const FuelCarbonRow* row = tableRow(FuelCarbonTable, Combo1->currentIndex()))
            applyFuelCarbonDefaults(*row);
    });
    connect(Check1, &QCheckBox::toggled, this, &Form13::applyHeatValueEntry);
    // Each box names itself, so deriveCarbonContent knows which figure was just typed.
    connect(Text2, &QLineEdit::textChanged, this, [this] { carbonContentFromHeatValue(HeatValueBox::HeatValue); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { carbonContentFromHeatValue(HeatValueBox::CarbonPerHeat); });
    // The emission rows are rebuilt on every change of the amount, the carbon content or the
    // oxidation rate.
    bindRecompute({Text1, Text3, Text4}, &Form13::recomputeCo2);
}

void Form13::load()
{
    fillChoiceList(Combo1, tableTexts(FuelCarbonTable, &FuelCarbonRow::name));
    setTabOrder({Combo1, Text1, Text3, Text4, Check1, Text2, Text5, List1});
    showAndFocus(Text1);
    // The box starts unchecked, so setChecked(false) emits no toggled signal, and the closed state
    // is set by the two explicit calls after it.
    Check1->setChecked(false);
    setHeatValueBoxes(false);
    setHeatValueCaptions(false);
    Label6->setNotes(QStringLiteral(
        "1、各燃料类型二氧化碳排放量核算因子参考值按《排放源统计年报数据审核技术指南（试行）》（中国环境监测总站，2022 年 1 月）资料性附录 3 取值。"
        "部分项目指标按《广东省企业（单位）二氧化碳排放信息报告指南（2022 年修订）》补齐，液化天然气、煤层气（煤矿瓦斯气）的单位热值含碳量按天然气取值。"
        "液化天然气碳氧化率按《中国石油天然气生产企业温室气体排放核算方法与报告指南（试行）》附录二取值。\r\n\r\n"
        "2、计算结果保留 3 位小数。"));
}

void Form13::applyFuelCarbonDefaults(const FuelCarbonRow& row)
{
    // Each write runs its box's change. The heat-value boxes are emptied
    // first, and the units and the formula set before any figure, so that
    // every step the choice runs converts and echoes with the new fuel's.
    Text2->setText(QString());
    Text5->setText(QString());
    Label3->setText(row.amountUnit.toString());
    Label5->setText(row.heatValueUnit.toString());
    carbonContentFormula_ = row.carbonContentFormula;
    Label12->setText(QStringLiteral("tC/TJ"));
    Label10->setText(QStringLiteral("%"));
    Label8->setText(row.carbonContentUnit.toString());
    // This write runs a derivation while Text5 is still empty. The write to Text5 runs it again
    // with both figures, so that result is the one that stands.
    Text2->setText(row.heatValue.toString());
    Text5->setText(row.carbonPerHeat.toString());
    // Writing the oxidation rate runs recomputeCo2 with the new fuel's units already in the
    // labels.
    Text4->setText(row.oxidationRate.toString());
    showAndFocus(Text1);
}

void Form13::applyHeatValueEntry()
{
    // The boxes are enabled before focus moves, so Text2 can take the focus when the box is
    // checked.
    const bool on = Check1->isChecked();
    setHeatValueBoxes(on);
    showAndFocus(on ? Text2 : Text1);
    setHeatValueCaptions(on);
}

void Form13::setHeatValueBoxes(bool on)
{
    setInputEnabled(Text2, on);
    setInputEnabled(Text5, on);
}

void Form13::setHeatValueCaptions(bool on)
{
    // Lines drawn in window-text colour when on, and in button-shadow grey when off.
    for (LineShape* line : {Line1, Line2, Line3})
        line->setColour(systemColour(on ? SystemColour::WindowText : SystemColour::ButtonShadow));
    Label4->setEnabled(on);
    Label11->setEnabled(on);
}

void Form13::carbonContentFromHeatValue(HeatValueBox changed)
{
    // Clears rows from the last result before this derivation's warning is added.
    List1->clearRows();
    // Emptying the carbon content runs the emission step, which stops on it.
    Text3->setText(QString());
    const DerivedCarbonContent derived =
        deriveCarbonContent({.changed = changed,
                             .heatValueText = Text2->text(),
                             .carbonPerHeatText = Text5->text(),
                             .formula = carbonContentFormula_});
    // The warning rows are added before Text3 is written, so a derived content runs the emission
    // step after them.
    List1->addRows(derived.warning);
    // Writing it runs the emission step, whose rows are what the list shows.
    if (derived.carbonContentText)
        Text3->setText(*derived.carbonContentText);
}

void Form13::recomputeCo2()
{
    // Captions and units are read from the labels, which the fuel choice set, so the echo matches
    // what the page shows.
    List1->showRows(co2Rows({.fuelCaption = Label1->text(),
                             .fuelName = Combo1->currentText(),
                             .amountCaption = Label2->text(),
                             .amountText = Text1->text(),
                             .amountUnit = Label3->text(),
                             .carbonContentCaption = Label7->text(),
                             .carbonContentText = Text3->text(),
                             .carbonContentUnit = Label8->text(),
                             .oxidationRateCaption = Label9->text(),
                             .oxidationRateText = Text4->text(),
                             .oxidationRateUnit = Label10->text()}));
}

} // namespace vellacor
