/*
 * Tests for the honeycomb carbon-adsorber page: the helpers that derive the cross-section and the
 * bed volume as text, the run that builds the result rows, and the Form40 page driven through a
 * PageHarness. A cross-section is either typed into Text4 or, with Check1 ticked, derived from the
 * length and width in Text6 and Text7. With Check2 ticked as well, it is multiplied by the
 * parallel count in Text8. Text2, the carbon volume, is always written by the page as
 * cross-section × thickness. Each change reruns the results, and the Form40Page fixture checks
 * which boxes each check-box state leaves open.
 */
#include "air/carbonadsorber.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form40_test {
namespace {

// Results are written in general form: 0.96, 1.92 and 2000, and a tiny product as 1E-10. A count,
// when the layers are parallel, must be a positive whole number. A non-positive dimension or one
// that will not parse gives no value, and so does any product beyond the range of a double.
TEST(CarbonAdsorberBoxes, DeriveTheCrossSectionAndTheVolumeInGeneralForm)
{
    struct AreaCase {
        const char16_t* length;
        const char16_t* width;
        const char16_t* count; // nullptr: the layers are not in parallel
        const char* area;      // nullptr: nothing written
    };
    // Each non-null area is length × width, times the count when one is given; for example 1.2 ×
    // 0.8 × 2 = 1.92.
    const AreaCase areas[] = {
        {u"1.2", u"0.8", nullptr, "0.96"},
        {u"1.2", u"0.8", u"2", "1.92"},
        {u"1e-5", u"1e-5", nullptr, "1E-10"},
        {u"1,000", u"2", nullptr, "2000"},
        {u"1.2", u"0.8", u"2.5", nullptr}, // the count is whole
        {u"1.2", u"0.8", u"0", nullptr},
        {u"1.2", u"0.8", u"", nullptr},
        {u"1.2", u"0.8", u"x", nullptr},
        {u"1.2", u"0", nullptr, nullptr},
        {u"1.2", u"-0.8", nullptr, nullptr},
        {u"1.2", u"abc", nullptr, nullptr},
        {u"", u"0.8", nullptr, nullptr},
        {u"1e200", u"1e200", nullptr, nullptr}, // beyond the range of a double
        {u"1e200", u"1e100", u"1e10", nullptr},
    };
    for (const AreaCase& c : areas) {
        SCOPED_TRACE(QString::fromUtf16(c.length).toStdString() + " x " + QString::fromUtf16(c.width).toStdString());
        // parallel is set from whether the case gives a count, so a null count tests the
        // single-layer path and not an empty count text.
        const std::optional<QString> area = bedAreaText({.length = QString::fromUtf16(c.length),
                                                         .width = QString::fromUtf16(c.width),
                                                         .parallel = c.count != nullptr,
                                                         .count = QString::fromUtf16(c.count)});
        if (c.area)
            EXPECT_EQ(area, QString::fromLatin1(c.area));
        else
            EXPECT_FALSE(area);
    }

    struct VolumeCase {
        const char16_t* area;
        const char16_t* thickness;
        const char* volume;
    };
    // Unlike the cross-section, the volume takes zero and negative factors as they come: −2 × −0.5
    // gives 1, and −2 × 0.5 gives −1. Only text that will not parse, an empty factor or an
    // overflow gives no value.
    const VolumeCase volumes[] = {
        {u"2", u"0.8", "1.6"},  {u"-2", u"-0.5", "1"},  {u"0", u"0.5", "0"},      {u"-2", u"0.5", "-1"},
        {u"1E-10", u"1", "1E-10"}, {u"abc", u"1", nullptr}, {u"2", u"", nullptr}, {u"1e200", u"1e200", nullptr},
    };
    for (const VolumeCase& c : volumes) {
        SCOPED_TRACE(QString::fromUtf16(c.area).toStdString() + " x " + QString::fromUtf16(c.thickness).toStdString());
        const std::optional<QString> volume = carbonVolumeText(QString::fromUtf16(c.area), QString::fromUtf16(c.thickness));
        if (c.volume)
            EXPECT_EQ(volume, QString::fromLatin1(c.volume));
        else
            EXPECT_FALSE(volume);
    }
}

// Each field carries the caption, the typed text and the unit, in that order; the run echoes all
// three into its rows.
CarbonAdsorberInput adsorberInput(const QString& q, const QString& area, const QString& thickness, const QString& volume,
                                  const QString& porosity)
{
    return {.airVolume = {QStringLiteral("设计风量："), q, QStringLiteral("m3/h")},
            .area = {QStringLiteral("过风截面积："), area, QStringLiteral("m2")},
            .thickness = {QStringLiteral("炭层总厚度："), thickness, QStringLiteral("m")},
            .carbonVolume = {QStringLiteral("活性炭体积："), volume, QStringLiteral("m3")},
            .porosity = {QStringLiteral("活性炭孔隙率："), porosity, QStringLiteral("%")}};
}

// The rows of a valid run; the porosity rows as the page writes them.
QStringList adsorberRows(const QString& q, const QString& area, const QString& thickness, const QString& volume,
                         const QStringList& porosityRows, const QString& velocity, const QString& time,
                         const QStringList& advice)
{
    // Rows 1 to 4 echo the air volume, cross-section, thickness and volume as typed. The porosity
    // rows follow from index 5, then a blank, the results header, the velocity and the residence
    // time, a blank, the tips header and the advice.
    QStringList rows = {QStringLiteral("〔基本信息〕"), QStringLiteral("设计风量：") + q + QStringLiteral(" m3/h ；"),
                        QStringLiteral("过风截面积：") + area + QStringLiteral(" m2 ；"),
                        QStringLiteral("炭层总厚度：") + thickness + QStringLiteral(" m ；"),
                        QStringLiteral("活性炭体积：") + volume + QStringLiteral(" m3 ；")};
    rows.append(porosityRows);
    rows.append({QString(), QStringLiteral("〔核算结果〕"), QStringLiteral("气体流速：") + velocity + QStringLiteral(" m/s ；"),
                 QStringLiteral("过滤停留时间：") + time + QStringLiteral(" s 。"), QString(), QStringLiteral("〔提示〕")});
    rows.append(advice);
    return rows;
}

// The advice rows always come in this order: thickness, then velocity, then time. Only the last
// one ends with a full stop.
const QString thicknessNormal = QStringLiteral("炭层装填厚度未见异常；");
const QString thicknessLow = QStringLiteral("炭层装填厚度异常，宜不低于 600 mm （供参考）；");
const QString velocityNormal = QStringLiteral("吸附塔气体流速未见异常；");
const QString velocityHigh = QStringLiteral("吸附塔气体流速异常，宜不高于 1.20 m/s ；");
const QString timeNormal = QStringLiteral("过滤停留时间未见异常。");
const QString timeShort = QStringLiteral("过滤停留时间异常，宜不低于 0.5 s 。");

// The echo of a porosity taken as typed, with a blank before "%".
QStringList porosityEcho(const QString& typed) { return {QStringLiteral("活性炭孔隙率：") + typed + QStringLiteral(" % 。")}; }

// The velocities fit Q ÷ 3600 ÷ (cross-section × porosity ÷ 100), and the times fit thickness ÷
// velocity. For example, 10000 ÷ 3600 ÷ (2 × 0.8) = 1.736, shown as 1.74, and 0.8 ÷ 1.736 = 0.46.
// The velocity and time are judged on their two-decimal text, against 1.20 and 0.50; the thickness
// is judged on its raw value, against 0.6.
TEST(CarbonAdsorberRows, JudgeTheBedAndTheVelocityAndTimeAsShown)
{
    struct Case {
        QString q, area, thickness, volume, porosity;
        QStringList porosityRows;
        const char* velocity;
        const char* time;
        QStringList advice;
    };
    const QString eighty = QStringLiteral("80");
    // A porosity below 1 is multiplied by 100 and gets a correction row; exactly 1 is taken as 1%.
    // Exactly 100 adds a second row saying the results are for calculation only, and the echo then
    // ends in "；".
    const Case cases[] = {
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, eighty, porosityEcho(eighty), "1.74", "0.46",
         {thicknessNormal, velocityHigh, timeShort}},
        // Exactly at every limit.
        {u"3456"_qs, u"1"_qs, u"0.6"_qs, u"0.6"_qs, eighty, porosityEcho(eighty), "1.20", "0.50",
         {thicknessNormal, velocityNormal, timeNormal}},
        // 1.2049 and 0.4980 show as 1.20 and 0.50.
        {u"3470"_qs, u"1"_qs, u"0.6"_qs, u"0.6"_qs, eighty, porosityEcho(eighty), "1.20", "0.50",
         {thicknessNormal, velocityNormal, timeNormal}},
        {u"3475"_qs, u"1"_qs, u"0.6"_qs, u"0.6"_qs, eighty, porosityEcho(eighty), "1.21", "0.50",
         {thicknessNormal, velocityHigh, timeNormal}},
        {u"3500"_qs, u"1"_qs, u"0.6"_qs, u"0.6"_qs, eighty, porosityEcho(eighty), "1.22", "0.49",
         {thicknessNormal, velocityHigh, timeShort}},
        // The thickness is judged unrounded.
        {u"3456"_qs, u"1"_qs, u"0.59"_qs, u"0.59"_qs, eighty, porosityEcho(eighty), "1.20", "0.49",
         {thicknessLow, velocityNormal, timeShort}},
        // A fraction is taken in hundredths, printed without a blank before "%".
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"0.45"_qs, {u"活性炭孔隙率：0.45 ，强制修正为：45% 。"_qs}, "3.09", "0.26",
         {thicknessNormal, velocityHigh, timeShort}},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"1"_qs, porosityEcho(u"1"_qs), "138.89", "0.01",
         {thicknessNormal, velocityHigh, timeShort}},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"100"_qs,
         {u"活性炭孔隙率：100 % ；"_qs, u"活性炭孔隙率异常，以下结果仅为计算而计算。"_qs}, "1.39", "0.58",
         {thicknessNormal, velocityHigh, timeNormal}},
        // Echoed as typed, read with the digit groups.
        {u"10,000"_qs, u"2.0"_qs, u"0.8"_qs, u"1.6"_qs, u"80.0"_qs, porosityEcho(u"80.0"_qs), "1.74", "0.46",
         {thicknessNormal, velocityHigh, timeShort}},
    };
    // Every case here is a valid run, so the effective porosity must be set.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.q + u'|' + c.area + u'|' + c.thickness + u'|' + c.porosity).toStdString());
        const CarbonAdsorberRun run = carbonAdsorber(adsorberInput(c.q, c.area, c.thickness, c.volume, c.porosity));
        EXPECT_EQ(run.rows.rows(), adsorberRows(c.q, c.area, c.thickness, c.volume, c.porosityRows,
                                                QString::fromLatin1(c.velocity), QString::fromLatin1(c.time), c.advice));
        EXPECT_TRUE(run.effectivePorosity);
    }
    // 0.57 × 100 lies just below 57; the formulas take the 57 printed.
    const CarbonAdsorberRun run = carbonAdsorber(adsorberInput(u"3600"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"0.57"_qs));
    // The effective porosity keeps the raw product, not the printed 57.
    EXPECT_EQ(run.effectivePorosity, 0.57 * 100);
    EXPECT_LT(*run.effectivePorosity, 57);
    EXPECT_EQ(run.rows.rows().value(5), u"活性炭孔隙率：0.57 ，强制修正为：57% 。");
    EXPECT_EQ(run.rows.rows().value(9), u"过滤停留时间：0.57 s 。");
}

