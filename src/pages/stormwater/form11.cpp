#include "form11.h"

#include "choicelist.h"
#include "firstflush.h"
#include "frame.h"
#include "notespanel.h"
#include "pageoperations.h"
#include "resultlist.h"
#include "tabletexts.h"

#include <QLabel>
#include <QLineEdit>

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
    Frame2 = addNotesFrame(this, "Frame2", {240, 2520, 3855, 5895});
    Label4 = addNotes(Frame2, "Label4", {120, 360, 3615, 5415});
    Frame3 = addResultsFrame(this, "Frame3", {4320, 240, 5295, 8175});
    List1 = addResultList(Frame3, "List1", {120, 375, 5055, 7710});

    connect(Combo1, &ChoiceList::clicked, this, &Form11::applyFirstFlushRule);
    connect(Text1, &QLineEdit::textChanged, this, &Form11::recomputeFirstFlushVolume);
    connect(Text2, &QLineEdit::textChanged, this, &Form11::recomputeFirstFlushVolume);
    connect(List1, &ResultList::clicked, this, [this] { copyResults(List1); });
}

void Form11::load()
{
    fillChoiceList(Combo1, tableTexts(firstFlushRules, &FirstFlushRule::industry));
    setTabOrder({Combo1, Text1, Text2, List1});
    showAndFocus(Text1);
}

void Form11::applyFirstFlushRule()
{
    const int index = Combo1->currentIndex();
    if (index < 0 || index >= static_cast<int>(firstFlushRules.size()))
        return;
    const FirstFlushRule& rule = firstFlushRules[static_cast<std::size_t>(index)];
    List1->clearRows();
    Label2->setText(rule.areaCaption.toString());
    Label3->setText(rule.depthCaption.toString());
    // Emptying the depth first makes the default a change even when it equals
    // the depth typed before, so the new rule always recomputes.
    Text2->setText(QString());
    Text2->setText(rule.defaultDepth.toString());
    Label4->setNotes(firstFlushNotes(rule));
    if (Text1->text().isEmpty())
        showAndFocus(Text1);
}

void Form11::recomputeFirstFlushVolume()
{
    List1->clearRows();
    List1->addRows(firstFlushRows({Combo1->currentIndex(), Label1->text(), Text1->text(), Text2->text()}));
}

} // namespace vellacor
