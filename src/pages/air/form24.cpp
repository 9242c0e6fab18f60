/*
 * Builds the diesel generator page, where rated power, yearly diesel use and yearly running hours
 * are entered. Editing any of the three boxes reruns recomputeFuelRate, which passes each caption
 * with its raw text to fuelRateRows and shows the rows that come back.
 */
#include "form24.h"

#include "fuelrate.h"
#include "pagecontrols.h"

namespace vellacor {

Form24::Form24(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本情况"), {240, 240, 3855, 1695});
    // "额度功率" is the page's own word for the rated power.
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("额度功率（kW）："), {240, 495, 1695, 255});
    Text1 = addTextBox(Frame1, "Text1", {1800, 480, 1815, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("柴油用量（t/a）："), {240, 855, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {1800, 840, 1815, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("运行时间（h/a）："), {240, 1215, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {1800, 1200, 1815, 315});
    Label4 = addNotesArea("Frame5", "Label4", {240, 2160, 3855, 6255});
    List1 = addResultsArea("Frame3", "List1");

    bindRecompute({Text1, Text2, Text3}, &Form24::recomputeFuelRate);
}

void Form24::load()
{
    setTabOrder({Text1, Text2, Text3, List1});
    // The notes quote a diesel density, but nothing on this page passes one to fuelRateRows, so
    // the notes and that function must be kept in agreement if either changes.
    Label4->setNotes(QStringLiteral("1、柴油发电机油耗一般为 190 - 220 g/kWh ，不同品牌设备稍有差异。\r\n\r\n"
                                    "2、1 L 柴油约重 0.84 - 0.86 kg ，本模块的柴油密度取值：0.86 kg/L 。"));
}

void Form24::recomputeFuelRate()
{
    // Nothing is parsed here, so empty or malformed texts reach fuelRateRows exactly as typed.
    List1->showRows(fuelRateRows({.powerCaption = Label1->text(),
                                  .powerText = Text1->text(),
                                  .dieselCaption = Label2->text(),
                                  .dieselText = Text2->text(),
                                  .hoursCaption = Label3->text(),
                                  .hoursText = Text3->text()}));
}

} // namespace vellacor