// An empty air volume, carbon volume or porosity gives no rows and no warning. Every other fault
// warns, including an empty cross-section and thickness once the volume is filled. The porosity
// must lie above 0 and at most 100, and be a plain number.
TEST(CarbonAdsorberRows, StaySilentWhileABoxIsEmptyAndWarnOfABadValue)
{
    struct Case {
        QString q, area, thickness, volume, porosity;
        bool warns;
    };
    const Case cases[] = {
        {u""_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"80"_qs, false},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u""_qs, u"80"_qs, false},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u""_qs, false},
        {u"10000"_qs, u""_qs, u""_qs, u"1.6"_qs, u"80"_qs, true}, // the bed boxes are no part of the gate
        {u"abc"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"80"_qs, true},
        {u"0"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"80"_qs, true},
        {u"-1"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"80"_qs, true},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"101"_qs, true},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"0"_qs, true},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"-5"_qs, true},
        {u"10000"_qs, u"2"_qs, u"0.8"_qs, u"1.6"_qs, u"80%"_qs, true},
        {u"10000"_qs, u"0"_qs, u"0.5"_qs, u"0"_qs, u"80"_qs, true},
        {u"10000"_qs, u"-2"_qs, u"0.5"_qs, u"-1"_qs, u"80"_qs, true},
        // A cross-section and a thickness below zero make a volume above it.
        {u"10000"_qs, u"-2"_qs, u"-0.5"_qs, u"1"_qs, u"80"_qs, true},
        // A velocity beyond the range of a double.
        {u"1e308"_qs, u"1E-10"_qs, u"1"_qs, u"1E-10"_qs, u"80"_qs, true},
        // A residence time beyond it.
        {u"1e-320"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"80"_qs, true},
    };
    // The effective porosity must stay unset on every silent or warning run.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.q + u'|' + c.area + u'|' + c.thickness + u'|' + c.volume + u'|' + c.porosity).toStdString());
        const CarbonAdsorberRun run = carbonAdsorber(adsorberInput(c.q, c.area, c.thickness, c.volume, c.porosity));
        EXPECT_EQ(run.rows.rows(), c.warns ? verifyAndRetypeRows : QStringList());
        EXPECT_FALSE(run.effectivePorosity);
    }
}

