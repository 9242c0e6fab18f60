/*
 * Tests the return-period-interval storm intensity page, first through intervalParameters,
 * intervalFormulaNotes and intervalFormulaRows, then through the Form12 page driven by
 * PageHarness. intervalParameters maps a region position (0–28) and a return period P to the A, b
 * and n of one of two period intervals split at 10 years. q = 167 × A / (t + b)^n is then computed
 * from those parameters rounded to three decimals. Regions fall into groups that share parameters,
 * notes are shared over wider spans, and the duration limit is 200 or 180 minutes depending on the
 * region. The page tests cover the placeholder duration box, the disabled parameter boxes, focus
 * moves, stale parameters after a bad period, and the order of writes on a region pick.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "numbers.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "stormwater/intervalformula.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form12_test {
namespace {

// Shown in grey in the empty duration box. As input it counts as no number, so it never warns.
const QString hint = QStringLiteral("降雨历时（分钟）");
// Which regions use 200 and which use 180 is pinned down by the warning cases below.
const QString duration200 = QStringLiteral("降雨历时（T）分钟数应为 1～200 整数，请重新输入。");
const QString duration180 = QStringLiteral("降雨历时（T）分钟数应为 1～180 整数，请重新输入。");
// Both bounds are inclusive: 1 and 100 compute, while 0.999 and 100.001 warn.
const QString periodMessage = QStringLiteral("暴雨重现期（P）应 ≥1 年，且 ≤100 年，请重新输入。");
// Appended after each region's report note; the leading CRLF pair separates the two notes.
const QString precisionNote = QStringLiteral("\r\n\r\n2、计算结果保留 3 位小数。");
const QString guangzhouNote =
    QStringLiteral("1、根据《广州市暴雨强度公式编制与设计暴雨雨型研究技术报告简本》（2022 年 12 月）编制，采用短历时重现期区间暴雨强度公式。");

// What the list shows for a complete computation.
QStringList intensityRows(int position, const QString& p, const QString& t, const QString& a, const QString& b,
                          const QString& n, const QString& q)
{
    // Ten rows: the region entry, P and t echoed as typed, the three parameters as passed, a blank
    // row, the result header and q in L/s·ha.
    return {QStringLiteral("〔基本参数〕"),
            QStringLiteral("所属地区：") + intervalStormRegions[static_cast<std::size_t>(position)].toString() + u'；',
            QStringLiteral("暴雨重现期（P）：") + p + QStringLiteral(" 年；"),
            QStringLiteral("降雨历时（T）：") + t + QStringLiteral(" 分钟；"),
            QStringLiteral("参数 A = ") + a + QStringLiteral(" ；"),
            QStringLiteral("参数 b = ") + b + QStringLiteral(" ；"),
            QStringLiteral("参数 n = ") + n + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("设计暴雨强度：") + q + QStringLiteral(" L/s·ha 。")};
}

// The defaults are region 0's parameters at P = 2. They only fill the call: the expected warnings
// do not change with them.
QStringList rowsOf(int position, const QString& p, const QString& t, const QString& a = QStringLiteral("64.961"),
                   const QString& b = QStringLiteral("25.581"), const QString& n = QStringLiteral("0.931"))
{
    // regionEntry is the region's own list text, so the rows echo it exactly as the list shows it.
    return intervalFormulaRows({.region = position,
                                .regionCaption = QStringLiteral("所属地区："),
                                .regionEntry = intervalStormRegions[static_cast<std::size_t>(position)].toString(),
                                .period = p,
                                .duration = t,
                                .a = a,
                                .b = b,
                                .n = n})
        .rows();
}

// A, b and n at P, and q at t from the three-decimal values, worked out apart
// from the program from the published formulas.
struct Worked {
    int position;
    const char16_t* p;
    const char16_t* t;
    const char* a;
    const char* b;
    const char* n;
    const char* q;
};

// Check of the first row: 60 + 25.581 = 85.581, raised to 0.931 gives about 62.95, and 167 ×
// 64.961 / 62.95 ≈ 172.316. The periods 9.999 and 10 sit on either side of the interval split, so
// their parameters differ.
const Worked workedValues[] = {
    // Yuexiu: q from the shown parameters is 172.316; the unrounded ones would give 171.988.
    {0, u"2", u"60", "64.961", "25.581", "0.931", "172.316"},
    {0, u"2", u"1", "64.961", "25.581", "0.931", "511.792"},
    {0, u"2", u"200", "64.961", "25.581", "0.931", "69.895"},
    {0, u"50", u"60", "147.042", "46.250", "0.913", "346.832"},
    {0, u"1", u"60", "41.193", "16.770", "0.934", "119.336"},
    {0, u"9.999", u"60", "104.565", "34.857", "0.925", "259.008"},
    {0, u"10", u"60", "101.626", "34.941", "0.916", "262.044"},
    {0, u"100", u"60", "162.952", "49.226", "0.912", "376.550"},
    // Jiangmen, common logarithm.
    {15, u"10", u"120", "20.224", "11.547", "0.661", "134.237"},
    // Dongguan, b from ln(P + 1).
    {16, u"5", u"180", "38.330", "16.727", "0.780", "104.002"},
    {28, u"100", u"180", "25.304", "14.716", "0.586", "192.449"},
    // One period of each group and interval, at the last position of the group.
    {4, u"1", u"5", "41.193", "16.770", "0.934", "387.240"},
    {4, u"10", u"10", "101.626", "34.941", "0.916", "519.877"},
    {5, u"1.5", u"30", "65.401", "26.572", "0.968", "219.676"},
    {5, u"20", u"60", "34.945", "23.576", "0.680", "287.797"},
    {7, u"2", u"120", "38.621", "22.291", "0.853", "93.946"},
    {7, u"30", u"180", "44.486", "17.432", "0.770", "126.902"},
    {8, u"3", u"45", "14.631", "7.445", "0.608", "219.994"},
    {8, u"50", u"90", "25.340", "7.959", "0.621", "245.519"},
    {9, u"5", u"15", "32.159", "16.872", "0.757", "390.785"},
    {9, u"100", u"150", "20.810", "10.808", "0.583", "179.768"},
    {10, u"9.999", u"20", "73.173", "32.201", "0.827", "464.031"},
    {10, u"15", u"5", "63.802", "32.312", "0.784", "624.053"},
    {11, u"7", u"10", "8.977", "7.200", "0.430", "441.134"},
    {11, u"15", u"30", "8.431", "5.461", "0.372", "373.326"},
    {12, u"2.5", u"60", "16.279", "13.105", "0.618", "191.613"},
    {12, u"40", u"120", "8.096", "3.476", "0.308", "306.746"},
    {13, u"4", u"180", "31.058", "26.721", "0.707", "119.650"},
    {13, u"60", u"45", "60.677", "33.000", "0.756", "376.112"},
    {14, u"8", u"90", "41.301", "29.902", "0.731", "208.475"},
    {14, u"90", u"15", "71.513", "37.960", "0.763", "577.736"},
    {15, u"6", u"150", "22.067", "13.329", "0.696", "106.211"},
    {15, u"25", u"20", "18.022", "8.679", "0.617", "379.492"},
    {16, u"1", u"5", "34.142", "17.779", "0.855", "393.834"},
    {16, u"10", u"10", "33.786", "14.685", "0.731", "541.483"},
    {17, u"1.5", u"30", "16.006", "9.731", "0.676", "221.813"},
    {17, u"20", u"60", "40.039", "14.913", "0.741", "272.994"},
    {18, u"2", u"120", "33.933", "21.574", "0.767", "126.921"},
    {18, u"30", u"180", "33.710", "28.167", "0.613", "213.446"},
    {19, u"3", u"45", "16.073", "9.172", "0.659", "193.311"},
    {19, u"50", u"90", "16.436", "5.653", "0.551", "222.407"},
    {21, u"5", u"15", "19.530", "8.589", "0.677", "383.791"},
    {21, u"100", u"150", "35.381", "10.379", "0.711", "159.818"},
    {23, u"9.999", u"20", "50.521", "15.253", "0.839", "424.708"},
    {23, u"75", u"5", "59.319", "12.823", "0.829", "909.593"},
    {24, u"7", u"10", "23.773", "10.460", "0.698", "482.823"},
    {24, u"15", u"30", "18.704", "7.421", "0.628", "321.170"},
    {25, u"2.5", u"60", "60.377", "30.526", "0.900", "174.780"},
    {25, u"40", u"120", "25.715", "19.294", "0.603", "218.832"},
    {26, u"4", u"180", "31.563", "20.492", "0.748", "99.983"},
    {26, u"60", u"45", "25.737", "19.580", "0.614", "332.563"},
    {27, u"8", u"90", "10.638", "7.783", "0.494", "184.666"},
    {27, u"90", u"15", "13.867", "9.179", "0.464", "528.182"},
    {28, u"6", u"150", "14.272", "10.931", "0.566", "134.352"},
    {28, u"25", u"20", "19.639", "13.242", "0.574", "438.922"},
};

TEST(IntervalFormula, EveryGroupAndIntervalGivesItsPublishedParametersAndIntensity)
{
    for (const Worked& w : workedValues) {
        const QString p = QString::fromUtf16(w.p);
        const QString t = QString::fromUtf16(w.t);
        SCOPED_TRACE((QString::number(w.position) + u' ' + p + u' ' + t).toStdString());
        // parseValue turns the period text into a double. Every listed period lies inside an
        // interval, so a parameter set must come back.
        const std::optional<IntervalParameters> parameters = intervalParameters(w.position, parseValue(p));
        ASSERT_TRUE(parameters);
        // The parameters are rounded to three decimals and fed back as texts to the row builder,
        // so q must come from the shown values, not the unrounded ones.
        const QString a = formatFixed(parameters->a, "0.000");
        const QString b = formatFixed(parameters->b, "0.000");
        const QString n = formatFixed(parameters->n, "0.000");
        EXPECT_EQ(a, QString::fromLatin1(w.a));
        EXPECT_EQ(b, QString::fromLatin1(w.b));
        EXPECT_EQ(n, QString::fromLatin1(w.n));
        EXPECT_EQ(rowsOf(w.position, p, t, a, b, n), intensityRows(w.position, p, t, a, b, n, QString::fromLatin1(w.q)));
    }
}

TEST(IntervalFormula, PositionsOfOneGroupAgreeAndPeriodsOutsideBothIntervalsGiveNothing)
{
    // Each later position in a group must return exactly the first position's doubles, at both
    // ends of the range and on both sides of the 10-year split.
    for (const IntervalFormulaGroup& group : intervalFormulaGroups) {
        for (int position = group.firstPosition + 1; position <= group.lastPosition; ++position) {
            for (double p : {1.0, 5.0, 9.999, 10.0, 100.0}) {
                SCOPED_TRACE(QString::number(position).toStdString() + " " + std::to_string(p));
                const auto first = intervalParameters(group.firstPosition, p);
                const auto other = intervalParameters(position, p);
                ASSERT_TRUE(first && other);
                EXPECT_EQ(other->a, first->a);
                EXPECT_EQ(other->b, first->b);
                EXPECT_EQ(other->n, first->n);
            }
        }
    }
    // Below 1 or above 100 there is no parameter set, even for fractions close to the bounds.
    // Positions -1 and 29 lie outside the 29 regions.
    for (double p : {0.0, -1.0, 0.5, 0.999, 100.001, 100.5, 150.0})
        EXPECT_FALSE(intervalParameters(0, p)) << p;
    EXPECT_FALSE(intervalParameters(-1, 2));
    EXPECT_FALSE(intervalParameters(29, 2));
}

TEST(IntervalFormula, RegionsShareTheNotesOfTheirReport)
{
    // Positions 1–10 share region 0's notes, and 26–28 share region 25's. The inequalities at
    // 11/12 and 19/20 mark where one report's span ends.
    EXPECT_EQ(intervalFormulaNotes(0), guangzhouNote + precisionNote);
    for (int position = 1; position <= 10; ++position)
        EXPECT_EQ(intervalFormulaNotes(position), intervalFormulaNotes(0)) << position;
    for (int position = 26; position <= 28; ++position)
        EXPECT_EQ(intervalFormulaNotes(position), intervalFormulaNotes(25)) << position;
    EXPECT_EQ(intervalFormulaNotes(12),
              QStringLiteral("1、根据《珠海市暴雨强度公式及计算图表（近 30 年）》（2015 年 4 月）编制。") + precisionNote);
    EXPECT_EQ(intervalFormulaNotes(25), QStringLiteral("1、根据《深圳市分流域暴雨强度公式及查算图表（2024版）》编制。") + precisionNote);
    EXPECT_NE(intervalFormulaNotes(11), intervalFormulaNotes(12));
    EXPECT_NE(intervalFormulaNotes(19), intervalFormulaNotes(20));
}

TEST(IntervalFormulaRows, WarnAboutDurationsAndPeriodsOutsideTheFormulasAndStaySilentOnNoNumber)
{
    // For a computation only the first row is compared. The parameters passed are region 0's
    // whatever the position, so q's value is not what these cases test.
    const QStringList computed = {QStringLiteral("〔基本参数〕")};
    struct Case {
        int position;
        const char16_t* p;
        const char16_t* t;
        QStringList expected; // the warning, {} for silence, or the first result row
    };
    // Silence covers empty, non-numeric and overflowing input, including the hint text itself. The
    // duration must be a whole number, so 60.5 warns while 60.0 computes. Positions 16, 19, 25 and
    // 28 stop at 180 minutes, while 15, 20 and 24 allow up to 200.
    const Case cases[] = {
        // Silent while P or t is empty or no number, the hint included.
        {0, u"", u"60", {}},
        {0, u"2", u"", {}},
        {0, u"2", u"降雨历时（分钟）", {}},
        {0, u"2", u"abc", {}},
        {0, u"abc", u"60", {}},
        {0, u"2", u"1e999", {}},
        // The duration: whole minutes from 1 to the region's limit.
        {0, u"2", u"0", warningRows({duration200})},
        {0, u"2", u"-5", warningRows({duration200})},
        {0, u"2", u"60.5", warningRows({duration200})},
        {0, u"2", u"201", warningRows({duration200})},
        {0, u"2", u"60.0", computed},
        {15, u"2", u"200", computed},
        {16, u"2", u"181", warningRows({duration180})},
        {16, u"2", u"200", warningRows({duration180})},
        {16, u"2", u"180", computed},
        {19, u"2", u"181", warningRows({duration180})},
        {20, u"2", u"200", computed},
        {24, u"2", u"201", warningRows({duration200})},
        {25, u"2", u"181", warningRows({duration180})},
        {28, u"2", u"181", warningRows({duration180})},
        // The period: 1 to 100 years, fractions allowed.
        {0, u"0.5", u"60", warningRows({periodMessage})},
        {0, u"0.999", u"60", warningRows({periodMessage})},
        {0, u"100.001", u"60", warningRows({periodMessage})},
        {0, u"-1", u"60", warningRows({periodMessage})},
        {0, u"1", u"60", computed},
        {0, u"100", u"60", computed},
        {0, u"2.5", u"60", computed},
        // The period's message after the duration's when both fail.
        {0, u"150", u"0", warningRows({duration200, periodMessage})},
        {16, u"0", u"2.5", warningRows({duration180, periodMessage})},
    };
    for (const Case& c : cases) {
        const QString p = QString::fromUtf16(c.p);
        const QString t = QString::fromUtf16(c.t);
        SCOPED_TRACE((QString::number(c.position) + u'|' + p + u'|' + t).toStdString());
        const QStringList rows = rowsOf(c.position, p, t);
        // A computed case is marked by the one-row sentinel list. On a mismatch the whole list is
        // printed, joined by |.
        if (c.expected == computed)
            EXPECT_EQ(rows.value(0), computed[0]) << rows.join(u'|').toStdString();
        else
            EXPECT_EQ(rows, c.expected);
    }
}

TEST(IntervalFormulaRows, EchoTheTextsAsTypedAndTheMarkedRegionsWithTheirBlank)
{
    // Region 12 with t typed as 60.0: 60.0 + 14.589 = 74.589, raised to 0.657 gives about 17.0,
    // and 167 × 18.017 / 17.0 ≈ 177.032.
    const QStringList rows = rowsOf(12, QStringLiteral("2"), QStringLiteral("60.0"), QStringLiteral("18.017"),
                                    QStringLiteral("14.589"), QStringLiteral("0.657"));
    // The marked region's entry keeps its asterisk with a blank before the semicolon, and the
    // duration row shows 60.0 unchanged.
    EXPECT_EQ(rows.value(1), u"所属地区：广东 - 珠海市区 * ；");
    EXPECT_EQ(rows.value(3), u"降雨历时（T）：60.0 分钟；");
    EXPECT_EQ(rows.value(9), u"设计暴雨强度：177.032 L/s·ha 。");
}

// Short form of h.box for the ASCII object names used below.
QLineEdit* box(const PageHarness& h, const char* name) { return h.box(QString::fromLatin1(name)); }

// The three parameter boxes in formula order: A is Text1, b is Text3 and n is Text4.
QStringList parameterTexts(const PageHarness& h)
{
    return {box(h, "Text1")->text(), box(h, "Text3")->text(), box(h, "Text4")->text()};
}

TEST(Form12, OpensOnTheFirstRegionWithTheHintAndTheCaretInTheReturnPeriod)
{
    PageHarness h(QStringLiteral("Form12"));
    EXPECT_EQ(h.page().windowTitle(), u"重现期区间暴雨强度公式");
    auto* regions = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // 29 entries, positions 0–28, matching the range intervalParameters accepts.
    ASSERT_EQ(regions->count(), 29);
    EXPECT_EQ(regions->itemText(0), u"广东 - 广州市越秀区");
    EXPECT_EQ(regions->itemText(28), u"广东 - 深汕特别合作区");
    EXPECT_EQ(regions->currentIndex(), 0);
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label6"))->notes(), guangzhouNote + precisionNote);
    EXPECT_EQ(parameterTexts(h), QStringList({QString(), QString(), QString()}));
    // A, b and n are shown but not editable, and they carry the menu colour instead of an input
    // background.
    for (const char* name : {"Text1", "Text3", "Text4"}) {
        EXPECT_FALSE(box(h, name)->isEnabled()) << name;
        EXPECT_EQ(inputBackground(box(h, name)), systemColour(SystemColour::Menu)) << name;
    }
    // The duration box opens on the hint in grey, which reads as no number, so the list stays
    // empty.
    auto* duration = h.control<PlaceholderBox>(QStringLiteral("Text2"));
    EXPECT_EQ(duration->text(), hint);
    EXPECT_EQ(duration->textColour(), systemColour(SystemColour::GreyText));
    EXPECT_EQ(box(h, "Text5")->text(), u"");
    EXPECT_EQ(QApplication::focusWidget(), box(h, "Text5"));
    EXPECT_TRUE(h.rows().isEmpty());

    // The formula q = 167 × A / (t + b)^n, its ends in the large font.
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label1"))->text(), u"q = L/s·ha");
    // The formula's end labels use a 14.25 pt font.
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label1"))->font().pointSizeF(), 14.25);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label2"))->text(), u"167 ×");
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), u"( + )");
    // n stands raised after the bracket.
    EXPECT_LT(box(h, "Text4")->y(), box(h, "Text3")->y());

    // Tab visits the region list, P, t and the results; never A, b or n.
    h.focus(QStringLiteral("Combo1"));
    QStringList cycle;
    // Four Tab presses from the list bring the caret back to it, so the cycle holds exactly these
    // four stops.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        cycle.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(cycle.join(u' '), u"Text5 Text2 List1 Combo1");
    // Tabbing through the duration box without typing leaves the hint in place.
    EXPECT_EQ(duration->text(), hint);
}

TEST(Form12, AReturnPeriodFillsTheParametersAndTheDurationComputesOnceItIsANumber)
{
    PageHarness h(QStringLiteral("Form12"));
    auto* duration = h.control<PlaceholderBox>(QStringLiteral("Text2"));
    // P = 2 fills A, b and n at once, but t still holds the hint, so nothing computes.
    h.type(QStringLiteral("Text5"), QStringLiteral("2"));
    EXPECT_EQ(parameterTexts(h), QStringList({QStringLiteral("64.961"), QStringLiteral("25.581"), QStringLiteral("0.931")}));
    EXPECT_TRUE(h.rows().isEmpty());

    // Into the duration box and out again without a number: cleared, then the hint.
    h.focus(QStringLiteral("Text2"));
    // Focus entering clears the hint and switches to the normal text colour. Leaving without a
    // number restores both.
    EXPECT_EQ(duration->text(), u"");
    EXPECT_EQ(duration->textColour(), systemColour(SystemColour::ButtonText));
    h.focus(QStringLiteral("Text5"));
    EXPECT_EQ(duration->text(), hint);
    EXPECT_EQ(duration->textColour(), systemColour(SystemColour::GreyText));
    // Non-numeric text stays silent and is replaced by the hint once focus leaves.
    h.type(QStringLiteral("Text2"), QStringLiteral("abc"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.focus(QStringLiteral("Text5"));
    EXPECT_EQ(duration->text(), hint);

    h.type(QStringLiteral("Text2"), QStringLiteral("60"));
    const QStringList expected = intensityRows(0, QStringLiteral("2"), QStringLiteral("60"), QStringLiteral("64.961"),
                                               QStringLiteral("25.581"), QStringLiteral("0.931"), QStringLiteral("172.316"));
    EXPECT_EQ(h.rows(), expected);
    h.focus(QStringLiteral("Text5"));
    h.focus(QStringLiteral("Text2"));
    // A real number survives leaving and re-entering the box.
    EXPECT_EQ(duration->text(), u"60");
    EXPECT_EQ(duration->textColour(), systemColour(SystemColour::ButtonText));

    // Clicking any row copies the whole list and shows exactly one confirmation message.
    h.clickRow(2);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(expected));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

TEST(Form12, PeriodsOutsideBothIntervalsKeepTheParametersAndNoNumberEmptiesThem)
{
    PageHarness h(QStringLiteral("Form12"));
    const QStringList yuexiuAt2 = {QStringLiteral("64.961"), QStringLiteral("25.581"), QStringLiteral("0.931")};
    // t is set first, so the period changes alone decide the rows.
    h.write(QStringLiteral("Text2"), QStringLiteral("60"));
    h.write(QStringLiteral("Text5"), QStringLiteral("2"));
    // 0.5 lies outside both intervals, so the boxes keep P = 2's values while the list warns.
    h.write(QStringLiteral("Text5"), QStringLiteral("0.5"));
    EXPECT_EQ(parameterTexts(h), yuexiuAt2);
    EXPECT_EQ(h.rows(), warningRows({periodMessage}));

    // A new region keeps the stale values too, while its notes change.
    h.pick(QStringLiteral("Combo1"), 16);
    EXPECT_EQ(parameterTexts(h), yuexiuAt2);
    EXPECT_TRUE(h.control<NotesPanel>(QStringLiteral("Label6"))->notes().startsWith(u"1、根据《东莞市"));
    EXPECT_EQ(h.rows(), warningRows({periodMessage}));
    // 150 is also outside, so the parameters stay as they were.
    h.write(QStringLiteral("Text5"), QStringLiteral("150"));
    EXPECT_EQ(parameterTexts(h), yuexiuAt2);

    // Digit groups read as they show: 1,0 is ten, the second interval.
    h.write(QStringLiteral("Text5"), QStringLiteral("1,0"));
    // At P = 10 region 16 uses its second interval. With t = 60: 167 × 33.786 / (60 +
    // 14.685)^0.731 ≈ 241.057.
    EXPECT_EQ(h.rows(), intensityRows(16, QStringLiteral("1,0"), QStringLiteral("60"), QStringLiteral("33.786"),
                                      QStringLiteral("14.685"), QStringLiteral("0.731"), QStringLiteral("241.057")));

    // No number in P empties A, b, n and the list, and brings the caret back to P.
    for (const QString& text : {QStringLiteral("x"), QString()}) {
        h.write(QStringLiteral("Text5"), QStringLiteral("5"));
        // Focus is put in t first, so the move back to P can be seen.
        h.focus(QStringLiteral("Text2"));
        h.write(QStringLiteral("Text5"), text);
        EXPECT_EQ(parameterTexts(h), QStringList({QString(), QString(), QString()}));
        EXPECT_TRUE(h.rows().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), box(h, "Text5"));
    }
    // So does a region pick while P holds no number; the caret leaves t, which keeps its number.
    h.focus(QStringLiteral("Combo1"));
    h.pick(QStringLiteral("Combo1"), 3);
    EXPECT_EQ(QApplication::focusWidget(), box(h, "Text5"));
    EXPECT_EQ(box(h, "Text2")->text(), u"60");
}

TEST(Form12, ARegionPickWritesTheNewParametersBeforeItRecomputes)
{
    PageHarness h(QStringLiteral("Form12"));
    h.write(QStringLiteral("Text5"), QStringLiteral("5"));
    h.write(QStringLiteral("Text2"), QStringLiteral("180"));
    h.focus(QStringLiteral("Combo1"));
    // The expected rows are region 16's worked values, so its parameters must already be in the
    // boxes when q is computed.
    h.pick(QStringLiteral("Combo1"), 16);
    EXPECT_EQ(h.rows(), intensityRows(16, QStringLiteral("5"), QStringLiteral("180"), QStringLiteral("38.330"),
                                      QStringLiteral("16.727"), QStringLiteral("0.780"), QStringLiteral("104.002")));
    // With a period in place the caret stays in the list.
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("Combo1")));

    // 181 exceeds region 16's 180-minute limit.
    h.write(QStringLiteral("Text2"), QStringLiteral("181"));
    EXPECT_EQ(h.rows(), warningRows({duration180}));
    // Region 15 allows 200 minutes, so the same 181 now computes and the region row follows the
    // pick.
    h.pick(QStringLiteral("Combo1"), 15);
    EXPECT_EQ(h.rows().value(1), u"所属地区：广东 - 江门市区；");
    // Region 12 is a marked region, so its row keeps the asterisk and the blank.
    h.pick(QStringLiteral("Combo1"), 12);
    EXPECT_EQ(h.rows().value(1), u"所属地区：广东 - 珠海市区 * ；");
}

} // namespace
} // namespace form12_test
