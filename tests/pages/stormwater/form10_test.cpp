/*
 * Tests the storm intensity total-formula page, Form10, and the totalFormulaRows function behind
 * it. The expected intensities fit q = A1 (1 + C log P) / (t + b)^n, with lg or ln as the log
 * base. rowsOf turns an Inputs parameter set plus P, t and a trigger into rows, and intensityRows
 * and withAdvice write out the list those rows must equal. The row tests cover worked values,
 * warnings and silence. The page tests drive a PageHarness through region presets, hint boxes, the
 * log-base list and re-entry, and record the order of nested writes.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "stormwater/totalformula.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form10_test {
namespace {

// Data-period line of every Guangzhou district preset; in Box-triggered rows it follows the region
// line.
const QString fortyYears = QStringLiteral("暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；");
// The two advice lines withAdvice appends; among the presets only Shenzhen, position 12, carries
// them.
const QString repealedAdvice[] = {QStringLiteral("由于该计算公式已废止，计算结果仅供参考。"),
                                  QStringLiteral("需采用重现期区间暴雨强度公式模块重新计算。")};

// What the list shows for a valid set of inputs.
QStringList intensityRows(const QString& region, const QString& period, const QString& p, const QString& t,
                          const QString& q, TotalFormulaTrigger trigger = TotalFormulaTrigger::Box)
{
    // The region caption goes before the name and a full-width semicolon ends the row. The
    // data-period row is left out when period is empty, as for the custom entry, the presets at
    // positions 19 to 24 and the LogBase-triggered cases here.
    QStringList rows{QStringLiteral("〔基础资料〕"), QStringLiteral("所属地区：") + region + u'；'};
    if (!period.isEmpty())
        rows.append(period);
    rows.append(QStringLiteral("暴雨重现期：") + p + QStringLiteral(" 年；"));
    // Apart from the missing period row, only this ending tells the triggers apart: a full stop
    // after a box's change, a full-width semicolon after a log-base click.
    rows.append(QStringLiteral("降雨历时：") + t +
                (trigger == TotalFormulaTrigger::Box ? QStringLiteral(" 分钟。") : QStringLiteral(" 分钟；")));
    rows.append(QString());
    rows.append(QStringLiteral("〔核算结果〕"));
    rows.append(QStringLiteral("设计暴雨强度：") + q + QStringLiteral(" L/s·ha 。"));
    return rows;
}

// Takes the list by value and returns the extended copy, so a call can wrap intensityRows
// directly; a blank row and the 〔提示〕 heading come before the two advice lines.
QStringList withAdvice(QStringList rows)
{
    rows.append(QString());
    rows.append(QStringLiteral("〔提示〕"));
    rows.append(repealedAdvice[0]);
    rows.append(repealedAdvice[1]);
    return rows;
}

// region is the position in the region list, with 0 as the custom entry; the four parameters are
// strings so they reach the code as a user would type them.
struct Inputs {
    int region;
    const char16_t* a1;
    const char16_t* c;
    const char16_t* b;
    const char16_t* n;
    LogBase base;
};

// Worked example at P = 10, t = 20: 1000 × (1 + 0.5 × lg 10) / (20 + 10)^0.7 = 1500 / 10.814 =
// 138.710; with ln, 1 + 0.5 × 2.3026 = 2.1513, which gives 198.937.
constexpr Inputs custom{0, u"1000", u"0.5", u"10", u"0.7", LogBase::Lg};
// Presets matching positions 1, 12 and 13 of regions; Zhuhai is the one on ln.
constexpr Inputs yuexiu{1, u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg};
constexpr Inputs shenzhen{12, u"1450.239", u"0.594", u"11.13", u"0.555", LogBase::Lg};
constexpr Inputs zhuhai{13, u"847.172", u"0.659", u"5.373", u"0.391", LogBase::Ln};

QStringList rowsOf(const Inputs& in, const QString& p, const QString& t,
                   TotalFormulaTrigger trigger = TotalFormulaTrigger::Box)
{
    // Every field is set here; regionCaption is the label put before the region name in the first
    // data row.
    TotalFormulaInput input;
    input.region = in.region;
    input.regionCaption = QStringLiteral("所属地区：");
    input.a1 = QString::fromUtf16(in.a1);
    input.c = QString::fromUtf16(in.c);
    input.b = QString::fromUtf16(in.b);
    input.n = QString::fromUtf16(in.n);
    input.p = p;
    input.t = t;
    input.logBase = in.base;
    input.trigger = trigger;
    return totalFormulaRows(input).rows();
}

TEST(TotalFormulaRows, ReproduceTheWorkedExamples)
{
    const QString guangzhou = QStringLiteral("广东 - 广州市越秀区");
    struct Case {
        Inputs in;
        const char16_t* p;
        const char16_t* t;
        TotalFormulaTrigger trigger;
        QStringList expected;
    };
    // Yuexiu at P = 5, t = 10: 1 + 0.607 × lg 5 = 1.4243; times 13290.630 that is 18929, and
    // 49.126^0.956 is about 41.39, so q = 457.347.
    const Case cases[] = {
        {custom, u"10", u"20", TotalFormulaTrigger::Box,
         intensityRows(QStringLiteral("不详"), {}, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("138.710"))},
        {{0, u"1000", u"0.5", u"10", u"0.7", LogBase::Ln}, u"10", u"20", TotalFormulaTrigger::LogBase,
         intensityRows(QStringLiteral("不详"), {}, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("198.937"),
                       TotalFormulaTrigger::LogBase)},
        {yuexiu, u"5", u"10", TotalFormulaTrigger::Box,
         intensityRows(guangzhou, fortyYears, QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("457.347"))},
        {yuexiu, u"1", u"10", TotalFormulaTrigger::Box,
         intensityRows(guangzhou, fortyYears, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("321.109"))},
        // After a log-base click: no data-period line, the duration ends in "；".
        {yuexiu, u"5", u"10", TotalFormulaTrigger::LogBase,
         intensityRows(guangzhou, {}, QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("457.347"),
                       TotalFormulaTrigger::LogBase)},
        {shenzhen, u"2", u"5", TotalFormulaTrigger::Box,
         withAdvice(intensityRows(QStringLiteral("广东 - 深圳市"), QStringLiteral("暴雨强度公式基于 1961～2014 年资料编制；"),
                                  QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("365.298")))},
        {shenzhen, u"2", u"5", TotalFormulaTrigger::LogBase,
         withAdvice(intensityRows(QStringLiteral("广东 - 深圳市"), {}, QStringLiteral("2"), QStringLiteral("5"),
                                  QStringLiteral("365.298"), TotalFormulaTrigger::LogBase))},
        {zhuhai, u"2", u"5", TotalFormulaTrigger::Box,
         intensityRows(QStringLiteral("广东 - 珠海市区"), QStringLiteral("暴雨强度公式基于 1962～2014 年资料编制；"),
                       QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("494.479"))},
        // P and t are echoed as typed.
        {yuexiu, u"5.0", u" 10", TotalFormulaTrigger::Box,
         intensityRows(guangzhou, fortyYears, QStringLiteral("5.0"), QStringLiteral(" 10"), QStringLiteral("457.347"))},
    };
    for (const Case& c : cases) {
        // Names a failing case by its whole expected list joined with '|'.
        SCOPED_TRACE(c.expected.join(u'|').toStdString());
        EXPECT_EQ(rowsOf(c.in, QString::fromUtf16(c.p), QString::fromUtf16(c.t), c.trigger), c.expected);
    }
}

TEST(TotalFormulaRows, WarnOrStaySilentOnValuesTheFormulaCannotTake)
{
    // Silent means an empty list, and Warning means the verify-and-retype rows.
    enum Outcome { Silent, Warning };
    struct Case {
        Inputs in;
        const char16_t* p;
        const char16_t* t;
        TotalFormulaTrigger trigger;
        Outcome outcome;
    };
    constexpr auto box = TotalFormulaTrigger::Box;
    constexpr auto logBase = TotalFormulaTrigger::LogBase;
    // An empty P or t stays silent under either trigger. An unreadable one, or one still showing
    // its hint, is silent after a box change, but the hint warns after a log-base click. An empty
    // or unreadable parameter warns, and so do a zero or negative P or t and t + b = 0 (b = -3, t
    // = 3). In the last case t + b is 0.5, so 0.5 to the power 1e308 underflows to zero.
    const Case cases[] = {
        {custom, u"", u"20", box, Silent},
        {custom, u"10", u"", logBase, Silent},
        {custom, u"abc", u"20", box, Silent},
        {custom, u"暴雨重现期（年）", u"20", box, Silent},
        {custom, u"10", u"降雨历时（分钟）", box, Silent},
        // A log-base click warns about what a box's Change passes over in silence.
        {custom, u"暴雨重现期（年）", u"20", logBase, Warning},
        {custom, u"10", u"降雨历时（分钟）", logBase, Warning},
        {custom, u"0", u"20", box, Warning},
        {custom, u"-1", u"20", box, Warning},
        {custom, u"10", u"0", box, Warning},
        {{0, u"1000", u"0.5", u"-3", u"0.7", LogBase::Lg}, u"10", u"3", box, Warning},
        {{0, u"", u"0.5", u"10", u"0.7", LogBase::Lg}, u"10", u"20", box, Warning},
        {{0, u"1000", u"0.5", u"10", u"abc", LogBase::Lg}, u"10", u"20", logBase, Warning},
        {{0, u"1000", u"0.5", u"1e999", u"0.7", LogBase::Lg}, u"10", u"20", box, Warning},
        // No intensity at or below zero: 1 + C lg P <= 0, A1 <= 0, and both at once.
        {yuexiu, u"0.01", u"10", box, Warning},
        {{13, u"847.172", u"0.5", u"5.373", u"0.391", LogBase::Ln}, u"0.1353352832366127", u"5", box, Warning},
        // 1 + 0.5 lg 0.01 is 0, though it comes out a rounding error above it.
        {{0, u"1000", u"0.5", u"10", u"0.7", LogBase::Lg}, u"0.01", u"20", box, Warning},
        {{0, u"0", u"0.5", u"10", u"0.7", LogBase::Lg}, u"10", u"20", box, Warning},
        {{0, u"-1000", u"0.607", u"10", u"0.7", LogBase::Lg}, u"0.01", u"20", box, Warning},
        // Beyond the range of a double, whichever way the arithmetic overflows.
        {{0, u"1e308", u"1e308", u"10", u"0.7", LogBase::Ln}, u"10", u"20", box, Warning},
        {{0, u"1000", u"0.5", u"10", u"1e308", LogBase::Lg}, u"10", u"20", box, Warning},
        {{0, u"1000", u"0.5", u"-19.5", u"1e308", LogBase::Lg}, u"10", u"20", box, Warning},
    };
    for (const Case& c : cases) {
        // Shows P, t, A1 and b, the inputs the cases vary most.
        SCOPED_TRACE(QString::fromUtf16(c.p).toStdString() + " " + QString::fromUtf16(c.t).toStdString() + " " +
                     QString::fromUtf16(c.in.a1).toStdString() + " " + QString::fromUtf16(c.in.b).toStdString());
        const QStringList rows = rowsOf(c.in, QString::fromUtf16(c.p), QString::fromUtf16(c.t), c.trigger);
        if (c.outcome == Silent)
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'|').toStdString();
        else
            EXPECT_EQ(rows, verifyAndRetypeRows);
    }
}

// The published parameter sets, as the region list offers them, and the
// intensity each gives for P = 2 and t = 10.
struct Region {
    // position is the entry's index in Combo2, whose entry 0 is the custom one. logBase is the
    // text Combo1 must show. period is the row expected after the region line, empty at positions
    // 19 to 24 where none is written. q is the intensity for P = 2 and t = 10.
    int position;
    const char16_t* name;
    const char16_t* a1;
    const char16_t* c;
    const char16_t* b;
    const char16_t* n;
    const char16_t* logBase;
    const char16_t* period;
    const char* q;
};

// Twenty-seven presets; together with the custom entry they make the 28 items asserted below.
const Region regions[] = {
    {1, u"广东 - 广州市越秀区", u"13290.630", u"0.607", u"39.126", u"0.956", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.783"},
    {2, u"广东 - 广州市荔湾区", u"13290.630", u"0.607", u"39.126", u"0.956", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.783"},
    {3, u"广东 - 广州市海珠区", u"13290.630", u"0.607", u"39.126", u"0.956", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.783"},
    {4, u"广东 - 广州市天河区", u"13290.630", u"0.607", u"39.126", u"0.956", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.783"},
    {5, u"广东 - 广州市白云区", u"13290.630", u"0.607", u"39.126", u"0.956", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.783"},
    {6, u"广东 - 广州市花都区", u"4052.127", u"0.607", u"25.587", u"0.729", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "354.548"},
    {7, u"广东 - 广州市番禺区", u"3716.771", u"0.750", u"18.390", u"0.776", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "339.562"},
    {8, u"广东 - 广州市南沙区", u"3716.771", u"0.750", u"18.390", u"0.776", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "339.562"},
    {9, u"广东 - 广州市增城区", u"1964.595", u"0.672", u"8.025", u"0.613", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "401.265"},
    {10, u"广东 - 广州市从化区", u"3589.127", u"0.438", u"16.816", u"0.721", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "379.233"},
    {11, u"广东 - 广州市黄埔区", u"8618.173", u"0.542", u"34.767", u"0.844", u"lg", u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；", "405.178"},
    {12, u"广东 - 深圳市", u"1450.239", u"0.594", u"11.13", u"0.555", u"lg", u"暴雨强度公式基于 1961～2014 年资料编制；", "314.460"},
    {13, u"广东 - 珠海市区", u"847.172", u"0.659", u"5.373", u"0.391", u"ln", u"暴雨强度公式基于 1962～2014 年资料编制；", "423.979"},
    {14, u"广东 - 珠海市区 * ", u"822.407", u"0.776", u"5.000", u"0.390", u"ln", u"暴雨强度公式基于 1985～2014 年资料编制；", "439.880"},
    {15, u"广东 - 珠海市斗门区", u"4288.206", u"0.658", u"30.945", u"0.736", u"ln", u"暴雨强度公式基于 1967～2014 年资料编制；", "406.335"},
    {16, u"广东 - 珠海市斗门区 * ", u"3932.790", u"0.568", u"27.331", u"0.706", u"ln", u"暴雨强度公式基于 1985～2014 年资料编制；", "425.590"},
    {17, u"广东 - 江门市区", u"2283.662", u"1.128", u"11.663", u"0.662", u"lg", u"暴雨强度公式基于 1980～2014 年资料编制；", "399.346"},
    {18, u"广东 - 东莞市", u"3717.342", u"0.503", u"14.533", u"0.729", u"lg", u"暴雨强度公式基于 1980～2015 年资料编制；", "415.276"},
    {19, u"广东 - 佛山市三水区", u"2544.537", u"0.685", u"10.789", u"0.703", u"ln", u"", "444.536"},
    {20, u"广东 - 佛山市高明区", u"2544.537", u"0.685", u"10.789", u"0.703", u"ln", u"", "444.536"},
    {21, u"广东 - 佛山市南海区", u"5526.514", u"0.620", u"15.618", u"0.851", u"ln", u"", "500.080"},
    {22, u"广东 - 佛山市禅城区", u"5526.514", u"0.620", u"15.618", u"0.851", u"ln", u"", "500.080"},
    {23, u"广东 - 佛山市顺德区", u"2545.044", u"0.399", u"9.414", u"0.665", u"ln", u"", "452.004"},
    {24, u"广东 - 惠州市", u"1877.373", u"0.438", u"8.131", u"0.598", u"lg", u"", "375.668"},
    {25, u"广东 - 清远市区", u"4071.713", u"0.633", u"16.852", u"0.756", u"lg", u"暴雨强度公式基于 1980～2016 年资料编制；", "402.920"},
    {26, u"广东 - 湛江市区", u"4123.986", u"0.607", u"28.766", u"0.693", u"lg", u"暴雨强度公式基于 1980～2014 年资料编制；", "386.727"},
    {27, u"广东 - 汕头市中心城区", u"1602.902", u"0.633", u"7.149", u"0.592", u"lg", u"暴雨强度公式基于 1980～2014 年资料编制；", "354.802"},
};

TEST(Form10, EveryRegionWritesItsPublishedParametersLocksThemAndComputes)
{
    PageHarness h(QStringLiteral("Form10"));
    auto* combo1 = h.control<ChoiceList>(QStringLiteral("Combo1"));
    auto* combo2 = h.control<ChoiceList>(QStringLiteral("Combo2"));
    ASSERT_EQ(combo2->count(), 28);
    EXPECT_EQ(combo2->itemText(0), u"自定义");
    // P and t are written once; the expected rows show that picking a preset leaves them at 2 and
    // 10.
    h.write(QStringLiteral("Text3"), QStringLiteral("2"));
    h.write(QStringLiteral("Text4"), QStringLiteral("10"));
    for (const Region& r : regions) {
        const QString name = QString::fromUtf16(r.name);
        SCOPED_TRACE(name.toStdString());
        h.pick(QStringLiteral("Combo2"), r.position);
        EXPECT_EQ(combo2->currentText(), name);
        EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), QString::fromUtf16(r.a1));
        EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), QString::fromUtf16(r.c));
        EXPECT_EQ(h.box(QStringLiteral("Text5"))->text(), QString::fromUtf16(r.b));
        EXPECT_EQ(h.box(QStringLiteral("Text6"))->text(), QString::fromUtf16(r.n));
        EXPECT_EQ(combo1->currentText(), QString::fromUtf16(r.logBase));
        // A preset disables the four parameter boxes and the log-base list and fills them with the
        // menu colour.
        for (const char* locked : {"Text1", "Text2", "Text5", "Text6", "Combo1"}) {
            const QWidget* control = h.control(QString::fromLatin1(locked));
            EXPECT_FALSE(control->isEnabled()) << locked;
            EXPECT_EQ(inputBackground(control), systemColour(SystemColour::Menu)) << locked;
        }
        QStringList expected = intensityRows(name, QString::fromUtf16(r.period), QStringLiteral("2"),
                                             QStringLiteral("10"), QString::fromLatin1(r.q));
        // Only position 12, Shenzhen, gets the advice rows.
        if (r.position == 12)
            expected = withAdvice(expected);
        EXPECT_EQ(h.rows(), expected);
    }
}

TEST(Form10, OpensInCustomModeWithHintsAndAnEmptyList)
{
    PageHarness h(QStringLiteral("Form10"));
    EXPECT_EQ(h.page().windowTitle(), u"暴雨强度总公式");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo2"))->currentText(), u"自定义");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), u"lg");
    for (const char* name : {"Text1", "Text2", "Text5", "Text6"}) {
        EXPECT_EQ(h.box(QString::fromLatin1(name))->text(), u"") << name;
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->isEnabled()) << name;
    }
    // Text3 and Text4 hold their hint as real text, drawn grey, until focused.
    auto* p = h.control<PlaceholderBox>(QStringLiteral("Text3"));
    auto* t = h.control<PlaceholderBox>(QStringLiteral("Text4"));
    EXPECT_EQ(p->text(), u"暴雨重现期（年）");
    EXPECT_EQ(t->text(), u"降雨历时（分钟）");
    EXPECT_EQ(p->textColour(), systemColour(SystemColour::GreyText));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、除采用内置的特定地区的参数进行计算外，还可以自行输入参数进行计算。\r\n\r\n"
              u"2、设计暴雨强度计算结果保留 3 位小数。\r\n\r\n"
              u"3、暴雨强度总公式精度不及重现期区间暴雨强度公式，如果条件允许，应该优先选用目标区域的重现期区间暴雨强度公式进行计算。");

    // "q =" and the unit stand large; the signs between the boxes keep the page's font.
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label1"))->font().pointSizeF(), 14.25);
    for (const char* name : {"Label2", "Label3"})
        EXPECT_EQ(h.control<QLabel>(QString::fromLatin1(name))->font().pointSizeF(), 9) << name;

    // The caret starts in A1; the tab cycle starts with the region list and ends with the results.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    // Starting from Combo2, nine Tab presses must visit the other eight stops and land back on
    // Combo2, so the cycle holds exactly nine controls.
    h.focus(QStringLiteral("Combo2"));
    QStringList cycle;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        cycle.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(cycle.join(u' '), u"Text1 Text2 Combo1 Text3 Text4 Text5 Text6 List1 Combo2");
}

TEST(Form10, HintBoxesClearOnFocusAndComeBackWhenLeftWithoutANumber)
{
    PageHarness h(QStringLiteral("Form10"));
    auto* p = h.control<PlaceholderBox>(QStringLiteral("Text3"));
    // Focusing a hint box empties it and turns its text to ButtonText; leaving it empty restores
    // the hint in grey.
    h.focus(QStringLiteral("Text3"));
    EXPECT_EQ(p->text(), u"");
    EXPECT_EQ(p->textColour(), systemColour(SystemColour::ButtonText));
    h.focus(QStringLiteral("Text4"));
    EXPECT_EQ(p->text(), u"暴雨重现期（年）");
    EXPECT_EQ(p->textColour(), systemColour(SystemColour::GreyText));
    // A non-number left behind also brings the hint back, while a number stays.
    h.type(QStringLiteral("Text4"), QStringLiteral("x"));
    h.focus(QStringLiteral("Text3"));
    EXPECT_EQ(h.box(QStringLiteral("Text4"))->text(), u"降雨历时（分钟）");
    h.type(QStringLiteral("Text3"), QStringLiteral("5"));
    h.focus(QStringLiteral("Text1"));
    EXPECT_EQ(p->text(), u"5");
}

TEST(Form10, APresetWritesBoxByBoxAndTheCustomEntryEmptiesThemKeepingTheLogBase)
{
    PageHarness h(QStringLiteral("Form10"));
    h.write(QStringLiteral("Text3"), QStringLiteral("2"));
    h.write(QStringLiteral("Text4"), QStringLiteral("5"));
    // The last row after each nested write or click, in the order they happen.
    QStringList steps;
    // Each entry is the control's name, a colon and the list's last row at that moment, with
    // nothing after the colon when the list is empty.
    auto record = [&](const char* what) {
        const QStringList rows = h.rows();
        steps.append(QString::fromLatin1(what) + u':' + (rows.isEmpty() ? QString() : rows.last()));
    };
    // Connected before the pick, so these slots fire inside the preset's own writes and show what
    // the list held in between.
    for (const char* name : {"Text1", "Text2", "Text5", "Text6"})
        QObject::connect(h.box(QString::fromLatin1(name)), &QLineEdit::textChanged, [&record, name] { record(name); });
    auto* combo1 = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // The Combo1 entry also gets the duration row, so its log-base-triggered ending can be seen.
    QObject::connect(combo1, &ChoiceList::clicked, [&] {
        record("Combo1");
        steps.last() += h.rows().filter(QStringLiteral("降雨历时")).join(QString());
    });

    // Position 13 is Zhuhai on ln. The boxes start empty, so the first three writes still leave a
    // gap and warn. After Text6 all four boxes are set, but the base is still lg, giving 406.768.
    // Only the Combo1 click brings ln and 494.479.
    h.pick(QStringLiteral("Combo2"), 13);
    const QString warning = message::verifyAndRetype;
    EXPECT_EQ(steps, QStringList({QStringLiteral("Text1:") + warning, QStringLiteral("Text2:") + warning,
                                  QStringLiteral("Text5:") + warning,
                                  // Still lg here: the log base comes after the four boxes.
                                  QStringLiteral("Text6:设计暴雨强度：406.768 L/s·ha 。"),
                                  QStringLiteral("Combo1:设计暴雨强度：494.479 L/s·ha 。降雨历时：5 分钟；")}));
    // Once the pick is done the list is in Box form, with the period row and a full stop, unlike
    // the Combo1 step above.
    EXPECT_EQ(h.rows(), intensityRows(QStringLiteral("广东 - 珠海市区"),
                                      QStringLiteral("暴雨强度公式基于 1962～2014 年资料编制；"), QStringLiteral("2"),
                                      QStringLiteral("5"), QStringLiteral("494.479")));

    steps.clear();
    // The custom entry empties the four boxes one by one, each write warning, and records no
    // Combo1 click, so ln stays.
    h.pick(QStringLiteral("Combo2"), 0);
    EXPECT_EQ(steps, QStringList({QStringLiteral("Text1:") + warning, QStringLiteral("Text2:") + warning,
                                  QStringLiteral("Text5:") + warning, QStringLiteral("Text6:") + warning}));
    EXPECT_EQ(combo1->currentText(), u"ln");
    for (const char* name : {"Text1", "Text2", "Text5", "Text6", "Combo1"}) {
        const QWidget* control = h.control(QString::fromLatin1(name));
        EXPECT_TRUE(control->isEnabled()) << name;
        // The unlocked controls go back to the window background.
        EXPECT_EQ(inputBackground(control), systemColour(SystemColour::WindowBackground)) << name;
    }
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
}

TEST(Form10, ALogBaseClickWarnsAboutHintsAndEndsTheDurationWithASemicolonUntilTheNextEdit)
{
    PageHarness h(QStringLiteral("Form10"));
    // A log-base click while the parameters are empty and P and t show hints warns.
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    h.type(QStringLiteral("Text1"), QStringLiteral("1000"));
    // A box change over the same hints is silent.
    EXPECT_TRUE(h.rows().isEmpty());

    h.write(QStringLiteral("Text2"), QStringLiteral("0.5"));
    h.write(QStringLiteral("Text5"), QStringLiteral("10"));
    h.write(QStringLiteral("Text6"), QStringLiteral("0.7"));
    h.write(QStringLiteral("Text3"), QStringLiteral("10"));
    h.write(QStringLiteral("Text4"), QStringLiteral("20"));
    const QString unknown = QStringLiteral("不详");
    // Writes, not a click, came last, so the ln result shows in Box form.
    EXPECT_EQ(h.rows(), intensityRows(unknown, {}, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("198.937")));
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(h.rows(), intensityRows(unknown, {}, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("138.710"),
                                      TotalFormulaTrigger::LogBase));
    // Typing appends, so t becomes 200: 1500 / 210^0.7 = 1500 / 42.22 = 35.525, and the edit
    // returns the duration row to a full stop.
    h.type(QStringLiteral("Text4"), QStringLiteral("0"));
    EXPECT_EQ(h.rows(), intensityRows(unknown, {}, QStringLiteral("10"), QStringLiteral("200"), QStringLiteral("35.525")));

    // Clicking a row puts the list, as clipboardText formats it, on the harness desktop's
    // clipboard.
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(h.rows()));
}

TEST(Form10, EveryBoxAndTheLogBaseRecompute)
{
    PageHarness h(QStringLiteral("Form10"));
    // All six boxes are written before either re-entry check, starting from the custom entry with
    // lg.
    for (const auto& [box, text] : {std::pair{"Text1", "1000"}, {"Text2", "0.5"}, {"Text5", "10"}, {"Text6", "0.7"},
                                    {"Text3", "10"}, {"Text4", "20"}})
        h.write(QString::fromLatin1(box), QString::fromLatin1(text));
    const QString unknown = QStringLiteral("不详"), p = QStringLiteral("10"), t = QStringLiteral("20"),
                  q = QStringLiteral("138.710");
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"},
                                    intensityRows(unknown, {}, p, t, q));
    // Combo1 is checked on its own because re-entering it is a log-base click, which yields the
    // semicolon form.
    test::expectEachReentryRewrites(h, {"Combo1"}, intensityRows(unknown, {}, p, t, q, TotalFormulaTrigger::LogBase));
}

} // namespace
} // namespace form10_test
