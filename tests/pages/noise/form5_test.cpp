/*
 * Tests the Form5 sound-level page from two sides: its pure helpers, and the page driven through a
 * PageHarness fixture. Table-driven tests feed text pairs to pairSumLine and subtractionLine, and
 * text lists to levelSumRows and levelAverageRows, tracing each case with SCOPED_TRACE. The
 * fixture tests type into boxes, press Return or click list lines, then read the ListBox lines and
 * result rows. Each pair of boxes drives its own display (Text1/Text2 to List1, Text3/Text4 to
 * List2). The two entry boxes fill a sum list (Text5 to List3, result in List4) and an average
 * list (Text6 to List5, result in List6).
 */
#include "frame.h"
#include "fonts.h"
#include "listbox.h"
#include "notespanel.h"
#include "noise/soundlevels.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form5_test {
namespace {

// The single line the pair displays show whenever a pair of figures cannot give a level.
const QString request = QStringLiteral("核实后重新输入");

// One pair case: the two box texts in order, and the text the line function is expected to return.
struct PairCase {
    const char16_t* first;
    const char16_t* second;
    const char16_t* shown;
};

TEST(PairSumLine, AddsTheEnergiesOrAsksForNewFigures)
{
    // Levels add as energies, 10·log10(10^(a/10)+10^(b/10)). For 60 and 60 that is
    // 60+10·log10(2)=63.0; for 55 and 50 it is 10·log10(316228+100000)=56.19, shown as 56.2.
    const PairCase cases[] = {
        {u"60", u"60", u"63.0"},
        {u"55", u"50", u"56.2"},
        {u"-10", u"-10", u"-7.0"},
        {u"0", u"0", u"3.0"},
        {u"1,000", u"0", u"1000.0"}, // the digit group counts
        {u" 60 ", u"60", u"63.0"},
        {u"6", u"", u"核实后重新输入"},
        {u"", u"", u"核实后重新输入"},
        {u"abc", u"60", u"核实后重新输入"},
        {u"60dB", u"60", u"核实后重新输入"},
        // A power beyond the range of a double, or both powers lost below it.
        {u"4000", u"60", u"核实后重新输入"},
        {u"-4000", u"-4000", u"核实后重新输入"},
    };
    // The trace names both inputs, so a failing row of the table can be told apart.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.first).toStdString() + "|" + QString::fromUtf16(c.second).toStdString());
        EXPECT_EQ(pairSumLine(QString::fromUtf16(c.first), QString::fromUtf16(c.second)), QString::fromUtf16(c.shown));
    }
}

TEST(SubtractionLine, TakesTheBackgroundFromALevelAboveItOrAsksForNewFigures)
{
    // Here the background energy is taken away from the level: 65 over 60 gives
    // 10·log10(3162278−1000000)=63.35, shown as 63.3. For 1e-300 over 0, 10^(1e-301) rounds to
    // exactly 1.0, the same power as the background, so the difference is zero.
    const PairCase cases[] = {
        {u"65", u"60", u"63.3"},
        {u"60", u"57", u"57.0"},
        {u"1,000", u"0", u"1000.0"},
        {u"60", u"60", u"核实后重新输入"}, // equal levels fail the strict test
        {u"57", u"60", u"核实后重新输入"},
        {u"", u"", u"核实后重新输入"},
        {u"60", u"", u"核实后重新输入"},
        {u"60", u"x", u"核实后重新输入"},
        // Above the background, but with the same power in a double; both powers infinite.
        {u"1e-300", u"0", u"核实后重新输入"},
        {u"4000", u"3999", u"核实后重新输入"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.first).toStdString() + "|" + QString::fromUtf16(c.second).toStdString());
        EXPECT_EQ(subtractionLine(QString::fromUtf16(c.first), QString::fromUtf16(c.second)),
                  QString::fromUtf16(c.shown));
    }
}

