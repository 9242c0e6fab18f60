/*
 * Classifies an industrial enterprise by size from two typed figures: staff count and revenue. The
 * constructor lays out an input frame with two captioned boxes, a notes area and a results area,
 * and ties both boxes to classifyEnterpriseScale. load then sets the tab order and the notes text.
 * Each recomputation hands the captions and texts to enterpriseScaleRows and shows the rows it
 * returns.
 */
#include "form23.h"

#include "enterprisescale.h"
#include "pagecontrols.h"

namespace vellacor {

Form23::Form23(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("工业企业基本情况"), {240, 240, 3855, 1455});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("从业人员规模（人）："), {240, 500, 2055, 255});
    Text1 = addTextBox(Frame1, "Text1", {2280, 480, 1455, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("营业收入规模（万元）："), {240, 980, 2055, 255});
    Text2 = addTextBox(Frame1, "Text2", {2280, 960, 1455, 315});
    Label3 = addNotesArea("Frame2", "Label3", {240, 1920, 3855, 6495});
    List1 = addResultsArea("Frame3", "List1",
                           {.caption = QStringLiteral("判断结果"),
                            .confirmation = QStringLiteral("判定结果已经复制至剪贴板。")});

    // Both boxes lead to the same method, which reads both texts each time, so a change in either
    // one reclassifies with the other as it stands.
    bindRecompute({Text1, Text2}, &Form23::classifyEnterpriseScale);
}

void Form23::load()
{
    setTabOrder({Text1, Text2, List1});
    Label3->setNotes(QStringLiteral(
        "1、根据《国家统计局关于印发〈统计上大中小微型企业划分办法（2017）〉的通知》（国统字〔2017〕213 号）：（1）工业企业从业人员，是指期末从业人员数，没有期末从业人员数的，采用全年平均人员数代替。（2）工业企业营业收入，采用主营业务收入。\r\n\r\n"
        "2、（X：人员规模，人；Y：营业收入规模，万元）工业企业规模认定标准如下：大型企业，X ≥ 1000 且 Y ≥ 40000 ；中型企业，300 ≤ X ＜ 1000 且 2000 ≤ Y ＜ 40000 ；小型企业，20 ≤ X ＜ 300 且 300 ≤ Y ＜ 2000 ；微型企业，X ＜ 20 或 Y ＜ 300 。\r\n\r\n"
        "3、工业企业规模判定遵循『木桶理论』，判定对象的规模由人员规模、营业收入规模两条件中最小值确定，按“大-中-小-微”规模次序依次判断，直至完全满足为止。"));
}

void Form23::classifyEnterpriseScale()
{
    // The captions go along with the texts, so the result rows are worded from what the labels
    // show.
    List1->showRows(enterpriseScaleRows({.staffCaption = Label1->text(),
                                         .staffText = Text1->text(),
                                         .revenueCaption = Label2->text(),
                                         .revenueText = Text2->text()}));
}

} // namespace vellacor
