#include "form40.h"

#include "carbonadsorber.h"
#include "formulalabel.h"
#include "pagecontrols.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vellacor {

namespace form40 {

const QString notes = QStringLiteral(
    "1、本模块用于单级蜂窝活性炭吸附塔设计参数的合理性判断。判断依据：（强制）气体流速不高于 1.2 m/s ，停留时间不低于 0.5 s ；"
    "（参考）炭层厚度建议不低于 600 mm ，在气体流速、停留时间未见异常情况下，可自行斟酌，但不得低于 300 mm 。\r\n\r\n"
    "2、过风截面积 = 炭层长度 × 炭层宽度 ×炭层并联数量（串联取值 1 ）；炭层总厚度取值需要注意炭箱炭层串联、并联、混联等不同结构布局的差异，"
    "炭层总厚度 = 单层厚度 × 总炭层数 ÷ 炭层并联数量（串联取值 1 ）。\r\n\r\n"
    "3、活性炭孔隙率以百分数计（%）。若输入数值小于 1 ，将强制予以修正。\r\n\r\n"
    "4、计算结果保留 2 位小数。");

// A focus that the Tab keys or the program give; a mouse click ticks the box
// itself, and acting on its focus as well would untick it again.
bool focusByKeyOrProgram(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason;
}

bool isEscape(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace form40

using namespace form40;

Form40::Form40(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("蜂窝活性炭吸附塔基本信息"), {240, 240, 3855, 3135});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("设计风量："), {240, 500, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1680, 480, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("m3/h"), {3240, 495, 495, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("活性炭体积："), {240, 860, 1095, 255});
    Text2 = addTextBox(Frame1, "Text2", {1680, 840, 1455, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("m3"), {3240, 855, 375, 255});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("过风截面积："), {600, 1220, 1095, 255});
    Text4 = addTextBox(Frame1, "Text4", {1680, 1200, 1455, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("m2"), {3240, 1220, 375, 255});
    Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("炭层长宽："), {600, 1580, 1290, 255});
    Text6 = addTextBox(Frame1, "Text6", {1680, 1560, 615, 315});
    // Behind Text7: the "×" shows between the two boxes and the "m" after the
    // second. Each stands in its gap whatever the face's blank width, which
    // would otherwise decide where the "m" falls.
    Label12 = addControl(new FormulaLabel(Frame1), "Label12", {2340, 1580, 1230, 255});
    Label12->addSymbol(QStringLiteral("×"), 0, 180, Qt::AlignLeft);
    Label12->addSymbol(QStringLiteral("m"), 855, 1230, Qt::AlignLeft);
    Label12->setText(QStringLiteral("×             m"));
    Text7 = addTextBox(Frame1, "Text7", {2520, 1560, 615, 315});
    Check2 = addCheckBox(Frame1, "Check2", QStringLiteral("炭层并联数量："), {600, 1920, 1770, 255});
    Text8 = addTextBox(Frame1, "Text8", {2520, 1920, 615, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("炭层总厚度："), {600, 2300, 1095, 255});
    Text5 = addTextBox(Frame1, "Text5", {1680, 2280, 1455, 315});
    Label10 = addLabel(Frame1, "Label10", QStringLiteral("m"), {3240, 2300, 375, 255});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("活性炭孔隙率："), {240, 2660, 1335, 255});
    Text3 = addTextBox(Frame1, "Text3", {1680, 2640, 1455, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("%"), {3240, 2660, 375, 255});
    // The bracket that joins the bed rows to the carbon volume.
    Line1 = addLine(Frame1, "Line1", 360, 1080, 360, 2430);
    Line2 = addLine(Frame1, "Line2", 360, 1350, 495, 1350);
    Line3 = addLine(Frame1, "Line3", 360, 2430, 495, 2430);
    Label11 = addNotesArea("Frame5", "Label11", {240, 3600, 3855, 4815});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    // Written only by the page.
    Text2->setFocusPolicy(Qt::NoFocus);

    connect(Check1, &QCheckBox::toggled, this, &Form40::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Form40::Check2_Click);
    for (QWidget* watched : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2), static_cast<QWidget*>(Text6),
                             static_cast<QWidget*>(Text7), static_cast<QWidget*>(Text8)})
        watched->installEventFilter(this);
    bindRecompute({Text6, Text7, Text8}, &Form40::bedAreaFromDimensions);
    bindRecompute({Text4, Text5}, &Form40::carbonVolumeFromBed);
    bindRecompute({Text1, Text2, Text3}, &Form40::recomputeCarbonAdsorber);
}

void Form40::load()
{
    setTabOrder({Text1, Text4, Check1, Text6, Text7, Check2, Text8, Text5, Text3, List1});
    showAndFocus(Text1);
    for (QLineEdit* box : {Text2, Text6, Text7, Text8})
        setInputEnabled(box, false);
    Check2->setEnabled(false);
    Label11->setNotes(notes);
}

bool Form40::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Check1 && focusByKeyOrProgram(event))
        Check1_GotFocus();
    else if (watched == Check2 && focusByKeyOrProgram(event))
        Check2_GotFocus();
    // Escape in an empty dimension box leaves the dimensions, in an empty
    // count box the parallel layers; the key goes on to the box.
    else if ((watched == Text6 || watched == Text7) && isEscape(event) &&
             static_cast<QLineEdit*>(watched)->text().isEmpty())
        Check1->setChecked(false);
    else if (watched == Text8 && isEscape(event) && Text8->text().isEmpty())
        Check2->setChecked(false);
    return CalculatorPage::eventFilter(watched, event);
}

