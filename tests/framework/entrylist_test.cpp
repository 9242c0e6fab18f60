/*
 * Google Test cases for EntryList, driven through a PageHarness. EntryPage builds a placeholder
 * entry box, a list and a second box, and wires EntryList to a rule that logs every text and
 * accepts numeric ones, and to an update that counts its runs and copies the lines. Each test
 * builds a fresh harness, types through harness.type and QTest key clicks, then checks the lines,
 * the update count, what reached the rule, focus and selection. EveryKeyEntryListTest repeats
 * checks under the AfterEveryKeyAndClick policy.
 */
#include "calculatorpage.h"
#include "entrylist.h"
#include "listbox.h"
#include "numbers.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "placeholderbox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace entrylist_test {
namespace {

// An entry box, its list and a second box, with an update that counts its
// runs and notes the lines it saw; the rule accepts numbers and notes what it got.
class EntryPage final : public CalculatorPage {
public:
    EntryPage(Desktop& desktop, EntryUpdates policy) : CalculatorPage(desktop, QStringLiteral("Entries"), QString())
    {
        Text1 = addPlaceholderBox(this, "Text1", QStringLiteral("录入框"), {240, 240, 975, 315});
        List1 = addListBox(this, "List1", {240, 720, 975, 1500});
        Text2 = addTextBox(this, "Text2", {1500, 240, 975, 315});
        entries = new EntryList(Text1, List1,
                                {.makeEntryLine =
                                     [this](const QString& text) -> std::optional<QString> {
                                         // Logging before the check lets tests see exactly what
                                         // reached the rule, rejected texts and surrounding spaces
                                         // included.
                                         ruleGot.append(text);
                                         if (!isNumericText(text))
                                             return std::nullopt;
                                         // An accepted text is returned as it stands, so its line
                                         // keeps the spaces typed.
                                         return text;
                                     },
                                 .entriesUpdated =
                                     [this] {
                                         ++updates;
                                         // The copy is taken when the update runs, showing that
                                         // the list has already changed by then.
                                         linesSeen = entries->lines();
                                     },
                                 .updates = policy});
    }

    PlaceholderBox* Text1;
    ListBox* List1;
    QLineEdit* Text2;
    EntryList* entries;
    QStringList ruleGot;
    QStringList linesSeen;
    int updates = 0;

protected:
    // The caret starts in the other box, so that typing moves it into the entry box.
    void load() override
    {
        // With Text2 first in the tab order the caret starts there, and the placeholder hint shows
        // in Text1.
        setTabOrder({Text2, Text1, List1});
        Text1->showHint();
    }
};

PageInfo entryPage(EntryUpdates updates)
{
    // The factory captures the policy, so each harness builds its page with it.
    return {QStringLiteral("Entries"), QString(),
            [updates](Desktop& desktop) -> CalculatorPage* { return new EntryPage(desktop, updates); }};
}

class EntryListTest : public testing::Test {
protected:
    // The harness is declared before page, so it is built first and page can take its page.
    explicit EntryListTest(EntryUpdates updates = EntryUpdates::AfterEachChange)
        : harness(entryPage(updates)), page(static_cast<EntryPage&>(harness.page()))
    {
    }

