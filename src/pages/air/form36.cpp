#include "form36.h"

#include "pagecontrols.h"

namespace vellacor {

namespace form36 {
constexpr int boxLeft = 1440;
constexpr int boxWidth = 1575;
constexpr int boxHeight = 315;
constexpr int unitLeft = 3120;
constexpr int labelHeight = 255;

// A box of the input frame, its row's top given.
Twips box(int top) { return {boxLeft, top, boxWidth, boxHeight}; }
// A caption or unit label beside a box, level with its text.
Twips label(int left, int top, int width) { return {left, top + 30, width, labelHeight}; }
} // namespace form36

Form36::Form36(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form36;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("恶臭物质基本信息"), {240, 240, 3855, 3855});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("污染物名称："), label(240, 420, 1215));
    Combo1 = addChoiceList(Frame1, "Combo1", {boxLeft, 420, 2175, boxHeight});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("体积浓度："), label(240, 960, 1215));
    Text1 = addTextBox(Frame1, "Text1", box(960));
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("ppm"), label(unitLeft, 960, 615));
    Option2 = addOption(Frame1, "Option2", QStringLiteral("质量浓度："), label(240, 1320, 1215));
    Text2 = addTextBox(Frame1, "Text2", box(1320));
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("mg/m3"), label(unitLeft, 1320, 615));
    Option3 = addOption(Frame1, "Option3", QStringLiteral("臭气浓度："), label(240, 1680, 1215));
    Text6 = addTextBox(Frame1, "Text6", box(1680));
    Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("“质量浓度 - 体积浓度”转换参数"), {240, 2160, 3135, labelHeight});
    QFont bold = Check1->font();
    bold.setBold(true);
    Check1->setFont(bold);
    // The bracket that ties the three parameter rows to the check box.
    Line1 = addLine(Frame1, "Line1", 160, 2360, 160, 3380);
    Line2 = addLine(Frame1, "Line2", 165, 2660, 485, 2660);
    Line3 = addLine(Frame1, "Line3", 165, 3020, 485, 3020);
    Line4 = addLine(Frame1, "Line4", 165, 3380, 485, 3380);
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("分子量："), label(580, 2520, 855));
    Text3 = addTextBox(Frame1, "Text3", box(2520));
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("温度："), label(580, 2880, 855));
    Text4 = addTextBox(Frame1, "Text4", box(2880));
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("℃"), label(unitLeft, 2880, 615));
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("大气压强："), label(580, 3240, 855));
    Text5 = addTextBox(Frame1, "Text5", box(3240));
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("Pa"), label(unitLeft, 3240, 615));
    Label9 = addNotesArea("Frame5", "Label9", {240, 4320, 3855, 4095});
    List1 = addResultsArea("Frame3", "List1");

    connect(Combo1, &ChoiceList::clicked, this, &Form36::chooseOdorant);
    connect(Check1, &QCheckBox::toggled, this, &Form36::toggleConversionParameters);
    connect(Option1, &OptionButton::clicked, this, &Form36::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form36::Option2_Click);
    connect(Option3, &OptionButton::clicked, this, &Form36::Option3_Click);
    bindRecompute({Text3, Text4, Text5}, &Form36::convertOnParameterChange);
    bindRecompute({Text1}, [this] { recomputeOdorIntensity(Text1); });
    bindRecompute({Text2}, [this] { recomputeOdorIntensity(Text2); });
    bindRecompute({Text6}, &Form36::odorIntensityFromOdorConcentration);
}

void Form36::load()
{
    // 4 and 5 are given twice, so the parameters come before the results list
    // and the odour concentration option and the check box after it.
    setTabPositions({{Combo1, 0}, {Text1, 1}, {Option1, 2}, {Option2, 3}, {Option3, 4}, {Check1, 5}, {Text3, 4},
                     {Text4, 5}, {Text5, 6}, {List1, 7}});
    // Chooses the volume mode, whose Click puts the caret into its box.
    showAndFocus(Option1);
    // The box starts unticked, so this raises nothing: the group is greyed here.
    Check1->setChecked(false);
    showConversionParameters(false);
    fillChoiceList(Combo1, tableTexts(odorantTable, &OdorantEntry::name));
    Label9->setNotes(QStringLiteral("1、质量浓度、体积浓度换算默认按照标准状况（可自行更改换算条件）进行，换算值均保留 6 位小数；\r\n\r\n"
                                    "2、臭气强度计算结果保留 1 位小数。"));
}

// Each write below runs the handler of the control written, to its end, before
// the next step; the results are those of the last step to write them.
void Form36::chooseOdorant()
{
    const int entry = Combo1->currentIndex();
    if (!tableRow(odorantTable, entry))
        return;
    List1->clearRows();
    const bool odorant = entry != odorConcentrationEntry;
    if (odorant) {
        Option1->setEnabled(true);
        Option2->setEnabled(true);
        Option3->setEnabled(false);
        if (!Option1->isChecked() && !Option2->isChecked())
            Option1->setValue(true);
        Check1->setEnabled(true);
        Text6->setText(QString());
    } else {
        Option1->setEnabled(false);
        Option2->setEnabled(false);
        Option3->setEnabled(true);
        Option3->setValue(true);
        Check1->setEnabled(false);
        Check1->setChecked(false);
        Text1->setText(QString());
        Text2->setText(QString());
    }
    // A ticked box stays ticked: the row's defaults are written all the same.
    writeConversionDefaults(entry);
    if (odorant)
        recomputeOdorIntensity(Text1);
    else
        odorIntensityFromOdorConcentration();
}

