#include "form25.h"

#include "pagecontrols.h"
#include "protectiondistance.h"

namespace vellacor {

Form25::Form25(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("无组织排放源基本信息"), {240, 240, 3855, 3135});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("区域近 5 年平均风速："), {240, 400, 2055, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {2160, 360, 1455, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("大气污染源构成类型："), {240, 820, 1935, 255});
    Combo2 = addChoiceList(Frame1, "Combo2", {2160, 780, 1455, 375});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("污染物无组织排放量："), {240, 1220, 2175, 255});
    Text1 = addTextBox(Frame1, "Text1", {2160, 1200, 855, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("kg/h"), {3120, 1220, 405, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("有害污染物容许浓度："), {240, 1580, 2055, 255});
    Text2 = addTextBox(Frame1, "Text2", {2160, 1560, 855, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("mg/m3"), {3120, 1580, 645, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("无组织排放源等效半径："), {240, 1940, 2055, 255});
    Text3 = addTextBox(Frame1, "Text3", {2160, 1920, 855, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("m"), {3120, 1940, 480, 315});
    Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("按生产单元占地面积换算等效半径"), {240, 2300, 3015, 255});
    QFont bold = Check1->font();
    bold.setBold(true);
    Check1->setFont(bold);
    // The L-shaped bracket from below the check box to the indented area caption.
    Line1 = addLine(Frame1, "Line1", 330, 2480, 330, 2800);
    Line2 = addLine(Frame1, "Line2", 340, 2780, 480, 2780);
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("生产单元占地面积："), {510, 2660, 1695, 255});
    Text4 = addTextBox(Frame1, "Text4", {2160, 2640, 855, 315});
    Label10 = addLabel(Frame1, "Label10", QStringLiteral("m2"), {3120, 2640, 495, 315});
    Label11 = addNotesArea("Frame5", "Label11", {240, 3600, 3855, 4815});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    // Toggled, not clicked: the program's ticks run the step too, and setting
    // the state the box already has runs nothing.
    connect(Check1, &QCheckBox::toggled, this, &Form25::Check1_Click);
    bindRecompute({Text4}, &Form25::equivalentRadiusFromArea);
    bindRecompute({Text1, Text2, Text3, Combo1, Combo2}, &Form25::recomputeProtectionDistance);
}

void Form25::load()
{
    // Each selection recomputes, on empty boxes.
    fillChoiceList(Combo1, tableTexts(windClassEntries, std::identity()));
    fillChoiceList(Combo2, tableTexts(sourceTypeEntries, std::identity()));
    setTabOrder({Combo1, Combo2, Text1, Text2, Text3, Check1, Text4, List1});
    showAndFocus(Text1);
    // Already unticked: this runs nothing, so the area input is greyed here.
    Check1->setChecked(false);
    setInputEnabled(Text4, false, {Label9, Label10}, {Line1, Line2});
    Label11->setNotes(QStringLiteral("1、遵循《大气有害物质无组织排放卫生防护距离推导技术导则》（GB/T 39499-2020）编制；初值计算结果保留 3 位小数。\r\n\r\n"
                                     "2、工业企业大气污染源构成类型：\r\n"
                                     "      〔Ⅰ类〕与无组织排放源共存的排放同种有害气体的排气筒的排放量，大于或等于标准规定的允许排放量的 1/3 者。\r\n"
                                     "      〔Ⅱ类〕与无组织排放源共存的排放同种有害气体的排气筒的排放量，小于标准规定的允许排放量的 1/3 或虽无排放同种大气污染物之排气筒共存，但无组织排放的有害物质的容许浓度指标是按急性反应指标确定者。\r\n"
                                     "      〔Ⅲ类〕无排放同种有害物质的排气筒与无组织排放源共存，但无组织排放的有害物质的容许浓度是按慢性反应指标确定者。"));
}

// The boxes and their captions change first, then the caret moves and a box empties.
void Form25::Check1_Click(bool ticked)
{
    setInputEnabled(Text3, !ticked, {Label7, Label8});
    setInputEnabled(Text4, ticked, {Label9, Label10}, {Line1, Line2});
    if (ticked) {
        showAndFocus(Text4);
        // Its Change empties the list; the area box is always empty here.
        Text3->setText(QString());
    } else {
        // Its Change empties the radius, and the radius's the list.
        Text4->setText(QString());
        showAndFocus(Text3);
    }
}

// The radius box's Change runs twice: on emptying it, and on the radius
// written, which the search then takes as its two decimals show it.
void Form25::equivalentRadiusFromArea()
{
    Text3->setText(QString());
    if (const std::optional<QString> radius = equivalentRadiusText(Text4->text()))
        Text3->setText(*radius);
}

void Form25::recomputeProtectionDistance()
{
    List1->showRows(protectionDistanceRows({.windEntry = Combo1->currentIndex(),
                                            .typeEntry = Combo2->currentIndex(),
                                            .windCaption = Label1->text(),
                                            .windText = Combo1->currentText(),
                                            .typeCaption = Label2->text(),
                                            .typeText = Combo2->currentText(),
                                            .rateCaption = Label3->text(),
                                            .rateText = Text1->text(),
                                            .rateUnit = Label4->text(),
                                            .concentrationCaption = Label5->text(),
                                            .concentrationText = Text2->text(),
                                            .concentrationUnit = Label6->text(),
                                            .radiusCaption = Label7->text(),
                                            .radiusText = Text3->text(),
                                            .radiusUnit = Label8->text()}));
}

} // namespace vellacor
