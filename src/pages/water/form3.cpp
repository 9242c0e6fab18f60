/*
 * Builds the cooling-water page, which runs in one of two modes picked by Option1 (open system)
 * and Option2 (closed system). Open mode shows temperature, temperature difference, flow, ratio
 * and ventilation inputs and sends them all to openCoolingWaterRows. Closed mode hides every input
 * but Text1, which then holds the circulating flow, and sends it to closedCoolingWaterRows.
 * Because Text1 serves both modes, Text1_Change picks the computation by the checked option. Each
 * option handler clears the list, relabels the frame, shows or hides controls and rewrites the
 * notes.
 */
#include "form3.h"

#include "coolingwater.h"
#include "pagecontrols.h"

namespace vellacor {

namespace form3 {
// Used by the constructor and again by Option1_Click, which puts these captions back after closed
// mode has replaced them.
const QString openFrameCaption = QStringLiteral("开式系统冷却水补充水量计算");
const QString openTemperatureCaption = QStringLiteral("进塔大气温度（℃）");
// Labels Text3 in open mode and Text1 in closed mode.
const QString flowCaption = QStringLiteral("循环冷却水量（m3/h）");
// The first note of both modes; each option handler appends its own numbered notes after it.
const QString firstNote = QStringLiteral("1、本模块相关计算公式遵循《化学工业循环冷却水系统设计规范》（GB 50648-2011）及"
                                         "《工业循环冷却水处理设计规范》（GB/T 50050-2017）相关规定。");
} // namespace form3

Form3::Form3(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form3;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("循环冷却水系统"), {240, 240, 3855, 855});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("开式系统"), {240, 360, 1095, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("闭式系统"), {1560, 360, 1095, 255});
    Frame2 = addInputFrame(this, "Frame2", openFrameCaption, {240, 1320, 3855, 2295});
    Label1 = addLabel(Frame2, "Label1", openTemperatureCaption, {120, 360, 1935, 255});
    Text1 = addTextBox(Frame2, "Text1", {2040, 360, 1695, 315});
    Label2 = addLabel(Frame2, "Label2", QStringLiteral("进出塔水温差（℃）"), {120, 720, 1935, 255});
    Text2 = addTextBox(Frame2, "Text2", {2040, 720, 1695, 315});
    Label3 = addLabel(Frame2, "Label3", flowCaption, {120, 1080, 1935, 255});
    Text3 = addTextBox(Frame2, "Text3", {2040, 1080, 1695, 315});
    Combo1 = addChoiceList(Frame2, "Combo1", {120, 1420, 1815, 375});
    Text4 = addTextBox(Frame2, "Text4", {2040, 1440, 1695, 315});
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("冷却塔通风方式"), {120, 1860, 1695, 255});
    Combo2 = addChoiceList(Frame2, "Combo2", {2040, 1800, 1695, 375});
    Label5 = addNotesArea("Frame5", "Label5", {240, 3840, 3855, 4575});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    connect(Option1, &OptionButton::clicked, this, &Form3::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form3::Option2_Click);
    connect(Combo1, &ChoiceList::clicked, this, &Form3::Combo1_Click);
    // Text1 is connected by hand rather than through bindRecompute because its computation depends
    // on the mode.
    connect(Text1, &QLineEdit::textChanged, this, &Form3::Text1_Change);
    // These inputs exist only in open mode, so their edits go straight to the open computation.
    bindRecompute({Text2, Text3, Text4, Combo2}, &Form3::recomputeOpenCoolingWater);
}

void Form3::load()
{
    // The lists are filled before the option is set, because the open-mode setup reads Combo1's
    // index to choose the starting ratio.
    fillChoiceList(Combo1, tableTexts(openSystemKinds, &OpenSystemKind::name));
    fillChoiceList(Combo2, tableTexts(ventilationKinds, &Ventilation::name));
    setTabOrder({Option1, Option2, Text1, Text2, Text3, Combo1, Text4, Combo2, List1});
    showAndFocus(Text1);
    // No option takes the caret on its own here, so the page chooses the open
    // system itself, which sets up the open mode.
    Option1->setValue(true);
}

void Form3::Option1_Click()
{
    using namespace form3;
    // Emptying Text1, Text2 and Text3 below runs their recomputes, and an empty box yields no
    // rows, so the list stays clear until Text4 is rewritten.
    List1->clearRows();
    Frame2->setTitle(openFrameCaption);
    Label1->setText(openTemperatureCaption);
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label3, Label4, Combo1, Combo2, Text2, Text3, Text4})
        control->show();
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    showAndFocus(Text1);
    Label5->setNotes(firstNote +
                     QStringLiteral("\r\n\r\n"
                                    "2、进塔大气温度指冷却塔设计干球温度。\r\n\r\n"
                                    "3、间冷开式系统的设计浓缩倍数不宜小于 5.0，且不应小于 3.0；"
                                    "直冷开式系统的设计浓缩倍数不应小于 3.0。\r\n\r\n"
                                    "4、目前，国内冷却塔已经广泛采用高收水效率的收水器，"
                                    "本程序开式系统风吹损失水率只考虑冷却塔通风方式的影响。\r\n\r\n"
                                    "5、计算结果保留 3 位小数。"));
    // Index 0 gives the first kind's ratio "5"; any other index, including -1 when nothing is
    // chosen, gives "3".
    Text4->setText(openSystemKinds[Combo1->currentIndex() == 0 ? 0 : 1].defaultRatio.toString());
}

void Form3::Option2_Click()
{
    using namespace form3;
    List1->clearRows();
    Frame2->setTitle(QStringLiteral("闭式系统冷却水补充水量计算"));
    // In closed mode Text1 is read as the circulating flow, so its label takes the flow caption.
    Label1->setText(flowCaption);
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label3, Label4, Combo1, Combo2})
        control->hide();
    // Emptying a box that held text recomputes, which warns of the empty flow.
    Text1->setText(QString());
    showAndFocus(Text1);
    // Their texts stay while hidden; the open mode empties or rewrites them.
    Text2->hide();
    Text3->hide();
    Text4->hide();
    Label5->setNotes(firstNote + QStringLiteral("\r\n\r\n"
                                                "2、闭式系统的补充水量不宜大于循环水量的 1.0‰。\r\n\r\n"
                                                "3、计算结果保留 3 位小数。"));
}

void Form3::Combo1_Click()
{
    // Two writes: the empty box recomputes to nothing, then the kind's ratio recomputes.
    Text4->setText(QString());
    // If tableRow yields no row for the current index, Text4 is left empty.
    if (const OpenSystemKind* kind = tableRow(openSystemKinds, Combo1->currentIndex()))
        Text4->setText(kind->defaultRatio.toString());
}

void Form3::Text1_Change()
{
    // The test is on Option2, so before either option is checked, Text1 feeds the open
    // computation.
    if (Option2->isChecked())
        recomputeClosedCoolingWater();
    else
        recomputeOpenCoolingWater();
}

void Form3::recomputeOpenCoolingWater()
{
    // Every open-mode input is read each time, so whichever one changed, the rows reflect the
    // whole form.
    List1->showRows(openCoolingWaterRows({.temperatureText = Text1->text(),
                                          .differenceText = Text2->text(),
                                          .flowText = Text3->text(),
                                          .ratioText = Text4->text(),
                                          .kind = Combo1->currentIndex(),
                                          .ventilation = Combo2->currentIndex()}));
}

void Form3::recomputeClosedCoolingWater()
{
    // Only Text1 is read; the hidden boxes keep their texts but play no part here.
    List1->showRows(closedCoolingWaterRows(Text1->text()));
}

} // namespace vellacor
