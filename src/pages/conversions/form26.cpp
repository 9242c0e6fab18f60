#include "form26.h"

#include "choicelist.h"
#include "frame.h"
#include "notespanel.h"
#include "pageoperations.h"
#include "pigequivalent.h"
#include "resultlist.h"
#include "tabletexts.h"

#include <QLabel>
#include <QLineEdit>

namespace vellacor {

Form26::Form26(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("畜禽存量情况"), {240, 240, 3855, 1455});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("畜禽品种："), {240, 500, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 480, 2295, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("存栏数量："), {240, 980, 1095, 255});
    Text1 = addTextBox(Frame1, "Text1", {1320, 960, 1455, 315});
    Label3 = addLabel(Frame1, "Label3", QString(), {2880, 980, 375, 255});
    Frame2 = addNotesFrame(this, "Frame2", {240, 1920, 3855, 6495});
    Label4 = addNotes(Frame2, "Label4", {120, 360, 3615, 6015});
    Frame3 = addResultsFrame(this, "Frame3", {4320, 240, 5295, 8175});
    List1 = addResultList(Frame3, "List1", {120, 375, 5055, 7710});

    connect(Combo1, &ChoiceList::clicked, this, &Form26::Combo1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Form26::recomputePigEquivalent);
    connect(List1, &ResultList::clicked, this, [this] { copyResults(List1); });
}

void Form26::load()
{
    fillChoiceList(Combo1, tableTexts(livestockFactors, &LivestockFactor::kind));
    setTabOrder({Combo1, Text1, List1});
    showAndFocus(Text1);
    Label4->setNotes(QStringLiteral("1、本模块相关换算系数均引用自《畜禽粪污土地承载力测算技术指南》（ 2018 年 1 月）。\r\n\r\n"
                                    "2、猪当量，指用于衡量畜禽氮（磷）排泄量的度量单位，1头猪为1个猪当量。\r\n\r\n"
                                    "3、计算结果保留 3 位小数。"));
}

void Form26::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    if (index >= 0 && index < int(livestockFactors.size()))
        Label3->setText(QStringView(livestockFactors[std::size_t(index)].unitWord).toString());
    recomputePigEquivalent();
}

void Form26::recomputePigEquivalent()
{
    List1->clearRows();
    List1->addRows(pigEquivalentRows({Combo1->currentIndex(), Label1->text(), Label2->text(), Text1->text(),
                                      Label3->text()}));
}

} // namespace vellacor
