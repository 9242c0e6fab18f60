/*
 * Builds the cleaning-agent page: three boxes for VOC mass fraction, exempt-substance mass
 * fraction and density, a notes panel and a results list. There is no category list, so there is
 * no page mode and each box stays open. Any edit rebuilds the rows through cleaningAgentVocRows.
 */
#include "form32.h"

#include "exemptvoc.h"
#include "pagecontrols.h"

namespace vellacor {

Form32::Form32(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("清洗剂基本信息"), {240, 240, 3855, 1695});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("VOC 成分质量分数："), {240, 480, 1815, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 480, 1095, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("%"), {3240, 480, 405, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("可扣除物质质量分数："), {240, 840, 1815, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 840, 1095, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("%"), {3240, 840, 405, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("清洗剂密度："), {240, 1200, 1815, 255});
    Text3 = addTextBox(Frame1, "Text3", {2040, 1200, 1095, 315});
    Label6 = addLabel(Frame1, "Label6", QStringLiteral("g/mL"), {3240, 1200, 480, 315});
    Label7 = addNotesArea("Frame5", "Label7", {240, 2160, 3855, 6255});
    List1 = addResultsArea("Frame3", "List1");

    // One handler for all three boxes, so an edit in any of them recomputes from every box's
    // current text.
    bindRecompute({Text1, Text2, Text3}, &Form32::recomputeCleaningAgentVoc);
}

void Form32::load()
{
    // No list comes first here, so the tab order starts at the VOC box, which load also focuses.
    setTabOrder({Text1, Text2, Text3, List1});
    // The notes list the substances the exempt box refers to and state the unit conversion and the
    // rounding of the results.
    Label7->setNotes(QStringLiteral("1、本模块编制遵循《清洗剂挥发性有机化合物含量限值》（GB 38508-2020）。\r\n"
                                    "\r\n"
                                    "2、清洗剂类产品 VOC 含量核算可扣除的 9 类物质如下：\r\n"
                                    "1）对氯三氟甲苯；\r\n"
                                    "2）1,1,1,3,3-五氟丙烷（HFC-245fa）；\r\n"
                                    "3）1,1,1,3,3-五氟丁烷（HFC-365mfc）；\r\n"
                                    "4）1,1,1,2,2,3,4,5,5,5-十氟戊烷\r\n"
                                    "（HFC-4310me）；\r\n"
                                    "5）顺式1,1,1,4,4,4-六氟-2-丁烯\r\n"
                                    "（HFO-1336mzz-z）；\r\n"
                                    "6）反式1,3,3,3-四氟丙烯（HFO-1234ze）；\r\n"
                                    "7）1,1,2,2-四氟乙基-2,2,2-三氟乙基醚\r\n"
                                    "（HFE-347）；\r\n"
                                    "8）甲基九氟丁醚1,1,1,2,2,3,3,4,4-九氟-4-甲氧基丁烷（HFE-7100）；\r\n"
                                    "9）乙基九氟丁基醚（HFE-7200）。\r\n"
                                    "\r\n"
                                    "3、单位转换：1 g/mL = 1 g/cm3 。\r\n"
                                    "\r\n"
                                    "4、计算结果保留整数。"));
    showAndFocus(Text1);
}

void Form32::recomputeCleaningAgentVoc()
{
    // Each box travels with its caption and unit label, so the rows can quote the page's wording.
    // The units here are %, where the adhesive page uses g/g.
    List1->showRows(cleaningAgentVocRows({.voc = labeledBox(Label1, Text1, Label2),
                                          .exempt = labeledBox(Label3, Text2, Label4),
                                          .density = labeledBox(Label5, Text3, Label6)}));
}

} // namespace vellacor
