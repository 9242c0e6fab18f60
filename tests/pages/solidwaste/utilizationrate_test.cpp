/*
 * Checks the two utilisation rate pages, running each test once for each entry of pages through
 * the UtilizationRate fixture. One test feeds utilizationRateRows triples of used, generated and
 * stock figures. It expects the result rows, the verify-and-retype warning or an empty list. The
 * other test opens the page in a PageHarness, checks its captions, labels, notes and focus, then
 * types the three figures and follows the list. resultRows rebuilds the expected list from the
 * page's own echo and result captions, so one set of cases serves both pages.
 */
#include "frame.h"
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "solidwaste/utilizationrate.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace utilizationrate_test {
namespace {

// Each page's own texts, written out as the user reads them.
struct PageTexts {
    // The program's texts record handed to utilizationRateRows; the strings after it are what that
    // record and the opened page must show.
    const UtilizationRateTexts* texts;
    const char16_t* windowName;
    const char16_t* caption;
    const char16_t* frameCaption;
    const char16_t* usedLabel;
    const char16_t* generatedLabel;
    const char16_t* formulaNote;
    const char16_t* usedEcho;
    const char16_t* generatedEcho;
    const char16_t* resultCaption;
};

const PageTexts pages[] = {
    {&generalSolidWasteTexts, u"Form34", u"一般工业固体废物综合利用率", u"一般工业固体废物基本情况",
     u"固废综合利用量（t）：", u"当年固废产生量（t）：",
     u"1、一般工业固体废物综合利用率（%）= 一般工业固体废物综合利用量 / (当年一般工业固体废物产生量+综合利用往年贮存量) × 100% 。",
     u"一般工业固体废物综合利用量（t）：", u"当年一般工业固体废物产生量（t）：", u"一般工业固体废物综合利用率："},
    {&hazardousWasteTexts, u"Form35", u"工业危险废物综合利用率", u"工业危险废物基本情况", u"危废综合利用量（t）：",
     u"当年危废产生量（t）：",
     u"1、工业危险废物综合利用率（%）= 工业危险废物综合利用量 / (当年工业危险废物产生量+综合利用往年贮存量) × 100% 。",
     u"工业危险废物综合利用量（t）：", u"当年工业危险废物产生量（t）：", u"工业危险废物综合利用率："},
};

// Googletest calls this to print a parameter, so a failure names the page by its window name, such
// as Form34.
void PrintTo(const PageTexts& page, std::ostream* out) { *out << QString::fromUtf16(page.windowName).toStdString(); }

// The three figures are echoed exactly as typed, so a case such as "1,000" keeps its comma; only
// the rate is passed in formatted, and the blank row splits the input section from the result.
QStringList resultRows(const PageTexts& page, const QString& used, const QString& generated, const QString& stock,
                       const QString& rate)
{
    return {QStringLiteral("〔基本信息〕"),
            QString::fromUtf16(page.usedEcho) + used + QStringLiteral(" ；"),
            QString::fromUtf16(page.generatedEcho) + generated + QStringLiteral(" ；"),
            QStringLiteral("综合利用往年贮存量（t）：") + stock + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QString::fromUtf16(page.resultCaption) + rate + QStringLiteral("% 。")};
}

class UtilizationRate : public ::testing::TestWithParam<PageTexts> {};

TEST_P(UtilizationRate, RowsFollowTheChecksWithThePagesOwnCaptions)
{
    const PageTexts& page = GetParam();
    struct Case {
        const char* used;
        const char* generated;
        const char* stock;
        const char* rate; // nullptr: the warning; "": nothing at all
    };
    // The cases fix the accepted range: U must lie from S up to G + S. For 120, 100, 30 the rate
    // is 120 / (100 + 30) = 92.31 %, while 131 goes past 130 and warns, as does 10 below a stock
    // of 20. A zero U or G and a negative or unreadable figure also warn; an empty box gives no
    // rows, even beside an unreadable one.
    const Case cases[] = {
        {"50", "100", "0", "50.00"},
        {"120", "100", "30", "92.31"},
        {"130", "100", "30", "100.00"}, // U = G + S
        {"131", "100", "30", nullptr},
        {"20", "100", "20", "16.67"}, // U = S
        {"10", "100", "20", nullptr},
        {"50", "100", "-1", nullptr},
        {"0", "100", "0", nullptr},
        {"50", "0", "50", nullptr},
        {"abc", "100", "0", nullptr},
        {"50", "5t", "0", nullptr},
        {"50", "100", "   ", nullptr},
        {"1,000", "2,000", "0", "50.00"}, // digit groups count
        // Each figure passes, but G + S overflows.
        {"1e308", "1e308", "1e308", nullptr},
        {"50", "100", "", ""},
        {"", "100", "0", ""},
        {"50", "", "abc", ""},
    };
    for (const Case& c : cases) {
        const QString u = QString::fromUtf8(c.used), g = QString::fromUtf8(c.generated),
                      s = QString::fromUtf8(c.stock);
        // Joins the three inputs with '|' so each failure names its case.
        SCOPED_TRACE((u + u'|' + g + u'|' + s).toStdString());
        const QStringList rows = utilizationRateRows(*page.texts, {u, g, s}).rows();
        if (!c.rate)
            EXPECT_EQ(rows, verifyAndRetypeRows);
        else if (*c.rate == '\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, resultRows(page, u, g, s, QString::fromLatin1(c.rate)));
    }
}

TEST_P(UtilizationRate, PageOpensWithItsTextsAndFollowsTheTyping)
{
    const PageTexts& page = GetParam();
    PageHarness h(QString::fromUtf16(page.windowName));
    EXPECT_EQ(h.page().windowTitle(), QString::fromUtf16(page.caption));
    EXPECT_EQ(h.control<Frame>(QStringLiteral("Frame1"))->title(), QString::fromUtf16(page.frameCaption));
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label1"))->text(), QString::fromUtf16(page.usedLabel));
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label2"))->text(), QString::fromUtf16(page.generatedLabel));
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), u"综合利用往年存量（t）：");
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              QString::fromUtf16(page.formulaNote) + QStringLiteral("\r\n\r\n2、计算结果保留 2 位小数。"));
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_TRUE(h.rows().isEmpty());

    h.type(QStringLiteral("Text1"), QStringLiteral("120"));
    h.type(QStringLiteral("Text2"), QStringLiteral("100"));
    // With the stock box still empty the list stays empty, as in the empty-box cases above.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text3"), QStringLiteral("30"));
    const QStringList rows =
        resultRows(page, QStringLiteral("120"), QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("92.31"));
    EXPECT_EQ(h.rows(), rows);
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, rows);
    // Typing adds to what the box holds, so "0" after the "30" makes the stock 300.
    h.type(QStringLiteral("Text3"), QStringLiteral("0"));
    EXPECT_EQ(h.rows(), verifyAndRetypeRows); // U below the past stock of 300
}

INSTANTIATE_TEST_SUITE_P(BothWastes, UtilizationRate, ::testing::ValuesIn(pages),
                         [](const ::testing::TestParamInfo<PageTexts>& info) {
                             // The window name becomes the test name's suffix, so each test runs
                             // once as Form34 and once as Form35.
                             return QString::fromUtf16(info.param.windowName).toStdString();
                         });

} // namespace
} // namespace utilizationrate_test
