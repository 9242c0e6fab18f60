/*
 * Checks the diesel-generator fuel rate. fuelRateRows turns power in kW, diesel in t/a and hours
 * in h/a into a volume in litres at 0.86 kg/L and a rate in g/kWh. It adds advice when the shown
 * rate lies outside [190, 220]. One case table covers the computed rows, the warning and the
 * silent empty result, with litres acting as the switch between them. The page tests check the
 * Form24 notes, its tab order, the recompute on each box and the copy to the clipboard.
 */
#include "air/fuelrate.h"
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form24_test {
namespace {

// Wraps a UTF-16 literal from the case table as a QString; an empty literal gives an empty box.
QString str(const char16_t* text) { return QString::fromUtf16(text); }

const QStringList advice = {QString(), QStringLiteral("〔提示〕"),
                            QStringLiteral("燃油消耗率不在 [190 , 220] g/kWh 区间内；"),
                            QStringLiteral("需根据设备说明书进一步核实燃油消耗率。")};

// Volume and rate arrive as Latin-1 C strings from the table, while power, diesel and hours are
// echoed as typed.
QStringList expectedRows(const QString& p, const QString& d, const QString& h, const char* litres, const char* rate)
{
    return {QStringLiteral("〔基本情况〕"),
            QStringLiteral("额度功率（kW）：") + p + QStringLiteral(" ；"),
            QStringLiteral("柴油用量（t/a）：") + d + QStringLiteral(" ，折合体积为：") + QString::fromLatin1(litres) +
                QStringLiteral(" L ；"),
            QStringLiteral("运行时间（h/a）：") + h + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("燃油消耗率：") + QString::fromLatin1(rate) + QStringLiteral(" g/kWh 。")};
}

// advised says whether the advice tail follows the computed rows.
struct Case {
    const char16_t* p;
    const char16_t* d;
    const char16_t* h;
    const char* litres; // nullptr: the warning; "": nothing at all
    const char* rate;
    bool advised;
};

// Worked case: 10 t is 10 000 kg ÷ 0.86 = 11627.9 L, shown as 11628, and 10 × 10⁶ g ÷ (100 kW ×
// 500 h) = 200 g/kWh. The advice goes by the shown integer: 189.4 shows 189 and advises, while
// 220.4 shows 220 and does not.
const Case cases[] = {
    {u"100", u"10", u"500", "11628", "200", false},
    // With 1000 kW over 1000 h the rate is the diesel figure, judged as shown.
    {u"1000", u"189.5", u"1000", "220349", "190", false},
    {u"1000", u"189.4", u"1000", "220233", "189", true},
    {u"1000", u"190", u"1000", "220930", "190", false},
    {u"1000", u"220", u"1000", "255814", "220", false},
    {u"1000", u"220.4", u"1000", "256279", "220", false},
    {u"1000", u"220.5", u"1000", "256395", "221", true},
    {u"1", u"1", u"1", "1163", "1000000", true},
    {u"100.0", u"10", u"500", "11628", "200", false},
    // A digit group reads whole: 1,000 kW is a thousand.
    {u"1,000", u"200", u"1000", "232558", "200", false},
    {u"", u"10", u"500", "", nullptr, false},
    {u"100", u"abc", u"", "", nullptr, false},
    {u"0", u"10", u"500", nullptr, nullptr, false},
    {u"100", u"-5", u"500", nullptr, nullptr, false},
    {u"100", u"10", u"5h", nullptr, nullptr, false},
    {u" ", u"10", u"500", nullptr, nullptr, false},
    // Beyond a double: the rate, then the volume.
    {u"1e-300", u"1", u"1e-10", nullptr, nullptr, false},
    {u"1", u"1e306", u"1e300", nullptr, nullptr, false},
};

// Branches three ways on litres: null expects the warning, an empty string expects no rows, and
// anything else expects the computed rows plus the advice tail when advised.
TEST(FuelRateRows, ShowTheVolumeAndRateAndAdviseOnTheRateAsShown)
{
    for (const Case& c : cases) {
        const QString p = str(c.p), d = str(c.d), h = str(c.h);
        SCOPED_TRACE((p + u'|' + d + u'|' + h).toStdString());
        const QStringList rows = fuelRateRows({.powerCaption = QStringLiteral("额度功率（kW）："),
                                               .powerText = p,
                                               .dieselCaption = QStringLiteral("柴油用量（t/a）："),
                                               .dieselText = d,
                                               .hoursCaption = QStringLiteral("运行时间（h/a）："),
                                               .hoursText = h})
                                     .rows();
        // Null also covers overflow: 1e306 t is 1e309 kg, beyond the largest double, so no volume
        // can be shown.
        if (!c.litres)
            EXPECT_EQ(rows, verifyAndRetypeRows);
        else if (*c.litres == '\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, expectedRows(p, d, h, c.litres, c.rate) + (c.advised ? advice : QStringList()));
    }
}

// Tab moves from Text1 through Text2 and Text3 to the result list.
TEST(Form24, OpensEmptyWithItsNotesAndTabsThroughTheThreeBoxes)
{
    PageHarness h(QStringLiteral("Form24"));
    EXPECT_EQ(h.page().windowTitle(), u"柴油发电机燃油消耗率");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、柴油发电机油耗一般为 190 - 220 g/kWh ，不同品牌设备稍有差异。\r\n\r\n"
              u"2、1 L 柴油约重 0.84 - 0.86 kg ，本模块的柴油密度取值：0.86 kg/L 。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    for (const char* next : {"Text2", "Text3", "List1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(next)));
    }
}

// No rows appear until all three boxes hold numbers; after that each box recomputes.
TEST(Form24, RecomputesOnEachBoxAndCopies)
{
    PageHarness h(QStringLiteral("Form24"));
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    h.type(QStringLiteral("Text2"), QStringLiteral("10"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text3"), QStringLiteral("500"));
    const QStringList rows =
        expectedRows(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("500"), "11628", "200");
    EXPECT_EQ(h.rows(), rows);
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, rows);
    h.clickRow(0);
    // The copy joins the rows with CRLF, ends with one more CRLF and raises exactly one prompt.
    EXPECT_EQ(h.desktop().clipboard, rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
    // Typing appends, so Text1 becomes 1000. Then 10 × 10⁶ ÷ (1000 × 500) = 20 g/kWh, below 190,
    // so the advice follows.
    h.type(QStringLiteral("Text1"), QStringLiteral("0"));
    EXPECT_EQ(h.rows(),
              expectedRows(QStringLiteral("1000"), QStringLiteral("10"), QStringLiteral("500"), "11628", "20") + advice);
}

} // namespace
} // namespace form24_test