// Turns a list of UTF-16 literals into a QStringList, keeping the order and any blanks.
QStringList texts(std::initializer_list<const char16_t*> list)
{
    QStringList out;
    for (const char16_t* t : list)
        out.append(QString::fromUtf16(t));
    return out;
}

// One list case: the entry lines, and the expected second result row, which always follows the
// 〔核算结果〕 heading.
struct ListCase {
    std::initializer_list<const char16_t*> lines;
    const char16_t* result; // nullptr: an empty results list
};

TEST(LevelListRows, SumTheEnergiesWithTheCount)
{
    // Three 60s give 60+10·log10(3)=64.77, shown as 64.8. A 4000 overflows 10^400, and a lone
    // −4000 underflows to zero power; both leave no rows at all.
    const ListCase cases[] = {
        {{u"60", u"60", u"60"}, u"3 个噪声值叠加结果：64.8 dB 。"},
        {{u"60", u"60"}, u"2 个噪声值叠加结果：63.0 dB 。"},
        {{u" 60 "}, u"1 个噪声值叠加结果：60.0 dB 。"},
        {{u"1,000"}, u"1 个噪声值叠加结果：1000.0 dB 。"},
        {{u"-20", u"-20"}, u"2 个噪声值叠加结果：-17.0 dB 。"},
        {{}, nullptr},
        {{u"4000", u"60"}, nullptr},
        {{u"-4000"}, nullptr},
    };
    for (const ListCase& c : cases) {
        const QStringList lines = texts(c.lines);
        SCOPED_TRACE(lines.join(u'|').toStdString());
        const QStringList rows = levelSumRows(lines).rows();
        if (!c.result)
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, QStringList({QStringLiteral("〔核算结果〕"), QString::fromUtf16(c.result)}));
    }
}

TEST(LevelListRows, AverageTheSoundPressures)
{
    // The average is taken over sound pressures, not energies. For 60 and 70 the pressure ratios
    // 1000 and 3162.3 average to 2081.1, and 20·log10 of that is 66.37, shown as 66.4. The limits
    // here are ±7000, because 7000/20 = 350 is still outside a double.
    const ListCase cases[] = {
        {{u"60", u"70"}, u" 平均声压级：66.4 dB 。"}, // not 67.4, the mean of the energies
        {{u"65.3"}, u" 平均声压级：65.3 dB 。"},
        {{u"60", u"60", u"60"}, u" 平均声压级：60.0 dB 。"},
        {{}, nullptr},
        {{u"7000"}, nullptr},
        {{u"-7000", u"-7000"}, nullptr},
    };
    for (const ListCase& c : cases) {
        const QStringList lines = texts(c.lines);
        SCOPED_TRACE(lines.join(u'|').toStdString());
        const QStringList rows = levelAverageRows(lines).rows();
        if (!c.result)
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, QStringList({QStringLiteral("〔核算结果〕"), QString::fromUtf16(c.result)}));
    }
}

// Fixture that opens a fresh Form5 page for every test, through the harness member.
class Form5Test : public testing::Test {
protected:
    // Types the text and then presses Return, which is how the page adds an entry-box line to its
    // list.
    void enter(const char* box, const QString& text)
    {
        const QString name = QString::fromLatin1(box);
        h.type(name, text);
        QTest::keyClick(h.box(name), Qt::Key_Return);
    }
    QStringList lines(const char* list) const { return h.control<ListBox>(QString::fromLatin1(list))->lines(); }
    void clickLine(const char* list, int row)
    {
        test::clickListLine(h.control<ListBox>(QString::fromLatin1(list)), row);
    }

    PageHarness h{QStringLiteral("Form5")};
};

