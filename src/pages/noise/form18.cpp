/*
 * Lays out the point-source attenuation page, wires its switches and keeps the results list in
 * step with the boxes. A source kind, a field kind and one of three ways (pressure, octave-band
 * power, A-weighted power) decide which boxes are enabled and how the level box is labelled. Every
 * switch empties all four boxes, which clears the list. Each edit gathers the shown captions and
 * texts into a PointSourceInput, passes it to pointSourceRows and shows the rows in List1. The
 * source switch overrides the way: a directional source is always computed on its own path.
 */
#include "form18.h"

#include "pagecontrols.h"
#include "pointsource.h"

namespace vellacor {

namespace form18 {
// The index into this list is what Combo1->currentIndex() is compared with, so the directional
// entry must stay second.
constexpr QStringView pointSourceKinds[] = {u"无指向性点声源", u"指向性点声源"};
constexpr int directionalSource = 1;
} // namespace form18

Form18::Form18(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("点声源基本信息"), {240, 240, 3855, 3855});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("点声源类别："), {240, 480, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 420, 2295, 375});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("声场类别："), {240, 900, 1095, 255});
    Combo2 = addChoiceList(Frame1, "Combo2", {1320, 840, 2295, 375});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("采用声压级进行计算"), {240, 1280, 1935, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("采用倍频带声功率级进行计算"), {240, 1600, 2655, 255});
    Option3 = addOption(Frame1, "Option3", QStringLiteral("采用 A 计权声功率级进行计算"), {240, 1920, 2775, 255});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("参考点与点声源距离："), {240, 2300, 2055, 255});
    Text1 = addTextBox(Frame1, "Text1", {2400, 2280, 855, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("m"), {3300, 2300, 165, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("预测点与点声源距离："), {240, 2660, 2055, 255});
    Text2 = addTextBox(Frame1, "Text2", {2400, 2640, 855, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("m"), {3300, 2660, 165, 315});
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("参考点声压级："), {240, 3020, 2055, 255});
    Text3 = addTextBox(Frame1, "Text3", {2400, 3000, 855, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("dB"), {3300, 3020, 480, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("某一θ方向声强/平均声强："), {240, 3360, 2175, 255});
    Text4 = addTextBox(Frame1, "Text4", {2400, 3360, 855, 315});
    Label10 = addNotesArea("Frame5", "Label10", {240, 4320, 3855, 4095});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 380, 5055, 7710}});

    connect(Combo1, &ChoiceList::clicked, this, &Form18::Combo1_Click);
    connect(Combo2, &ChoiceList::clicked, this, &Form18::Combo2_Click);
    connect(Option1, &OptionButton::clicked, this, &Form18::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form18::powerWayClick);
    connect(Option3, &OptionButton::clicked, this, &Form18::powerWayClick);
    // The reference distance is read by the pressure way only, and typed into only there.
    bindRecompute({Text1}, &Form18::recomputePressureWay);
    // These boxes serve every path, so the path is chosen afresh from the source and way on each
    // edit.
    bindRecompute({Text2, Text3, Text4}, &Form18::recomputePointSource);
}

