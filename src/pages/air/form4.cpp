/*
 * Builds the natural-gas industrial boiler page: three input boxes, three low-NOx level options, a
 * rated-output unit conversion group, a notes panel and a results list. The constructor places the
 * controls and ties each box and level option to one recompute. load then picks the starting
 * level, resets the conversion group, sets the tab order and writes the notes. Each recompute
 * reads the three box texts and the chosen level's factor row, and shows the rows gasBoilerRows
 * returns.
 */
#include "form4.h"

#include "gasboiler.h"
#include "pagecontrols.h"
#include "ratedoutputconversion.h"

namespace vellacor {

Form4::Form4(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("燃天然气工业锅炉参数"), {240, 240, 3855, 2775});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("蒸吨数（t/h）："), {240, 480, 1335, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 480, 1575, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("用气量（万m3）："), {240, 840, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 840, 1575, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("工作时间（h）："), {240, 1200, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {2040, 1200, 1575, 315});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("低氮燃烧-国内一般"), {240, 1560, 1935, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("低氮燃烧-国内领先"), {240, 1920, 1935, 255});
    Option3 = addOption(Frame1, "Option3", QStringLiteral("低氮燃烧-国际领先"), {240, 2280, 1815, 255});

    // The conversion group sits on the page itself, below Frame1, not inside it.
    Check1 = addCheckBox(this, "Check1", QStringLiteral("锅炉额定出力单位转换"), {480, 3240, 2175, 255});
    // Each option reaches under its box; the box, built after it, lies above
    // it, so that a click into the box does not choose the unit.
    Option4 = addOption(this, "Option4", QStringLiteral("万kcal/h ："), {720, 3600, 3135, 300});
    Text4 = addTextBox(this, "Text4", {2280, 3600, 1575, 315});
    Option5 = addOption(this, "Option5", QStringLiteral("MW ："), {720, 3960, 3135, 300});
    Text5 = addTextBox(this, "Text5", {2280, 3960, 1575, 315});
    Line1 = addLine(this, "Line1", 500, 3480, 500, 4080);
    Line2 = addLine(this, "Line2", 500, 3720, 660, 3720);
    Line3 = addLine(this, "Line3", 500, 4080, 660, 4080);

    Label4 = addNotesArea("Frame5", "Label4", {240, 4440, 3855, 3975});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    Check1->setFont(boilerCheckFont());
    setTextColour(Option1, colour::red);
    setTextColour(Option2, colour::green);
    setTextColour(Option3, colour::blue);

    // The conversion controls and Text1, the rated-output box, go to RatedOutputConversion, so the
    // page holds no handlers of its own for them.
    conversion_ = new RatedOutputConversion({.Check1 = Check1, .Option4 = Option4, .Text4 = Text4,
                                             .Option5 = Option5, .Text5 = Text5,
                                             .Line1 = Line1, .Line2 = Line2, .Line3 = Line3, .Text1 = Text1},
                                            this);
    // Text4 and Text5 are not in this list; only the three parameter boxes and the level options
    // start a recompute.
    bindRecompute({Text1, Text2, Text3, Option1, Option2, Option3}, &Form4::recomputeGasBoiler);
}

void Form4::load()
{
    // The third level is the one chosen when the page opens.
    Option3->setValue(true);
    conversion_->setStartState();
    setTabOrder({Text1, Text2, Text3, Option1, Option2, Option3, Check1, Option4, Text4, Option5, Text5, List1});
    Label4->setNotes(QStringLiteral("1、1 t/h 燃气锅炉的小时天然气用量的合理区间为：[ 25 , 100 ] m3 ；\r\n\r\n"
                                    "2、本模块产污系数采用《排放源统计调查产排污核算方法和系数手册》中的《锅炉产排污量核算系数手册》；\r\n\r\n"
                                    "3、计算结果中，排放量保留 3 位小数，排放浓度保留 1 位小数。"));
}

// Option2 checked gives level 1, the second row of gasBoilerNoxFactors; with no option checked the
// level is -1, and tableRow is called with it unchanged.
void Form4::recomputeGasBoiler()
{
    // The level options stand in the order of the factor table.
    const int level = Option1->isChecked() ? 0 : Option2->isChecked() ? 1 : Option3->isChecked() ? 2 : -1;
    List1->showRows(gasBoilerRows({.ratedOutputText = Text1->text(),
                                   .gasAmountText = Text2->text(),
                                   .operatingHoursText = Text3->text(),
                                   .level = tableRow(gasBoilerNoxFactors, level)}));
}

} // namespace vellacor
