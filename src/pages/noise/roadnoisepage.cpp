/*
 * Builds the shared first frame of the road-noise pages and gives subclasses two ways to use it:
 * greying and filling the factor boxes at load, and reading all its boxes back as a TrafficMix.
 * The constructor must run first, since both methods dereference the widget pointers it sets.
 */
#include "roadnoisepage.h"

#include "pagecontrols.h"
#include "trafficmix.h"

namespace vellacor {

RoadNoisePage::RoadNoisePage(Desktop& desktop, const QString& windowName, const QString& caption, QWidget* parent)
    : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace trafficmix;
    // Each class label takes its caption from the class table, so the labels follow whatever the
    // table holds.
    auto vehicleCaption = [](VehicleClass c) { return vehicleClassRow(c).caption.toString(); };
    Frame1 = addInputFrame(this, "Frame1", volumeFrameCaption, {240, 240, 3855, 2895});
    // The rules of the class table come first, so that its texts lie above them.
    Line1 = addLine(Frame1, "Line1", 120, 780, 3720, 780);
    // The horizontal rules sit at 780, 1120 and 2640 across 120 to 3720, and the vertical ones at
    // 1080 and 2520 span 780 to 2640. This leaves a head row between 780 and 1120 with the class
    // rows below it.
    Line2 = addLine(Frame1, "Line2", 120, 1120, 3720, 1120);
    Line5 = addLine(Frame1, "Line5", 120, 2640, 3720, 2640);
    Line3 = addLine(Frame1, "Line3", 1080, 780, 1080, 2640);
    Line4 = addLine(Frame1, "Line4", 2520, 780, 2520, 2640);
    Label1 = addLabel(Frame1, "Label1", relativeVolumeCaption, {120, 375, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1200, 360, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", relativeVolumeUnit, {2700, 380, 495, 255});
    // The column heads sit in the head row, over the share and factor columns.
    Label11 = addLabel(Frame1, "Label11", shareColumnCaption, {1420, 840, 735, 255});
    Label12 = addLabel(Frame1, "Label12", factorColumnCaption, {2640, 840, 1095, 255});
    // Each class row places its caption, share box, unit label and factor box about 360 below the
    // previous row, in the order Small, Medium, Large, TruckTrailer.
    Label3 = addLabel(Frame1, "Label3", vehicleCaption(VehicleClass::Small), {120, 1220, 855, 255});
    Text2 = addTextBox(Frame1, "Text2", {1200, 1200, 975, 315});
    Label4 = addLabel(Frame1, "Label4", shareUnit, {2280, 1215, 255, 255});
    Text6 = addTextBox(Frame1, "Text6", {2640, 1200, 975, 315});
    Label5 = addLabel(Frame1, "Label5", vehicleCaption(VehicleClass::Medium), {120, 1580, 855, 255});
    Text3 = addTextBox(Frame1, "Text3", {1200, 1560, 975, 315});
    Label6 = addLabel(Frame1, "Label6", shareUnit, {2280, 1560, 255, 255});
    Text7 = addTextBox(Frame1, "Text7", {2640, 1560, 975, 315});
    Label7 = addLabel(Frame1, "Label7", vehicleCaption(VehicleClass::Large), {120, 1940, 855, 255});
    Text4 = addTextBox(Frame1, "Text4", {1200, 1920, 975, 315});
    Label8 = addLabel(Frame1, "Label8", shareUnit, {2280, 1935, 255, 255});
    Text8 = addTextBox(Frame1, "Text8", {2640, 1920, 975, 315});
    Label9 = addLabel(Frame1, "Label9", vehicleCaption(VehicleClass::TruckTrailer), {120, 2300, 975, 255});
    Text5 = addTextBox(Frame1, "Text5", {1200, 2280, 975, 315});
    Label10 = addLabel(Frame1, "Label10", shareUnit, {2280, 2295, 255, 255});
    Text9 = addTextBox(Frame1, "Text9", {2640, 2280, 975, 315});

    // No rule closes the table at either edge.
    for (LineShape* line : {Line1, Line2, Line3, Line4, Line5})
        line->setColour(systemColour(SystemColour::ButtonShadow));
}

void RoadNoisePage::greyFactorBoxesAndWriteFactors(QLineEdit* nightHours)
{
    for (QLineEdit* box : {Text6, Text7, Text8, Text9, nightHours})
        setInputEnabled(box, false);
    // Each row's vehicleClass, cast to an index, must lie in 0 to 3 and pick its own box, from
    // Small for Text6 through TruckTrailer for Text9.
    QLineEdit* const factorBoxes[] = {Text6, Text7, Text8, Text9};
    for (const VehicleClassRow& row : vehicleClasses)
        factorBoxes[static_cast<std::size_t>(row.vehicleClass)]->setText(formatGeneral(row.conversionFactor));
}

// Takes the raw texts with no parsing, pairing Text2 to Text5 with Text6 to Text9 in the
// constructor's class order. Fields of TrafficMix not set here keep their defaults.
TrafficMix RoadNoisePage::volumeFrameTexts() const
{
    TrafficMix mix;
    mix.relativeVolume = Text1->text();
    mix.vehicles = {{{.share = Text2->text(), .factor = Text6->text()},
                     {.share = Text3->text(), .factor = Text7->text()},
                     {.share = Text4->text(), .factor = Text8->text()},
                     {.share = Text5->text(), .factor = Text9->text()}}};
    return mix;
}

} // namespace vellacor
