#include "choicelist.h"
#include "lineshape.h"
#include "noise/singlevehiclenoise.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "roadnoisepagechecks.h"
#include "resultlist.h"
#include "resultrows.h"
#include "singlevehicleinputs.h"
#include "sweeptable.h"
#include "systemcolour.h"
#include "tabletexts.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form46_test {
namespace {

const QString page = QStringLiteral("Form46");

QString name(const char* n) { return QString::fromLatin1(n); }

void typeBoxes(PageHarness& h, std::initializer_list<BoxText> boxes)
{
    for (const BoxText& b : boxes)
        retype(h, b.box, QString::fromUtf16(b.text));
}

// Deletes a box's last character, as Backspace at its end does.
void backspace(PageHarness& h, const char* box)
{
    h.type(name(box), QString());
    QTest::keyClick(h.box(name(box)), Qt::Key_Backspace);
}

// The three-class worked example, the relative volume typed last.
void typeThreeClassExample(PageHarness& h)
{
    typeBoxes(h, {{"Text2", u"60"}, {"Text3", u"30"}, {"Text4", u"10"}, {"Text10", u"2"}, {"Text11", u"80"},
                  {"Text12", u"4"}, {"Text13", u"1"}, {"Text14", u"16"}, {"Text1", u"13000"}});
}

// The road boxes of the worked example, the shares left to the test.
void typeRoadBoxes(PageHarness& h)
{
    typeBoxes(h, {{"Text1", u"13000"}, {"Text10", u"2"}, {"Text11", u"80"}, {"Text12", u"4"}, {"Text13", u"1"},
                  {"Text14", u"16"}});
}

TEST(Form46, OpensInItsStartState)
{
    PageHarness h(page);
    EXPECT_EQ(h.page().windowTitle(), u"单车行驶辐射噪声级（交通部 2006 年版模型）");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(name("Text1")));
    expectHints(h, {{"Text12", u"昼间"}, {"Text13", u"夜间"}, {"Text14", u"昼间"}});
    expectGreyed(h, {{"Text6", u"1"}, {"Text7", u"1.5"}, {"Text8", u"2.5"}, {"Text9", u"4"}, {"Text15", u"夜间"}});
    // The night hours keep the default text colour.
    EXPECT_EQ(h.box(name("Text15"))->palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text10", "Text11"})
        EXPECT_EQ(h.box(name(box))->text(), u"") << box;
    auto* gradient = h.control<ChoiceList>(name("Combo1"));
    auto* pavement = h.control<ChoiceList>(name("Combo2"));
    EXPECT_EQ(gradient->currentIndex(), 0);
    EXPECT_EQ(tableTexts(gradients, &GradientRow::entry),
              QStringList({QStringLiteral("≤ 3%"), QStringLiteral("4～5%"), QStringLiteral("6～7%"), QStringLiteral("＞ 7%")}));
    EXPECT_EQ(gradient->count(), 4);
    EXPECT_EQ(gradient->itemText(3), u"＞ 7%");
    EXPECT_EQ(pavement->currentText(), u"沥青混凝土");
    EXPECT_EQ(pavement->itemText(1), u"水泥混凝土");
    // Captions the echo reads back, and the greyed boxes' labels keep their look.
    const struct {
        const char* label;
        const char16_t* caption;
    } captions[] = {{"Label1", u"相对交通量："}, {"Label2", u"pcu/d"},      {"Label9", u"汽车列车："},
                    {"Label13", u"总车道数："},  {"Label14", u"设计车速："}, {"Label15", u"km/h"},
                    {"Label16", u"昼夜车流比："}, {"Label17", u"昼夜小时数："}, {"Label18", u"路面纵坡："},
                    {"Label19", u"路面类型："},  {"Label20", u"："},          {"Label21", u"："}};
    for (const auto& c : captions) {
        EXPECT_EQ(h.control<QLabel>(name(c.label))->text(), QString::fromUtf16(c.caption)) << c.label;
        EXPECT_TRUE(h.control<QLabel>(name(c.label))->isEnabled()) << c.label;
    }
    for (const char* line : {"Line1", "Line2", "Line3", "Line4", "Line5"})
        EXPECT_EQ(h.control<LineShape>(name(line))->colour(), systemColour(SystemColour::ButtonShadow)) << line;
    EXPECT_EQ(h.control<QWidget>(name("Frame1"))->property("title").toString(), u"相对交通量 > 绝对交通量");
    EXPECT_EQ(h.control<QWidget>(name("Frame2"))->property("title").toString(), u"道路设计参数");
    EXPECT_EQ(h.control<NotesPanel>(name("Label22"))->notes(),
              u"1、本模块遵循《公路建设项目环境影响评价规范》（JTG B03-2006）编制。\r\n\r\n2、计算结果保留 1 位小数。");

    // Tab skips the factor boxes and the night hours; the hint boxes clear and
    // come back on the way without writing a row.
    EXPECT_EQ(tabWalk(12), u"Text2 Text3 Text4 Text5 Text10 Text11 Text12 Text13 Text14 Combo1 Combo2 List1");
    EXPECT_EQ(h.box(name("Text14"))->text(), u"昼间");
    EXPECT_EQ(h.box(name("Text15"))->text(), u"夜间");
    // Leaving 大型车 and 汽车列车 empty warns only when one of them changes.
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form46, TypingTheWorkedExampleShowsItsRowsAndAClickCopiesThem)
{
    PageHarness h(page);
    typeThreeClassExample(h);
    const QStringList expected = singleVehicleNoiseRows(threeClassExample(), true).rows();
    ASSERT_EQ(h.rows(), expected);
    ASSERT_EQ(expected.size(), 26);
    EXPECT_EQ(expected[8], u"昼夜小时数：16 : 8 ；");
    EXPECT_EQ(expected[25], u"大型车：83.5 dB(昼)，83.2 dB(夜)。");

    h.clickRow(3);
    expectCopied(h, expected);
    // An empty row between sections is copied as an empty line.
    EXPECT_TRUE(h.desktop().clipboard.contains(QStringLiteral("。\r\n\r\n〔中间变量〕")));
    // Moving the selection with the arrow keys copies again.
    QTest::keyClick(h.control<ResultList>(name("List1")), Qt::Key_Down);
    expectCopied(h, expected, 2);
}

TEST(Form46, EveryBindingComputesTheSameRowsFromValidInputs)
{
    PageHarness h(page);
    typeThreeClassExample(h);
    const QStringList results = h.rows();
    ASSERT_EQ(results.size(), 26);
    // Retyping a box's last figure, or picking an entry again, runs its own
    // recompute into an emptied list.
    expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Text10", "Text11", "Text12", "Text13", "Text14",
                                  "Combo1", "Combo2"},
                              results);
    // Another entry rewrites the whole list.
    h.pick(name("Combo2"), 1);
    QStringList cement = singleVehicleNoiseRows(threeClassExample(), false).rows();
    cement[10] = QStringLiteral("路面类型：水泥混凝土，修正量取值 +2 dB 。");
    cement[23] = QStringLiteral("小型车：77.4 dB(昼)，77.9 dB(夜)；");
    EXPECT_EQ(h.rows(), cement);
    // The 汽车列车 box, empty for three classes, computes four with its share of none.
    h.clearRows();
    h.type(name("Text5"), QStringLiteral("0"));
    EXPECT_EQ(h.rows().size(), 27);
}

