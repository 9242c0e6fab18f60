/*
 * Checks the industrial enterprise scale conversion, first by calling enterpriseScaleRows directly
 * and then through the Form23 page driven by PageHarness. A staff figure and a revenue figure each
 * fall into a class, and the result names the smaller of the two. The case table pins every class
 * bound, the inputs that give no rows and the inputs that give the shared warning rows. The page
 * tests follow one pair of figures from typing to the rows, the copied clipboard text and the
 * confirmation message.
 */
#include "conversions/enterprisescale.h"
#include "frame.h"
#include "notespanel.h"
#include "pageharness.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form23_test {
namespace {

QString str(const char16_t* text) { return QString::fromUtf16(text); }

// Builds the six rows of a classified pair. The staff and revenue texts are echoed exactly as
// given, so padding spaces and digit groups reappear, followed by a blank separator row and the
// result line.
QStringList expectedRows(const QString& staff, const QString& revenue, const QString& resultLine)
{
    return {QStringLiteral("〔基本情况〕"),
            QStringLiteral("从业人员规模（人）：") + staff + QStringLiteral(" ；"),
            QStringLiteral("营业收入规模（万元）：") + revenue + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔判定结果〕"),
            resultLine};
}

struct Case {
    const char16_t* staff;
    const char16_t* revenue;
    const char16_t* scale; // 大型 … 微型; nullptr: the warning; u"": nothing at all
};

// Worked pair: a staff of 350 lies in the medium band (300 to under 1000) and revenue of 1500 in
// the small band (300 to under 2000), so the row reads small. Either box empty gives no rows at
// all, while a zero, negative, unreadable, blank or overflowing figure gives the warning rows.
const Case cases[] = {
    {u"", u"", u""},
    {u"350", u"", u""},
    {u"", u"1500", u""},
    {u"350", u"1500", u"小型"},
    // Every bound reaches its class.
    {u"1000", u"40000", u"大型"},
    {u"1000", u"39999", u"中型"},
    {u"999", u"40000", u"中型"},
    {u"300", u"2000", u"中型"},
    {u"300", u"1999.99", u"小型"},
    {u"20", u"300", u"小型"},
    {u"19", u"100000", u"微型"},
    {u"5000", u"299", u"微型"},
    {u"1e6", u"1e9", u"大型"},
    {u"0.5", u"10", u"微型"},
    // Digit groups count: one thousand persons and forty thousand 万元.
    {u"1,000", u"40,000", u"大型"},
    {u" 300 ", u"2000", u"中型"},
    {u"0", u"1500", nullptr},
    {u"-3", u"1500", nullptr},
    {u"abc", u"1500", nullptr},
    {u"350", u" ", nullptr},
    {u"350", u"1e999", nullptr},
    {u"0", u"-1", nullptr},
};

TEST(EnterpriseScaleRows, TakeTheSmallerOfTheStaffAndRevenueClasses)
{
    for (const Case& c : cases) {
        const QString staff = str(c.staff), revenue = str(c.revenue);
        SCOPED_TRACE((staff + u'|' + revenue).toStdString());
        const QStringList rows = enterpriseScaleRows({.staffCaption = QStringLiteral("从业人员规模（人）："),
                                                      .staffText = staff,
                                                      .revenueCaption = QStringLiteral("营业收入规模（万元）："),
                                                      .revenueText = revenue})
                                     .rows();
        // A null scale expects the warning rows, an empty scale expects no rows, and any other
        // scale expects its class named in the result line.
        if (!c.scale)
            EXPECT_EQ(rows, verifyAndRetypeTerseRows);
        else if (*c.scale == u'\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, expectedRows(staff, revenue,
                                         QStringLiteral("该企业属于") + str(c.scale) + QStringLiteral("企业。")));
    }
}

TEST(Form23, OpensWithEmptyBoxesItsNotesAndItsOwnResultsCaption)
{
    PageHarness h(QStringLiteral("Form23"));
    EXPECT_EQ(h.page().windowTitle(), u"工业企业规模");
    EXPECT_EQ(h.control<Frame>(QStringLiteral("Frame3"))->title(), u"判断结果");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label3"))->notes(),
              u"1、根据《国家统计局关于印发〈统计上大中小微型企业划分办法（2017）〉的通知》（国统字〔2017〕213 号）：（1）工业企业从业人员，是指期末从业人员数，没有期末从业人员数的，采用全年平均人员数代替。（2）工业企业营业收入，采用主营业务收入。\r\n\r\n"
              u"2、（X：人员规模，人；Y：营业收入规模，万元）工业企业规模认定标准如下：大型企业，X ≥ 1000 且 Y ≥ 40000 ；中型企业，300 ≤ X ＜ 1000 且 2000 ≤ Y ＜ 40000 ；小型企业，20 ≤ X ＜ 300 且 300 ≤ Y ＜ 2000 ；微型企业，X ＜ 20 或 Y ＜ 300 。\r\n\r\n"
              u"3、工业企业规模判定遵循『木桶理论』，判定对象的规模由人员规模、营业收入规模两条件中最小值确定，按“大-中-小-微”规模次序依次判断，直至完全满足为止。");
    // Focus opens on the staff box, and Tab then reaches the revenue box and after it the result
    // list.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

TEST(Form23, FollowsTheTypingAndCopiesWithItsOwnConfirmation)
{
    PageHarness h(QStringLiteral("Form23"));
    h.type(QStringLiteral("Text1"), QStringLiteral("350"));
    // One figure alone gives no rows; the page classifies only once both boxes hold a value.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text2"), QStringLiteral("1500"));
    EXPECT_EQ(h.rows(), expectedRows(QStringLiteral("350"), QStringLiteral("1500"),
                                     QStringLiteral("该企业属于小型企业。")));
    // Row 5 is the result line. The click copies all six rows, each ended by CRLF, and the blank
    // row becomes an empty line.
    h.clickRow(5);
    EXPECT_EQ(h.desktop().clipboard, u"〔基本情况〕\r\n从业人员规模（人）：350 ；\r\n营业收入规模（万元）：1500 。\r\n\r\n"
                                     u"〔判定结果〕\r\n该企业属于小型企业。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    // The confirmation here is this page's own literal text, not the shared
    // message::copyConfirmation constant.
    EXPECT_EQ(h.desktop().messages[0].text, u"判定结果已经复制至剪贴板。");
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
    // Emptying either box again removes every row.
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form23_test