TEST_F(Form5Test, OpensWithTheCaretInTheContributionHintsInTheEntryBoxesAndItsNotes)
{
    EXPECT_EQ(h.page().windowTitle(), u"声压级运算");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    for (const char* box : {"Text5", "Text6"}) {
        auto* b = h.control<PlaceholderBox>(QString::fromLatin1(box));
        EXPECT_EQ(b->text(), u"录入框");
        EXPECT_EQ(b->textColour(), systemColour(SystemColour::GreyText));
    }
    for (const char* list : {"List1", "List2", "List3", "List4", "List5", "List6"})
        EXPECT_TRUE(lines(list).isEmpty()) << list;
    for (const char* display : {"List1", "List2"})
        EXPECT_FALSE(h.control<ListBox>(QString::fromLatin1(display))->isEnabled()) << display;
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label7"))->notes(),
              u"1、添加记录：录入框输入声压级后，按下 Enter 键。\r\n\r\n2、清空记录：录入框留空，按下 Enter 键。"
              u"\r\n\r\n3、删除记录：点击选中待删的条目。");
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(),
              u"1、dB 具有对数特性，不可采用算术平均法进行均值计算。\r\n\r\n"
              u"2、相关操作参照“预测点多项噪声值叠加”模块的使用说明。");
    for (const char* frame : {"Frame4", "Frame6"}) {
        const auto* f = h.control<Frame>(QString::fromLatin1(frame));
        EXPECT_EQ(f->captionFont().pointSizeF(), 9) << frame;
        EXPECT_TRUE(f->captionFont().bold()) << frame;
        EXPECT_EQ(f->captionColour(), systemColour(SystemColour::WindowText)) << frame;
    }
    EXPECT_EQ(h.control<Frame>(QStringLiteral("Frame3"))->captionColour(), inputFrameColour);

    // The displays keep their places in the tab order but take no caret.
    QStringList visited;
    // Nine Tab presses starting from Text1. List1 and List2 never appear in the walk, because they
    // are disabled.
    for (int i = 0; i < 9; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QString::fromLatin1("Text1 Text2 Text3 Text4 Text5 List3 List4 Text6 List5").split(u' '));
}

TEST_F(Form5Test, TheDisplaysFollowEveryEditOfTheirPair)
{
    // A single filled box already makes List1 show the request; it gives way to a level once both
    // boxes hold numbers.
    h.type(QStringLiteral("Text1"), QStringLiteral("6"));
    EXPECT_EQ(lines("List1"), QStringList{request});
    h.type(QStringLiteral("Text2"), QStringLiteral("60"));
    h.type(QStringLiteral("Text1"), QStringLiteral("0"));
    EXPECT_EQ(lines("List1"), QStringList{QStringLiteral("63.0")});
    EXPECT_TRUE(lines("List2").isEmpty()) << "the calculators are independent";

    h.type(QStringLiteral("Text3"), QStringLiteral("65"));
    h.type(QStringLiteral("Text4"), QStringLiteral("60"));
    EXPECT_EQ(lines("List2"), QStringList{QStringLiteral("63.3")});
    // Emptying both boxes shows the request again, rather than clearing the display.
    h.write(QStringLiteral("Text3"), QString());
    h.write(QStringLiteral("Text4"), QString());
    EXPECT_EQ(lines("List2"), QStringList{request});

    // Each box, retyped into an emptied display, writes its line again.
    h.write(QStringLiteral("Text3"), QStringLiteral("65"));
    h.write(QStringLiteral("Text4"), QStringLiteral("60"));
    test::expectEachReentryRewrites(h, {"Text1", "Text2"}, {QStringLiteral("63.0")}, QStringLiteral("List1"));
    test::expectEachReentryRewrites(h, {"Text3", "Text4"}, {QStringLiteral("63.3")}, QStringLiteral("List2"));
}

