/*
 * Checks the outlet-diameter test. In the cases, outletDiameterRows computes the area as π d² ÷ 4
 * and the velocity as flow ÷ 3600 ÷ area. It passes a velocity whose three-decimal form lies in 15
 * to 20 m/s; otherwise it appends a warning with the diameter range from advisedDiameterRange.
 * computed, passed and failed build the expected rows in the order the rows appear. The Form22
 * page test drives the same logic by typing into its two boxes.
 */
#include "air/outletdiameter.h"
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;
using vellacor::test::warningRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form22_test {
namespace {

// The tail added when the velocity passes: a blank separator, a heading row and the row saying the
// diameter meets GB 50019.
const QStringList passed = {QString(), u"〔恭喜〕"_s, u"排气筒出口直径符合 GB 50019 要求。"_s};

QStringList rowsFor(const QString& diameter, const QString& flow)
{
    return outletDiameterRows({.diameterCaption = u"排气筒出口直径（m）："_s,
                               .diameterText = diameter,
                               .flowCaption = u"工业废气排放量（m3/h）："_s,
                               .flowText = flow})
        .rows();
}

// Echoes both texts and the fixed π row, then gives the area and the velocity to three decimals
// each.
QStringList computed(const QString& diameter, const QString& flow, const QString& area, const QString& velocity)
{
    return {u"〔基本信息〕"_s,
            u"排气筒出口直径（m）："_s + diameter + u" ；"_s,
            u"工业废气排放量（m3/h）："_s + flow + u" ；"_s,
            u"圆周率取值：3.14159265358979 。"_s,
            QString(),
            u"〔核算结果〕"_s,
            u"排气筒出口截面积："_s + area + u" m2 ；"_s,
            u"排气筒出口流速："_s + velocity + u" m/s 。"_s};
}

// The warning of a velocity out of range: low or high, and the diameters to take.
QStringList failed(bool low, const QString& flow, const QString& lower, const QString& upper)
{
    const QString velocity =
        low ? u"排气筒出口流速小于 15 m/s ，请核实出口管径设计；"_s : u"排气筒出口流速大于 20 m/s ，请核实出口管径设计；"_s;
    // A blank row separates the warning from the computed rows; warningRows wraps the velocity
    // line, the flow as typed and the advised range.
    return QStringList{QString()} + warningRows({velocity, u"在工业废气量为 "_s + flow + u" m3/h 的条件下："_s,
                                                 u"排气筒出口直径宜取值 "_s + lower + u" m ~ "_s + upper + u" m 。"_s});
}

// Worked case: d = 0.4 gives area 0.12566 and 8000 ÷ 3600 ÷ 0.12566 = 17.684 m/s, which is in
// range. d = 0.6 gives area 0.28274 and 11.789 m/s, which is too low, so the range for 12000 m³/h
// follows.
TEST(OutletDiameterRows, JudgeTheShownVelocityAndAdviseTheDiameters)
{
    struct Case {
        QString diameter, flow;
        QStringList rows;
    };
    const Case cases[] = {
        {u"0.4"_s, u"8000"_s, computed(u"0.4"_s, u"8000"_s, u"0.126"_s, u"17.684"_s) + passed},
        {u"0.6"_s, u"12000"_s,
         computed(u"0.6"_s, u"12000"_s, u"0.283"_s, u"11.789"_s) + failed(true, u"12000"_s, u"0.461"_s, u"0.532"_s)},
        {u"0.4"_s, u"11000"_s,
         computed(u"0.4"_s, u"11000"_s, u"0.126"_s, u"24.315"_s) + failed(false, u"11000"_s, u"0.441"_s, u"0.509"_s)},
        // The same flow advises the same diameters, whatever the diameter.
        {u"1"_s, u"12000"_s,
         computed(u"1"_s, u"12000"_s, u"0.785"_s, u"4.244"_s) + failed(true, u"12000"_s, u"0.461"_s, u"0.532"_s)},
        // Both advised diameters at 0.0006 m, shown as 0.001.
        {u"0.01"_s, u"0.02"_s,
         computed(u"0.01"_s, u"0.02"_s, u"0.000"_s, u"0.071"_s) + failed(true, u"0.02"_s, u"0.001"_s, u"0.001"_s)},
        // 14.99961 and 20.00019 show as the bounds and pass; 14.99933 and 20.00061 do not.
        {u"0.5"_s, u"10602.6"_s, computed(u"0.5"_s, u"10602.6"_s, u"0.196"_s, u"15.000"_s) + passed},
        {u"0.5"_s, u"14137.3"_s, computed(u"0.5"_s, u"14137.3"_s, u"0.196"_s, u"20.000"_s) + passed},
        {u"0.5"_s, u"10602.4"_s,
         computed(u"0.5"_s, u"10602.4"_s, u"0.196"_s, u"14.999"_s) + failed(true, u"10602.4"_s, u"0.433"_s, u"0.500"_s)},
        {u"0.5"_s, u"14137.6"_s,
         computed(u"0.5"_s, u"14137.6"_s, u"0.196"_s, u"20.001"_s) + failed(false, u"14137.6"_s, u"0.500"_s, u"0.577"_s)},
        // Digit groups compute as shown and are echoed as typed.
        {u"0.6"_s, u"12,000"_s,
         computed(u"0.6"_s, u"12,000"_s, u"0.283"_s, u"11.789"_s) + failed(true, u"12,000"_s, u"0.461"_s, u"0.532"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.diameter + u'|' + c.flow).toStdString());
        EXPECT_EQ(rowsFor(c.diameter, c.flow), c.rows);
    }
}

// Zero, negative, unparsable and blank texts warn tersely. So do an area that underflows to 0, as
// (1e-200)² does, an area that overflows, and a velocity that overflows. An empty box, even beside
// a bad text, yields nothing.
TEST(OutletDiameterRows, WarnAloneOfABadFigureOrAVelocityBeyondReach)
{
    const std::pair<QString, QString> warned[] = {
        {u"0"_s, u"8000"_s}, {u"0.4"_s, u"0"_s}, {u"abc"_s, u"8000"_s}, {u"-0.4"_s, u"8000"_s}, {u"0.4"_s, u" "_s},
        // An area of 0 and an overflowing area or velocity.
        {u"1e-200"_s, u"8000"_s}, {u"1e308"_s, u"8000"_s}, {u"1e-150"_s, u"1e308"_s},
    };
    for (const auto& [diameter, flow] : warned) {
        SCOPED_TRACE((diameter + u'|' + flow).toStdString());
        EXPECT_EQ(rowsFor(diameter, flow), verifyAndRetypeTerseRows);
    }
    EXPECT_TRUE(rowsFor(QString(), u"8000"_s).isEmpty());
    EXPECT_TRUE(rowsFor(u"x"_s, QString()).isEmpty());
}

// The range lies on a 0.0001 m grid. For 12000 m³/h the diameter at 20 m/s is √(4 × 3.333 ÷ (π ×
// 20)) ≈ 0.46067, which steps up to 0.4607. The diameter at 15 m/s, ≈ 0.53193, stops at 0.5319.
TEST(AdvisedDiameterRange, StepsPastTheDiameterAt20AndStopsAtTheOneAt15)
{
    const DiameterRange range = advisedDiameterRange(12000);
    EXPECT_EQ(range.lower, 0.4607);
    EXPECT_EQ(range.upper, 0.5319);
    // Too small a flow for two grid steps: the smaller still first.
    const DiameterRange tiny = advisedDiameterRange(0.02);
    // At 0.02 m³/h the exact diameters, about 0.00059 and 0.00069, share the single grid point
    // 0.0006.
    EXPECT_EQ(tiny.lower, 0.0006);
    EXPECT_EQ(tiny.upper, 0.0006);
    // The smallest subnormal flow leaves the lower bound at 0 and puts the upper bound one grid
    // step above it.
    const DiameterRange none = advisedDiameterRange(4.9e-324);
    EXPECT_EQ(none.lower, 0);
    EXPECT_EQ(none.upper, 0.0001);
}

// Rows appear only once both boxes hold numbers, and each edit recomputes them.
TEST(Form22, RecomputesAsTyped)
{
    PageHarness h(u"Form22"_s);
    EXPECT_EQ(h.page().windowTitle(), u"排气筒出口直径");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_TRUE(h.control<NotesPanel>(u"Label3"_s)->notes().startsWith(
        u"1、《工业建筑供暖通风与空气调节设计规范》（GB 50019-2015）第 7.5.1 条：排气筒出口风速宜为 15 m/s～20 m/s 。"));
    h.type(u"Text1"_s, u"0.4"_s);
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(u"Text2"_s, u"8000"_s);
    EXPECT_EQ(h.rows(), computed(u"0.4"_s, u"8000"_s, u"0.126"_s, u"17.684"_s) + passed);
    test::expectEachReentryRewrites(h, {"Text1", "Text2"},
                                    computed(u"0.4"_s, u"8000"_s, u"0.126"_s, u"17.684"_s) + passed);
    // Typing appends to the text already in the box, so the flow becomes 80000. That is 22.2 m³/s,
    // which advises 1.190 to 1.373 m.
    h.type(u"Text2"_s, u"0"_s);
    ASSERT_FALSE(h.rows().isEmpty());
    EXPECT_EQ(h.rows().last(), u"排气筒出口直径宜取值 1.190 m ~ 1.373 m 。");
    // Clicking a row copies the whole list in the form clipboardText gives.
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(h.rows()));
}

} // namespace
} // namespace form22_test
