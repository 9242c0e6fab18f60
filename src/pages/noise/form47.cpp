#include "form47.h"

#include "averageradiatedlevel.h"
#include "pagecontrols.h"
#include "trafficmix.h"

namespace vellacor {

Form47::Form47(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace trafficmix;
    auto vehicleCaption = [](VehicleClass c) { return vehicleClassRow(c).caption.toString(); };
    Frame1 = addInputFrame(this, "Frame1", volumeFrameCaption, {240, 240, 3855, 2895});
    // The rules of the class table come first, so that its texts lie above them.
    Line1 = addLine(Frame1, "Line1", 120, 780, 3720, 780);
    Line2 = addLine(Frame1, "Line2", 120, 1120, 3720, 1120);
    Line5 = addLine(Frame1, "Line5", 120, 2640, 3720, 2640);
    Line3 = addLine(Frame1, "Line3", 1080, 780, 1080, 2640);
    Line4 = addLine(Frame1, "Line4", 2520, 780, 2520, 2640);
    Label1 = addLabel(Frame1, "Label1", relativeVolumeCaption, {120, 375, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1200, 360, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", relativeVolumeUnit, {2700, 380, 495, 255});
    Label11 = addLabel(Frame1, "Label11", shareColumnCaption, {1420, 840, 735, 255});
    Label12 = addLabel(Frame1, "Label12", factorColumnCaption, {2640, 840, 1095, 255});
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

    Frame2 = addInputFrame(this, "Frame2", roadFrameCaption, {240, 3360, 3855, 1575});
    Label13 = addLabel(Frame2, "Label13", designSpeedCaption, {120, 380, 1095, 255});
    Text10 = addTextBox(Frame2, "Text10", {1200, 360, 1455, 315});
    Label14 = addLabel(Frame2, "Label14", designSpeedUnit, {2760, 380, 495, 255});
    Label15 = addLabel(Frame2, "Label15", ratioCaption, {120, 740, 1095, 255});
    Text11 = addPlaceholderBox(Frame2, "Text11", dayHint, {1200, 720, 615, 315});
    Label17 = addLabel(Frame2, "Label17", pairSeparator, {1875, 740, 135, 255});
    Text12 = addPlaceholderBox(Frame2, "Text12", nightHint, {2040, 720, 615, 315});
    Label16 = addLabel(Frame2, "Label16", hoursCaption, {120, 1100, 1095, 255});
    Text13 = addPlaceholderBox(Frame2, "Text13", dayHint, {1200, 1080, 615, 315});
    Label18 = addLabel(Frame2, "Label18", pairSeparator, {1870, 1100, 135, 255});
    Text14 = addTextBox(Frame2, "Text14", {2040, 1080, 615, 315});

    Label19 = addNotesArea("Frame5", "Label19", {240, 5160, 3855, 3255});
    List1 = addResultsArea("Frame3", "List1", {.confirmation = QStringLiteral("已经复制至剪贴板。")});

    for (LineShape* line : {Line1, Line2, Line3, Line4, Line5})
        line->setColour(systemColour(SystemColour::ButtonShadow));

    bindRecompute({Text1}, &Form47::recomputeAverageRadiatedLevel);
    bindRecompute({Text2, Text3}, &Form47::recomputeAverageRadiatedLevelSharesFirst);
    bindRecompute({Text4, Text5}, &Form47::recomputeAverageRadiatedLevelLargeAndTrailer);
    bindRecompute({Text10, Text11, Text12}, &Form47::recomputeAverageRadiatedLevelSilent);
    connect(Text13, &QLineEdit::textChanged, this, &Form47::Text13_Change);
}

void Form47::load()
{
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12, Text13, Text14, List1});
    showAndFocus(Text1);
    for (QLineEdit* box : {Text6, Text7, Text8, Text9, Text14})
        setInputEnabled(box, false);
    // The factor boxes are the factors' only store: every run reads them back.
    QLineEdit* const factorBoxes[] = {Text6, Text7, Text8, Text9};
    for (const VehicleClassRow& row : vehicleClasses)
        factorBoxes[static_cast<std::size_t>(row.vehicleClass)]->setText(formatGeneral(row.conversionFactor));
    // Each hint write runs its box's recompute, which stops at the empty
    // relative volume; the day hours' one writes the night hint first.
    Text11->showHint();
    Text12->showHint();
    Text13->showHint();
    Text14->setText(trafficmix::nightHint);
    Label19->setNotes(QStringLiteral("1、本模块遵循《公路建设项目环境影响评价规范（试行）》（JTJ 005-96）编制。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
}

TrafficMix Form47::trafficMix() const
{
    TrafficMix mix;
    mix.relativeVolume = Text1->text();
    mix.vehicles = {{{Text2->text(), Text6->text()},
                     {Text3->text(), Text7->text()},
                     {Text4->text(), Text8->text()},
                     {Text5->text(), Text9->text()}}};
    mix.designSpeed = Text10->text();
    mix.dayRatio = Text11->text();
    mix.nightRatio = Text12->text();
    mix.dayHours = Text13->text();
    mix.nightHours = Text14->text();
    return mix;
}

void Form47::recomputeAverageRadiatedLevel()
{
    List1->showRows(averageRadiatedLevelRows(trafficMix(), RadiatedLevelRecompute::Reference));
}

void Form47::recomputeAverageRadiatedLevelSilent()
{
    List1->showRows(averageRadiatedLevelRows(trafficMix(), RadiatedLevelRecompute::Silent));
}

void Form47::recomputeAverageRadiatedLevelSharesFirst()
{
    List1->showRows(averageRadiatedLevelRows(trafficMix(), RadiatedLevelRecompute::SharesFirst));
}

void Form47::recomputeAverageRadiatedLevelLargeAndTrailer()
{
    List1->showRows(averageRadiatedLevelRows(trafficMix(), RadiatedLevelRecompute::LargeAndTrailer));
}

void Form47::Text13_Change()
{
    List1->clearRows();
    Text14->setText(nightHoursFromDayHours(Text13->text()));
    recomputeAverageRadiatedLevelSilent();
}

} // namespace vellacor
