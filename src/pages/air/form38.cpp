#include "form38.h"

#include "cookingfume.h"
#include "pagecontrols.h"

namespace vellacor {

namespace form38 {
constexpr int boxLeft = 1440;
constexpr int boxWidth = 1575;
constexpr int boxHeight = 315;
constexpr int captionWidth = 1335;
constexpr int labelHeight = 255;
constexpr int unitLeft = 3120;

Twips box(int top) { return {boxLeft, top, boxWidth, boxHeight}; }
Twips caption(int top) { return {240, top, captionWidth, labelHeight}; }
Twips unit(int top, int width) { return {unitLeft, top, width, labelHeight}; }
Twips option(int top) { return {360, top, 1215, labelHeight}; }
} // namespace form38

Form38::Form38(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form38;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 3015});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("实测排放浓度："), form38::caption(465));
    Text1 = addTextBox(Frame1, "Text1", box(480));
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("mg/m3"), unit(480, 615));
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("实测排风量："), form38::caption(840));
    Text2 = addTextBox(Frame1, "Text2", box(840));
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("m3/h"), unit(840, 495));
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("标准灶头个数："), form38::caption(1200));
    Text3 = addTextBox(Frame1, "Text3", box(1200));
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("标准灶头折算："), form38::caption(1720));
    Combo1 = addChoiceList(Frame1, "Combo1", {boxLeft, 1660, 2175, 375});
    // The conversion rows take their captions from the mode.
    Option1 = addOption(Frame1, "Option1", QString(), option(2160));
    Text4 = addTextBox(Frame1, "Text4", box(2160));
    Label7 = addLabel(Frame1, "Label7", QString(), unit(2160, 495));
    Option2 = addOption(Frame1, "Option2", QString(), option(2520));
    Text5 = addTextBox(Frame1, "Text5", box(2520));
    Label8 = addLabel(Frame1, "Label8", QString(), unit(2520, 495));
    Label9 = addNotesArea("Frame5", "Label9", {240, 3480, 3855, 4935});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    connect(Combo1, &ChoiceList::clicked, this, &Form38::Combo1_Click);
    connect(Option1, &OptionButton::clicked, this, &Form38::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form38::Option2_Click);
    connect(Text4, &QLineEdit::textChanged, this, [this] { standardHeadsFromHeatInput(HeatInputBox::First); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { standardHeadsFromHeatInput(HeatInputBox::Second); });
    // A typed concentration or volume divides by the heads as shown to three
    // decimals, a change of the heads box by its text as it stands.
    bindRecompute({Text1, Text2}, [this] { recomputeCookingFume(HeadsBasis::Rounded); });
    bindRecompute({Text3}, [this] { recomputeCookingFume(HeadsBasis::AsTyped); });
}

void Form38::load()
{
    // Position 3 goes to none of the inputs.
    setTabPositions({{Text1, 0}, {Text2, 1}, {Text3, 2}, {Combo1, 4}, {Option1, 5}, {Option2, 6}, {Text4, 7},
                     {Text5, 8}, {List1, 9}});
    fillChoiceList(Combo1, tableTexts(headsModeEntries, std::identity()));
    Label9->setNotes(QStringLiteral(
        "1、本模块遵循《饮食业油烟排放标准（试行）》（GB 18483-2001）编制。\r\n\r\n"
        // The page never rounds the heads to one decimal, whatever this note says.
        "2、根据《饮食业油烟排放标准（试行）》（GB 18483-2001）中饮食业的规模划分条件，本模块限定标准灶头个数应 ≥ 1 个，且本模块在运算前会自动将标准灶头个数修约到 1 位小数。请诸位在输入参数及查看结果时多加注意。\r\n\r\n"
        "3、计算结果保留 3 位小数。"));
}

