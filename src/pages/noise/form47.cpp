/*
 * Adds the road frame for the 1996 average-radiated-level model: design speed, the day and night
 * ratio, and the day and night hours, with no lanes or lists. Four recompute entry points differ
 * only in the RadiatedLevelRecompute mode they pass to averageRadiatedLevelRows, and each reads
 * the whole mix afresh through trafficMix. Each input group is bound to one of them. The day hours
 * box writes the night hours, then runs the silent recompute.
 */
#include "form47.h"

#include "averageradiatedlevel.h"
#include "pagecontrols.h"
#include "trafficmix.h"

namespace vellacor {

Form47::Form47(Desktop& desktop, QWidget* parent) : RoadNoisePage(desktop, windowName, caption, parent)
{
    using namespace trafficmix;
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

    // Only the relative volume box uses the Reference mode.
    bindRecompute({Text1}, &Form47::recomputeAverageRadiatedLevel);
    bindRecompute({Text2, Text3}, &Form47::recomputeAverageRadiatedLevelSharesFirst);
    bindRecompute({Text4, Text5}, &Form47::recomputeAverageRadiatedLevelLargeAndTrailer);
    // Edits to the road boxes recompute in the Silent mode.
    bindRecompute({Text10, Text11, Text12}, &Form47::recomputeAverageRadiatedLevelSilent);
    // Connected directly so that the night hours are written before the recompute reads them.
    connect(Text13, &QLineEdit::textChanged, this, &Form47::Text13_Change);
}

void Form47::load()
{
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12, Text13, Text14, List1});
    showAndFocus(Text1);
    greyFactorBoxesAndWriteFactors(Text14);
    // Each hint write runs its box's recompute, which stops at the empty
    // relative volume; the day hours' one writes the night hint first.
    Text11->showHint();
    Text12->showHint();
    Text13->showHint();
    // The night hours box is a plain line edit, so the hint is written as its text.
    Text14->setText(trafficmix::nightHint);
    Label19->setNotes(QStringLiteral("1、本模块遵循《公路建设项目环境影响评价规范（试行）》（JTJ 005-96）编制。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
}

TrafficMix Form47::trafficMix() const
{
    // The volume frame's texts come first; the road fields are written over that copy afterwards.
    TrafficMix mix = volumeFrameTexts();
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

// The night hours box is bound to no recompute, so after writing it this runs the same silent
// recompute as the other road boxes.
void Form47::Text13_Change()
{
    Text14->setText(nightHoursFromDayHours(Text13->text()));
    recomputeAverageRadiatedLevelSilent();
}

} // namespace vellacor
