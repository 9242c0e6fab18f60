/*
 * Builds the water-quality index page: a factor, a monitoring location and a class chosen from
 * three lists, plus a measured value, a water temperature and a salinity. The lists cascade: a
 * factor choice refills the locations and sets the unit and the enabled boxes, and a location
 * choice sets the salinity box and refills the classes. Each path, whether from a list or from one
 * of the three boxes, ends in showIndexRows. That method gathers every caption, entry and text
 * with the chosen class's limits and shows the rows from waterQualityIndexRows.
 */
#include "form43.h"

#include "pagecontrols.h"

namespace vellacor {

namespace form43 {
// Lists and boxes share this left edge, so all inputs line up in one column.
constexpr int inputLeft = 1440;
constexpr int labelHeight = 255;

// A caption label centred on the input of its row.
Twips captionAt(int top, int inputHeight) { return {240, top + (inputHeight - labelHeight) / 2, 1215, labelHeight}; }
Twips listAt(int top) { return {inputLeft, top, 2175, 375}; }
Twips boxAt(int top) { return {inputLeft, top, 1455, 315}; }
// The top is offset by 30, as a caption centred on a 315-high box is, so each unit lines up with
// its caption.
Twips unitAt(int top) { return {3000, top + 30, 735, labelHeight}; }
} // namespace form43

Form43::Form43(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace form43;
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 2895});
    // captionAt(420, 375) puts the label top at 420 + (375 - 255) / 2 = 480, centred on the
    // 375-high list; rows with a box pass 315 and get an offset of 30.
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("水质因子："), captionAt(420, 375));
    Combo1 = addChoiceList(Frame1, "Combo1", listAt(420));
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("监测断面位置："), captionAt(840, 375));
    Combo2 = addChoiceList(Frame1, "Combo2", listAt(840));
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("水质标准："), captionAt(1260, 375));
    Combo3 = addChoiceList(Frame1, "Combo3", listAt(1260));
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("实测数值："), captionAt(1680, 315));
    Text1 = addTextBox(Frame1, "Text1", boxAt(1680));
    // The factor choice writes the unit.
    Label5 = addLabel(Frame1, "Label5", QString(), unitAt(1680));
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("水温："), captionAt(2040, 315));
    Text2 = addTextBox(Frame1, "Text2", boxAt(2040));
    Label7 = addLabel(Frame1, "Label7", QStringLiteral("℃"), unitAt(2040));
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("实用盐度："), captionAt(2400, 315));
    Text3 = addTextBox(Frame1, "Text3", boxAt(2400));
    Label9 = addNotesArea("Frame5", "Label9", {240, 3360, 3855, 5055});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    connect(Combo1, &ChoiceList::clicked, this, &Form43::Combo1_Click);
    connect(Combo2, &ChoiceList::clicked, this, &Form43::Combo2_Click);
    connect(Combo3, &ChoiceList::clicked, this, &Form43::Combo3_Click);
    // Each box passes its own WaterQualityEntry to showIndexRows, so each box is handled as a
    // separate entry.
    bindRecompute({Text1}, &Form43::recomputeWaterQualityIndex);
    bindRecompute({Text2}, &Form43::recomputeDissolvedOxygenIndex);
    bindRecompute({Text3}, &Form43::recomputeSalineDissolvedOxygenIndex);
}

void Form43::load()
{
    setTabOrder({Combo1, Combo2, Combo3, Text1, Text2, Text3, List1});
    // Choosing the first factor fills the other two lists, sets the limits,
    // shows the page and puts the caret into the measured value.
    fillChoiceList(Combo1, tableTexts(waterQualityFactors, std::identity()));
    Label9->setNotes(QStringLiteral("1、本模块适用于溶解氧（DO）、pH 值超标情况判断。\r\n\r\n"
                                    "2、不考虑盐度影响的湖泊、水库，可按河道类别进行核算 。\r\n\r\n"
                                    "3、计算结果保留 3 位小数。"));
}