// The harness opens a fresh Form40 page for each test, so every test starts from the opening
// state.
class Form40Page : public testing::Test {
protected:
    PageHarness h{QStringLiteral("Form40")};

    // Boxes are named "Text" plus their number, as are the check boxes with "Check".
    QLineEdit* box(int n) { return h.box(QStringLiteral("Text") + QString::number(n)); }
    QCheckBox* check(int n) { return h.control<QCheckBox>(QStringLiteral("Check") + QString::number(n)); }
    QWidget* focused() { return QApplication::focusWidget(); }
    void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w, key, modifiers);
    }
    // Tab from the control that has the focus.
    void tab() { press(focused(), Qt::Key_Tab); }
    // A click on the box's square, as the user aims at it.
    void click(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }
    void type(int n, const QString& text) { h.type(QStringLiteral("Text") + QString::number(n), text); }
    // The air volume, a typed cross-section, the thickness and the porosity, key by key.
    void typeTower(const QString& q, const QString& area, const QString& thickness, const QString& porosity)
    {
        type(1, q);
        type(4, area);
        type(5, thickness);
        type(3, porosity);
    }
    // An open box is enabled and painted in the window colour; a closed one is disabled and
    // painted in the menu colour.
    void expectOpen(int n, bool open)
    {
        EXPECT_EQ(box(n)->isEnabled(), open) << n;
        EXPECT_EQ(inputBackground(box(n)), systemColour(open ? SystemColour::WindowBackground : SystemColour::Menu)) << n;
    }
    // Text4, Text6 to Text8 and Check2 as each state of the check boxes leaves them.
    void expectState(bool fromDimensions, bool parallel)
    {
        // Check2 can only be used while Check1 is ticked, and Text2 is never open, because the
        // page writes it. Unticking empties the boxes it closes.
        EXPECT_EQ(check(1)->isChecked(), fromDimensions);
        EXPECT_EQ(check(2)->isChecked(), parallel);
        EXPECT_EQ(check(2)->isEnabled(), fromDimensions);
        expectOpen(4, !fromDimensions);
        expectOpen(6, fromDimensions);
        expectOpen(7, fromDimensions);
        expectOpen(8, parallel);
        expectOpen(2, false);
        if (!fromDimensions) {
            EXPECT_EQ(box(6)->text(), u"");
            EXPECT_EQ(box(7)->text(), u"");
        }
        if (!parallel) {
            EXPECT_EQ(box(8)->text(), u"");
        }
    }
};

