/*
 * Checks the wastewater reuse rate, one minus discharged over treated volume as a percentage,
 * first through reuseRateRows over a table of typed pairs and then on the Form33 page. Each case
 * expects either the six result rows, the warning rows or no rows. The page tests check the
 * opening state and tab order, that the list follows each key, that a click copies all rows, and
 * that a reopened page starts empty.
 */
#include "notespanel.h"
#include "pageharness.h"
#include "resultlist.h"
#include "warningrows.h"
#include "water/reuserate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form33_test {
namespace {

QStringList expectedRows(const QString& treated, const QString& discharged, const QString& result)
{
    return {QStringLiteral("〔基本信息〕"),
            QStringLiteral("废水处理量：") + treated + QStringLiteral(" m3 ；"),
            QStringLiteral("废水排放量：") + discharged + QStringLiteral(" m3 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("废水回用率：") + result + QStringLiteral(" % 。")};
}

struct Case {
    const char16_t* treated;
    const char16_t* discharged;
    const char* result; // nullptr: the warning; "" : nothing at all
};

// For 3 treated and 1 discharged, (1 − 1/3) × 100 = 66.666…, shown as 66.67. For 32 and 1 the rate
// is 96.875, shown as 96.88, and 1000000000 with 1 rounds to 100.00. Zero treated, discharge above
// treated, and a negative discharge all warn. Spaces around a figure and group separators are
// accepted, and -1e-400 gives 100.00, as zero discharge does.
const Case cases[] = {
    {u"", u"", ""},
    {u"3", u"", ""},
    {u"", u"1", ""},
    {u"500", u"0", "100.00"},
    {u"500", u"500", "0.00"},
    {u"3", u"1", "66.67"},
    {u"8", u"1", "87.50"},
    {u"32", u"1", "96.88"},
    {u"1000000000", u"1", "100.00"},
    {u" 12 ", u"3", "75.00"},
    {u"1,000", u"0", "100.00"},
    {u"1,000", u"500", "50.00"},
    {u"0", u"0", nullptr},
    {u"400", u"500", nullptr},
    {u"500", u"-1", nullptr},
    {u"   ", u"1", nullptr},
    {u"abc", u"1", nullptr},
    {u"-", u"1", nullptr},
    {u"5e", u"1", nullptr},
    {u"1e999", u"1", nullptr},
    {u"5", u"-1e-400", "100.00"},
    // The product overflows before the quotient: no finite rate to show.
    {u"1.5e308", u"1e308", nullptr},
};

TEST(ReuseRateRows, FollowTheCasesOfTheRate)
{
    for (const Case& c : cases) {
        const QString t = QString::fromUtf16(c.treated), e = QString::fromUtf16(c.discharged);
        SCOPED_TRACE((t + u'|' + e).toStdString());
        const QStringList rows =
            reuseRateRows({.treatedCaption = QStringLiteral("废水处理量："),
                           .treatedText = t,
                           .treatedUnit = QStringLiteral("m3"),
                           .dischargedCaption = QStringLiteral("废水排放量："),
                           .dischargedText = e,
                           .dischargedUnit = QStringLiteral("m3")})
                .rows();
        // A null result means the warning, an empty one means no rows, and anything else means the
        // full rows with the typed texts echoed.
        if (!c.result)
            EXPECT_EQ(rows, verifyAndRetypeRows);
        else if (*c.result == '\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, expectedRows(t, e, QString::fromLatin1(c.result)));
    }
}

TEST(Form33, OpensWithEmptyBoxesItsNotesAndTheCaretInTheTreatedVolume)
{
    PageHarness h(QStringLiteral("Form33"));
    EXPECT_EQ(h.page().windowTitle(), u"废水回用率");
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label5"))->notes(),
              u"1、废水回用率（%）= (1 - 废水排放量 / 废水处理量) × 100% 。\r\n\r\n2、计算结果保留 2 位小数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    // Tab goes from the treated box to the discharged box and then to the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

TEST(Form33, FollowsTheTypingKeyByKey)
{
    PageHarness h(QStringLiteral("Form33"));
    h.type(QStringLiteral("Text1"), QStringLiteral("3"));
    EXPECT_TRUE(h.rows().isEmpty());
    // A lone minus sign warns at once instead of waiting for digits; removing it with Backspace
    // clears the list again.
    h.type(QStringLiteral("Text2"), QStringLiteral("-"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    QTest::keyClick(h.box(QStringLiteral("Text2")), Qt::Key_Backspace);
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    EXPECT_EQ(h.rows(), expectedRows(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("66.67")));
    // Emptying the treated box clears the rows even though the discharged box still holds 1.
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form33, ClickingARowCopiesEveryRowAndConfirms)
{
    PageHarness h(QStringLiteral("Form33"));
    h.type(QStringLiteral("Text1"), QStringLiteral("3"));
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    h.clickRow(2);
    // Every row ends in CRLF, the empty separator row included, so the copy ends with CRLF after
    // the last row.
    const QString expected = QStringLiteral("〔基本信息〕\r\n废水处理量：3 m3 ；\r\n废水排放量：1 m3 。\r\n\r\n"
                                            "〔核算结果〕\r\n废水回用率：66.67 % 。\r\n");
    EXPECT_EQ(h.desktop().clipboard, expected);
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");

    // Each copy builds the text anew; each move of the selection copies again.
    QTest::keyClick(h.control(QStringLiteral("List1")), Qt::Key_Down);
    EXPECT_EQ(h.desktop().clipboardWrites, QStringList({expected, expected}));
    EXPECT_EQ(h.desktop().messages.size(), 2);
}

TEST(Form33, ReopeningStartsAfresh)
{
    {
        // The first harness is destroyed at the end of this block, and the second must not see the
        // 3 typed into it.
        PageHarness h(QStringLiteral("Form33"));
        h.type(QStringLiteral("Text1"), QStringLiteral("3"));
    }
    PageHarness h(QStringLiteral("Form33"));
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
}

} // namespace
} // namespace form33_test
