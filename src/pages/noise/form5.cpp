/*
 * Builds the sound-level operations page from four independent parts: a contribution added to a
 * background, a background taken from a measured level, a sum of any number of levels, and their
 * average. The first two show their single result line in a small list box and recompute whenever
 * either of their two boxes changes. The sum and the average each use an EntryList that manages an
 * entry box and its list of entries. Each EntryList reports changes through its entriesUpdated
 * callback, which recomputes from the list's current lines. No state is shared between the four
 * parts.
 */
#include "form5.h"

#include "entrylist.h"
#include "fonts.h"
#include "pagecontrols.h"
#include "soundlevels.h"

namespace vellacor {

namespace form5 {
// The two notes frames carry small captions in the default colour, not the blue frame captions.
QFont notesCaptionFont()
{
    // The page font, made bold.
    QFont font = pageFont();
    font.setBold(true);
    return font;
}

void showDisplayLine(ListBox* display, const QString& line)
{
    // Clearing first keeps the display to exactly one line however often it is recomputed.
    display->clear();
    display->addItem(line);
}
} // namespace form5

Form5::Form5(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("预测点噪声贡献值叠加背景值"), {240, 240, 3855, 1575});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("贡献值（dB）："), {240, 375, 1695, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 360, 1575, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("背景值（dB）："), {240, 735, 1695, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 720, 1575, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("叠加值（dB）："), {240, 1095, 1695, 255});
    List1 = addListBox(Frame1, "List1", {2040, 1080, 1575, 315});

    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("监测点噪声值扣除背景值"), {240, 2040, 3855, 1575});
    Label6 = addLabel(Frame2, "Label6", QStringLiteral("监测值（dB）："), {240, 360, 1695, 255});
    Text3 = addTextBox(Frame2, "Text3", {2040, 360, 1575, 315});
    Label5 = addLabel(Frame2, "Label5", QStringLiteral("背景值（dB）："), {240, 735, 1695, 255});
    Text4 = addTextBox(Frame2, "Text4", {2040, 720, 1575, 315});
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("贡献值（dB）："), {240, 1095, 1695, 255});
    List2 = addListBox(Frame2, "List2", {2040, 1080, 1575, 315});

    Frame5 = addInputFrame(this, "Frame5", QStringLiteral("平均声压级"), {240, 3840, 3855, 4575});
    Label10 = addLabel(Frame5, "Label10", QStringLiteral("添加 (dB)："), {240, 360, 975, 255});
    Text6 = addPlaceholderBox(Frame5, "Text6", QStringLiteral("录入框"), {240, 720, 975, 315});
    List5 = addListBox(Frame5, "List5", {240, 1230, 975, 1080});
    Label11 = addLabel(Frame5, "Label11", QStringLiteral("核算结果："), {1320, 360, 1095, 255});
    List6 = addResultList(Frame5, "List6", {1320, 720, 2295, 1590});
    // In front of the lower part of the average frame, below its lists.
    Frame6 = addPlainFrame(this, "Frame6", QStringLiteral("说明"), {480, 6240, 3375, 1935});
    // The caption uses the bold page font from notesCaptionFont.
    Frame6->setCaptionFont(form5::notesCaptionFont());
    Label12 = addNotes(Frame6, "Label12", {120, 360, 3135, 1455});

    // The sum list's frame stands where the results frame stands on other pages.
    Frame3 = addInputFrame(this, "Frame3", QStringLiteral("预测点多项噪声值叠加"), {4320, 240, 5295, 8175});
    Label8 = addLabel(Frame3, "Label8", QStringLiteral("添加 (dB)："), {240, 360, 1335, 255});
    Text5 = addPlaceholderBox(Frame3, "Text5", QStringLiteral("录入框"), {240, 720, 975, 315});
    List3 = addListBox(Frame3, "List3", {240, 1215, 975, 4650});
    Label9 = addLabel(Frame3, "Label9", QStringLiteral("核算结果："), {1320, 360, 2655, 255});
    List4 = addResultList(Frame3, "List4", {1320, 705, 3735, 5160});
    Frame4 = addPlainFrame(Frame3, "Frame4", QStringLiteral("使用说明"), {240, 6000, 4815, 1935});
    Frame4->setCaptionFont(form5::notesCaptionFont());
    Label7 = addNotes(Frame4, "Label7", {120, 360, 4575, 1455});

    // One-line displays: they take neither the focus nor a click.
    setInputEnabled(List1, false);
    setInputEnabled(List2, false);

    // Each callback reads its own EntryList's lines back, so sumEntries and averageEntries must be
    // assigned before any entry can be added.
    sumEntries = new EntryList(Text5, List3,
                               {.makeEntryLine = levelEntryLine, .entriesUpdated = [this] { recomputeLevelSum(); }});
    averageEntries = new EntryList(
        Text6, List5, {.makeEntryLine = levelEntryLine, .entriesUpdated = [this] { recomputeLevelAverage(); }});
    // Only the two result lists copy on click; the one-line displays do not.
    copyOnClick(List4);
    copyOnClick(List6);
    bindRecompute({Text1, Text2}, &Form5::recomputePairSum);
    bindRecompute({Text3, Text4}, &Form5::recomputeSubtraction);
}

void Form5::load()
{
    setTabOrder({Text1, Text2, List1, Text3, Text4, List2, Text5, List3, List4, Text6, List5, List6});
    // The hints are shown in load, after construction has wired the EntryLists to these boxes.
    Text5->showHint();
    Text6->showHint();
    Label7->setNotes(QStringLiteral("1、添加记录：录入框输入声压级后，按下 Enter 键。\r\n\r\n"
                                    "2、清空记录：录入框留空，按下 Enter 键。\r\n\r\n"
                                    "3、删除记录：点击选中待删的条目。"));
    Label12->setNotes(QStringLiteral("1、dB 具有对数特性，不可采用算术平均法进行均值计算。\r\n\r\n"
                                     "2、相关操作参照“预测点多项噪声值叠加”模块的使用说明。"));
}

// The raw texts are passed as typed; whatever line pairSumLine returns replaces the display's
// content.
void Form5::recomputePairSum() { form5::showDisplayLine(List1, pairSumLine(Text1->text(), Text2->text())); }

void Form5::recomputeSubtraction() { form5::showDisplayLine(List2, subtractionLine(Text3->text(), Text4->text())); }

// Recomputed from all current entries each time, so adding, clearing or deleting an entry gives
// the same result as entering the list afresh.
void Form5::recomputeLevelSum() { List4->showRows(levelSumRows(sumEntries->lines())); }

void Form5::recomputeLevelAverage() { List6->showRows(levelAverageRows(averageEntries->lines())); }

} // namespace vellacor