// On opening, every box is empty and only the typed-cross-section state is open. The caret is in
// the air volume, and Label3 alone is bold among the odd labels.
TEST_F(Form40Page, OpensWithTheCaretInTheAirVolumeAndTheDerivedBoxesGreyed)
{
    EXPECT_EQ(h.page().windowTitle(), u"蜂窝状活性炭吸附塔");
    EXPECT_EQ(focused(), box(1));
    expectState(false, false);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(box(n)->text(), u"") << n;
    EXPECT_TRUE(h.rows().isEmpty());
    // The blanks in the label text leave room for the width box between "×" and the unit.
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label12"))->text(), u"×             m");
    for (int n : {1, 3, 5, 7, 9})
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label") + QString::number(n))->font().bold(), n == 3) << n;
    EXPECT_EQ(
        h.control<NotesPanel>(QStringLiteral("Label11"))->notes(),
        u"1、本模块用于单级蜂窝活性炭吸附塔设计参数的合理性判断。判断依据：（强制）气体流速不高于 1.2 m/s ，停留时间不低于 0.5 s ；"
        u"（参考）炭层厚度建议不低于 600 mm ，在气体流速、停留时间未见异常情况下，可自行斟酌，但不得低于 300 mm 。\r\n\r\n"
        u"2、过风截面积 = 炭层长度 × 炭层宽度 ×炭层并联数量（串联取值 1 ）；炭层总厚度取值需要注意炭箱炭层串联、并联、混联等不同结构布局的差异，"
        u"炭层总厚度 = 单层厚度 × 总炭层数 ÷ 炭层并联数量（串联取值 1 ）。\r\n\r\n"
        u"3、活性炭孔隙率以百分数计（%）。若输入数值小于 1 ，将强制予以修正。\r\n\r\n"
        u"4、计算结果保留 2 位小数。");
}

