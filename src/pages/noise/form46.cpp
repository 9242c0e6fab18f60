#include "form46.h"

#include "pagecontrols.h"
#include "singlevehiclenoise.h"
#include "trafficmix.h"

namespace vellacor {

Form46::Form46(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    using namespace trafficmix;
    using namespace singlevehiclenoise;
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

    Frame2 = addInputFrame(this, "Frame2", roadFrameCaption, {240, 3360, 3855, 2775});
    Label13 = addLabel(Frame2, "Label13", lanesCaption, {120, 380, 1095, 255});
    Text10 = addTextBox(Frame2, "Text10", {1200, 360, 1455, 315});
    Label14 = addLabel(Frame2, "Label14", designSpeedCaption, {120, 740, 1095, 255});
    Text11 = addTextBox(Frame2, "Text11", {1200, 720, 1455, 315});
    Label15 = addLabel(Frame2, "Label15", designSpeedUnit, {2760, 740, 495, 255});
    Label16 = addLabel(Frame2, "Label16", ratioCaption, {120, 1100, 1095, 255});
    Text12 = addPlaceholderBox(Frame2, "Text12", dayHint, {1200, 1080, 615, 315});
    Label20 = addLabel(Frame2, "Label20", pairSeparator, {1870, 1100, 135, 255});
    Text13 = addPlaceholderBox(Frame2, "Text13", nightHint, {2040, 1080, 615, 315});
    Label17 = addLabel(Frame2, "Label17", hoursCaption, {120, 1460, 1095, 255});
    Text14 = addPlaceholderBox(Frame2, "Text14", dayHint, {1200, 1440, 615, 315});
    Label21 = addLabel(Frame2, "Label21", pairSeparator, {1870, 1460, 135, 255});
    Text15 = addTextBox(Frame2, "Text15", {2040, 1440, 615, 315});
    Label18 = addLabel(Frame2, "Label18", gradientCaption, {120, 1860, 1095, 255});
    Combo1 = addChoiceList(Frame2, "Combo1", {1200, 1800, 1455, 375});
    Label19 = addLabel(Frame2, "Label19", pavementCaption, {120, 2280, 1095, 255});
    Combo2 = addChoiceList(Frame2, "Combo2", {1200, 2220, 1455, 375});

    Label22 = addNotesArea("Frame5", "Label22", {240, 6360, 3855, 2055});
    List1 = addResultsArea("Frame3", "List1", {.confirmation = QStringLiteral("已经复制至剪贴板。")});

    for (LineShape* line : {Line1, Line2, Line3, Line4, Line5})
        line->setColour(systemColour(SystemColour::ButtonShadow));

    bindRecompute({Text1}, [this] { recomputeSingleVehicleNoise(true); });
    bindRecompute({Text2}, [this] { shareFirstRecompute(VehicleClass::Small); });
    bindRecompute({Text3}, [this] { shareFirstRecompute(VehicleClass::Medium); });
    bindRecompute({Text4, Text5}, &Form46::largeShareRecompute);
    bindRecompute({Text10, Text11, Text12, Text13, Combo1, Combo2}, [this] { recomputeSingleVehicleNoise(); });
    connect(Text14, &QLineEdit::textChanged, this, &Form46::Text14_Change);
}

void Form46::load()
{
    // The night hours keep their place though greyed; the factor boxes have none.
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12, Text13, Text14, Text15, Combo1, Combo2,
                 List1});
    showAndFocus(Text1);
    for (QLineEdit* box : {Text6, Text7, Text8, Text9, Text15})
        setInputEnabled(box, false);
    // The factor boxes are the factors' only store: every run reads them back.
    QLineEdit* const factorBoxes[] = {Text6, Text7, Text8, Text9};
    for (const VehicleClassRow& row : vehicleClasses)
        factorBoxes[static_cast<std::size_t>(row.vehicleClass)]->setText(formatGeneral(row.conversionFactor));
    // Each hint write runs its box's handler, whose recompute stops at the
    // empty relative volume; the day hours' one writes the night hint first.
    Text12->showHint();
    Text13->showHint();
    Text14->showHint();
    Text15->setText(trafficmix::nightHint);
    // Each first selection runs its list's recompute.
    fillChoiceList(Combo1, tableTexts(gradients, &GradientRow::entry));
    fillChoiceList(Combo2, tableTexts(pavements, &PavementRow::entry));
    Label22->setNotes(QStringLiteral("1、本模块遵循《公路建设项目环境影响评价规范》（JTG B03-2006）编制。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
}

SingleVehicleNoiseInput Form46::noiseInput() const
{
    SingleVehicleNoiseInput input;
    TrafficMix& mix = input.mix;
    mix.relativeVolume = Text1->text();
    mix.vehicles = {{{Text2->text(), Text6->text()},
                     {Text3->text(), Text7->text()},
                     {Text4->text(), Text8->text()},
                     {Text5->text(), Text9->text()}}};
    mix.designSpeed = Text11->text();
    mix.dayRatio = Text12->text();
    mix.nightRatio = Text13->text();
    mix.dayHours = Text14->text();
    mix.nightHours = Text15->text();
    input.lanes = Text10->text();
    input.gradient = Combo1->currentIndex();
    input.pavement = Combo2->currentIndex();
    return input;
}

void Form46::recomputeSingleVehicleNoise(bool warnOnInvalidInput)
{
    List1->showRows(singleVehicleNoiseRows(noiseInput(), warnOnInvalidInput));
}

void Form46::shareFirstRecompute(VehicleClass ownBox) { List1->showRows(shareFirstRows(noiseInput(), ownBox)); }

void Form46::largeShareRecompute() { List1->showRows(largeShareRows(noiseInput())); }

void Form46::Text14_Change()
{
    List1->clearRows();
    Text15->setText(nightHoursFromDayHours(Text14->text()));
    recomputeSingleVehicleNoise();
}

} // namespace vellacor
