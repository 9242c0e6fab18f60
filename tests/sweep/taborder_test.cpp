// The Tab order of every registered page: for each page, and for each state
// of its options, lists and check boxes that opens, greys, shows or hides a
// control or moves the stop of an option group, the controls the Tab key
// stops at, in turn. One test per page, so that a failure names its page; a
// page registered without an entry here fails too.

#include "pageharness.h"
#include "qtprinters.h"
#include "registeredpages.h"
#include "registry.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace taborder_test {
namespace {

// What the user does to put a page into a state, as the user does it.
struct Step {
    // Pick chooses an entry of a list by its index, Click presses an option or a check box, and
    // Type enters text into a box. run() handles each kind in its own branch.
    enum class Kind { Pick, Click, Type };
    // Selects run()'s branch, and with it which of index and text the step uses.
    Kind kind;
    // The object name of the control, as UTF-8, for example "Combo1". run() converts it with
    // text() and asks the harness for the control of that name.
    const char* control;
    // Only Pick reads this; it counts from zero, so pick("Combo1", 36) chooses the thirty-seventh
    // entry. Click and Type steps leave it at 0.
    int index = 0;
    // Only Type reads this: type("Text1", "12.54") types that figure into Text1. Pick and Click
    // steps leave it empty.
    const char* text = "";
};
// Picks the entry of a list.
constexpr Step pick(const char* list, int index) { return {Step::Kind::Pick, list, index}; }
// Clicks an option or a check box.
constexpr Step click(const char* button) { return {Step::Kind::Click, button}; }
// Types into a box.
constexpr Step type(const char* box, const char* text) { return {Step::Kind::Type, box, 0, text}; }

// One row of the table: a page, a named state, the steps that reach that state, and the Tab stops
// expected there. A page can have several rows. Each row opens its own fresh page, so the steps of
// one row never carry over into the next.
struct Case {
    // The window name of a registered page, matched against the test's parameter. A name that no
    // page has would never be tested by EveryPage, so EveryPageOfTheTableIsRegistered reports it.
    const char* page;
    // Used only in SCOPED_TRACE, so that a failure names both the page and the state.
    const char* state;                 // what the steps lead to
    // Run in order. When the list is empty, the page is checked as it opens.
    std::initializer_list<Step> steps; // on the page as it opens
    // Object names separated by single spaces. The first name is also the control that the walk
    // starts from, so it must name a control the page has.
    const char* stops;                 // the Tab stops in turn, from the first
};

// Each page as it opens first, then each state that changes its stops.
const Case cases[] = {
    // 转换
    {"Form2", "open", {}, "Text1 Text2 Text3 Text4 Text5 Text6 List1 List2 Command1 Text7 Text8 List3 List4"},
    {"Form7", "open", {}, "Combo1 Text1 Text2 List1"},
    {"Form7", "其他燃料: the fixed heat value greyed", {pick("Combo1", 36)}, "Combo1 Text1 List1"},
    {"Form14", "open, 水体: no reference state, no molecular weight", {},
     "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text19 Text20 "
     "Combo1 Combo2 Text15 List15 Combo3 Text16 Combo5 Text17"},
    {"Form14", "气体", {pick("Combo3", 1)},
     "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text19 Text20 "
     "Combo1 Combo2 Text15 List15 Combo3 Combo4 Text18 Text16 Combo5 Text17"},
    // The line over the covered box takes no stop; the covered box keeps its own.
    {"Form14", "the mass of 1000 m3 of hydrogen shown over the mass box", {type("Text1", "1000")},
     "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text19 Text20 "
     "Combo1 Combo2 Text15 List15 Combo3 Text16 Combo5 Text17"},
    {"Form23", "open", {}, "Text1 Text2 List1"},
    {"Form26", "open", {}, "Combo1 Text1 List1"},
    // 水
    {"Form10", "open, 自定义", {},
     "Combo2 Text1 Text2 Combo1 Text3 Text4 Text5 Text6 List1"},
    {"Form10", "a region's own parameters, greyed", {pick("Combo2", 1)}, "Combo2 Text3 Text4 List1"},
    {"Form12", "open", {}, "Combo1 Text5 Text2 List1"},
    {"Form11", "open", {}, "Combo1 Text1 Text2 List1"},
    {"Form43", "open, 溶解氧 in a river: no salinity", {}, "Combo1 Combo2 Combo3 Text1 Text2 List1"},
    {"Form43", "溶解氧 in a saline lake", {pick("Combo2", 1)}, "Combo1 Combo2 Combo3 Text1 Text2 Text3 List1"},
    {"Form43", "pH 值 in a river", {pick("Combo1", 1)}, "Combo1 Combo2 Combo3 Text1 List1"},
    {"Form43", "pH 值 in the coastal sea", {pick("Combo1", 1), pick("Combo2", 3)},
     "Combo1 Combo2 Combo3 Text1 Text3 List1"},
    {"Form3", "open, 开式系统", {}, "Option1 Text1 Text2 Text3 Combo1 Text4 Combo2 List1"},
    {"Form3", "闭式系统", {click("Option2")}, "Option2 Text1 List1"},
    {"Form33", "open", {}, "Text1 Text2 List1"},
    {"Form19", "open", {}, "Text1 Text2 Text3 List1"},
    {"Form37", "open", {}, "Text1 List1"},
    // 气
    {"Form13", "open: the heat values greyed", {}, "Combo1 Text1 Text3 Text4 Check1 List1"},
    {"Form13", "the heat values open", {click("Check1")}, "Combo1 Text1 Text3 Text4 Check1 Text2 Text5 List1"},
    {"Form45", "open, 理论公式计算法 for coal", {}, "Option1 Combo1 Text1 Text2 Text3 Text4 Text5 Text6 List1"},
    {"Form45", "理论公式计算法 for gas, with the hydrocarbon list", {pick("Combo1", 3)},
     "Option1 Combo1 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 List2 List1"},
    {"Form45", "经验公式估算法 for coal: the volatile matter greyed", {click("Option2")}, "Combo1 Text1 List1 Option2"},
    {"Form45", "经验公式估算法 for coal of 12.54 MJ/kg", {click("Option2"), type("Text1", "12.54")},
     "Combo1 Text1 Text2 List1 Option2"},
    {"Form45", "经验公式估算法 by the heat value alone", {click("Option2"), pick("Combo1", 2)},
     "Combo1 Text1 List1 Option2"},
    {"Form4", "open, 国际领先, no conversion", {}, "Text1 Text2 Text3 Option3 Check1 List1"},
    {"Form4", "国内一般", {click("Option1")}, "Text1 Text2 Text3 Option1 Check1 List1"},
    {"Form4", "国内领先", {click("Option2")}, "Text1 Text2 Text3 Option2 Check1 List1"},
    {"Form4", "the conversion on, no unit chosen", {click("Check1")},
     "Text1 Text2 Text3 Option3 Check1 Option4 Option5 List1"},
    {"Form4", "the conversion in 万kcal/h", {click("Check1"), click("Option4")},
     "Text1 Text2 Text3 Option3 Check1 Option4 Text4 List1"},
    {"Form4", "the conversion in MW", {click("Check1"), click("Option5")},
     "Text1 Text2 Text3 Option3 Check1 Option5 Text5 List1"},
    {"Form6", "open: no stage, no conversion", {}, "Text1 Text2 Text3 Check2 Check3 Check1 List1"},
    {"Form6", "源头削减 on, no technique chosen", {click("Check2")},
     "Text1 Text2 Text3 Check2 Option1 Option2 Check3 Check1 List1"},
    {"Form6", "烟气循环燃烧", {click("Check2"), click("Option2")}, "Text1 Text2 Text3 Check2 Option2 Check3 Check1 List1"},
    {"Form6", "末端治理 by SCR", {click("Check3"), click("Option6")},
     "Text1 Text2 Text3 Check2 Check3 Option6 Check1 List1"},
    {"Form6", "烟气循环燃烧 and SNCR, the conversion in MW",
     {click("Check2"), click("Option2"), click("Check3"), click("Option3"), click("Check1"), click("Option5")},
     "Text1 Text2 Text3 Check2 Option2 Check3 Option3 Check1 Option5 Text5 List1"},
    {"Form24", "open", {}, "Text1 Text2 Text3 List1"},
    {"Form30", "open, the oxygen basis: no product, no exhaust volume", {}, "Combo1 Combo2 Text2 Text3 List1"},
    {"Form30", "纯氧燃烧玻璃熔窑, the exhaust-volume basis", {pick("Combo1", 2), pick("Combo2", 1)},
     "Combo1 Combo2 Combo3 Text1 Text2 Text3 List1"},
    {"Form22", "open", {}, "Text1 Text2 List1"},
    {"Form21", "open", {}, "Text1 Text2 Text3 Text4 Text5 List1"},
    {"Form15", "open", {}, "Text1 Text2 Text3 Text4 Text5 List1"},
    {"Form16", "open, below the table", {}, "Option1 Text1 Text2 Text3 List1"},
    {"Form16", "above the table", {click("Option2")}, "Option2 Text1 Text2 Text3 List1"},
    {"Form25", "open, a typed radius", {}, "Combo1 Combo2 Text1 Text2 Text3 Check1 List1"},
    {"Form25", "the radius from the area", {click("Check1")}, "Combo1 Combo2 Text1 Text2 Check1 Text4 List1"},
    {"Form28", "open, 单组分", {}, "Combo1 Text1 Text2 Text3 List1"},
    {"Form28", "双组分", {pick("Combo1", 1)}, "Combo1 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 List1"},
    {"Form29", "open, without water", {},
     "Combo1 Text1 Text3 Text4 Text6 Text7 Text9 Text10 Text11 Text12 List1"},
    {"Form29", "with water", {pick("Combo1", 1)},
     "Combo1 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 List1"},
    {"Form31", "open, 溶剂型", {}, "Combo1 Text1 Text2 Text3 List1"},
    {"Form31", "水基型: nothing to deduct", {pick("Combo1", 1)}, "Combo1 Text1 Text3 List1"},
    {"Form32", "open", {}, "Text1 Text2 Text3 List1"},
    {"Form36", "open, an odorant by volume, the parameters locked", {}, "Combo1 Text1 Option1 List1 Check1"},
    {"Form36", "the parameters unlocked", {click("Check1")}, "Combo1 Text1 Option1 Text3 Text4 Text5 List1 Check1"},
    {"Form36", "an odorant by mass", {click("Option2")}, "Combo1 Option2 List1 Check1 Text2"},
    {"Form36", "臭气浓度", {pick("Combo1", 19)}, "Combo1 List1 Option3 Text6"},
    {"Form38", "open, no conversion", {}, "Text1 Text2 Text3 Combo1 List1"},
    {"Form38", "heads from the power in kW", {pick("Combo1", 1)}, "Text1 Text2 Text3 Combo1 Option1 Text4 List1"},
    {"Form38", "heads from the power in kJ/h", {pick("Combo1", 1), click("Option2")},
     "Text1 Text2 Text3 Combo1 Option2 Text5 List1"},
    {"Form38", "heads from the hood area", {pick("Combo1", 2)}, "Text1 Text2 Text3 Combo1 Option1 Text4 List1"},
    {"Form40", "open, a typed cross-section", {}, "Text1 Text4 Check1 Text5 Text3 List1"},
    {"Form40", "the cross-section from one layer", {click("Check1")},
     "Text1 Check1 Text6 Text7 Check2 Text5 Text3 List1"},
    {"Form40", "the cross-section from parallel layers", {click("Check1"), click("Check2")},
     "Text1 Check1 Text6 Text7 Check2 Text8 Text5 Text3 List1"},
    {"Form48", "open", {}, "Text1 Text2 Combo1 Combo2 List1"},
    // 声
    {"Form5", "open", {}, "Text1 Text2 Text3 Text4 Text5 List3 List4 Text6 List5 List6"},
    {"Form18", "open, a plain source by its pressure level", {}, "Combo1 Option1 Text1 Text2 Text3 List1"},
    {"Form18", "a plain source by its octave-band power", {click("Option2")},
     "Combo1 Combo2 Option2 Text2 Text3 List1"},
    {"Form18", "a plain source by its A-weighted power", {click("Option3")}, "Combo1 Combo2 Option3 Text2 Text3 List1"},
    {"Form18", "a directional source", {pick("Combo1", 1)}, "Combo1 Combo2 Option2 Text2 Text3 Text4 List1"},
    {"Form20", "open, an infinite source", {}, "Combo1 Text1 Text2 Text3 List1"},
    {"Form20", "a finite source by its pressure level", {pick("Combo1", 1)},
     "Combo1 Option1 Text1 Text2 Text3 Text4 List1"},
    {"Form20", "a finite source by its power", {pick("Combo1", 1), click("Option2")},
     "Combo1 Option2 Text2 Text3 Text4 List1"},
    {"Form27", "open", {}, "Text1 Text2 Text3 Text4 List1"},
    {"Form47", "open", {}, "Text1 Text2 Text3 Text4 Text5 Text10 Text11 Text12 Text13 List1"},
    {"Form46", "open", {}, "Text1 Text2 Text3 Text4 Text5 Text10 Text11 Text12 Text13 Text14 Combo1 Combo2 List1"},
    // 固废
    {"Form17", "open, 自定义", {}, "Combo1 Text1 Text2 Text3 Text4 Text5 Text6 List1"},
    {"Form17", "a region's own adsorption, locked", {pick("Combo1", 1)}, "Combo1 Text1 Text2 Text3 Text4 Text6 List1"},
    {"Form44", "open", {}, "Text1 Text2 Text3 List1"},
    {"Form8", "open, containers", {}, "Option1 Combo1 Combo2 Text1 List1"},
    {"Form8", "lamp tubes", {click("Option2")}, "Option2 Text2 List1"},
    {"Form34", "open", {}, "Text1 Text2 Text3 List1"},
    {"Form35", "open", {}, "Text1 Text2 Text3 List1"},
};

// The table's strings are UTF-8 literals, and some of them hold Chinese, so they are read with
// fromUtf8.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs a step; false when it could not be run as the user runs it.
bool run(PageHarness& h, const Step& step)
{
    // Every kind of step needs the control's name as a QString, so it is converted once before the
    // switch.
    const QString name = text(step.control);
    switch (step.kind) {
    case Step::Kind::Pick:
        h.pick(name, step.index);
        return true;
    case Step::Kind::Type:
        h.type(name, text(step.text));
        return true;
    case Step::Kind::Click: {
        auto* button = h.control<QAbstractButton>(name);
        // A hidden or greyed button is one the user cannot click, so the step counts as failed and
        // is not forced through.
        if (!button->isVisible() || !button->isEnabled())
            return false;
        // Kept so that the result below can tell whether the click changed anything.
        const bool was = button->isChecked();
        // Clicks 8 pixels from the left edge, at mid-height, where the round mark or the box sits,
        // rather than at the middle of the caption. For a button 20 pixels high, the click lands
        // at (8, 10).
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        // The step succeeds only when the checked state changed. Clicking an option that is
        // already chosen leaves it checked, so a row that clicks Form4's Option3, the option
        // chosen on opening, would fail with "did nothing" instead of passing unnoticed.
        return button->isChecked() != was;
    }
    }
    // The switch has no default, so a Kind without a branch ends here and counts as a step that
    // could not be run.
    return false;
}

// Parameterised by window name. The instantiation below gives it every registered page's name.
class EveryPage : public testing::TestWithParam<QString> {};

// For each table row of this page: open the page afresh, run the row's steps, then compare the Tab
// walk with the stops the row expects.
TEST_P(EveryPage, TabsThroughItsControlsInTheOrderOfEachState)
{
    const QString page = GetParam();
    // Counts this page's rows. Zero means the page is registered but the table has no entry for
    // it.
    int covered = 0;
    for (const Case& c : cases) {
        // Only the rows of the page under test are checked. Rows of other pages run in those
        // pages' own tests.
        if (text(c.page) != page)
            continue;
        ++covered;
        SCOPED_TRACE(c.state);
        // A new harness for each row, so that every state starts from the page as it opens.
        PageHarness h(page);
        for (const Step& step : c.steps)
            ASSERT_TRUE(run(h, step)) << "the step on " << step.control << " did nothing";
        // Splits on single spaces. A doubled space in the table would give an empty name, and the
        // walk's list would not match.
        const QStringList stops = text(c.stops).split(u' ');
        // The walk starts at the first expected stop, and the whole lists are compared. This
        // checks both which controls are stops and their order: Form3's 闭式系统 row expects exactly
        // Option2, Text1 and List1.
        EXPECT_EQ(test::tabStopNames(h.control(stops.first())), stops);
    }
    // Fails the page's test when no row matched, so that a newly registered page cannot pass
    // without a Tab order.
    EXPECT_GT(covered, 0) << page.toStdString() << " is registered but has no Tab order in the table";
}

// One test per registered page, named through windowNameOf, so that a failure names its page.
INSTANTIATE_TEST_SUITE_P(TabOrder, EveryPage, testing::ValuesIn(test::registeredWindowNames()), test::windowNameOf);

// The converse of the covered check. The parameterised test visits only registered pages, so a row
// whose page name matches nothing would never run; this test lists such names.
TEST(TabOrder, EveryPageOfTheTableIsRegistered)
{
    const PageRegistry registry = buildPageRegistry();
    QStringList unregistered;
    // Builds each row's page name anew from its UTF-8 literal. The calls are cheap, and the table
    // is small.
    for (const Case& c : cases) {
        // Each unknown name is kept once, although a page can have many rows; Form6, for instance,
        // has five.
        if (!registry.byWindowName(text(c.page)) && !unregistered.contains(text(c.page)))
            unregistered.append(text(c.page));
    }
    // Comparing against an empty list prints every unregistered name at once, rather than stopping
    // at the first.
    EXPECT_EQ(unregistered, QStringList()) << "pages in the table that are not registered";
}

} // namespace
} // namespace taborder_test
