/*
 * Checks the dewatered-sludge volume: first sludgeVolumeRows on a SludgeVolumeInput from inputOf,
 * then the Form44 page through PageHarness. Expected rows come from resultRows or from
 * warningRows. inputOf fixes the captions and units and varies only the three readings. The
 * expected volumes follow V2 = V1 × (100 − W1) ÷ (100 − W2) to three decimals. Warnings itemise
 * which moisture conditions the readings break, ahead of the retype request. The page tests add
 * caption colours, notes, the starting focus, a warning that clears as typing goes on, and
 * recomputation from every box.
 */
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "solidwaste/sludgevolume.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form44_test {
namespace {

// These are the item lines of the warning, in the order they appear when several apply: W1 above
// 100, W2 above W1, W2 below 65.
const QString beforeAbnormal = QStringLiteral("脱水前污泥含水率异常；");
const QString afterAboveBefore = QStringLiteral("脱水后污泥含水率不应大于脱水前污泥含水率；");
const QString afterBelow65 = QStringLiteral("脱水后污泥含水率不满足“大于 65%”的限制性条件；");

// The captions and units match what the page shows, so the echoed rows read as the page's own.
SludgeVolumeInput inputOf(const QString& v1, const QString& w1, const QString& w2)
{
    return {.volumeCaption = QStringLiteral("脱水前污泥体积："),
            .volumeText = v1,
            .volumeUnit = QStringLiteral("m3"),
            .moistureBeforeCaption = QStringLiteral("脱水前污泥含水率："),
            .moistureBeforeText = w1,
            .moistureBeforeUnit = QStringLiteral("%"),
            .moistureAfterCaption = QStringLiteral("脱水后污泥含水率："),
            .moistureAfterText = w2,
            .moistureAfterUnit = QStringLiteral("%")};
}

QStringList resultRows(const QString& v1, const QString& w1, const QString& w2, const QString& v2)
{
    return {QStringLiteral("〔基本信息〕"),
            QStringLiteral("脱水前污泥体积：") + v1 + QStringLiteral(" m3 ；"),
            QStringLiteral("脱水前污泥含水率：") + w1 + QStringLiteral(" % ；"),
            QStringLiteral("脱水后污泥含水率：") + w2 + QStringLiteral(" % 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("脱水后污泥体积：") + v2 + QStringLiteral(" m3 。")};
}

TEST(SludgeVolumeRows, WorkedVolumes)
{
    struct Case {
        const char* v1;
        const char* w1;
        const char* w2;
        const char* v2;
    };
    const Case cases[] = {
        {"100", "98", "80", "10.000"},
        {"10", "90", "65", "2.857"}, // 65 itself passes
        {"12.5", "80", "80", "12.500"},
        {"1,000", "98", "80", "100.000"}, // digit groups count
    };
    for (const Case& c : cases) {
        const QString v1 = QString::fromUtf8(c.v1), w1 = QString::fromUtf8(c.w1), w2 = QString::fromUtf8(c.w2);
        SCOPED_TRACE((v1 + u'|' + w1 + u'|' + w2).toStdString());
        EXPECT_EQ(sludgeVolumeRows(inputOf(v1, w1, w2)).rows(), resultRows(v1, w1, w2, QString::fromLatin1(c.v2)));
    }
}

TEST(SludgeVolumeRows, WarningsItemiseTheMoistureConditionsOfTheReadings)
{
    struct Case {
        const char* v1;
        const char* w1;
        const char* w2;
        QStringList lines; // between "〔警告〕" and the closing line
    };
    // A zero, negative or unreadable volume, or a W1 of exactly 100, fails with no item line, only
    // the retype request. Letters and blanks in a moisture box read as 0 and are judged at that
    // value; "90x" reads as 90 but still fails for not being a number.
    const Case cases[] = {
        {"0", "80", "80", {}},
        {"-5", "90", "70", {}},
        {"abc", "90", "70", {}},
        {"100", "100", "80", {}}, // 100 fails, but is not "above 100"
        {"100", "100.5", "80", {beforeAbnormal}},
        {"100", "120", "130", {beforeAbnormal, afterAboveBefore}},
        {"100", "40", "50", {afterAboveBefore, afterBelow65}},
        {"100", "70", "60", {afterBelow65}},
        {"100", "70", "64.9", {afterBelow65}}, // just below the bound
        {"100", "abc", "70", {afterAboveBefore}}, // letters read 0
        {"100", "90x", "70", {}},                 // reads 90: no condition of its own
        {"100", "90", "   ", {afterBelow65}},
        // Every test passes, but V2 is beyond the range of a double.
        {"1e308", "70", "65", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.v1) + '|' + c.w1 + '|' + c.w2);
        // The item lines come first, and the retype request is appended as the last row.
        QStringList expected = warningRows(c.lines);
        expected.append(message::verifyAndRetype);
        EXPECT_EQ(sludgeVolumeRows(inputOf(QString::fromUtf8(c.v1), QString::fromUtf8(c.w1), QString::fromUtf8(c.w2)))
                      .rows(),
                  expected);
    }
    // An empty W2 gives no rows, and an empty V1 silences the list even with letters in W1.
    EXPECT_TRUE(sludgeVolumeRows(inputOf(QStringLiteral("100"), QStringLiteral("98"), QString())).isEmpty());
    EXPECT_TRUE(sludgeVolumeRows(inputOf(QString(), QStringLiteral("abc"), QStringLiteral("70"))).isEmpty());
}

// The active WindowText role is the palette colour of a label's text.
QColor captionColour(const PageHarness& h, const char* label)
{
    return h.control(QString::fromLatin1(label))->palette().color(QPalette::Active, QPalette::WindowText);
}

TEST(Form44, OpensWithColouredCaptionsItsNotesAndTheCaretInTheVolume)
{
    PageHarness h(QStringLiteral("Form44"));
    EXPECT_EQ(h.page().windowTitle(), u"脱水污泥体积");
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_EQ(captionColour(h, label), colour::red) << label;
    for (const char* label : {"Label5", "Label6"})
        EXPECT_EQ(captionColour(h, label), colour::green) << label;
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label7"))->notes(),
              u"1、由于含水率低于 65% 的污泥内部会出现很多气泡，导致污泥体积与重量的数值关系存在极大的不确定性，因此，本模块仅适用于含水率大于 65% 的脱水污泥体积估算。\r\n\r\n"
              u"2、计算结果保留 3 位小数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_TRUE(h.rows().isEmpty());

    // A W2 of 8 % is below 65, so the warning carries that one item. Typing 0 after the 8 makes
    // the box read 80, and the worked 10.000 m3 appears.
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    h.type(QStringLiteral("Text2"), QStringLiteral("98"));
    h.type(QStringLiteral("Text3"), QStringLiteral("8"));
    EXPECT_EQ(h.rows(), warningRows({afterBelow65, message::verifyAndRetype}));
    h.type(QStringLiteral("Text3"), QStringLiteral("0"));
    EXPECT_EQ(h.rows(), resultRows(QStringLiteral("100"), QStringLiteral("98"), QStringLiteral("80"),
                                   QStringLiteral("10.000")));
}

TEST(Form44, EveryBoxRecomputes)
{
    PageHarness h(QStringLiteral("Form44"));
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    h.type(QStringLiteral("Text2"), QStringLiteral("98"));
    h.type(QStringLiteral("Text3"), QStringLiteral("80"));
    // Hands the shared re-entry check the three box names and the worked rows.
    test::expectEachReentryRewrites(
        h, {"Text1", "Text2", "Text3"},
        resultRows(QStringLiteral("100"), QStringLiteral("98"), QStringLiteral("80"), QStringLiteral("10.000")));
}

} // namespace
} // namespace form44_test
