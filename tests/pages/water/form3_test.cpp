/*
 * Checks the cooling-water page and the row builders behind it. It covers the evaporation-loss
 * coefficient read from its temperature table, the open-system rows with their four flows and
 * cascading input warnings, and the closed-system rows that take a thousandth of the flow. The
 * builders are called directly on texts. Form3Page then drives the page through PageHarness by
 * typing into boxes, picking list entries and clicking the mode buttons. It compares the result
 * list with rows rebuilt by openResult and closedResult, which must match character for character,
 * blanks and full-width punctuation included.
 */
#include "choicelist.h"
#include "frame.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"
#include "water/coolingwater.h"

#include "numbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form3_test {
namespace {

// Caption of the ratio row for Combo1's first kind, whose default ratio is 5; the second kind,
// below, defaults to 3.
const QString indirect = u"间冷系统浓缩倍数"_s;
const QString direct = u"直冷系统浓缩倍数"_s;
// One warning per open-system input, listed in the order the cascade checks them: temperature,
// difference, flow, ratio.
const QString temperatureMessage = u"进塔大气温度取值应 ≥-10 ℃，且 ≤40 ℃，核实后重新输入。"_s;
const QString differenceMessage = u"核实进出塔水温差后重新输入。"_s;
const QString flowMessage = u"核实循环冷却水量后重新输入。"_s;
const QString ratioMessage = u"开式系统的浓缩系数不应 ＜3，核实后重新输入。"_s;
// The blow-down warning follows the results after one empty row, so an empty QString leads the
// list.
const QStringList blowDownWarning =
    QStringList{QString()} + warningRows({u"排污水量小于等于 0 m3/h；"_s, u"请核实冷却塔设计参数。"_s});

// The four texts of the open-system boxes plus two list indexes; brace initialisation fills them
// in order, so {t, dt, q, n} leaves kind and ventilation at their first entries.
struct Open {
    const char16_t* t;
    const char16_t* dt;
    const char16_t* q;
    const char16_t* n;
    // 0 picks the first ratio kind, 1 the second.
    int kind = 0;
    // 0 is mechanical ventilation with 0.10% drift, 1 natural ventilation with 0.05%.
    int ventilation = 0;
};

// Runs the open-system builder on an Open and keeps only its rows, so whole lists can be compared.
QStringList openRows(const Open& in)
{
    return openCoolingWaterRows({.temperatureText = QString::fromUtf16(in.t),
                                 .differenceText = QString::fromUtf16(in.dt),
                                 .flowText = QString::fromUtf16(in.q),
                                 .ratioText = QString::fromUtf16(in.n),
                                 .kind = in.kind,
                                 .ventilation = in.ventilation})
        .rows();
}

// The rows of a computed open system: the echo values and the four flows.
QStringList openResult(const QString& t, const QString& k, const QString& dt, const QString& q, const QString& kind,
                       const QString& n, const QString& ventilation, const QString& drift, const QStringList& flows)
{
    // Sixteen rows in three blocks (header, echoed inputs, results) with empty rows between; flows
    // must hold make-up, evaporation, drift and blow-down in that order, and the coefficient lands
    // at index 4.
    return {u"〔开式系统〕循环冷却水与大气直接接触散热。"_s,
            QString(),
            u"〔参数取值情况〕"_s,
            u"进塔大气温度："_s + t + u" ℃ ；"_s,
            u"蒸发损失系数："_s + k + u"（1/℃）；"_s,
            u"进出塔水温差："_s + dt + u" ℃ ；"_s,
            u"循环冷却水量："_s + q + u" m3/h ；"_s,
            kind + u"："_s + n + u" ；"_s,
            u"冷却塔通风方式："_s + ventilation + u"；"_s,
            u"风吹损失率："_s + drift + u" 。"_s,
            QString(),
            u"〔核算结果〕"_s,
            u"补充水量："_s + flows[0] + u" m3/h ；"_s,
            u"蒸发水量："_s + flows[1] + u" m3/h ；"_s,
            u"风吹损失水量："_s + flows[2] + u" m3/h ；"_s,
            u"排污水量："_s + flows[3] + u" m3/h 。"_s};
}

// Seven rows: the echoed flow and the make-up, each block set off by an empty row.
QStringList closedResult(const QString& q, const QString& makeUp)
{
    return {u"〔闭式系统〕循环冷却水不与大气直接接触散热。"_s,
            QString(),
            u"〔参数取值情况〕"_s,
            u"循环冷却水量："_s + q + u" m3/h 。"_s,
            QString(),
            u"〔核算结果〕"_s,
            u"补充水量："_s + makeUp + u" m3/h 。"_s};
}

// Between grid points the coefficient is linear: 12.3 ℃ lies 0.23 of the way from 0.0012 at 10 ℃
// to 0.0014 at 20 ℃, giving 0.001246.
TEST(EvaporationLossCoefficient, TakesTheTablePointsAndTheLineBetweenThem)
{
    struct Case {
        double t;
        QString shown;
    };
    const Case cases[] = {
        {-10, u"0.0008"_s}, {0, u"0.001"_s}, {10, u"0.0012"_s}, {20, u"0.0014"_s}, {30, u"0.0015"_s}, {40, u"0.0016"_s},
        {25, u"0.00145"_s}, {-5, u"0.0009"_s}, {12.3, u"0.001246"_s}, {32, u"0.00152"_s}, {39.9, u"0.001599"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(formatGeneral(evaporationLossCoefficient(c.t)), c.shown);
    }
    // Exact at the points, not interpolated into them.
    for (const EvaporationPoint& point : EvaporationCoefficientTable)
        EXPECT_EQ(evaporationLossCoefficient(point.temperature), point.coefficient);
    // Outside −10 to 40 ℃ there is no coefficient; the result is NaN rather than an extrapolation.
    EXPECT_TRUE(std::isnan(evaporationLossCoefficient(-10.5)));
    EXPECT_TRUE(std::isnan(evaporationLossCoefficient(40.5)));
}

TEST(OpenCoolingWaterRows, WriteTheFourFlowsOfTheTower)
{
    // At 25 ℃ k is 0.00145, so evaporation is 0.00145 × 10 × 1000 = 14.5, drift at 0.10% of 1000
    // is 1, blow-down 14.5 / (5 − 1) − 1 = 2.625, and make-up their sum, 18.125.
    EXPECT_EQ(openRows({u"25", u"10", u"1000", u"5"}),
              openResult(u"25"_s, u"0.00145"_s, u"10"_s, u"1000"_s, indirect, u"5"_s, u"机械通风"_s, u"0.10%"_s,
                         {u"18.125"_s, u"14.500"_s, u"1.000"_s, u"2.625"_s}));
    // Second kind and natural ventilation: k at 32 ℃ is 0.00152, evaporation 0.00152 × 8 × 5000 =
    // 60.8, drift 0.05% of 5000 = 2.5, blow-down 60.8 / 2 − 2.5 = 27.9, make-up 91.2.
    EXPECT_EQ(openRows({u"32", u"8", u"5000", u"3", 1, 1}),
              openResult(u"32"_s, u"0.00152"_s, u"8"_s, u"5000"_s, direct, u"3"_s, u"自然通风"_s, u"0.05%"_s,
                         {u"91.200"_s, u"60.800"_s, u"2.500"_s, u"27.900"_s}));
    // The temperatures and flow as read, the ratio as typed.
    EXPECT_EQ(openRows({u"25.0", u"1e1", u"1,000", u"5.0"}),
              openResult(u"25"_s, u"0.00145"_s, u"10"_s, u"1000"_s, indirect, u"5.0"_s, u"机械通风"_s, u"0.10%"_s,
                         {u"18.125"_s, u"14.500"_s, u"1.000"_s, u"2.625"_s}));
}

TEST(OpenCoolingWaterRows, WarnBelowTheResultsOfANonPositiveBlowDown)
{
    // At −10 ℃ k is 0.0008, so with dt 1 evaporation is 0.8 and blow-down 0.8 / 4 − 1 = −0.8; the
    // results still print, with the warning after them.
    EXPECT_EQ(openRows({u"-10", u"1", u"1000", u"5"}),
              openResult(u"-10"_s, u"0.0008"_s, u"1"_s, u"1000"_s, indirect, u"5"_s, u"机械通风"_s, u"0.10%"_s,
                         {u"1.000"_s, u"0.800"_s, u"1.000"_s, u"-0.800"_s}) +
                  blowDownWarning);
    // Exactly 0 warns too.
    EXPECT_EQ(openRows({u"0", u"4", u"1000", u"5"}),
              openResult(u"0"_s, u"0.001"_s, u"4"_s, u"1000"_s, indirect, u"5"_s, u"机械通风"_s, u"0.10%"_s,
                         {u"5.000"_s, u"4.000"_s, u"1.000"_s, u"0.000"_s}) +
                  blowDownWarning);
}

TEST(OpenCoolingWaterRows, CascadeTheWarningsToTheFirstCheckThatPasses)
{
    struct Case {
        Open in;
        QStringList rows;
    };
    // An empty temperature or ratio yields no rows at all, not a warning. Otherwise the warnings
    // start at the first failing check and each later failure is added until a check passes. A
    // check that passes before the first failure stops nothing, as {25, −1, x, 5} shows.
    const Case cases[] = {
        {{u"", u"10", u"1000", u"5"}, {}},
        {{u"25", u"10", u"1000", u""}, {}},
        {{u"-10.5", u"10", u"1000", u"5"}, warningRows({temperatureMessage})},
        {{u"40.5", u"10", u"1000", u"5"}, warningRows({temperatureMessage})},
        {{u"abc", u"10", u"1000", u"5"}, warningRows({temperatureMessage})},
        {{u"25", u"0", u"1000", u"5"}, warningRows({differenceMessage})},
        {{u"25", u"10", u"0", u"5"}, warningRows({flowMessage})},
        {{u"25", u"10", u"1000", u"2.99"}, warningRows({ratioMessage})},
        {{u"25", u"10", u"1000", u"2"}, warningRows({ratioMessage})},
        // The ratio fails too, but the passing flow ends the chain.
        {{u"50", u"0", u"100", u"2"}, warningRows({temperatureMessage, differenceMessage})},
        {{u"25", u"-1", u"x", u"5"}, warningRows({differenceMessage, flowMessage})},
        {{u"50", u"10", u"0", u"2"}, warningRows({temperatureMessage})},
        {{u"50", u"0", u"0", u"2"}, warningRows({temperatureMessage, differenceMessage, flowMessage, ratioMessage})},
    };
    for (const Case& c : cases) {
        // The four inputs joined with bars, so a failing case names itself.
        SCOPED_TRACE((QString::fromUtf16(c.in.t) + u'|' + QString::fromUtf16(c.in.dt) + u'|' +
                      QString::fromUtf16(c.in.q) + u'|' + QString::fromUtf16(c.in.n))
                         .toStdString());
        EXPECT_EQ(openRows(c.in), c.rows);
    }
    // A ratio of exactly 3 passes.
    EXPECT_EQ(openRows({u"25", u"10", u"1000", u"3"}).first(), u"〔开式系统〕循环冷却水与大气直接接触散热。");
    // So does a temperature of exactly 40, with the table's last coefficient.
    EXPECT_EQ(openRows({u"40", u"10", u"1000", u"5"}).value(4), u"蒸发损失系数：0.0016（1/℃）；");
}

TEST(OpenCoolingWaterRows, NameTheUnboundedInputsWhenAFlowOverflows)
{
    // The warning names both the difference and the flow whichever of them is large; 1e306 × 1e10
    // alone already exceeds the double range.
    const QStringList overflow = warningRows({differenceMessage, flowMessage});
    EXPECT_EQ(openRows({u"25", u"1e200", u"1e200", u"5"}), overflow);
    EXPECT_EQ(openRows({u"25", u"10", u"1e308", u"1e10"}), overflow);
    EXPECT_EQ(openRows({u"25", u"1e306", u"1e10", u"5"}), overflow);
}

// The page's open boxes hidden in closed mode, the open rows meet the extremes here.
TEST(OpenCoolingWaterRows, KeepTheirGrammarAndFiniteNumbersAtTheExtremes)
{
    // The largest and smallest doubles, a subnormal, a huge negative and the check bounds; with
    // three temperatures every combination runs, 3 × 9³ = 2187 calls.
    const QStringList extremes = {u"1e308"_s, u"1.7976931348623157e308"_s, u"1e-308"_s, u"4.9e-324"_s,
                                  u"-1e308"_s, u"0"_s, u"40"_s, u"-10"_s, u"3"_s};
    for (const QString& t : {u"-10"_s, u"25"_s, u"40"_s}) {
        for (const QString& dt : extremes) {
            for (const QString& q : extremes) {
                for (const QString& n : extremes) {
                    const QStringList rows = openCoolingWaterRows({.temperatureText = t,
                                                                   .differenceText = dt,
                                                                   .flowText = q,
                                                                   .ratioText = n,
                                                                   .kind = 1,
                                                                   .ventilation = 1})
                                                 .rows();
                    const QString trace = t + u'|' + dt + u'|' + q + u'|' + n;
                    // Each list must pass rowGrammarError, and neither inf nor nan may appear in
                    // any letter case.
                    EXPECT_FALSE(rowGrammarError(rows)) << trace.toStdString();
                    EXPECT_FALSE(rows.join(u'|').contains(u"inf"_s, Qt::CaseInsensitive)) << trace.toStdString();
                    EXPECT_FALSE(rows.join(u'|').contains(u"nan"_s, Qt::CaseInsensitive)) << trace.toStdString();
                }
            }
        }
    }
}

TEST(ClosedCoolingWaterRows, WriteAThousandthOfTheFlowOrWarn)
{
    // 1500 m3/h gives 1500 / 1000 = 1.500; the echo shows the parsed number, so a grouping comma
    // and a trailing .0 vanish.
    EXPECT_EQ(closedCoolingWaterRows(u"1500").rows(), closedResult(u"1500"_s, u"1.500"_s));
    EXPECT_EQ(closedCoolingWaterRows(u"1,500.0").rows(), closedResult(u"1500"_s, u"1.500"_s));
    // Unlike the open rows, an empty flow here warns instead of leaving the list empty; blanks,
    // zero, negative and non-numeric texts warn the same way.
    for (const char16_t* text : {u"", u"0", u"-5", u"abc", u" "}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(closedCoolingWaterRows(QString::fromUtf16(text)).rows(), warningRows({flowMessage}));
    }
}

// Each test gets a fresh page; the helpers look controls up by object name.
class Form3Page : public testing::Test {
protected:
    PageHarness h{u"Form3"_s};
    OptionButton* option(const QString& name) { return h.control<OptionButton>(name); }
    QString text(const QString& name) { return h.box(name)->text(); }
    // isVisibleTo the page, so the answer does not depend on whether the window itself is on
    // screen.
    bool shown(const QString& name) { return h.control(name)->isVisibleTo(&h.page()); }
    // The ratio box keeps its default 5, so these three texts alone produce the 25/10/1000/5
    // example.
    void typeExample()
    {
        h.type(u"Text1"_s, u"25"_s);
        h.type(u"Text2"_s, u"10"_s);
        h.type(u"Text3"_s, u"1000"_s);
    }
};

TEST_F(Form3Page, OpensInOpenModeWithTheRatioOfTheFirstKind)
{
    EXPECT_EQ(h.page().windowTitle(), u"冷却循环水");
    EXPECT_TRUE(option(u"Option1"_s)->isChecked());
    EXPECT_FALSE(option(u"Option2"_s)->isChecked());
    EXPECT_EQ(h.control<Frame>(u"Frame2"_s)->title(), u"开式系统冷却水补充水量计算");
    EXPECT_EQ(h.control<QLabel>(u"Label1"_s)->text(), u"进塔大气温度（℃）");
    EXPECT_EQ(text(u"Text1"_s), u"");
    EXPECT_EQ(text(u"Text4"_s), u"5");
    EXPECT_EQ(h.control<ChoiceList>(u"Combo1"_s)->currentText(), indirect);
    EXPECT_EQ(h.control<ChoiceList>(u"Combo2"_s)->currentText(), u"机械通风");
    EXPECT_TRUE(shown(u"Text2"_s) && shown(u"Combo1"_s) && shown(u"Label4"_s));
    EXPECT_TRUE(h.rows().isEmpty());
    // The caret starts in the temperature box.
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_TRUE(h.control<NotesPanel>(u"Label5"_s)->notes().startsWith(
        u"1、本模块相关计算公式遵循《化学工业循环冷却水系统设计规范》（GB 50648-2011）及"
        u"《工业循环冷却水处理设计规范》（GB/T 50050-2017）相关规定。\r\n\r\n2、进塔大气温度指冷却塔设计干球温度。"));
    EXPECT_TRUE(h.control<NotesPanel>(u"Label5"_s)->notes().endsWith(u"\r\n\r\n5、计算结果保留 3 位小数。"));
}

TEST_F(Form3Page, ComputesAsTypedAndResetsTheRatioByKind)
{
    typeExample();
    const QStringList example = openResult(u"25"_s, u"0.00145"_s, u"10"_s, u"1000"_s, indirect, u"5"_s, u"机械通风"_s,
                                           u"0.10%"_s, {u"18.125"_s, u"14.500"_s, u"1.000"_s, u"2.625"_s});
    EXPECT_EQ(h.rows(), example);
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Combo2"}, example);
    // Natural ventilation changes only the ventilation and drift rows, indexes 8 and 9.
    h.pick(u"Combo2"_s, 1);
    EXPECT_EQ(h.rows().value(8), u"冷却塔通风方式：自然通风；");
    EXPECT_EQ(h.rows().value(9), u"风吹损失率：0.05% 。");

    // type appends, so typing 0 after the default 5 gives 50.
    h.type(u"Text4"_s, u"0"_s);
    EXPECT_EQ(text(u"Text4"_s), u"50");
    // Picking the second kind resets the ratio to its default 3, discarding the typed 50, and the
    // kind row follows.
    h.pick(u"Combo1"_s, 1);
    EXPECT_EQ(text(u"Text4"_s), u"3");
    EXPECT_EQ(h.rows().value(7), direct + u"：3 ；"_s);
    h.type(u"Text4"_s, u".5"_s);
    // Picking the kind again replaces a typed ratio.
    h.pick(u"Combo1"_s, 1);
    EXPECT_EQ(text(u"Text4"_s), u"3");
    // The first kind restores 5.
    h.pick(u"Combo1"_s, 0);
    EXPECT_EQ(text(u"Text4"_s), u"5");
    EXPECT_EQ(h.rows().value(7), indirect + u"：5 ；"_s);
}

TEST_F(Form3Page, ClosedModeHidesTheOpenInputsAndWarnsOfTheEmptiedFlow)
{
    typeExample();
    // Appending .0 leaves the ratio box at 5.0, which the hidden box must keep.
    h.type(u"Text4"_s, u".0"_s);
    // Switching to closed mode empties Text1, which now holds the flow; that change from 25 to
    // empty is what produces the flow warning.
    QTest::mouseClick(option(u"Option2"_s), Qt::LeftButton);
    EXPECT_EQ(h.rows(), warningRows({flowMessage}));
    EXPECT_EQ(text(u"Text1"_s), u"");
    EXPECT_EQ(h.control<Frame>(u"Frame2"_s)->title(), u"闭式系统冷却水补充水量计算");
    EXPECT_EQ(h.control<QLabel>(u"Label1"_s)->text(), u"循环冷却水量（m3/h）");
    // Every open-only label, list and box is hidden; only Text1 stays.
    for (const QString& name : {u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Combo1"_s, u"Combo2"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(shown(name));
    }
    EXPECT_TRUE(shown(u"Text1"_s));
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_EQ(h.control<NotesPanel>(u"Label5"_s)->notes().section(u"\r\n\r\n"_s, 1),
              u"2、闭式系统的补充水量不宜大于循环水量的 1.0‰。\r\n\r\n3、计算结果保留 3 位小数。");

    h.type(u"Text1"_s, u"1500"_s);
    EXPECT_EQ(h.rows(), closedResult(u"1500"_s, u"1.500"_s));
    // write replaces the text outright, and −5 is rejected.
    h.write(u"Text1"_s, u"-5"_s);
    EXPECT_EQ(h.rows(), warningRows({flowMessage}));
    // Hidden, the open boxes kept their texts until the open mode comes back.
    EXPECT_EQ(text(u"Text2"_s), u"10");
    EXPECT_EQ(text(u"Text4"_s), u"5.0");

    // Back in open mode the three boxes are emptied and the ratio reset to 5, so nothing computes
    // and the list stays empty.
    QTest::mouseClick(option(u"Option1"_s), Qt::LeftButton);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(text(u"Text1"_s), u"");
    EXPECT_EQ(text(u"Text2"_s), u"");
    EXPECT_EQ(text(u"Text3"_s), u"");
    EXPECT_EQ(text(u"Text4"_s), u"5");
    EXPECT_TRUE(shown(u"Text4"_s) && shown(u"Combo2"_s));
    EXPECT_EQ(h.control<QLabel>(u"Label1"_s)->text(), u"进塔大气温度（℃）");
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
}

TEST_F(Form3Page, ClosedModeOverAnEmptyBoxLeavesTheListEmpty)
{
    // Text1 was already empty, so the switch changes no text and no warning appears, unlike the
    // emptied 25 above; an invalid entry then warns.
    QTest::mouseClick(option(u"Option2"_s), Qt::LeftButton);
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(u"Text1"_s, u"x"_s);
    EXPECT_EQ(h.rows(), warningRows({flowMessage}));
}

TEST_F(Form3Page, ClickingARowCopiesEveryRow)
{
    QTest::mouseClick(option(u"Option2"_s), Qt::LeftButton);
    h.type(u"Text1"_s, u"1500"_s);
    // A click on any row copies the whole list through clipboardText and shows exactly one
    // confirmation.
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(closedResult(u"1500"_s, u"1.500"_s)));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form3_test