TEST_F(Form40Page, TabFromAnEmptyCrossSectionSwitchesToTheLayersAndOnToTheParallelCount)
{
    // From the air volume, Tab goes straight to the cross-section box.
    tab();
    EXPECT_EQ(focused(), box(4));
    tab(); // onto Check1, which ticks itself and hands the caret on
    expectState(true, false);
    EXPECT_EQ(focused(), box(6));
    type(6, QStringLiteral("1.2"));
    tab();
    // Typing the width completes both dimensions, and the cross-section 1.2 × 0.8 = 0.96 appears
    // at once.
    EXPECT_EQ(focused(), box(7));
    type(7, QStringLiteral("0.8"));
    EXPECT_EQ(box(4)->text(), u"0.96");
    tab(); // onto Check2: the cross-section waits for the count
    expectState(true, true);
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_EQ(focused(), box(8));
    type(8, QStringLiteral("2"));
    // 1.2 × 0.8 × 2 = 1.92.
    EXPECT_EQ(box(4)->text(), u"1.92");
    press(box(8), Qt::Key_Escape); // the box holds a count: nothing
    expectState(true, true);
    // Backspace empties the count, and without a count the cross-section is emptied too.
    QTest::keyClick(box(8), Qt::Key_Backspace);
    EXPECT_EQ(box(4)->text(), u"");
    press(box(8), Qt::Key_Escape); // now empty: back to one layer
    expectState(true, false);
    // Unticking Check2 recomputes the cross-section from the two dimensions alone.
    EXPECT_EQ(box(4)->text(), u"0.96");
    EXPECT_EQ(focused(), box(5)) << "the focus leaves the greyed box forwards, never onto Check2";

    // Shift+Tab back onto the ticked Check1 changes nothing.
    box(6)->setFocus(Qt::TabFocusReason);
    press(box(6), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), check(1));
    expectState(true, false);
}

