/*
 * Builds the interpolation page: a picture above an input frame holding the height and rate of the
 * lower and upper tabulated stacks plus the target height, then a notes panel and a results list.
 * Edits of the five boxes are bound to interpolateRate. That method hands their raw texts to
 * interpolatedRateRows and shows the rows it returns, so the page itself parses and checks
 * nothing.
 */
#include "form15.h"

#include "fonts.h"
#include "interpolatedrate.h"
#include "pagecontrols.h"
#include "stackcaptions.h"
#include "stackpictures.h"

namespace vellacor {

Form15::Form15(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace stackcaptions;
    Picture1 = addPictureBox(this, "Picture1", {2730, 0, 4410, 3780});
    // Passing devicePixelRatioF lets the picture be produced for the current screen scale.
    Picture1->setPixmap(interpolationPicture(devicePixelRatioF()));
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("参数"), {240, 3840, 3855, 2535});
    Label1 = addLabel(Frame1, "Label1", lowerHeight, {240, 520, 2055, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 480, 1335, 315});
    Label3 = addLabel(Frame1, "Label3", lowerRate, {240, 885, 2175, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 840, 1335, 315});
    Label2 = addLabel(Frame1, "Label2", upperHeight, {240, 1260, 2055, 255});
    Text3 = addTextBox(Frame1, "Text3", {2280, 1200, 1335, 315});
    Label4 = addLabel(Frame1, "Label4", upperRate, {240, 1605, 2175, 255});
    Text4 = addTextBox(Frame1, "Text4", {2280, 1560, 1335, 315});
    // Sets the target height apart from the four tabulated values.
    Line1 = addLine(Frame1, "Line1", 120, 1940, 3720, 1940);
    Line1->setColour(systemColour(SystemColour::ScrollBar));
    Label6 = addLabel(Frame1, "Label6", targetHeight, {240, 2080, 2055, 255});
    Text5 = addTextBox(Frame1, "Text5", {2280, 2040, 1335, 315});
    Label5 = addNotesArea("Frame5", "Label5", {240, 6600, 3855, 1815});
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 3840, 5295, 4575}, .list = {120, 340, 5055, 4140}});

    // The lower stack's height and rate captions share one colour and the upper stack's another,
    // pairing each height with its rate.
    for (QLabel* label : {Label1, Label3})
        setTextColour(label, lowerStackColour);
    for (QLabel* label : {Label2, Label4})
        setTextColour(label, upperStackColour);
    emphasiseTargetHeight(Label6);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->setFont(songFont());

    // All five boxes lead to the same recompute, so the list follows whichever value was typed
    // last, even while other boxes are still empty.
    bindRecompute({Text1, Text2, Text3, Text4, Text5}, &Form15::interpolateRate);
}

void Form15::load()
{
    setTabOrder({Text1, Text2, Text3, Text4, Text5, List1});
    Label5->setNotes(QStringLiteral("1、目标排气筒高度在标准表列排气筒高度范围内时，用内插法计算其最高允许排放速率。\r\n\r\n"
                                    "2、计算结果保留 2 位小数。"));
}

void Form15::interpolateRate()
{
    // The texts go over unparsed, so empty or non-numeric input is left for interpolatedRateRows
    // to deal with.
    List1->showRows(interpolatedRateRows({.lowerHeightText = Text1->text(),
                                          .lowerRateText = Text2->text(),
                                          .upperHeightText = Text3->text(),
                                          .upperRateText = Text4->text(),
                                          .targetHeightText = Text5->text()}));
}

} // namespace vellacor
