#include "form37.h"

#include "pagecontrols.h"
#include "waterbodycodes.h"

namespace vellacor {

Form37::Form37(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("水系编码情况"), {240, 240, 3855, 1095});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("编码："), {240, 495, 615, 255});
    Text1 = addTextBox(Frame1, "Text1", {840, 480, 2775, 315});
    Label2 = addNotesArea("Frame5", "Label2", {240, 1560, 3855, 6855});
    List1 = addResultsArea("Frame3", "List1", {.confirmation = QStringLiteral("查询结果已经复制至剪贴板。")});

    bindRecompute({Text1}, &Form37::showWaterBodyResult);
}

void Form37::load()
{
    setTabOrder({Text1, List1});
    // Two ASCII blanks stand between 编码规范 and 第1部分, as in the standard's title.
    Label2->setNotes(QStringLiteral(
        "1、本模块遵循《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
        "128.1-2021）提出的编码规则编制。该标准适用于广州市内功能以防洪或排涝为主的平均宽度在 5 m "
        "及以上的河流（涌）、水库以及功能以蓄涝或景观为主的湖泊编码。\r\n\r\n"
        "2、请注意：《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
        "128.1-2021）的表格内容不见得遵循其所提出的编码规则。譬如，花都湖（编码：LHD010500001），根据编码识别，"
        "所属三级以上支流名称应为新街河，而非表格所列的铁山河。再譬如，凌边水库（编码：BHD041014002），"
        "所属的三级以上支流“石楼河”的编码并未纳入该标准所列的河（涌）编码。\r\n\r\n"
        "3、本模块以河“涌”编码为准绳，判断水库、湖泊所属支流的层级，可能出现部分查询结果与标准表格内容不一致的情形，"
        "查询结果仅供参考。在使用过程中若有疑问，请自行咨询该标准的提出及归口单位：广州市水务局。"));
}

void Form37::showWaterBodyResult()
{
    // A code whose kind letter is not A, B or L leaves the list as it was.
    if (const std::optional<ResultRows> rows = waterBodyRows(Label1->text(), Text1->text()))
        List1->showRows(*rows);
}

} // namespace vellacor