void Form36::toggleConversionParameters()
{
    // Unticking restores the defaults before it locks, so a locked group
    // always shows the chosen row's standard conditions.
    if (!Check1->isChecked())
        writeConversionDefaults(Combo1->currentIndex());
    showConversionParameters(Check1->isChecked());
}

void Form36::writeConversionDefaults(int entry)
{
    const std::optional<ConversionDefaults> defaults = conversionDefaults(entry);
    if (!defaults)
        return;
    Text3->setText(defaults->molecularWeight);
    Text4->setText(defaults->celsius);
    Text5->setText(defaults->pascals);
}

void Form36::showConversionParameters(bool on)
{
    setInputEnabled(Text3, on, {Label4}, {Line1, Line2, Line3, Line4});
    setInputEnabled(Text4, on, {Label5, Label6});
    setInputEnabled(Text5, on, {Label7, Label8});
}

void Form36::Option1_Click()
{
    enterConcentrationMode(Text1, Label2, Text2, Label3);
    if (!convertConcentration(ConcentrationDirection::VolumeToMass))
        List1->clearRows();
}

void Form36::Option2_Click()
{
    enterConcentrationMode(Text2, Label3, Text1, Label2);
    if (!convertConcentration(ConcentrationDirection::MassToVolume))
        List1->clearRows();
}

void Form36::enterConcentrationMode(QLineEdit* typed, QLabel* typedUnit, QLineEdit* converted, QLabel* convertedUnit)
{
    setInputEnabled(typed, true, {typedUnit});
    setInputEnabled(converted, false, {convertedUnit});
    setInputEnabled(Text6, false);
    showAndFocus(typed);
    // The caret after the last character, nothing selected.
    typed->deselect();
    typed->setCursorPosition(static_cast<int>(typed->text().size()));
}

void Form36::Option3_Click()
{
    setInputEnabled(Text1, false, {Label2});
    setInputEnabled(Text2, false, {Label3});
    setInputEnabled(Text6, true);
    showAndFocus(Text6);
}

void Form36::convertOnParameterChange()
{
    bool converted = true;
    if (Option1->isChecked())
        converted = convertConcentration(ConcentrationDirection::VolumeToMass);
    else if (Option2->isChecked())
        converted = convertConcentration(ConcentrationDirection::MassToVolume);
    if (!converted)
        List1->clearRows();
}

// Writes the converted value into the box of the option not chosen, whose
// Change recomputes; a failure writes nothing.
bool Form36::convertConcentration(ConcentrationDirection direction)
{
    const bool fromVolume = direction == ConcentrationDirection::VolumeToMass;
    QLineEdit* source = fromVolume ? Text1 : Text2;
    QLineEdit* target = fromVolume ? Text2 : Text1;
    const std::optional<QString> converted = convertOdorantConcentration(
        direction, {source->text(), Text3->text(), Text4->text(), Text5->text()});
    if (!converted)
        return false;
    target->setText(*converted);
    return true;
}

void Form36::recomputeOdorIntensity(QLineEdit* source)
{
    // Only the box of the chosen option converts, so the nested run that the
    // target's Change makes never converts back. Every run ends in writing
    // the rows, which takes the place of what the list held.
    const bool fromVolume = source == Text1;
    if ((fromVolume ? Option1 : Option2)->isChecked() &&
        !convertConcentration(fromVolume ? ConcentrationDirection::VolumeToMass
                                         : ConcentrationDirection::MassToVolume))
        (fromVolume ? Text2 : Text1)->setText(QString());
    OdorIntensityInput input;
    input.entry = Combo1->currentIndex();
    input.odorantCaption = Label1->text();
    input.odorant = Combo1->currentText();
    input.volumeCaption = Option1->text();
    input.volumeText = Text1->text();
    input.volumeUnit = Label2->text();
    input.volumeTyped = Option1->isChecked();
    input.massCaption = Option2->text();
    input.massText = Text2->text();
    input.massUnit = Label3->text();
    input.massTyped = Option2->isChecked();
    input.parametersCaption = Check1->text();
    input.molecularWeightCaption = Label4->text();
    input.molecularWeightText = Text3->text();
    input.celsiusCaption = Label5->text();
    input.celsiusText = Text4->text();
    input.celsiusUnit = Label6->text();
    input.pascalsCaption = Label7->text();
    input.pascalsText = Text5->text();
    input.pascalsUnit = Label8->text();
    List1->showRows(odorIntensity(input).rows);
}

void Form36::odorIntensityFromOdorConcentration()
{
    List1->showRows(vellacor::odorIntensityFromOdorConcentration({.entryCaption = Label1->text(),
                                                                  .entry = Combo1->currentText(),
                                                                  .concentrationCaption = Option3->text(),
                                                                  .concentrationText = Text6->text()})
                        .rows);
}

} // namespace vellacor
