/*
 * Builds the extrapolation page, where a lower-or-higher choice decides which picture shows and
 * whether the first two boxes stand for the lowest or the highest tabulated stack. Option1 means
 * below and Option2 above. chooseMode redraws the captions, colours and picture for the choice and
 * then recomputes, while edits of the three boxes recompute directly. extrapolateRate reads the
 * choice back from Option2 alone and passes it, with the raw texts, to extrapolatedRateRows.
 */
#include "form16.h"

#include "extrapolatedrate.h"
#include "pagecontrols.h"
#include "stackcaptions.h"
#include "stackpictures.h"

namespace vellacor {

Form16::Form16(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace stackcaptions;
    Picture2 = addPictureBox(this, "Picture2", {3120, 0, 4020, 3780});
    Picture2->setPixmap(extrapolationAbovePicture(devicePixelRatioF()));
    // Picture1 overlaps part of Picture2's area, and chooseMode makes only one of them visible.
    Picture1 = addPictureBox(this, "Picture1", {2640, 820, 4500, 2955});
    Picture1->setPixmap(extrapolationBelowPicture(devicePixelRatioF()));
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("参数"), {240, 3840, 3855, 2535});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("目标排气筒高度低于表列高度最低值"), {240, 420, 3495, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("目标排气筒高度高于表列高度最高值"), {240, 780, 3495, 255});
    Label1 = addLabel(Frame1, "Label1", lowerHeight, {240, 1220, 2055, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 1200, 1335, 315});
    Label2 = addLabel(Frame1, "Label2", lowerRate, {240, 1580, 2175, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 1560, 1335, 315});
    // Sets the target height apart from the tabulated values.
    Line1 = addLine(Frame1, "Line1", 120, 1940, 3720, 1940);
    Line1->setColour(systemColour(SystemColour::ScrollBar));
    Label3 = addLabel(Frame1, "Label3", targetHeight, {240, 2060, 2175, 255});
    Text3 = addTextBox(Frame1, "Text3", {2280, 2040, 1335, 315});
    Label4 = addNotesArea("Frame5", "Label4", {240, 6600, 3855, 1815});
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 3840, 5295, 4575}, .list = {120, 340, 5055, 4140}});

    setTextColour(Option1, lowerStackColour);
    setTextColour(Option2, upperStackColour);
    emphasiseTargetHeight(Label3);

    // Each option hands chooseMode a fixed mode: Option1 is always below and Option2 is always
    // above.
    connect(Option1, &OptionButton::clicked, this, [this] { chooseMode(ExtrapolationMode::Below); });
    connect(Option2, &OptionButton::clicked, this, [this] { chooseMode(ExtrapolationMode::Above); });
    bindRecompute({Text1, Text2, Text3}, &Form16::extrapolateRate);
}

void Form16::load()
{
    // Below is the starting choice, which matches the lowest-stack captions the constructor gave
    // Label1 and Label2.
    Option1->setValue(true);
    setTabOrder({Option1, Option2, Text1, Text2, Text3, List1});
    showAndFocus(Text1);
    Label4->setNotes(QStringLiteral("1、目标排气筒高（低）于标准表列排气筒高度范围时，用外推法计算其最高允许排放速率。"
                                    "排气筒低于 15 m 的需严格 50 % 执行。\r\n\r\n"
                                    "2、计算结果总体保留 2 位小数。"));
}

void Form16::chooseMode(ExtrapolationMode mode)
{
    using namespace stackcaptions;
    const bool below = mode == ExtrapolationMode::Below;
    // The below-range picture shows only for Below, and the above-range picture only for Above.
    Picture1->setVisible(below);
    Picture2->setVisible(!below);
    Label1->setText(below ? lowerHeight : upperHeight);
    Label2->setText(below ? lowerRate : upperRate);
    for (QLabel* label : {Label1, Label2})
        setTextColour(label, below ? lowerStackColour : upperStackColour);
    // Text1 and Text2 keep their texts across a switch and are read again under the new meaning,
    // so the result is recomputed straight away.
    showAndFocus(Text1);
    extrapolateRate();
}

void Form16::extrapolateRate()
{
    // Anything other than a checked Option2 counts as Below, including the case where neither
    // option is checked.
    const ExtrapolationMode mode = Option2->isChecked() ? ExtrapolationMode::Above : ExtrapolationMode::Below;
    List1->showRows(extrapolatedRateRows({.mode = mode,
                                          .heightText = Text1->text(),
                                          .rateText = Text2->text(),
                                          .targetHeightText = Text3->text()}));
}

} // namespace vellacor
