/*
 * Builds one utilisation-rate page from a set of texts: the constructor lays out three input
 * boxes, a notes area and a results list, and ties edits of every box to one recompute. load sets
 * the tab order and fills the notes from the texts. Each recompute passes the three box texts to
 * utilizationRateRows and shows whatever rows come back, so an empty box leaves the list empty.
 */
#include "utilizationratepage.h"

#include "pagecontrols.h"
#include "utilizationrate.h"

namespace vellacor {

// texts_ keeps only a reference, so the texts given must outlive the page; the inline constexpr
// sets in utilizationrate.h have static storage.
UtilizationRatePage::UtilizationRatePage(Desktop& desktop, const UtilizationRateTexts& texts, QWidget* parent)
    : CalculatorPage(desktop, texts.windowName.toString(), texts.caption.toString(), parent), texts_(texts)
{
    Frame1 = addInputFrame(this, "Frame1", texts.frameCaption.toString(), {240, 240, 3855, 1695});
    Label1 = addLabel(Frame1, "Label1", texts.usedLabel.toString(), {240, 500, 1935, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 480, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", texts.generatedLabel.toString(), {240, 855, 1935, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 840, 1455, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("综合利用往年存量（t）："), {240, 1220, 2055, 255});
    Text3 = addTextBox(Frame1, "Text3", {2280, 1200, 1455, 315});
    Label4 = addNotesArea("Frame5", "Label4", {240, 2160, 3855, 6255});
    List1 = addResultsArea("Frame3", "List1");

    bindRecompute({Text1, Text2, Text3}, &UtilizationRatePage::recomputeUtilizationRate);
}

void UtilizationRatePage::load()
{
    setTabOrder({Text1, Text2, Text3, List1});
    Label4->setNotes(texts_.formulaNote.toString() + QStringLiteral("\r\n\r\n2、计算结果保留 2 位小数。"));
}

void UtilizationRatePage::recomputeUtilizationRate()
{
    List1->showRows(utilizationRateRows(
        texts_, {.used = Text1->text(), .generated = Text2->text(), .pastStock = Text3->text()}));
}

} // namespace vellacor
