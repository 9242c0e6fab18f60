#include "form11.h"

#include "firstflush.h"
#include "pagecontrols.h"

namespace vellacor {

Form11::Form11(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    // The rules' captions are long ("污染区面积（m2）："), so the boxes start
    // halfway across; the industry list takes the room its short caption leaves.
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基础信息"), {240, 240, 3855, 2055});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("行业类别："), {240, 510, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 480, 2295, 315});
    Label2 = addLabel(Frame1, "Label2", QString(), {240, 990, 1695, 255});
    Text1 = addTextBox(Frame1, "Text1", {1920, 960, 1695, 315});
    Label3 = addLabel(Frame1, "Label3", QString(), {240, 1470, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {1920, 1440, 1695, 315});
    Label4 = addNotesArea("Frame2", "Label4", {240, 2520, 3855, 5895});
    List1 = addResultsArea("Frame3", "List1");

    connect(Combo1, &ChoiceList::clicked, this, &Form11::applyFirstFlushRule);
    bindRecompute({Text1, Text2}, &Form11::recomputeFirstFlushVolume);
}

void Form11::load()
{
    fillChoiceList(Combo1, tableTexts(firstFlushRules, &FirstFlushRule::industry));
    setTabOrder({Combo1, Text1, Text2, List1});
    showAndFocus(Text1);
}

void Form11::applyFirstFlushRule()
{
    const FirstFlushRule* rule = tableRow(firstFlushRules, Combo1->currentIndex());
    if (!rule)
        return;
    List1->clearRows();
    Label2->setText(rule->areaCaption.toString());
    Label3->setText(rule->depthCaption.toString());
    // Emptying the depth first makes the default a change even when it equals
    // the depth typed before, so the new rule always recomputes.
    Text2->setText(QString());
    Text2->setText(rule->defaultDepth.toString());
    Label4->setNotes(firstFlushNotes(*rule));
    if (Text1->text().isEmpty())
        showAndFocus(Text1);
}

void Form11::recomputeFirstFlushVolume()
{
    List1->showRows(firstFlushRows({.rule = Combo1->currentIndex(),
                                    .industryCaption = Label1->text(),
                                    .area = Text1->text(),
                                    .depth = Text2->text()}));
}

} // namespace vellacor
