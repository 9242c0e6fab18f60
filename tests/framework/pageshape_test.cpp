// The helpers that build the standard shape of a page: notes and results
// areas, the copy of a results list, the binding of a recompute.

#include "calculatorpage.h"
#include "fakedesktop.h"
#include "pagecontrols.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;

namespace {

// A page of the standard shape with one input of each kind that can recompute.
class ShapedPage final : public CalculatorPage {
public:
    // Each add call names its control and gives it a rectangle that toPixels turns into its
    // geometry, as the layout tests compare.
    ShapedPage(Desktop& desktop, QWidget* parent, const ResultsArea& area = {})
        : CalculatorPage(desktop, QStringLiteral("Form98"), QString(), parent)
    {
        Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 3000});
        Text1 = addTextBox(Frame1, "Text1", {120, 360, 1500, 315});
        Text2 = addPlaceholderBox(Frame1, "Text2", QStringLiteral("录入框"), {120, 720, 1500, 315});
        Combo1 = addChoiceList(Frame1, "Combo1", {120, 1080, 1500, 315});
        Option1 = addOption(Frame1, "Option1", QStringLiteral("a"), {120, 1440, 1500, 315});
        Option2 = addOption(Frame1, "Option2", QStringLiteral("b"), {120, 1800, 1500, 315});
        Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("c"), {120, 2160, 1500, 315});
        List2 = addControl(new ListBox(Frame1), "List2", {120, 2520, 1500, 315});
        Label1 = addNotesArea("Frame2", "Label1", {240, 3465, 3855, 4950});
        // The results area takes its caption and copy confirmation from area. The default gives
        // "核算结果" and the catalogue's confirmation.
        List1 = addResultsArea("Frame3", "List1", area);
        fillChoiceList(Combo1, {QStringLiteral("x"), QStringLiteral("y")});

        // Only these six inputs recompute; List2 is left out of the binding.
        bindRecompute({Text1, Text2, Combo1, Option1, Option2, Check1}, &ShapedPage::recomputeSample);
    }

    // Each run bumps the counter and replaces List1's rows with one heading and Text1's text, so
    // the rows show which run came last.
    void recomputeSample()
    {
        ++runs;
        ResultRows rows;
        rows.section(heading::results);
        rows.row(Text1->text());
        List1->showRows(rows);
    }

    using CalculatorPage::setTabOrder;

    // Public, so the tests reach each control; each field's name matches the objectName its add
    // call gives.
    Frame* Frame1;
    QLineEdit* Text1;
    PlaceholderBox* Text2;
    ChoiceList* Combo1;
    OptionButton* Option1;
    OptionButton* Option2;
    QCheckBox* Check1;
    ListBox* List2;
    NotesPanel* Label1;
    ResultList* List1;
    int runs = 0;
};

class PageShapeTest : public testing::Test {
protected:
    // The window is shown and activated, and the test fails at once if it never becomes active, so
    // that clicks and the focus chain act as they would for a user.
    void SetUp() override
    {
        window.resize(700, 700);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The window parents the page and deletes it along with itself. The page is shown so that its
    // geometry and clicks take effect.
    ShapedPage* addPage(const ResultsArea& area = {})
    {
        auto* page = new ShapedPage(desktop, &window, area);
        page->show();
        return page;
    }
    void clickRow(ResultList* list, int row)
    {
        // Clicks the centre of the row's rectangle in the viewport, as a user would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    test::FakeDesktop desktop;
    QWidget window;
};

TEST_F(PageShapeTest, NotesAndResultsStandWhereTheStandardPagePutsThem)
{
    const ShapedPage* page = addPage();
    const auto* notesFrame = qobject_cast<const Frame*>(page->Label1->parentWidget());
    ASSERT_TRUE(notesFrame);
    EXPECT_EQ(notesFrame->objectName(), u"Frame2");
    EXPECT_EQ(notesFrame->title(), u"说明");
    EXPECT_EQ(notesFrame->captionColour(), inputFrameColour);
    EXPECT_EQ(notesFrame->geometry(), toPixels({240, 3465, 3855, 4950}));
    // The label sits 120 in from each side and 360 below the top: 3855 − 240 = 3615 wide and 4950
    // − (360 + 120) = 4470 tall.
    EXPECT_EQ(page->Label1->geometry(), toPixels({120, 360, 3615, 4470}));

    const auto* resultsFrame = qobject_cast<const Frame*>(page->List1->parentWidget());
    ASSERT_TRUE(resultsFrame);
    EXPECT_EQ(resultsFrame->objectName(), u"Frame3");
    EXPECT_EQ(resultsFrame->title(), u"核算结果");
    EXPECT_EQ(resultsFrame->captionColour(), resultsFrameColour);
    EXPECT_EQ(resultsFrame->parentWidget(), page);
    EXPECT_EQ(resultsFrame->geometry(), toPixels({4320, 240, 5295, 8175}));
    EXPECT_EQ(page->List1->geometry(), toPixels({120, 375, 5055, 7710}));
}

// Counts: setting the same text again adds nothing, and showHint adds one (2). The choice adds one
// (3). Option1 adds one and Option2 adds one, while Option1's clearing adds nothing (5). The click
// and the untick add one each (7).
TEST_F(PageShapeTest, ARecomputeRunsOnceForEachChangeAndEachClickOfItsInputs)
{
    ShapedPage* page = addPage();
    page->runs = 0;
    page->Text1->setText(QStringLiteral("5"));
    EXPECT_EQ(page->runs, 1);
    EXPECT_EQ(page->List1->rows(), QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("5")}));
    page->Text1->setText(QStringLiteral("5")); // the same text: no change
    page->Text2->showHint();
    EXPECT_EQ(page->runs, 2);
    page->Combo1->select(1);
    EXPECT_EQ(page->runs, 3);
    page->Option1->setValue(true);
    page->Option2->setValue(true); // chosen: runs once; Option1 cleared: runs nothing
    EXPECT_EQ(page->runs, 5);
    page->Check1->click();
    page->Check1->setChecked(false); // the program's untick runs it too
    EXPECT_EQ(page->runs, 7);
    // Each run leaves only its own rows.
    EXPECT_EQ(page->List1->rows(), QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("5")}));
}

