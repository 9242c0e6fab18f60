#include "lineshape.h"
#include "noise/averageradiatedlevel.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "roadnoisepagechecks.h"
#include "resultrows.h"
#include "resultlist.h"
#include "sweeptable.h"
#include "systemcolour.h"
#include "trafficmixinputs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::shareSumWarning;
using vellacor::test::shareWarning;
using vellacor::test::tabWalk;
using vellacor::test::workedTrafficMix;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form47_test {
namespace {

const QString page = QStringLiteral("Form47");

QString name(const char* n) { return QString::fromLatin1(n); }

// The inputs of the worked example, the relative volume typed last.
void typeWorkedExample(PageHarness& h, const QString& trailer = QStringLiteral("5"))
{
    h.type(name("Text2"), QStringLiteral("60"));
    h.type(name("Text3"), QStringLiteral("20"));
    h.type(name("Text4"), QStringLiteral("15"));
    h.type(name("Text5"), trailer);
    h.type(name("Text10"), QStringLiteral("80"));
    h.type(name("Text11"), QStringLiteral("3"));
    h.type(name("Text12"), QStringLiteral("1"));
    h.type(name("Text13"), QStringLiteral("16"));
    h.type(name("Text1"), QStringLiteral("10000"));
}

TEST(Form47, OpensInItsStartState)
{
    PageHarness h(page);
    EXPECT_EQ(h.page().windowTitle(), u"平均辐射声级（交通部 1996 年版模型）");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(name("Text1")));
    expectHints(h, {{"Text11", u"昼间"}, {"Text12", u"夜间"}, {"Text13", u"昼间"}});
    expectGreyed(h, {{"Text6", u"1"}, {"Text7", u"1.5"}, {"Text8", u"2.5"}, {"Text9", u"4"}, {"Text14", u"夜间"}});
    // The night hours keep the default text colour.
    EXPECT_EQ(h.box(name("Text14"))->palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text10"})
        EXPECT_EQ(h.box(name(box))->text(), u"") << box;
    // The greyed boxes' labels keep their look.
    for (const char* label : {"Label3", "Label5", "Label7", "Label9", "Label12", "Label16", "Label18"})
        EXPECT_TRUE(h.control<QLabel>(name(label))->isEnabled()) << label;
    for (const char* line : {"Line1", "Line2", "Line3", "Line4", "Line5"})
        EXPECT_EQ(h.control<LineShape>(name(line))->colour(), systemColour(SystemColour::ButtonShadow)) << line;
    EXPECT_EQ(h.control<QWidget>(name("Frame1"))->property("title").toString(), u"相对交通量 > 绝对交通量");
    EXPECT_EQ(h.control<NotesPanel>(name("Label19"))->notes(),
              u"1、本模块遵循《公路建设项目环境影响评价规范（试行）》（JTJ 005-96）编制。\r\n\r\n2、计算结果保留 1 位小数。");

    // Tab skips the factor boxes and the night hours; the hint boxes clear and
    // come back on the way without writing a row.
    EXPECT_EQ(tabWalk(9), u"Text2 Text3 Text4 Text5 Text10 Text11 Text12 Text13 List1");
    EXPECT_EQ(h.box(name("Text13"))->text(), u"昼间");
    EXPECT_EQ(h.box(name("Text14"))->text(), u"夜间");
    // Leaving 大型车 and 汽车列车 empty warns only when one of them changes.
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form47, TypingTheWorkedExampleShowsItsRowsAndAClickCopiesThem)
{
    PageHarness h(page);
    typeWorkedExample(h);
    const QStringList expected = averageRadiatedLevelRows(workedTrafficMix(), RadiatedLevelRecompute::Reference).rows();
    ASSERT_EQ(h.rows(), expected);
    EXPECT_EQ(expected.size(), 23);
    EXPECT_EQ(expected[8], u"昼夜小时数：16 : 8 。");
    EXPECT_EQ(expected[22], u"大型车：87.1 dB(昼)，85.1 dB(夜)。");

    h.clickRow(3);
    expectCopied(h, expected);
}

TEST(Form47, EveryBindingComputesTheSameRowsFromValidInputs)
{
    PageHarness h(page);
    typeWorkedExample(h);
    const QStringList results = h.rows();
    ASSERT_EQ(results.size(), 23);
    // Retyping a box's last figure runs its own recompute, into an emptied list.
    vellacor::test::expectEachReentryRewrites(
        h, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text10", "Text11", "Text12", "Text13"}, results);
}

TEST(Form47, NightHoursFollowTheDayHoursKeyByKey)
{
    PageHarness h(page);
    QLineEdit* night = h.box(name("Text14"));
    h.type(name("Text13"), QStringLiteral("1"));
    EXPECT_EQ(night->text(), u"23");
    h.type(name("Text13"), QStringLiteral("6"));
    EXPECT_EQ(night->text(), u"8");
    retype(h, "Text13", QStringLiteral("23.9"));
    EXPECT_EQ(night->text(), u"0.100000000000001");
    retype(h, "Text13", QStringLiteral("24"));
    EXPECT_EQ(night->text(), u"夜间");
    retype(h, "Text13", QStringLiteral("8h"));
    EXPECT_EQ(night->text(), u"夜间");
    retype(h, "Text13", QStringLiteral("8.5"));
    EXPECT_EQ(night->text(), u"15.5");
    EXPECT_FALSE(night->isEnabled());
    EXPECT_EQ(inputBackground(night), systemColour(SystemColour::Menu));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form47, HintBoxesClearOnFocusAndComeBackWhenLeftWithoutANumber)
{
    PageHarness h(page);
    expectHintsClearAndComeBack(h, {{"Text11", u"昼间"}, {"Text12", u"夜间"}, {"Text13", u"昼间"}}, "Text1");
    EXPECT_EQ(h.box(name("Text14"))->text(), u"夜间");

    // A number stays, in the typed colour; so do night hours of none.
    h.type(name("Text13"), QStringLiteral("30"));
    h.focus(name("Text1"));
    EXPECT_EQ(h.box(name("Text13"))->text(), u"30");
    EXPECT_EQ(h.control<PlaceholderBox>(name("Text13"))->textColour(), systemColour(SystemColour::ButtonText));
    EXPECT_EQ(h.box(name("Text14"))->text(), u"夜间");
    // A text that is no number gives way to the hint.
    h.type(name("Text12"), QStringLiteral("abc"));
    h.focus(name("Text1"));
    EXPECT_EQ(h.box(name("Text12"))->text(), u"夜间");
    EXPECT_EQ(h.control<PlaceholderBox>(name("Text12"))->textColour(), systemColour(SystemColour::GreyText));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form47, AHintLeftInARoadBoxWarnsOnlyFromTheRelativeVolume)
{
    PageHarness h(page);
    typeWorkedExample(h);
    // Emptied on focus: the list empties; left so, the hint returns and the list stays empty.
    h.focus(name("Text12"));
    QTest::keyClick(h.box(name("Text12")), Qt::Key_Backspace);
    EXPECT_TRUE(h.rows().isEmpty());
    h.focus(name("Text1"));
    EXPECT_EQ(h.box(name("Text12"))->text(), u"夜间");
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text1", QStringLiteral("10000"));
    EXPECT_EQ(h.rows(), shareWarning);
}

TEST(Form47, ResultsVanishWithoutAWarningWhenTheDesignSpeedGoesEmptyOrZero)
{
    PageHarness h(page);
    typeWorkedExample(h);
    ASSERT_EQ(h.rows().size(), 23);
    retype(h, "Text10", QString());
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text10", QStringLiteral("0"));
    EXPECT_TRUE(h.rows().isEmpty());
    retype(h, "Text10", QStringLiteral("80"));
    EXPECT_EQ(h.rows().size(), 23);
    retype(h, "Text13", QStringLiteral("24"));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(name("Text14"))->text(), u"夜间");
}

TEST(Form47, TheShareBoxEditedLastDecidesTheList)
{
    PageHarness h(page);
    // 汽车列车 in the place of an empty 大型车 share: only its own handlers compute it.
    typeWorkedExample(h, QStringLiteral("20"));
    retype(h, "Text11", QStringLiteral("4"));
    EXPECT_EQ(h.rows(), shareSumWarning("115"));
    retype(h, "Text4", QString());
    const QStringList trailerResults = h.rows();
    ASSERT_EQ(trailerResults.size(), 23);
    EXPECT_EQ(trailerResults[4], u"大型车车型比例：% ，车辆折算系数 2.5 ；");
    EXPECT_EQ(trailerResults[11], u"绝对交通量：5882 车次/日；");
    // Focus moves over boxes that hold numbers run nothing.
    for (const char* box : {"Text11", "Text12", "Text13", "Text1"})
        h.focus(name(box));
    EXPECT_EQ(h.rows(), trailerResults);
    // Any other edit computes four or three classes only.
    h.type(name("Text2"), QStringLiteral("0"));
    QTest::keyClick(h.box(name("Text2")), Qt::Key_Backspace);
    EXPECT_TRUE(h.rows().isEmpty());

    // Three classes: the share handlers echo the empty 汽车列车 share, the others leave it out.
    retype(h, "Text4", QStringLiteral("20"));
    retype(h, "Text5", QString());
    EXPECT_EQ(h.rows().size(), 23);
    EXPECT_EQ(h.rows()[5], u"汽车列车车型比例：% ，车辆折算系数 4 ；");
    retype(h, "Text1", QStringLiteral("10000"));
    EXPECT_EQ(h.rows().size(), 22);
    EXPECT_EQ(h.rows()[10], u"绝对交通量：7143 车次/日；");
}

TEST(Form47, ShareWarningsOnAFreshPage)
{
    PageHarness h(page);
    h.type(name("Text2"), QStringLiteral("6"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(name("Text4"), QStringLiteral("5"));
    EXPECT_TRUE(h.rows().isEmpty());
    QTest::keyClick(h.box(name("Text4")), Qt::Key_Backspace);
    EXPECT_EQ(h.rows(), shareWarning);
    // Valid shares are summed while every other box is empty or hinted.
    h.type(name("Text3"), QStringLiteral("20"));
    h.type(name("Text4"), QStringLiteral("10"));
    EXPECT_EQ(h.rows(), shareSumWarning("36"));
    // A sum that misses 100 only in the last place of the double counts as 100.
    retype(h, "Text2", QStringLiteral("33.3"));
    retype(h, "Text3", QStringLiteral("33.4"));
    retype(h, "Text4", QStringLiteral("33.3"));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form47, RowsKeepTheGrammarWithTheAllowanceThePageDeclares)
{
    // The sweep's figures never make the shares add to 100, so the range
    // warning, whose first line ends in "：", is looked at here.
    const RowGrammarAllowances allowances = sweepEntry(page).rowAllowances;
    TrafficMix fewVehicles = workedTrafficMix();
    fewVehicles.relativeVolume = QStringLiteral("100");
    for (const TrafficMix& mix : {workedTrafficMix(), fewVehicles}) {
        for (RadiatedLevelRecompute r : {RadiatedLevelRecompute::Reference, RadiatedLevelRecompute::LargeAndTrailer}) {
            const QStringList rows = averageRadiatedLevelRows(mix, r).rows();
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rowGrammarError(rows, allowances), std::nullopt) << rows.join(u'|').toStdString();
        }
    }
    EXPECT_TRUE(rowGrammarError(averageRadiatedLevelRows(fewVehicles, RadiatedLevelRecompute::Reference).rows()));
}

TEST(Form47, ReopeningStartsAfresh)
{
    {
        PageHarness h(page);
        typeWorkedExample(h);
    }
    PageHarness h(page);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(name("Text1"))->text(), u"");
    EXPECT_EQ(h.box(name("Text11"))->text(), u"昼间");
    EXPECT_EQ(h.box(name("Text14"))->text(), u"夜间");
}

} // namespace
} // namespace form47_test