    // Types a text into the entry box and presses Enter there.
    void enter(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        harness.type(QStringLiteral("Text1"), text);
        // The keypad's Enter arrives with KeypadModifier, so it is sent that way.
        QTest::keyClick(page.Text1, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    void clickLine(int row) { test::clickListLine(page.List1, row); }

    PageHarness harness;
    EntryPage& page;
};

QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}

TEST_F(EntryListTest, PutsEachAcceptedEntryOnTopAndKeepsTheCaretInTheEmptiedBox)
{
    // Before any typing the box shows its placeholder text.
    EXPECT_EQ(page.Text1->text(), u"录入框");
    enter(QStringLiteral("60"));
    enter(QStringLiteral("55.5"));
    enter(QStringLiteral(" 1,000 "), Qt::Key_Enter); // the keypad's Enter; the line as typed
    // New entries go on top, so the lines read newest first.
    EXPECT_EQ(page.entries->lines(), lines({" 1,000 ", "55.5", "60"}));
    EXPECT_EQ(page.updates, 3);
    EXPECT_EQ(page.linesSeen, page.entries->lines());
    EXPECT_EQ(page.Text1->text(), u"");
    EXPECT_EQ(QApplication::focusWidget(), page.Text1);
    EXPECT_TRUE(page.List1->selectedItems().isEmpty());

    // Equal entries stand side by side and both count.
    enter(QStringLiteral("60"));
    // A duplicate "60" is added on top; the earlier one stays.
    EXPECT_EQ(page.linesSeen, lines({"60", " 1,000 ", "55.5", "60"}));
}

TEST_F(EntryListTest, DropsARejectedTextWithoutAnUpdateAndGivesTheRuleTheTextAsItStands)
{
    enter(QStringLiteral("60"));
    // Blanks, letters and an inner space are all rejected; the rule gets each unchanged and the
    // box is emptied anyway.
    for (const char* rejected : {"   ", "abc", "6 0"}) {
        SCOPED_TRACE(rejected);
        enter(QString::fromUtf8(rejected));
        EXPECT_EQ(page.ruleGot.last(), QString::fromUtf8(rejected));
        EXPECT_EQ(page.Text1->text(), u"");
        EXPECT_EQ(QApplication::focusWidget(), page.Text1);
    }
    EXPECT_EQ(page.entries->lines(), lines({"60"}));
    EXPECT_EQ(page.updates, 1);
}

TEST_F(EntryListTest, EnterOnAnEmptyBoxClearsTheListAndUpdates)
{
    enter(QStringLiteral("60"));
    enter(QStringLiteral("70"));
    QTest::keyClick(page.Text1, Qt::Key_Return); // Enter twice in a row: the box is empty now
    EXPECT_TRUE(page.entries->lines().isEmpty());
    EXPECT_EQ(page.updates, 3);
    EXPECT_EQ(page.ruleGot.size(), 2) << "an empty box never reaches the rule";

    // Even with nothing to clear, the update runs.
    QTest::keyClick(page.Text1, Qt::Key_Return); // on an empty list: nothing to see, the update runs
    EXPECT_EQ(page.updates, 4);
    EXPECT_TRUE(page.linesSeen.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), page.Text1);
}

TEST_F(EntryListTest, OtherKeysReachTheBoxAndLeaveTheEntriesAlone)
{
    enter(QStringLiteral("60"));
    harness.type(QStringLiteral("Text1"), QStringLiteral("7a"));
    QTest::keyClick(page.Text1, Qt::Key_Backspace);
    QTest::keyClick(page.Text1, Qt::Key_Left);
    EXPECT_EQ(page.Text1->text(), u"7");
    EXPECT_EQ(page.entries->lines(), lines({"60"}));
    EXPECT_EQ(page.updates, 1);
}

TEST_F(EntryListTest, AChosenLineIsRemovedByMouseOrArrowKeyAndNothingStaysChosen)
{
    for (const char* text : {"1", "2", "3", "4"})
        enter(QString::fromUtf8(text));
    // The lines are 4, 3, 2, 1, so row 1 removes "3".
    clickLine(1);
    EXPECT_EQ(page.linesSeen, lines({"4", "2", "1"}));
    EXPECT_TRUE(page.List1->selectedItems().isEmpty());
    enter(QStringLiteral("3"));
    // After entering "3" the lines are 3, 4, 2, 1; row 3 removes "1".
    clickLine(3); // the last line: its neighbour stays
    EXPECT_EQ(page.linesSeen, lines({"3", "4", "2"}));
    EXPECT_TRUE(page.List1->selectedItems().isEmpty());

    // The first arrow key chooses the top line, which goes at once.
    page.List1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.List1, Qt::Key_Down);
    EXPECT_EQ(page.linesSeen, lines({"4", "2"}));
    QTest::keyClick(page.List1, Qt::Key_Down);
    EXPECT_EQ(page.linesSeen, lines({"2"}));
    // Nine updates: four entries, a click, an entry, a click and two arrow keys.
    EXPECT_EQ(page.updates, 9);

    clickLine(0); // the only entry: the update sees an empty list
    EXPECT_TRUE(page.linesSeen.isEmpty());
    EXPECT_EQ(page.updates, 10);
}

TEST_F(EntryListTest, ANewEntryShowsTheTopLineOfAListScrolledDown)
{
    // Lines added straight to the list run no update.
    for (int i = 0; i < 40; ++i)
        page.List1->addItem(QString::number(i));
    page.List1->scrollToBottom();
    ASSERT_GT(page.List1->verticalScrollBar()->value(), 0);
    enter(QStringLiteral("5"));
    // The new entry scrolls the list back to its top.
    EXPECT_EQ(page.List1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(page.List1->item(0)->text(), u"5");
}

TEST_F(EntryListTest, ThePageClearsAndReadsTheEntriesWithoutAnUpdate)
{
    enter(QStringLiteral("60"));
    EXPECT_EQ(page.entries->lines(), lines({"60"}));
    EXPECT_EQ(page.entries->count(), 1);
    page.entries->clearEntries();
    EXPECT_EQ(page.entries->count(), 0);
    EXPECT_EQ(page.updates, 1);
}

TEST_F(EntryListTest, GrowsPastTheLargestSixteenBitCount)
{
    QStringList many;
    // 32767 lines plus two entries make 32769, past the largest signed 16-bit count.
    for (int i = 0; i < 32767; ++i)
        many.append(QStringLiteral("1"));
    page.List1->addItems(many);
    enter(QStringLiteral("2"));
    enter(QStringLiteral("3"));
    EXPECT_EQ(page.linesSeen.size(), 32769);
    EXPECT_EQ(page.linesSeen.first(), u"3");
}

class EveryKeyEntryListTest : public EntryListTest {
protected:
    EveryKeyEntryListTest() : EntryListTest(EntryUpdates::AfterEveryKeyAndClick) {}
};

TEST_F(EveryKeyEntryListTest, UpdatesAfterEveryKeyAndEveryEnterWhetherTheListChangedOrNot)
{
    harness.type(QStringLiteral("Text1"), QStringLiteral("6x"));
    // Each of the two keys runs the update once.
    EXPECT_EQ(page.updates, 2);
    EXPECT_EQ(page.Text1->text(), u"6x") << "the keys still reach the box";
    QTest::keyClick(page.Text1, Qt::Key_Return); // rejected: the list stays, the update runs
    // A rejected Return still runs the update, with the list unchanged.
    EXPECT_EQ(page.updates, 3);
    EXPECT_TRUE(page.linesSeen.isEmpty());
    enter(QStringLiteral("6"));
    // The key "6" and the Return each run it, making 5.
    EXPECT_EQ(page.updates, 5);
    EXPECT_EQ(page.linesSeen, lines({"6"}));
    clickLine(0);
    // The click removes the only line and runs the update once more.
    EXPECT_EQ(page.updates, 6);
    EXPECT_TRUE(page.linesSeen.isEmpty());
}

} // namespace
} // namespace entrylist_test