// A click on any row copies all of the list's rows, each ending in CRLF, and shows the area's
// confirmation under the title "提示".
TEST_F(PageShapeTest, ClickingARowCopiesWithTheConfirmationOfTheResultsArea)
{
    ShapedPage* standard = addPage();
    standard->Text1->setText(QStringLiteral("7"));
    clickRow(standard->List1, 1);
    EXPECT_EQ(desktop.clipboard, u"〔核算结果〕\r\n7\r\n");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, u"核算结果已经复制至剪贴板。");
    EXPECT_EQ(desktop.messages[0].title, u"提示");

    // A page's own area changes the frame caption and the message text only. The copied rows still
    // come from its recompute.
    ShapedPage* own = addPage({.caption = QStringLiteral("判断结果"), .confirmation = QStringLiteral("已经复制至剪贴板。")});
    EXPECT_EQ(qobject_cast<const Frame*>(own->List1->parentWidget())->title(), u"判断结果");
    own->Text1->setText(QStringLiteral("8"));
    clickRow(own->List1, 0);
    EXPECT_EQ(desktop.clipboard, u"〔核算结果〕\r\n8\r\n");
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1].text, u"已经复制至剪贴板。");
}

// List2 was added with addControl and is not named in setTabOrder, so it keeps its place from
// construction.
TEST_F(PageShapeTest, AControlOfThePagesOwnKindIsNamedPlacedAndTabbedToInItsTurn)
{
    ShapedPage* page = addPage();
    EXPECT_EQ(page->List2->objectName(), u"List2");
    EXPECT_EQ(page->List2->geometry(), toPixels({120, 2520, 1500, 315}));
    // Given no position, it keeps its built place: after the check box, before the results list.
    page->setTabOrder({page->Text1});
    QWidget* next = page->Check1->nextInFocusChain();
    // Widgets with no name, or whose name starts with "qt_", are Qt's own helpers in the focus
    // chain and are stepped over.
    while (next->objectName().isEmpty() || next->objectName().startsWith(u"qt_"))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, page->List2);
}

// setTextColour sets the active and inactive text colours but leaves the disabled one alone. An
// input background set by setInputBackground stays after the box is disabled.
TEST_F(PageShapeTest, ACaptionColourHoldsWhileEnabledAndABackgroundLeavesTheEnabledStateAlone)
{
    ShapedPage* page = addPage();
    auto* label = new QLabel(QStringLiteral("标签"), page->Frame1);
    setTextColour(label, colour::red);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), colour::red);
    EXPECT_EQ(label->palette().color(QPalette::Inactive, QPalette::WindowText), colour::red);
    EXPECT_NE(label->palette().color(QPalette::Disabled, QPalette::WindowText), colour::red);

    setInputBackground(page->Text1, systemColour(SystemColour::Menu));
    EXPECT_TRUE(page->Text1->isEnabled());
    EXPECT_EQ(inputBackground(page->Text1), systemColour(SystemColour::Menu));
    page->Text1->setEnabled(false);
    EXPECT_EQ(inputBackground(page->Text1), systemColour(SystemColour::Menu));
}

} // namespace