// Every write and emptying below runs the Change of the box written, to its
// end, before the next step. The order of the disabling steps matters too:
// a focused box that is disabled hands the focus to the next enabled control,
// which must never be Check2, whose focus would tick it again.
void Form40::Check1_Click()
{
    if (Check1->isChecked()) {
        Check2->setEnabled(true);
        setInputEnabled(Text6, true);
        setInputEnabled(Text7, true);
        setInputEnabled(Text4, false);
        Text4->setText(QString());
        showAndFocus(Text6);
    } else {
        Check2->setChecked(false);
        Check2->setEnabled(false);
        setInputEnabled(Text6, false);
        setInputEnabled(Text7, false);
        setInputEnabled(Text4, true);
        Text6->setText(QString());
        Text7->setText(QString());
        showAndFocus(Text4);
    }
}

void Form40::Check2_Click()
{
    if (Check2->isChecked()) {
        setInputEnabled(Text8, true);
        Text4->setText(QString());
        showAndFocus(Text8);
    } else {
        setInputEnabled(Text8, false);
        Text8->setText(QString());
        // The single layer's cross-section, also when the count was empty
        // already and its emptying changed nothing.
        if (const std::optional<QString> area =
                bedAreaText({.length = Text6->text(), .width = Text7->text(), .parallel = false, .count = QString()}))
            Text4->setText(*area);
    }
}

void Form40::Check1_GotFocus()
{
    if (Text4->text().isEmpty() && !Check1->isChecked())
        Check1->setChecked(true);
}

void Form40::Check2_GotFocus()
{
    if (!Text6->text().isEmpty() && !Text7->text().isEmpty() && !Check2->isChecked())
        Check2->setChecked(true);
}

void Form40::bedAreaFromDimensions()
{
    Text4->setText(QString());
    if (const std::optional<QString> area = bedAreaText(
            {.length = Text6->text(), .width = Text7->text(), .parallel = Check2->isChecked(), .count = Text8->text()}))
        Text4->setText(*area);
}

void Form40::carbonVolumeFromBed()
{
    Text2->setText(QString());
    if (const std::optional<QString> volume = carbonVolumeText(Text4->text(), Text5->text()))
        Text2->setText(*volume);
}

void Form40::recomputeCarbonAdsorber()
{
    const CarbonAdsorberRun run = carbonAdsorber({.airVolume = labeledBox(Label1, Text1, Label2),
                                                  .area = labeledBox(Label7, Text4, Label8),
                                                  .thickness = labeledBox(Label9, Text5, Label10),
                                                  .carbonVolume = labeledBox(Label3, Text2, Label4),
                                                  .porosity = labeledBox(Label5, Text3, Label6)});
    List1->showRows(run.rows);
}

} // namespace vellacor