TEST_F(Form5Test, TheSumListAddsItsEntriesAndFollowsEachRemoval)
{
    // After each Return the box empties and keeps the focus, so the same text can be entered again
    // at once.
    for (int i = 0; i < 3; ++i)
        enter("Text5", QStringLiteral("60"));
    EXPECT_EQ(lines("List3"), QStringList(3, QStringLiteral("60")));
    EXPECT_EQ(h.rows(QStringLiteral("List4")),
              QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("3 个噪声值叠加结果：64.8 dB 。")}));
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text5")));
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"");

    // A click on a line deletes it, and the sum is recounted over the two lines that remain.
    clickLine("List3", 2);
    EXPECT_EQ(h.rows(QStringLiteral("List4")),
              QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("2 个噪声值叠加结果：63.0 dB 。")}));
    // Newest lines sit on top, so row 0 is clicked twice to remove both of the remaining lines.
    clickLine("List3", 0);
    clickLine("List3", 0);
    EXPECT_TRUE(lines("List3").isEmpty());
    EXPECT_TRUE(h.rows(QStringLiteral("List4")).isEmpty());

    // Enter on the emptied box clears the list and its result together.
    enter("Text5", QStringLiteral("1,000"));
    EXPECT_EQ(lines("List3"), QStringList{QStringLiteral("1,000")});
    EXPECT_EQ(h.rows(QStringLiteral("List4")).value(1), u"1 个噪声值叠加结果：1000.0 dB 。");
    // Return with the box empty clears the whole list together with its result.
    QTest::keyClick(h.box(QStringLiteral("Text5")), Qt::Key_Return);
    EXPECT_TRUE(lines("List3").isEmpty());
    EXPECT_TRUE(h.rows(QStringLiteral("List4")).isEmpty());
}

TEST_F(Form5Test, TheAverageListDropsARejectedTextAndLeavesTheSumListAlone)
{
    enter("Text5", QStringLiteral("60"));
    enter("Text6", QStringLiteral("60"));
    enter("Text6", QStringLiteral("70"));
    // The newest entry comes first: 70 is listed above 60.
    EXPECT_EQ(lines("List5"), QStringList({QStringLiteral("70"), QStringLiteral("60")}));
    EXPECT_EQ(h.rows(QStringLiteral("List6")),
              QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral(" 平均声压级：66.4 dB 。")}));
    const QStringList sumBefore = h.rows(QStringLiteral("List4"));
    // A text that is not a number, or only blanks, is dropped. The box empties and keeps the
    // focus, and both lists stay as they were.
    for (const char* rejected : {"abc", "   "}) {
        enter("Text6", QString::fromLatin1(rejected));
        EXPECT_EQ(h.box(QStringLiteral("Text6"))->text(), u"");
        EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text6")));
        EXPECT_EQ(lines("List5"), QStringList({QStringLiteral("70"), QStringLiteral("60")}));
        EXPECT_EQ(h.rows(QStringLiteral("List6")).value(1), u" 平均声压级：66.4 dB 。");
    }
    EXPECT_EQ(lines("List3"), QStringList{QStringLiteral("60")});
    EXPECT_EQ(h.rows(QStringLiteral("List4")), sumBefore);
    // Text5 shows its hint again because the focus left it once the Text6 entries began.
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"录入框");
}

TEST_F(Form5Test, ALevelBeyondTheRangeOfADoubleLeavesTheResultEmptyAndKeepsTheEntries)
{
    enter("Text5", QStringLiteral("60"));
    // The 4000 line is kept in the list, but its overflowing power leaves List4 empty.
    enter("Text5", QStringLiteral("4000"));
    EXPECT_EQ(lines("List3"), QStringList({QStringLiteral("4000"), QStringLiteral("60")}));
    EXPECT_TRUE(h.rows(QStringLiteral("List4")).isEmpty());
    // Deleting the top line, 4000, lets the remaining 60 give a result again.
    clickLine("List3", 0);
    EXPECT_EQ(h.rows(QStringLiteral("List4")).value(1), u"1 个噪声值叠加结果：60.0 dB 。");
}

TEST_F(Form5Test, ClickingAResultLineCopiesBothLines)
{
    enter("Text5", QStringLiteral("60"));
    h.clickRow(1, QStringLiteral("List4"));
    // Both result lines are copied, each ending in CRLF, and one confirmation message is shown.
    EXPECT_EQ(h.desktop().clipboard, u"〔核算结果〕\r\n1 个噪声值叠加结果：60.0 dB 。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form5_test
