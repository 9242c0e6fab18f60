/*
 * Checks the sewage-factor rows built from annual water use, staff count and working days, then
 * the Form19 page that shows them. sewageFactorRows is called directly with fixed captions, and
 * its rows are compared with an expected eight-row list over three groups of input: cases at the
 * rounding bounds, figures that must warn, and empty boxes that must leave no rows. The page test
 * opens Form19 through PageHarness and checks its title, notes and first focus. It then types into
 * the three boxes in turn and checks that the list follows, that a click copies all rows, and that
 * a bad or emptied box warns or clears.
 */
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"
#include "water/sewagefactor.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form19_test {
namespace {

QStringList rowsFor(const QString& use, const QString& staff, const QString& days)
{
    // The captions match those the page shows, so the rows built here equal the page's, and
    // expectedRows serves both.
    return sewageFactorRows({.useCaption = u"年总用水量（t）："_s,
                             .useText = use,
                             .staffCaption = u"员工人数（人）："_s,
                             .staffText = staff,
                             .daysCaption = u"年工作时间（d）："_s,
                             .daysText = days})
        .rows();
}

QStringList expectedRows(const QString& use, const QString& staff, const QString& days, const QString& daily,
                         const QString& factor)
{
    // The three figures are echoed exactly as typed, spaces and group separators included. The
    // daily use shows one decimal, and the factor is printed in the form the code gives it.
    return {u"〔基本信息〕"_s,
            u"年总用水量（t）："_s + use + u" ；"_s,
            u"员工人数（人）："_s + staff + u" ；"_s,
            u"年工作时间（d）："_s + days + u" 。"_s,
            QString(),
            u"〔核算结果〕"_s,
            u"人均日生活用水量："_s + daily + u" L/人·d ；"_s,
            u"生活用水量折污系数取值："_s + factor + u" 。"_s};
}

TEST(SewageFactorRows, JudgeTheShownDailyUseAndInterpolateTheUnroundedOne)
{
    struct Case {
        QString use, staff, days, daily, factor;
    };
    // Daily use is use × 1000 ÷ (staff × days). For 100 t, 2 people and 250 d that is 100000 ÷ 500
    // = 200.0 L, and the line from 0.8 at 150 to 0.9 at 250 gives 0.85. Fixed factors print as 0.8
    // and 0.9, while interpolated ones take two decimals, as the 0.90 for 249.9 shows.
    const Case cases[] = {
        {u"100"_s, u"2"_s, u"250"_s, u"200.0"_s, u"0.85"_s},
        {u"73"_s, u"2"_s, u"250"_s, u"146.0"_s, u"0.8"_s},
        {u"150"_s, u"2"_s, u"300"_s, u"250.0"_s, u"0.9"_s},
        // Shown as 225.0, which would give 0.88; the line is read at 224.96.
        {u"56.24"_s, u"1"_s, u"250"_s, u"225.0"_s, u"0.87"_s},
        // 249.96 and 150.04 show as the bounds and take the fixed factors.
        {u"62.49"_s, u"1"_s, u"250"_s, u"250.0"_s, u"0.9"_s},
        {u"62.475"_s, u"1"_s, u"250"_s, u"249.9"_s, u"0.90"_s},
        {u"37.51"_s, u"1"_s, u"250"_s, u"150.0"_s, u"0.8"_s},
        {u"37.525"_s, u"1"_s, u"250"_s, u"150.1"_s, u"0.80"_s},
        {u"73"_s, u"2"_s, u"365"_s, u"100.0"_s, u"0.8"_s},
        {u"100"_s, u"2.5"_s, u"250"_s, u"160.0"_s, u"0.81"_s},
        // Echoed as typed, computed with the value shown.
        {u"1,000"_s, u"20"_s, u"250.0"_s, u"200.0"_s, u"0.85"_s},
        {u" 100"_s, u"2e0"_s, u"250"_s, u"200.0"_s, u"0.85"_s},
    };
    for (const Case& c : cases) {
        // The three texts joined by bars name the failing case.
        SCOPED_TRACE((c.use + u'|' + c.staff + u'|' + c.days).toStdString());
        EXPECT_EQ(rowsFor(c.use, c.staff, c.days), expectedRows(c.use, c.staff, c.days, c.daily, c.factor));
    }
}

TEST(SewageFactorRows, WarnOfAnyBadFigureAndStayEmptyWhileABoxIsEmpty)
{
    struct Case {
        QString use, staff, days;
    };
    // These cover days above 365, days that are zero, negative or fractional, zero use, negative
    // staff, text that is not a number, a blank staff box and an overflowing figure. Each must
    // give the same warning rows.
    const Case warned[] = {
        {u"100"_s, u"2"_s, u"366"_s},     {u"100"_s, u"2"_s, u"0"_s},   {u"100"_s, u"2"_s, u"-5"_s},
        {u"100"_s, u"2"_s, u"250.5"_s},   {u"0"_s, u"2"_s, u"250"_s},   {u"100"_s, u"-1"_s, u"250"_s},
        {u"abc"_s, u"2"_s, u"250"_s},     {u"100"_s, u" "_s, u"250"_s}, {u"100"_s, u"2"_s, u"1e999"_s},
        // No finite daily use: a plain 0.0 and 0.8 would be wrong.
        {u"1e305"_s, u"1e306"_s, u"365"_s}, {u"1e308"_s, u"1"_s, u"1"_s}, {u"1e300"_s, u"1e-300"_s, u"1"_s},
    };
    for (const Case& c : warned) {
        SCOPED_TRACE((c.use + u'|' + c.staff + u'|' + c.days).toStdString());
        EXPECT_EQ(rowsFor(c.use, c.staff, c.days), verifyAndRetypeRows);
    }
    // An empty box gives no rows at all, even when another box holds something unreadable, as "x"
    // does on the next line.
    EXPECT_TRUE(rowsFor(QString(), u"2"_s, u"250"_s).isEmpty());
    EXPECT_TRUE(rowsFor(u"x"_s, QString(), u"250"_s).isEmpty());
    EXPECT_TRUE(rowsFor(u"100"_s, u"2"_s, QString()).isEmpty());
}

TEST(Form19, OpensEmptyWithItsNotesAndFollowsEveryEdit)
{
    PageHarness h(u"Form19"_s);
    EXPECT_EQ(h.page().windowTitle(), u"生活用水量折污系数");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(u"Label4"_s)->notes(),
              u"1、生活用水量折污系数取值遵循《排放源统计调查产排污核算方法和系数手册》系列中"
              u"《生活污染源产排污核算系数手册》确立的取值原则：\r\n\r\n"
              u"1）人均日生活用水量 ≤ 150 L/人·d 时，折污系数取 0.8 ；\r\n"
              u"2）人均日生活用水量 ≥ 250 L/人·d 时，取 0.9 ；\r\n"
              u"3）人均日生活用水量介于上述两者之间时，采用插值法确定。\r\n\r\n"
              u"2、人均日生活用水量计算结果保留 1 位小数；生活用水量折污系数计算结果保留 2 位小数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));

    h.type(u"Text1"_s, u"100"_s);
    h.type(u"Text2"_s, u"2"_s);
    // Two boxes out of three are not enough for any rows.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(u"Text3"_s, u"250"_s);
    EXPECT_EQ(h.rows(), expectedRows(u"100"_s, u"2"_s, u"250"_s, u"200.0"_s, u"0.85"_s));
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"},
                                    expectedRows(u"100"_s, u"2"_s, u"250"_s, u"200.0"_s, u"0.85"_s));
    // Clicking a single row copies the text of every row, and exactly one message confirms it.
    h.clickRow(6);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(h.rows()));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    // After ".5" is typed into the days box, the days are no longer a whole number, so the list
    // shows the warning rows.
    h.type(u"Text3"_s, u".5"_s);
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    // Emptying any one box clears the list rather than warning.
    h.write(u"Text2"_s, QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form19_test