// Every factor starts again from the river and its first class.
void Form43::Combo1_Click()
{
    fillChoiceList(Combo2, tableTexts(monitoringLocations, std::identity()));
    // Only the two factors are handled; any other index leaves the unit and the boxes as they
    // were.
    switch (Combo1->currentIndex()) {
    case dissolvedOxygenFactor:
        Label5->setText(QStringLiteral("mg/L"));
        // Salinity is not touched here; its enabled state follows the location.
        setInputEnabled(Text2, true, {Label6, Label7});
        break;
    case pHFactor:
        // Each emptying runs its box's own recompute; the last step below
        // writes the results that stay.
        Label5->setText(QString());
        setInputEnabled(Text2, false, {Label6, Label7});
        Text2->clear();
        setInputEnabled(Text3, false, {Label8});
        Text3->clear();
        break;
    default:
        break;
    }
    showAndFocusFirstEmpty();
    // The rows are written after the caret has moved, using the wording for a factor choice.
    showIndexRows(WaterQualityEntry::WaterQualityIndex, WaterQualityWording::FactorChoice);
}

// The salinity counts everywhere but in the river, whatever the factor.
void Form43::Combo2_Click()
{
    const int location = Combo2->currentIndex();
    setInputEnabled(Text3, location != riverLocation, {Label8});
    // The class list depends on the location, so it is refilled from that location's table each
    // time.
    fillChoiceList(Combo3, tableTexts(waterQualityClasses(location), &WaterQualityClass::entry));
    showAndFocusFirstEmpty();
    showIndexRows(WaterQualityEntry::WaterQualityIndex, WaterQualityWording::LocationChoice);
}

void Form43::Combo3_Click()
{
    // A new class only changes the limits, so the rows are recomputed with the standard wording.
    showAndFocusFirstEmpty();
    recomputeWaterQualityIndex();
}

// The caret goes into the first enabled box that holds nothing at all; with
// every one filled it stays on the list just used.
void Form43::showAndFocusFirstEmpty()
{
    // The page is presented before any caret moves, and it is presented even when every box is
    // filled.
    present();
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        // Disabled boxes are skipped, so with pH chosen, where temperature and salinity are
        // disabled, only Text1 can take the caret.
        if (box->isEnabled() && box->text().isEmpty()) {
            showAndFocus(box);
            return;
        }
    }
}

void Form43::recomputeWaterQualityIndex() { showIndexRows(WaterQualityEntry::WaterQualityIndex); }

void Form43::recomputeDissolvedOxygenIndex() { showIndexRows(WaterQualityEntry::DissolvedOxygenIndex); }

void Form43::recomputeSalineDissolvedOxygenIndex() { showIndexRows(WaterQualityEntry::SalineDissolvedOxygenIndex); }

void Form43::showIndexRows(WaterQualityEntry entry, WaterQualityWording wording)
{
    // The class is looked up in the current location's table; when no row matches the index,
    // default WaterQualityLimits are passed instead.
    const WaterQualityClass* chosen = tableRow(waterQualityClasses(Combo2->currentIndex()), Combo3->currentIndex());
    // Captions, list entries and units go in as displayed, so the rows repeat the form as the user
    // sees it.
    List1->showRows(waterQualityIndexRows({.factor = Combo1->currentIndex(),
                                           .location = Combo2->currentIndex(),
                                           .factorCaption = Label1->text(),
                                           .factorEntry = Combo1->currentText(),
                                           .locationCaption = Label2->text(),
                                           .locationEntry = Combo2->currentText(),
                                           .classCaption = Label3->text(),
                                           .classEntry = Combo3->currentText(),
                                           .measuredCaption = Label4->text(),
                                           .measuredText = Text1->text(),
                                           .measuredUnit = Label5->text(),
                                           .temperatureCaption = Label6->text(),
                                           .temperatureText = Text2->text(),
                                           .temperatureUnit = Label7->text(),
                                           .salinityCaption = Label8->text(),
                                           .salinityText = Text3->text(),
                                           .limits = chosen ? chosen->limits : WaterQualityLimits()},
                                          entry, wording));
}

} // namespace vellacor