void Form18::load()
{
    fillChoiceList(Combo1, tableTexts(form18::pointSourceKinds, std::identity()));
    setTabOrder({Combo1, Combo2, Option1, Option2, Option3, Text1, Text2, Text3, Text4, List1});
    // Text1 is focused because the page opens on the pressure way, the only way in which the
    // reference distance is typed.
    showAndFocus(Text1);
    Option1->setValue(true);
    Label10->setNotes(QStringLiteral("1、当点声源与预测点处在反射体同侧附近，且满足下列条件时，需考虑反射体引起的声级增高：\r\n\r\n"
                                     "1）反射体表面平整、光滑、坚硬；\r\n"
                                     "2）反射体尺寸远远大于所有声波波长 λ；\r\n"
                                     "3）入射角 θ＜85°。\r\n\r\n"
                                     "但由于同时满足上述条件的状况在日常工作中较为罕见，本模块不考虑反射体造成的声级增高。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
}

// Each emptying of a box that held text recomputes, so a switch ends with an empty list.
void Form18::emptyBoxes()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->setText(QString());
}

// The source switch: the non-directional source always returns to the
// pressure way, the directional one leads to its octave-band way.
void Form18::Combo1_Click()
{
    // A directional source is offered only the first sound field and the octave-band way. The
    // pressure way is disabled and unchecked, and the ratio box is opened.
    if (Combo1->currentIndex() == form18::directionalSource) {
        fillChoiceList(Combo2, {soundFields[0].name.toString()});
        Option1->setEnabled(false);
        Option1->setValue(false);
        Option2->setValue(true);
        setInputEnabled(Text4, true, {Label9});
        emptyBoxes();
        showAndFocus(Text2);
        return;
    }
    // A non-directional source returns to the pressure way, where no field is chosen, so the field
    // list is emptied and disabled.
    Option1->setEnabled(true);
    Option1->setValue(true);
    setInputEnabled(Text4, false, {Label9});
    emptyBoxes();
    Combo2->setEntries({});
    setInputEnabled(Combo2, false, {Label2});
    showAndFocus(Text1);
}

// The field switch.
void Form18::Combo2_Click()
{
    emptyBoxes();
    // The focus goes to Text1 only on the pressure way, since on the power ways Text1 is disabled
    // and the first box to fill is Text2.
    if (Option1->isChecked())
        showAndFocus(Text1);
    else if (Option2->isChecked() || Option3->isChecked())
        showAndFocus(Text2);
}

// The pressure switch.
void Form18::Option1_Click()
{
    Combo2->setEntries({});
    setInputEnabled(Combo2, false, {Label2});
    setInputEnabled(Text1, true, {Label3, Label4});
    emptyBoxes();
    Label7->setText(QStringLiteral("参考点声压级："));
    Label8->setText(QStringLiteral("dB"));
    showAndFocus(Text1);
}

// The power switch of the octave-band and the A-weighted way alike.
void Form18::powerWayClick()
{
    Combo2->setEntries({});
    setInputEnabled(Combo2, true, {Label2});
    QStringList fields = tableTexts(soundFields, &SoundField::name);
    // The same limit as in Combo1_Click: a directional source keeps only the first field.
    if (Combo1->currentIndex() == form18::directionalSource)
        fields = fields.mid(0, 1);
    fillChoiceList(Combo2, fields);
    setInputEnabled(Text1, false, {Label3, Label4});
    emptyBoxes();
    // The two power ways differ only in how the level box is captioned and in the unit shown.
    if (Option3->isChecked()) {
        Label7->setText(QStringLiteral("点声源 A 声级："));
        Label8->setText(QStringLiteral("dB(A)"));
    } else {
        Label7->setText(QStringLiteral("点声源声功率级："));
        Label8->setText(QStringLiteral("dB"));
    }
    showAndFocus(Text2);
}

PointSourceInput Form18::shownInput(PointSourcePath path) const
{
    // Captions are read from the labels as they stand, so the echoed rows follow the current
    // relabelling of Label7.
    return {.path = path,
            .aWeighted = Option3->isChecked(),
            .sourceCaption = Label1->text(),
            .sourceEntry = Combo1->currentText(),
            .fieldCaption = Label2->text(),
            .fieldIndex = Combo2->currentIndex(),
            .referenceCaption = Label3->text(),
            .referenceText = Text1->text(),
            .distanceCaption = Label5->text(),
            .distanceText = Text2->text(),
            .levelCaption = Label7->text(),
            .levelText = Text3->text(),
            .ratioText = Text4->text()};
}

void Form18::recomputePointSource()
{
    // The directional check comes first, so a directional source never takes the pressure or power
    // path. Option2 and Option3 share the Power path, and shownInput tells them apart through
    // aWeighted.
    const PointSourcePath path = Combo1->currentIndex() == form18::directionalSource ? PointSourcePath::Directional
                                 : Option1->isChecked()                           ? PointSourcePath::Pressure
                                                                                  : PointSourcePath::Power;
    List1->showRows(pointSourceRows(shownInput(path)));
}

// Text1 is enabled only on the pressure way, so an edit there always runs the pressure path,
// whatever the source switch shows.
void Form18::recomputePressureWay() { List1->showRows(pointSourceRows(shownInput(PointSourcePath::Pressure))); }

} // namespace vellacor