// Every mode empties the heads and both conversion boxes, each emptying
// running its own change, and so leaves the results empty.
void Form38::Combo1_Click()
{
    const auto mode = static_cast<HeadsMode>(Combo1->currentIndex());
    switch (mode) {
    case HeadsMode::Typed:
        showConversionRows(false, false);
        break;
    case HeadsMode::HeatPower:
        Option1->setText(QStringLiteral("总功率："));
        Label7->setText(QStringLiteral("kW"));
        Option2->setText(QStringLiteral("总功率："));
        Label8->setText(QStringLiteral("kJ/h"));
        showConversionRows(true, true);
        break;
    case HeadsMode::HoodArea:
        Option1->setText(QStringLiteral("总投影："));
        Label7->setText(QStringLiteral("m2"));
        showConversionRows(true, false);
        break;
    default:
        return;
    }
    Text3->clear();
    Text4->clear();
    Text5->clear();
    if (mode == HeadsMode::Typed) {
        // Text3 has just been emptied, so the caret lands in one of the three.
        for (QLineEdit* box : {Text1, Text2, Text3}) {
            if (box->text().isEmpty()) {
                showAndFocus(box);
                break;
            }
        }
        return;
    }
    chooseFirstOption();
    showAndFocus(Text4);
}

void Form38::showConversionRows(bool first, bool second)
{
    for (QWidget* control : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Text4),
                             static_cast<QWidget*>(Label7)})
        control->setVisible(first);
    for (QWidget* control : {static_cast<QWidget*>(Option2), static_cast<QWidget*>(Text5),
                             static_cast<QWidget*>(Label8)})
        control->setVisible(second);
}

// The first option's step runs even when the option is chosen already,
// where choosing it raises no Click.
void Form38::chooseFirstOption()
{
    if (Option1->isChecked())
        Option1_Click();
    else
        Option1->setValue(true);
}

void Form38::Option1_Click()
{
    switch (static_cast<HeadsMode>(Combo1->currentIndex())) {
    case HeadsMode::HeatPower:
        setTextColour(Option1, systemColour(SystemColour::ButtonText));
        setTextColour(Option2, systemColour(SystemColour::GreyText));
        setInputEnabled(Text4, true, {Label7});
        setInputEnabled(Text5, false, {Label8});
        Text4->clear();
        Text5->clear();
        showAndFocus(Text4);
        break;
    case HeadsMode::HoodArea:
        setTextColour(Option1, systemColour(SystemColour::ButtonText));
        setInputEnabled(Text4, true, {Label7});
        Text4->clear();
        showAndFocus(Text4);
        break;
    case HeadsMode::Typed:
        break;
    }
}

// Only in the heat power mode is the option in sight.
void Form38::Option2_Click()
{
    setTextColour(Option1, systemColour(SystemColour::GreyText));
    setTextColour(Option2, systemColour(SystemColour::ButtonText));
    setInputEnabled(Text4, false, {Label7});
    setInputEnabled(Text5, true, {Label8});
    Text4->clear();
    Text5->clear();
    showAndFocus(Text5);
}

// The heads box is emptied first, so the results follow the latest text of
// the conversion box; the count written recomputes.
void Form38::standardHeadsFromHeatInput(HeatInputBox box)
{
    Text3->clear();
    const QLineEdit* source = box == HeatInputBox::First ? Text4 : Text5;
    if (const std::optional<QString> heads = standardHeadsText(Combo1->currentIndex(), box, source->text()))
        Text3->setText(*heads);
}

void Form38::recomputeCookingFume(HeadsBasis basis)
{
    CookingFumeInput input;
    input.mode = Combo1->currentIndex();
    input.secondOptionChosen = Option2->isChecked();
    input.basis = basis;
    input.concentrationCaption = Label1->text();
    input.concentrationText = Text1->text();
    input.concentrationUnit = Label2->text();
    input.exhaustCaption = Label3->text();
    input.exhaustText = Text2->text();
    input.exhaustUnit = Label4->text();
    input.headsCaption = Label5->text();
    input.headsText = Text3->text();
    input.secondOptionCaption = Option2->text();
    input.firstInputText = Text4->text();
    input.firstInputUnit = Label7->text();
    input.secondInputText = Text5->text();
    input.secondInputUnit = Label8->text();
    List1->showRows(cookingFumeRows(input));
}

} // namespace vellacor