TEST(Form46, NightHoursFollowTheDayHours)
{
    PageHarness h(page);
    QLineEdit* night = h.box(name("Text15"));
    const struct {
        const char16_t* day;
        const char16_t* night;
    } cases[] = {
        {u"16", u"8"},    {u"15.5", u"8.5"},   {u"12", u"12"},      {u"0.5", u"23.5"},
        {u"23.9", u"0.100000000000001"},        {u" 16 ", u"8"},     {u"1e1", u"14"},
        // Grouped digits read as the thousand they show.
        {u"1,000", u"夜间"}, {u"24", u"夜间"}, {u"0", u"夜间"},      {u"-5", u"夜间"},
        {u"16abc", u"夜间"}, {u"", u"夜间"},
    };
    for (const auto& c : cases) {
        retype(h, "Text14", QString::fromUtf16(c.day));
        EXPECT_EQ(night->text(), QString::fromUtf16(c.night)) << QString::fromUtf16(c.day).toStdString();
        EXPECT_TRUE(h.rows().isEmpty());
    }
    h.write(name("Text14"), QStringLiteral("昼间"));
    EXPECT_EQ(night->text(), u"夜间");

    // Key by key.
    retype(h, "Text14", QString());
    QTest::keyClicks(h.box(name("Text14")), QStringLiteral("1"));
    EXPECT_EQ(night->text(), u"23");
    QTest::keyClicks(h.box(name("Text14")), QStringLiteral("6"));
    EXPECT_EQ(night->text(), u"8");
    QTest::keyClick(h.box(name("Text14")), Qt::Key_Backspace);
    EXPECT_EQ(night->text(), u"23");
    QTest::keyClick(h.box(name("Text14")), Qt::Key_Backspace);
    EXPECT_EQ(night->text(), u"夜间");
    EXPECT_FALSE(night->isEnabled());

    // With every other input valid the rows follow; failing day hours empty the list.
    typeThreeClassExample(h);
    retype(h, "Text14", QStringLiteral("23.9"));
    ASSERT_FALSE(h.rows().isEmpty());
    EXPECT_EQ(h.rows()[8], u"昼夜小时数：23.9 : 0.100000000000001 ；");
    retype(h, "Text14", QStringLiteral("24"));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(night->text(), u"夜间");
}

