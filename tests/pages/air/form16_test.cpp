/*
 * Checks the extrapolated-rate calculation at two levels. Pure tests feed typed texts through
 * extrapolatedRateRows and twoSignificantDigits and compare the result with rows built by
 * expectedRows. Page tests drive the Form16 page through PageHarness, typing into Text1 to Text3
 * and clicking the two option buttons. Typed holds one set of inputs plus the mode, and both
 * rowsFor and expectedRows read it, so a case lists only its inputs and the shown rate and half
 * rate. The rate scales the tabulated rate by the squared ratio of target to tabulated height, so
 * 3.5 × (10 ÷ 15)² ≈ 1.556 shows as 1.56.
 */
#include "air/extrapolatedrate.h"
#include "notespanel.h"
#include "numbers.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "picturebox.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form16_test {
namespace {

using enum ExtrapolationMode;

// One set of page inputs: the mode chosen by the option buttons and the three box texts exactly as
// typed, which the parameter rows echo unchanged.
struct Typed {
    ExtrapolationMode mode;
    QString h, a, target;
    // Joins the mode and the texts with bars into a SCOPED_TRACE label, such as below|15|3.5|10,
    // so a failing case inside a loop names its inputs.
    std::string trace() const
    {
        return ((mode == Below ? u"below|"_s : u"above|"_s) + h + u'|' + a + u'|' + target).toStdString();
    }
};

QStringList rowsFor(const Typed& t)
{
    // Maps the Typed fields onto the designated initializers of the input; the mode decides
    // whether the target must lie below or above the tabulated height.
    return extrapolatedRateRows({.mode = t.mode, .heightText = t.h, .rateText = t.a, .targetHeightText = t.target})
        .rows();
}

// The rows of a result; an empty half rate: no half-rate line.
QStringList expectedRows(const Typed& t, const QString& rate, const QString& half)
{
    // Builds the parameter echo, a blank separator, then the results heading; the first height
    // caption names h1 in below mode and h2 in above mode.
    QStringList rows = {u"〔参数〕"_s,
                        (t.mode == Below ? u"表列排气筒高度最低值 h1："_s : u"表列排气筒高度最高值 h2："_s) + t.h +
                            u" m ；"_s,
                        u"对应的最高允许排放速率："_s + t.a + u" kg/h ；"_s,
                        u"目标排气筒高度 h′："_s + t.target + u" m 。"_s,
                        QString(),
                        u"〔核算结果〕"_s};
    const QString line = t.target + u" m 高排气筒对应的最高允许排放速率："_s + rate;
    // Without a half rate, the result line closes with a full stop. With one, it ends in a
    // semicolon and a second row states the half rate to apply.
    if (half.isEmpty())
        return rows << line + u" kg/h 。"_s;
    return rows << line + u" kg/h ；"_s << u"目标排气筒污染物排放速率按 "_s + half + u" kg/h 执行。"_s;
}

// Passes both the parsed value and its text, so significant digits are found by scanning the
// text's decimals rather than the double. For example, 0.34222222 keeps two digits from its first
// non-zero decimal, which gives 0.34 with half 0.17.
TEST(TwoSignificantDigits, ScanTheDecimalsOfTheRateText)
{
    struct Case {
        QString rateText, rate, half;
    };
    const Case cases[] = {
        {u"0.50000000"_s, u"0.5"_s, u"0.25"_s},
        {u"0.05000000"_s, u"0.05"_s, u"0.025"_s},
        {u"0.00050000"_s, u"0.0005"_s, u"0.00025"_s},
        // Half of the shown rate, not rounded again.
        {u"0.35000000"_s, u"0.35"_s, u"0.175"_s},
        {u"0.34222222"_s, u"0.34"_s, u"0.17"_s},
        // Rounded up to 10.0 at the scale: one significant digit.
        {u"0.09960000"_s, u"0.1"_s, u"0.05"_s},
        {u"0.99600000"_s, u"1"_s, u"0.5"_s},
        // Below 0.0001 the general form is written with an exponent.
        {u"0.00007822"_s, u"7.8E-05"_s, u"3.9E-05"_s},
        {u"0.00000001"_s, u"1E-08"_s, u"5E-09"_s},
        {u"0.00000000"_s, u"0"_s, u"0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rateText.toStdString());
        const ShownRate shown = twoSignificantDigits(parseValue(c.rateText), c.rateText);
        EXPECT_EQ(shown.rate, c.rate);
        EXPECT_EQ(shown.halfRate, c.half);
    }
}

// Worked cases: 0.77 × (10 ÷ 15)² = 0.34222… shows 0.34, and 170 × (120 ÷ 100)² = 244.8 shows
// 244.80. A tiny result such as 0.0011 × (4 ÷ 15)² ≈ 7.822e-5 takes the exponent form 7.8E-05.
TEST(ExtrapolatedRateRows, ScaleTheRateByTheSquaredHeightRatio)
{
    struct Case {
        Typed typed;
        QString rate, half;
    };
    const Case cases[] = {
        {{Below, u"15"_s, u"3.5"_s, u"10"_s}, u"1.56"_s, u"0.78"_s},
        {{Below, u"15"_s, u"0.77"_s, u"10"_s}, u"0.34"_s, u"0.17"_s},
        {{Above, u"100"_s, u"170"_s, u"120"_s}, u"244.80"_s, {}},
        {{Above, u"100"_s, u"10"_s, u"200"_s}, u"40.00"_s, {}},
        // Below 15 m the half rate applies in either mode; at 15 m it does not.
        {{Above, u"10"_s, u"1"_s, u"12"_s}, u"1.44"_s, u"0.72"_s},
        {{Below, u"20"_s, u"4"_s, u"15"_s}, u"2.25"_s, {}},
        // A rate of 1, or one whose rate text reads 1.00000000, shows 1.00.
        {{Below, u"20"_s, u"4"_s, u"10"_s}, u"1.00"_s, u"0.50"_s},
        {{Below, u"2"_s, u"3.999999984"_s, u"1"_s}, u"1.00"_s, u"0.50"_s},
        {{Below, u"15"_s, u"0.0011"_s, u"4"_s}, u"7.8E-05"_s, u"3.9E-05"_s},
        // No non-zero decimal in the rate text.
        {{Below, u"1e10"_s, u"1"_s, u"1"_s}, u"0"_s, u"0"_s},
        // Echoed as typed.
        {{Below, u"15.0"_s, u"3.5"_s, u"1e1"_s}, u"1.56"_s, u"0.78"_s},
        {{Above, u"1,000"_s, u"10"_s, u"2,000"_s}, u"40.00"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.trace());
        // Both sides come from the same Typed, so the echo rows compare directly. Digit groups
        // parse whole: with 1,000 and 2,000 the rate is 10 × 2² = 40.00.
        EXPECT_EQ(rowsFor(c.typed), expectedRows(c.typed, c.rate, c.half));
    }
}

// Inputs that parse but break a rule give no rows at all: a target not strictly on the mode's side
// of h, a zero height or rate, or a negative rate. Only a text that fails to parse as a number
// (abc, a blank or 1e999) gives the terse verify-and-retype warning.
TEST(ExtrapolatedRateRows, WarnOnlyOfTextsThatAreNoNumbers)
{
    const Typed silent[] = {
        {Below, u"15"_s, u"3.5"_s, u"15"_s}, {Above, u"15"_s, u"3.5"_s, u"15"_s}, {Below, u"15"_s, u"3.5"_s, u"0"_s},
        {Above, u"0"_s, u"3.5"_s, u"10"_s},  {Below, u"15"_s, u"0"_s, u"10"_s},   {Above, u"15"_s, u"3.5"_s, u"10"_s},
        {Below, u"10"_s, u"3.5"_s, u"15"_s}, {Above, u"15"_s, u"-1"_s, u"20"_s},
        // No finite rate: as silent as a figure out of range.
        {Above, u"1e-200"_s, u"1"_s, u"1e200"_s}, {Above, u"1"_s, u"1e308"_s, u"10"_s},
        // An empty box with a text that is no number.
        {Below, QString(), u"abc"_s, u"10"_s},
    };
    for (const Typed& t : silent) {
        SCOPED_TRACE(t.trace());
        EXPECT_TRUE(rowsFor(t).isEmpty());
    }
    for (const Typed& t : {Typed{Below, u"abc"_s, u"3.5"_s, u"10"_s}, Typed{Above, u"100"_s, u" "_s, u"120"_s},
                           Typed{Below, u"15"_s, u"3.5"_s, u"1e999"_s}}) {
        SCOPED_TRACE(t.trace());
        EXPECT_EQ(rowsFor(t), verifyAndRetypeTerseRows);
    }
}

// Builds a fresh Form16 page for each test; the helpers look up controls by object name through
// the harness and cast them to the expected widget type.
class Form16Page : public testing::Test {
protected:
    PageHarness h{u"Form16"_s};
    OptionButton* option(const QString& name) { return h.control<OptionButton>(name); }
    QLabel* label(const QString& name) { return h.control<QLabel>(name); }
    // Both pictures are looked up in every check; the mode decides which one is visible.
    bool pictureShown(const QString& name) { return h.control<PictureBox>(name)->isVisible(); }
};

// Fresh page state: below mode checked, its picture visible, captions naming h1 and a1, focus in
// the first box and an empty result list.
TEST_F(Form16Page, OpensInBelowModeWithItsPicture)
{
    EXPECT_EQ(h.page().windowTitle(), u"外推法");
    EXPECT_TRUE(option(u"Option1"_s)->isChecked());
    EXPECT_TRUE(pictureShown(u"Picture1"_s));
    EXPECT_FALSE(pictureShown(u"Picture2"_s));
    EXPECT_EQ(h.control<PictureBox>(u"Picture1"_s)->size(), QSize(300, 197));
    EXPECT_EQ(h.control<PictureBox>(u"Picture2"_s)->size(), QSize(268, 252));
    EXPECT_EQ(label(u"Label1"_s)->text(), u"排气筒高度 h1（m）");
    EXPECT_EQ(label(u"Label2"_s)->text(), u"排放速率限值 a1（kg/h）");
    EXPECT_EQ(label(u"Label1"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(label(u"Label3"_s)->text(), u"目标排气筒高度 h′（m）");
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(u"Label4"_s)->notes(),
              u"1、目标排气筒高（低）于标准表列排气筒高度范围时，用外推法计算其最高允许排放速率。"
              u"排气筒低于 15 m 的需严格 50 % 执行。\r\n\r\n2、计算结果总体保留 2 位小数。");
}

// Switching mode recomputes from the texts already in the boxes, swaps the picture and the caption
// colours, and returns focus to Text1.
TEST_F(Form16Page, AModeSwitchesPictureAndCaptionsAndRecomputes)
{
    const Typed below = {Below, u"15"_s, u"3.5"_s, u"10"_s};
    h.type(u"Text1"_s, below.h);
    h.type(u"Text2"_s, below.a);
    h.type(u"Text3"_s, below.target);
    EXPECT_EQ(h.rows(), expectedRows(below, u"1.56"_s, u"0.78"_s));
    // Re-entering each of the three boxes must bring back these same rows.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, expectedRows(below, u"1.56"_s, u"0.78"_s));

    QTest::mouseClick(option(u"Option2"_s), Qt::LeftButton);
    EXPECT_TRUE(h.rows().isEmpty()) << "10 m is no height above 15 m";
    EXPECT_FALSE(pictureShown(u"Picture1"_s));
    EXPECT_TRUE(pictureShown(u"Picture2"_s));
    EXPECT_EQ(label(u"Label1"_s)->text(), u"排气筒高度 h2（m）");
    EXPECT_EQ(label(u"Label2"_s)->text(), u"排放速率限值 a2（kg/h）");
    EXPECT_EQ(label(u"Label2"_s)->palette().color(QPalette::WindowText), QColor(192, 64, 0));
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    // In above mode, 3.5 × (20 ÷ 15)² = 6.222… shows as 6.22, and a 20 m target brings no half
    // rate.
    h.write(u"Text3"_s, u"20"_s);
    EXPECT_EQ(h.rows(), expectedRows({Above, u"15"_s, u"3.5"_s, u"20"_s}, u"6.22"_s, {}));

    // The target is reset first, so switching back to below mode finds a valid below case and
    // restores the first rows.
    h.write(u"Text3"_s, u"10"_s);
    QTest::mouseClick(option(u"Option1"_s), Qt::LeftButton);
    EXPECT_EQ(h.rows(), expectedRows(below, u"1.56"_s, u"0.78"_s));
    EXPECT_TRUE(pictureShown(u"Picture1"_s));
    EXPECT_EQ(label(u"Label1"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
}

} // namespace
} // namespace form16_test
