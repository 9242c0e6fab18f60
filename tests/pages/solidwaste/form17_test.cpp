/*
 * Checks the activated-carbon replacement calculation twice: first carbonReplacementRows called
 * directly on a CarbonReplacementInput built from text figures, then the Form17 page through
 * PageHarness. In both, the result is compared with rows rebuilt here by resultRows. Figures holds
 * the six box texts as typed, and inputOf turns them into the input, so one case names both the
 * call and the expected echo. On the page, picking a region in Combo1 writes its default
 * adsorption into Text5, greys the box and appends that region's citation to the notes. Picking
 * the custom entry empties the box and enables it again.
 */
#include "choicelist.h"
#include "fonts.h"
#include "frame.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "solidwaste/carbonreplacement.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form17_test {
namespace {

// Every notes text the tests expect starts with this definition; a region's citation follows it
// after a blank line, "\r\n\r\n".
const QString definitionNote = QStringLiteral(
    "1、动态吸附量：指在设定温度、压力、浓度和流速下，当吸附柱出口的污染物浓度达到设定值时，污染物吸附量与吸附剂质量的比值，单位为 mg/g ，本模块需要换算为百分数。");
// Citations for Combo1 entries 1, 2 and 3 in turn; each is numbered 2, so it reads as the note
// after the definition.
const QString guangdongNote = QStringLiteral(
    "2、广东省活性炭动态吸附量缺省值援引自《广东省生态环境厅关于印发工业源挥发性有机物和氮氧化物减排量核算方法的通知》（粤环函〔2023〕538号）。");
const QString shenzhenNote =
    QStringLiteral("2、深圳市活性炭动态吸附量缺省值援引自《深圳市工业有机废气治理用活性炭更换技术指引（试行）》。");
const QString jiangsuNote = QStringLiteral(
    "2、江苏省活性炭动态吸附量缺省值援引自《江苏省生态环境厅关于将排污单位活性炭使用更换纳入排污许可管理的通知》（苏环办〔2021〕218 号）。");

// The six box texts in box order, Text1 to Text6: inlet and outlet concentration, exhaust flow,
// carbon mass, dynamic adsorption in percent and working hours per day.
struct Figures {
    const char* inlet;
    const char* outlet;
    const char* flow;
    const char* mass;
    const char* adsorption;
    const char* hoursPerDay;
};

// Each figure is decoded as UTF-8 without trimming, so spaces and digit groups reach the
// calculation just as typed.
CarbonReplacementInput inputOf(const Figures& f)
{
    return {.inlet = QString::fromUtf8(f.inlet),
            .outlet = QString::fromUtf8(f.outlet),
            .flow = QString::fromUtf8(f.flow),
            .carbonMass = QString::fromUtf8(f.mass),
            .adsorption = QString::fromUtf8(f.adsorption),
            .hoursPerDay = QString::fromUtf8(f.hoursPerDay)};
}

// The rows of a valid set of figures, with the advice when days fall short of 90.
QStringList resultRows(const Figures& f, const char* reduction, const char* hours, const char* days,
                       const char* spent)
{
    // Mass, adsorption and flow are echoed verbatim from the figures; the reduction, hours, days
    // and spent mass come from the caller, because the page computes them.
    QStringList rows = {QStringLiteral("〔参数信息〕"),
                        QStringLiteral("活性炭的填充量：") + QString::fromUtf8(f.mass) + QStringLiteral(" kg ；"),
                        QStringLiteral("活性炭的动态吸附量：") + QString::fromUtf8(f.adsorption) +
                            QStringLiteral(" % ；"),
                        QStringLiteral("活性炭削减的 VOCs 浓度：") + QString::fromUtf8(reduction) +
                            QStringLiteral(" mg/m3 ；"),
                        QStringLiteral("废气排放量：") + QString::fromUtf8(f.flow) + QStringLiteral(" m3/h 。"),
                        QString(),
                        QStringLiteral("〔核算结果〕"),
                        QStringLiteral("活性炭更换周期：") + QString::fromUtf8(hours) + QStringLiteral(" h ，折算为：") +
                            QString::fromUtf8(days) + QStringLiteral(" d ；"),
                        QStringLiteral("每次更换产生的废活性炭：") + QString::fromUtf8(spent) + QStringLiteral(" kg 。")};
    // The check runs on the expected days text, so "89" adds the advice block and "90" does not.
    if (QString::fromUtf8(days).toInt() < 90)
        rows << QString() << QStringLiteral("〔提示〕") << QStringLiteral("根据 GB 50019，活性炭持续工作时间不应少于 3 个月；")
             << QStringLiteral("需核实活性炭吸附装置设计的合理性。");
    return rows;
}

// The expected figures follow three steps. Hours are mass × adsorption% × 10^6 mg/kg ÷ (reduction
// × flow), cut to whole hours. Days are the unrounded hours ÷ hours per day, cut. Spent carbon is
// mass × (1 + adsorption/100). In the first case, 15 kg = 15×10^6 mg over 90 mg/m3 × 1000 m3/h =
// 90000 mg/h gives 166.7 h → 166, then ÷ 8 = 20.8 → 20 d, and 115 kg spent.
TEST(CarbonReplacementRows, WorkedPeriodsAndSpentCarbon)
{
    struct Case {
        Figures figures;
        const char* reduction;
        const char* hours;
        const char* days;
        const char* spent;
    };
    // In the bound pair, 600 kg gives 900 h and exactly 90 d, while 599 kg gives 898.5 h and 89.85
    // d, cut to 89. In the half-hour case, 44.7 ÷ 0.5 = 89.4 gives 89, where 44 ÷ 0.5 would give
    // 88.
    const Case cases[] = {
        {{"100", "10", "1000", "100", "15", "8"}, "90", "166", "20", "115"},
        {{"100", "10", "1000", "100", "10", "8"}, "90", "111", "13", "110"},
        // The 90-day bound: no advice at 90 days, advice at 89.
        {{"100", "0", "1000", "600", "15", "10"}, "100", "900", "90", "690"},
        {{"100", "0", "1000", "599", "15", "10"}, "100", "898", "89", "688.85"},
        // Days from the unrounded 44.7 h, not from 44 h.
        {{"100", "0", "1000", "29.8", "15", "0.5"}, "100", "44", "89", "34.27"},
        // A period under one day; t 24 is allowed.
        {{"100", "0", "1000", "10", "15", "24"}, "100", "15", "0", "11.5"},
        {{"80.5", "12.3", "1000", "100", "15", "8"}, "68.2", "219", "27", "115"},
        // No upper bound on the dynamic adsorption.
        {{"100", "10", "1000", "100", "150", "8"}, "90", "1666", "208", "250"},
        // Digit groups count; the echo keeps the text as typed.
        {{"100", "10", "1,000", "100", "15", "8"}, "90", "166", "20", "115"},
        {{" 100 ", "10", " 1000", "100 ", " 15", "8"}, "90", "166", "20", "115"},
    };
    for (const Case& c : cases) {
        // Several cases share this mass, adsorption and day length and differ only in spacing or
        // digit groups, so a failure there is traced by its place in the table.
        SCOPED_TRACE(std::string(c.figures.mass) + '|' + c.figures.adsorption + '|' + c.figures.hoursPerDay);
        EXPECT_EQ(carbonReplacementRows(inputOf(c.figures)).rows(),
                  resultRows(c.figures, c.reduction, c.hours, c.days, c.spent));
    }
}

TEST(CarbonReplacementRows, WarnTerselyOnEveryFailureAndStaySilentOnAnEmptyBox)
{
    // Each row breaks one rule: an outlet at or above the inlet, a negative outlet, a zero flow,
    // mass, adsorption or day, a day that is negative or longer than 24 h, letters, a trailing
    // unit, or a flow box of blanks, which warns rather than counting as empty.
    const Figures warned[] = {
        {"100", "100", "1000", "100", "15", "8"}, // Cout equal to Cin
        {"100", "120", "1000", "100", "15", "8"},
        {"100", "-1", "1000", "100", "15", "8"},
        {"100", "10", "0", "100", "15", "8"},
        {"100", "10", "1000", "0", "15", "8"},
        {"100", "10", "1000", "100", "0", "8"},
        {"100", "10", "1000", "100", "15", "0"},
        {"100", "10", "1000", "100", "15", "-1"},
        {"100", "10", "1000", "100", "15", "24.5"},
        {"100", "10", "1000", "abc", "15", "8"},
        {"100", "10", "1000", "100", "15", "8h"},
        {"100", "10", "   ", "100", "15", "8"},
        // Beyond the range of a double: the spent carbon, the hours.
        {"100", "10", "1000", "1e308", "100", "8"},
        {"1e-300", "0", "1e-300", "100", "15", "8"},
    };
    for (const Figures& f : warned) {
        SCOPED_TRACE(std::string(f.outlet) + '|' + f.flow + '|' + f.mass + '|' + f.hoursPerDay);
        // Every failure gives the same terse rows, whichever box is at fault.
        EXPECT_EQ(carbonReplacementRows(inputOf(f)).rows(), verifyAndRetypeTerseRows);
    }
    // An empty adsorption box gives no rows at all rather than the warning.
    EXPECT_TRUE(carbonReplacementRows(inputOf({"100", "10", "1000", "100", "", "8"})).isEmpty());
    // An empty inlet silences the list even though the outlet holds letters, so an empty box takes
    // precedence over a bad one.
    EXPECT_TRUE(carbonReplacementRows(inputOf({"", "abc", "1000", "100", "15", "8"})).isEmpty());
}

// Fills the boxes of a freshly opened page with the worked figures; an empty adsorption string
// leaves Text5 untouched.
void typeFigures(PageHarness& h, const char* adsorption)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    h.type(QStringLiteral("Text2"), QStringLiteral("10"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1000"));
    h.type(QStringLiteral("Text4"), QStringLiteral("100"));
    if (*adsorption)
        h.type(QStringLiteral("Text5"), QString::fromUtf8(adsorption));
    h.type(QStringLiteral("Text6"), QStringLiteral("8"));
}

// Text5 and its two captions, Label6 and Label11, are greyed and restored together.
void expectAdsorptionEnabled(const PageHarness& h, bool on)
{
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->isEnabled(), on);
    EXPECT_EQ(h.control(QStringLiteral("Label6"))->isEnabled(), on);
    EXPECT_EQ(h.control(QStringLiteral("Label11"))->isEnabled(), on);
}

// Combo1 holds four entries with the custom one current, so Text5 starts enabled and empty and no
// rows show.
TEST(Form17, OpensUnderOwnValuesWithTheCarbonTypesGreyedAndTheCaretInTheInlet)
{
    PageHarness h(QStringLiteral("Form17"));
    EXPECT_EQ(h.page().windowTitle(), u"活性炭更换情况");
    auto* regions = h.control<ChoiceList>(QStringLiteral("Combo1"));
    ASSERT_EQ(regions->count(), 4);
    EXPECT_EQ(regions->currentText(), u"自定义");
    EXPECT_EQ(regions->itemText(3), u"江苏省");
    expectAdsorptionEnabled(h, true);
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"");
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(), definitionNote);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));

    // The carbon-type frame and its three options open disabled and unchecked; the region test
    // checks that the frame is still disabled after the custom entry is picked again.
    auto* types = h.control<Frame>(QStringLiteral("Frame2"));
    EXPECT_FALSE(types->isEnabled());
    EXPECT_EQ(types->title(), u"活性炭类型");
    EXPECT_FALSE(types->captionFont().bold());
    EXPECT_EQ(types->captionFont().pointSizeF(), pageFont().pointSizeF());
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        auto* option = h.control<OptionButton>(QString::fromLatin1(name));
        EXPECT_FALSE(option->isEnabled()) << name;
        EXPECT_FALSE(option->isChecked()) << name;
    }
}