// Tab onto Check1 ticks it only while Text4 is empty; a typed cross-section keeps the check box as
// it was.
TEST_F(Form40Page, ATypedCrossSectionLeavesTheLayersAloneOnTab)
{
    type(4, QStringLiteral("2"));
    tab();
    EXPECT_EQ(focused(), check(1));
    expectState(false, false);
    tab();
    EXPECT_EQ(focused(), box(5)) << "the greyed boxes and Check2 are skipped";
}

// Escape in an emptied length box unticks both check boxes, discards the count and the derived
// cross-section, and returns the caret to Text4.
TEST_F(Form40Page, EscapeInAnEmptyLayerBoxLeavesBothCheckBoxes)
{
    click(check(1));
    type(6, QStringLiteral("1.2"));
    type(7, QStringLiteral("0.8"));
    click(check(2));
    type(8, QStringLiteral("3"));
    // The length is emptied before the Escape, which acts only in an empty box.
    h.write(QStringLiteral("Text6"), QString());
    box(6)->setFocus(Qt::TabFocusReason);
    press(box(6), Qt::Key_Escape);
    expectState(false, false);
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_EQ(focused(), box(4));

    // Escape in the width box too.
    click(check(1));
    press(box(7), Qt::Key_Escape);
    expectState(false, false);
    EXPECT_EQ(focused(), box(4));
}

// A click ticks an unticked box and unticks a ticked one. Unticking Check1 empties the
// cross-section and returns the caret to Text4.
TEST_F(Form40Page, AClickTicksAnUntickedBoxWhateverItsFocusWouldDo)
{
    click(check(1)); // Text4 is empty, so its focus alone would tick it too
    expectState(true, false);
    EXPECT_EQ(focused(), box(6));
    type(6, QStringLiteral("1.2"));
    type(7, QStringLiteral("0.8"));
    click(check(2)); // both dimensions typed: the same
    expectState(true, true);
    EXPECT_EQ(focused(), box(8));
    click(check(2));
    expectState(true, false);
    EXPECT_EQ(box(4)->text(), u"0.96");
    click(check(1));
    expectState(false, false);
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_EQ(focused(), box(4));
    // The space bar ticks it as well.
    check(1)->setFocus(Qt::MouseFocusReason);
    press(check(1), Qt::Key_Space);
    expectState(true, false);
}