TEST(Form46, HintBoxesClearOnFocusAndComeBackWhenLeftWithoutANumber)
{
    PageHarness h(page);
    expectHintsClearAndComeBack(h, {{"Text12", u"昼间"}, {"Text13", u"夜间"}, {"Text14", u"昼间"}}, "Text1");
    // Day hours typed, then emptied and left: the hint and no night hours.
    h.focus(name("Text14"));
    QTest::keyClicks(h.box(name("Text14")), QStringLiteral("16"));
    EXPECT_EQ(h.box(name("Text15"))->text(), u"8");
    retype(h, "Text14", QString());
    h.focus(name("Text1"));
    EXPECT_EQ(h.box(name("Text14"))->text(), u"昼间");
    EXPECT_EQ(h.box(name("Text15"))->text(), u"夜间");

    // The hint word typed is a text like any other: written again, in grey.
    h.focus(name("Text12"));
    h.write(name("Text12"), QStringLiteral("昼间"));
    EXPECT_EQ(h.control<PlaceholderBox>(name("Text12"))->textColour(), systemColour(SystemColour::ButtonText));
    h.focus(name("Text13"));
    EXPECT_EQ(h.box(name("Text12"))->text(), u"昼间");
    EXPECT_EQ(h.control<PlaceholderBox>(name("Text12"))->textColour(), systemColour(SystemColour::GreyText));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form46, FocusMovesOverNumbersRecomputeNothingAndAHintClearedEmptiesTheList)
{
    PageHarness h(page);
    typeBoxes(h, {{"Text12", u"4"}, {"Text13", u"1"}, {"Text14", u"16"}});
    // A warning only the 中型车 box writes: its own box emptied.
    typeBoxes(h, {{"Text2", u"60"}, {"Text3", u"3"}});
    backspace(h, "Text3");
    ASSERT_EQ(h.rows(), shareWarning);
    for (const char* box : {"Text12", "Text13", "Text14", "Text1"})
        h.focus(name(box));
    EXPECT_EQ(h.rows(), shareWarning);
    EXPECT_EQ(h.control<PlaceholderBox>(name("Text12"))->textColour(), systemColour(SystemColour::ButtonText));
    // A box holding no number clears on entering, and its recompute empties the list.
    retype(h, "Text13", QStringLiteral("x"));
    typeBoxes(h, {{"Text3", u"3"}});
    EXPECT_EQ(h.box(name("Text13"))->text(), u"夜间");
    backspace(h, "Text3");
    ASSERT_EQ(h.rows(), shareWarning);
    h.focus(name("Text13"));
    EXPECT_EQ(h.box(name("Text13"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form46, TheRelativeVolumeWarnsWhereTheOtherBindingsStaySilent)
{
    PageHarness h(page);
    typeThreeClassExample(h);
    retype(h, "Text10", QStringLiteral("0"));
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text1", QStringLiteral("13000"));
    EXPECT_EQ(h.rows(), shareWarning);
    h.pick(name("Combo1"), 1);
    EXPECT_TRUE(h.rows().isEmpty());
    // A hint left in a road box: the same.
    retype(h, "Text10", QStringLiteral("2"));
    ASSERT_EQ(h.rows().size(), 26);
    retype(h, "Text12", QString());
    h.focus(name("Text1"));
    EXPECT_EQ(h.box(name("Text12"))->text(), u"昼间");
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text1", QStringLiteral("13000"));
    EXPECT_EQ(h.rows(), shareWarning);
    // On a fresh page a relative volume alone writes nothing.
    PageHarness fresh(page);
    fresh.type(name("Text1"), QStringLiteral("13000"));
    EXPECT_TRUE(fresh.rows().isEmpty());
}

TEST(Form46, TheShareBoxEditedLastDecidesTheList)
{
    PageHarness h(page);
    typeRoadBoxes(h);
    // The 小型车 and 中型车 boxes warn when their own box is emptied.
    typeBoxes(h, {{"Text2", u"60"}, {"Text4", u"10"}});
    EXPECT_TRUE(h.rows().isEmpty());
    typeBoxes(h, {{"Text3", u"3"}});
    backspace(h, "Text3");
    EXPECT_EQ(h.rows(), shareWarning);
    retype(h, "Text2", QStringLiteral("60"));
    EXPECT_TRUE(h.rows().isEmpty());

    // 大型车 0 on three classes: accepted by the 小型车 and 中型车 boxes only.
    typeBoxes(h, {{"Text3", u"40"}, {"Text4", u"0"}});
    EXPECT_EQ(h.rows(), shareWarning);
    retype(h, "Text2", QStringLiteral("60"));
    ASSERT_EQ(h.rows().size(), 26);
    EXPECT_EQ(h.rows()[4], u"大型车车型比例：0% ，车辆折算系数 2.5 ；");
    h.pick(name("Combo2"), 0);
    EXPECT_TRUE(h.rows().isEmpty());

    // 汽车列车 in the place of an empty 大型车 share: only their boxes compute it.
    typeBoxes(h, {{"Text3", u"30"}, {"Text5", u"10"}});
    backspace(h, "Text4");
    const QStringList trailer = h.rows();
    ASSERT_EQ(trailer.size(), 26);
    EXPECT_EQ(trailer[4], u"大型车车型比例：10% ，车辆折算系数 4 ；");
    EXPECT_EQ(trailer[13], u"绝对交通量：8966 辆/日；");
    retype(h, "Text5", QStringLiteral("10"));
    EXPECT_EQ(h.rows(), trailer);
    // Focus moves over boxes that hold numbers run nothing.
    for (const char* box : {"Text12", "Text13", "Text14", "Text1"})
        h.focus(name(box));
    EXPECT_EQ(h.rows(), trailer);
    retype(h, "Text11", QStringLiteral("80"));
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text2", QStringLiteral("60"));
    EXPECT_TRUE(h.rows().isEmpty());
    // Both heavy boxes emptied: the warning, from their boxes alone.
    backspace(h, "Text5");
    backspace(h, "Text5");
    EXPECT_EQ(h.rows(), shareWarning);
    retype(h, "Text1", QStringLiteral("13000"));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form46, SharesAreSummedBeforeTheRoadBoxesAreLookedAt)
{
    PageHarness h(page);
    typeBoxes(h, {{"Text2", u"60"}, {"Text3", u"25"}, {"Text4", u"10"}, {"Text5", u"4"}});
    const QStringList sum99 = shareSumWarning("99");
    EXPECT_EQ(h.rows(), sum99);
    retype(h, "Text2", QStringLiteral("60"));
    EXPECT_EQ(h.rows(), sum99);
    h.pick(name("Combo1"), 0);
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text5", QStringLiteral("5"));
    EXPECT_TRUE(h.rows().isEmpty());
    // With the road boxes filled, every binding writes the sum warning.
    typeRoadBoxes(h);
    retype(h, "Text5", QStringLiteral("4"));
    EXPECT_EQ(h.rows(), sum99);
    retype(h, "Text1", QStringLiteral("13000"));
    EXPECT_EQ(h.rows(), sum99);
}

TEST(Form46, ASumALastPlaceFrom100AndFiguresBeyondTheDoubleRangeHoldForEveryBinding)
{
    PageHarness h(page);
    typeRoadBoxes(h);
    // A share sum a last place away from 100 is 100.
    typeBoxes(h, {{"Text2", u"33.3"}, {"Text3", u"33.4"}, {"Text4", u"33.3"}, {"Text5", u"0"}});
    EXPECT_EQ(h.rows().size(), 27);
    retype(h, "Text1", QStringLiteral("13000"));
    ASSERT_EQ(h.rows().size(), 27);
    EXPECT_EQ(h.rows()[5], u"汽车列车车型比例：0% ，车辆折算系数 4 ；");

    // Figures that carry a value beyond the double range.
    retype(h, "Text1", QStringLiteral("1e308"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    h.pick(name("Combo1"), 2);
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    retype(h, "Text2", QStringLiteral("33.3"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    retype(h, "Text5", QStringLiteral("0"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    retype(h, "Text1", QStringLiteral("13000"));
    retype(h, "Text11", QStringLiteral("1e308"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);

    // Shares whose sum leaves the double range.
    retype(h, "Text11", QStringLiteral("80"));
    typeBoxes(h, {{"Text2", u"1e308"}, {"Text3", u"1e308"}, {"Text4", u"1e308"}, {"Text5", u"1e308"}});
    EXPECT_EQ(h.rows(), shareWarning);
    retype(h, "Text1", QStringLiteral("13000"));
    EXPECT_EQ(h.rows(), shareWarning);
    h.pick(name("Combo2"), 1);
    EXPECT_EQ(h.rows(), shareWarning);
}

TEST(Form46, RowsKeepTheGrammarEveryPageKeeps)
{
    const RowGrammarAllowances allowances = sweepEntry(page).rowAllowances;
    SingleVehicleNoiseInput jammed = threeClassExample();
    jammed.mix.relativeVolume = QStringLiteral("1300000");
    SingleVehicleNoiseInput noChoice = threeClassExample();
    noChoice.gradient = -1;
    noChoice.pavement = -1;
    SingleVehicleNoiseInput sum = threeClassExample();
    sum.mix.vehicles[2].share = QStringLiteral("20");
    for (const SingleVehicleNoiseInput& in : {threeClassExample(), jammed, noChoice, sum}) {
        const QStringList rows = singleVehicleNoiseRows(in, true).rows();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rowGrammarError(rows, allowances), std::nullopt) << rows.join(u'|').toStdString();
    }
}

TEST(Form46, ReopeningStartsAfresh)
{
    {
        PageHarness h(page);
        typeThreeClassExample(h);
    }
    PageHarness h(page);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(name("Text1"))->text(), u"");
    EXPECT_EQ(h.box(name("Text12"))->text(), u"昼间");
    EXPECT_EQ(h.box(name("Text15"))->text(), u"夜间");
}

} // namespace
} // namespace form46_test