TEST(Form17, ARegionWritesItsDefaultLocksTheBoxAndCitesItsDocument)
{
    PageHarness h(QStringLiteral("Form17"));
    // Text5 holds a hand-typed 30 before the first pick, so rows computed with 15 prove that the
    // regional default replaced the typed value.
    typeFigures(h, "30");
    const Figures own{"100", "10", "1000", "100", "15", "8"};
    const QStringList guangdongRows = resultRows(own, "90", "166", "20", "115");

    // Focus is moved away before each pick, so finding the caret in Text1 afterwards shows that
    // the pick put it there.
    h.focus(QStringLiteral("Text3"));
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"15");
    expectAdsorptionEnabled(h, false);
    EXPECT_EQ(h.rows(), guangdongRows);
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(),
              definitionNote + QStringLiteral("\r\n\r\n") + guangdongNote);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));

    // The same default: only the citation changes.
    h.focus(QStringLiteral("Text4"));
    // Entry 2 has the same default of 15 as entry 1, so the rows stay the same and only the
    // citation differs.
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(h.rows(), guangdongRows);
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(),
              definitionNote + QStringLiteral("\r\n\r\n") + shenzhenNote);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));

    h.pick(QStringLiteral("Combo1"), 3);
    // Entry 3's default of 10 reruns the calculation: 10 kg adsorbed at 90000 mg/h lasts 111.1 h,
    // which gives 111 h and 13 d, with 110 kg spent.
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"10");
    Figures jiangsu = own;
    jiangsu.adsorption = "10";
    EXPECT_EQ(h.rows(), resultRows(jiangsu, "90", "111", "13", "110"));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(),
              definitionNote + QStringLiteral("\r\n\r\n") + jiangsuNote);

    // Back to a value of one's own: an empty box, so an empty list.
    h.focus(QStringLiteral("Text6"));
    // Returning to entry 0 clears the regional value instead of keeping it, and the empty box
    // gives an empty list.
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), u"");
    expectAdsorptionEnabled(h, true);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label12"))->notes(), definitionNote);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_FALSE(h.control(QStringLiteral("Frame2"))->isEnabled());
}

TEST(Form17, FollowsTheTypingWithTheTerseWarning)
{
    PageHarness h(QStringLiteral("Form17"));
    typeFigures(h, "15");
    const QStringList rows = resultRows({"100", "10", "1000", "100", "15", "8"}, "90", "166", "20", "115");
    EXPECT_EQ(h.rows(), rows);
    // Hands the shared re-entry check the six box names and the rows they should keep.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}, rows);
    // Typing 0 after the box's 8 makes Text6 read 80 hours a day, past the 24-hour bound, so the
    // terse warning replaces the rows.
    h.type(QStringLiteral("Text6"), QStringLiteral("0"));
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    // Writing an empty text leaves Text6 empty, and an empty box clears the list rather than
    // warning.
    h.write(QStringLiteral("Text6"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form17_test