// Ticking Check1 empties the typed cross-section, and with it the volume and the results. The
// results come back once both dimensions are typed: 1 × 2 = 2, the same cross-section as before.
TEST_F(Form40Page, TickingDiscardsATypedCrossSectionAndUntickingLeavesItEmpty)
{
    typeTower(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("0.8"), QStringLiteral("80"));
    EXPECT_EQ(box(2)->text(), u"1.6");
    EXPECT_EQ(h.rows().size(), 15);
    click(check(1));
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_EQ(box(2)->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    type(6, QStringLiteral("1"));
    type(7, QStringLiteral("2"));
    EXPECT_EQ(box(2)->text(), u"1.6");
    EXPECT_EQ(h.rows().value(8), u"气体流速：1.74 m/s ；");
    // A parallel count that is not whole, then one that is.
    click(check(2));
    type(8, QStringLiteral("2.5"));
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    // A whole count of 2 gives 1 × 2 × 2 = 4, and a volume of 4 × 0.8 = 3.2.
    h.write(QStringLiteral("Text8"), QStringLiteral("2"));
    EXPECT_EQ(box(4)->text(), u"4");
    EXPECT_EQ(box(2)->text(), u"3.2");
    // A width of 0 when the count goes: no cross-section.
    h.write(QStringLiteral("Text7"), QStringLiteral("0"));
    click(check(2));
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    // Unticking Check1 leaves Text4 empty, rather than restoring the cross-section typed before.
    click(check(1));
    EXPECT_EQ(box(4)->text(), u"");
    expectState(false, false);
}

// Emptying the air volume silences the results without touching the volume, and refilling it
// restores the full rows. The bed boxes also rewrite the volume, so a bad cross-section empties
// it, and a negative one writes a negative volume.
TEST_F(Form40Page, EachBoxRunsTheChainAndTheAirVolumeTheResultsAlone)
{
    typeTower(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("0.8"), QStringLiteral("80"));
    const QStringList full = adsorberRows(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("0.8"),
                                          QStringLiteral("1.6"), porosityEcho(QStringLiteral("80")), QStringLiteral("1.74"),
                                          QStringLiteral("0.46"), {thicknessNormal, velocityHigh, timeShort});
    EXPECT_EQ(h.rows(), full);
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text1"), QStringLiteral("10000"));
    EXPECT_EQ(h.rows(), full);
    // Text that will not parse leaves the volume box empty, and an empty volume keeps the results
    // silent rather than warning.
    h.write(QStringLiteral("Text4"), QStringLiteral("abc"));
    EXPECT_EQ(box(2)->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text4"), QStringLiteral("-2"));
    // −2 × 0.8 = −1.6 is written, and the run then warns.
    EXPECT_EQ(box(2)->text(), u"-1.6");
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    h.write(QStringLiteral("Text5"), QStringLiteral("-0.8"));
    // −2 × −0.8 = 1.6 is positive, yet the negative factors still bring the warning.
    EXPECT_EQ(box(2)->text(), u"1.6");
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    // An area beyond the range of a double is not written.
    click(check(1));
    type(6, QStringLiteral("1e200"));
    type(7, QStringLiteral("1e200"));
    // 1e200 × 1e200 overflows, so no cross-section is written and the results are silent.
    EXPECT_EQ(box(4)->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

// The first call covers the typed path, in which Text6 to Text8 are closed. The second ticks both
// check boxes so that the dimension boxes and the count take part.
TEST_F(Form40Page, EveryBoxOfTheChainRewritesTheResults)
{
    typeTower(QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("0.8"), QStringLiteral("80"));
    // The volume box is the program's: the bed's boxes write it.
    test::expectEachReentryRewrites(h, {"Text1", "Text3", "Text4", "Text5"}, h.rows());
    // The second click ticks Check2, which is only enabled once Check1 is ticked.
    click(check(1));
    click(check(2));
    type(6, QStringLiteral("1"));
    type(7, QStringLiteral("2"));
    type(8, QStringLiteral("1"));
    test::expectEachReentryRewrites(h, {"Text6", "Text7", "Text8"}, h.rows());
}

TEST_F(Form40Page, AClickOnTheResultsCopiesThem)
{
    typeTower(QStringLiteral("3456"), QStringLiteral("1"), QStringLiteral("0.6"), QStringLiteral("80"));
    // Row 0 is a header, yet a click on it still copies every row.
    h.clickRow(0);
    ASSERT_EQ(h.desktop().clipboardWrites.size(), 1);
    // The clipboard gets one write: every row ending in CRLF, blank rows included, so a blank row
    // shows as an empty line between two CRLFs.
    EXPECT_EQ(h.desktop().clipboardWrites[0],
              u"〔基本信息〕\r\n设计风量：3456 m3/h ；\r\n过风截面积：1 m2 ；\r\n炭层总厚度：0.6 m ；\r\n活性炭体积：0.6 m3 ；\r\n"
              u"活性炭孔隙率：80 % 。\r\n\r\n〔核算结果〕\r\n气体流速：1.20 m/s ；\r\n过滤停留时间：0.50 s 。\r\n\r\n〔提示〕\r\n"
              u"炭层装填厚度未见异常；\r\n吸附塔气体流速未见异常；\r\n过滤停留时间未见异常。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form40_test
