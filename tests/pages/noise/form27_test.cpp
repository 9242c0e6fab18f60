/*
 * Tests the rectangular area-source calculation, which splits the distance from the source centre
 * into three ranges bounded by a ÷ π and b ÷ π. The echo rows describe these as no attenuation,
 * then infinite line-source behaviour, then point-source behaviour. rowsFor builds the
 * areaSourceRows input from four box texts with the page's captions and units. The free tests
 * compare its rows, or only its last row, while the Form27 tests type the same figures into the
 * page and expect the identical list.
 */
#include "noise/areasource.h"
#include "notespanel.h"
#include "numbers.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "picturebox.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form27_test {
namespace {

// These are the texts of the two checks. warningRows wraps them into a full warning list, with the
// sides message first when both apply.
const QString sidesMessage = QStringLiteral("请核实长方形面声源长边、短边的长度后重新输入。");
const QString distanceMessage = QStringLiteral("请核实预测点与面声源中心的距离后重新输入。");

QStringList rowsFor(const char* b, const char* a, const char* r, const char* level)
{
    return areaSourceRows(
               {.longSide = {QStringLiteral("面声源长边 b 的长度："), QString::fromUtf8(b), QStringLiteral("m")},
                .shortSide = {QStringLiteral("面声源短边 a 的长度："), QString::fromUtf8(a), QStringLiteral("m")},
                .distance = {QStringLiteral("预测点与声源中心的距离："), QString::fromUtf8(r), QStringLiteral("m")},
                .level = {QStringLiteral("面声源声压级："), QString::fromUtf8(level), QStringLiteral("dB")}})
        .rows();
}

TEST(AreaSourceRows, EchoTheSourceWriteItsRangesAndTheLevel)
{
    // With b = 20 and a = 10 the ranges end at 10 ÷ π ≈ 3.18 m and 20 ÷ π ≈ 6.37 m, echoed to two
    // places. A distance of 3 lies in the first range, so the level stays at 80.0.
    EXPECT_EQ(rowsFor("20", "10", "3", "80"),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("面声源长边 b 的长度：20 m ；"),
                           QStringLiteral("面声源短边 a 的长度：10 m ；"),
                           QStringLiteral("预测点与声源中心的距离：3 m ；"), QStringLiteral("面声源声压级：80 dB 。"),
                           QString(), QStringLiteral("〔距离面声源不同距离范围的衰减规律〕"),
                           QStringLiteral("[ 0 m ,3.18 m ]：噪声衰减量为 0 dB ；"),
                           QStringLiteral("( 3.18 m ,6.37 m ]：服从无限长线声源几何发散衰减规律；"),
                           QStringLiteral("( 6.37 m , d ]：服从无指向性点声源几何发散衰减规律。"), QString(),
                           QStringLiteral("〔核算结果〕"), QStringLiteral("预测点声压级：80.0 dB 。")}));
}

TEST(AreaSourceRows, ChooseTheRangeByTheUnroundedBoundariesAndWarnInTheOrderOfTheChecks)
{
    struct Case {
        const char* b;
        const char* a;
        const char* r;
        const char* level;
        QStringList expected; // the last row, or the whole warning
    };
    const QStringList sides = warningRows({sidesMessage});
    const QStringList both = warningRows({sidesMessage, distanceMessage});
    const QStringList distance = warningRows({distanceMessage});
    auto level = [](const char* shown) {
        return QStringList{QStringLiteral("预测点声压级：") + QString::fromLatin1(shown) + QStringLiteral(" dB 。")};
    };
    // 3.18 lies below the unrounded 10 ÷ π ≈ 3.1831 and stays in the first range, while 3.19 just
    // enters the middle range and still rounds to 80.0. Equal sides, a long side shorter than the
    // short one, or a non-positive short side fail the sides check. A zero distance with equal
    // sides fails both checks, sides first.
    const Case cases[] = {
        {"20", "10", "5", "80", level("78.0")},
        {"20", "10", "10", "80", level("73.1")},
        {"20", "10", "100", "80", level("53.1")},
        {"100", "50", "100", "70", level("57.0")},
        {"20", "10", "3.18", "80", level("80.0")}, // below 10 ÷ π
        {"20", "10", "3.19", "80", level("80.0")}, // just inside the middle range
        {"20", "10", "1", "-5", level("-5.0")},    // the level is not checked
        {"20", "10", "1", "0", level("0.0")},
        {"10", "10", "3", "80", sides},
        {"5", "10", "3", "80", sides},
        {"20", "0", "3", "80", sides},
        {"20", "-1", "3", "80", sides},
        {"10", "10", "0", "80", both},
        {"20", "10", "0", "80", distance},
        {"20", "10", "-3", "80", distance},
        // r ÷ (b ÷ π) overflows: the level is not finite.
        {"1e-9", "1e-10", "1e300", "80", both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b) + "|" + c.a + "|" + c.r + "|" + c.level);
        const QStringList rows = rowsFor(c.b, c.a, c.r, c.level);
        // A one-row expectation is compared with the last row only. A longer expectation must
        // equal the whole warning list.
        if (c.expected.size() == 1)
            EXPECT_EQ(rows.mid(rows.size() - 1), c.expected);
        else
            EXPECT_EQ(rows, c.expected);
    }
    // On the upper boundary b ÷ π the middle formula holds, and the far one agrees with it.
    const double edge = 20 / piValue;
    // At exactly r = b ÷ π the middle formula gives 77.0. The next double above it, under the far
    // formula, agrees within 1e-9, so the level has no step at the boundary.
    EXPECT_EQ(formatFixed(areaSourceLevel(20, 10, edge, 80), "0.0"), u"77.0");
    EXPECT_NEAR(areaSourceLevel(20, 10, edge, 80), areaSourceLevel(20, 10, std::nextafter(edge, 100.0), 80), 1e-9);
}

TEST(AreaSourceRows, StaySilentWhileABoxIsEmptyOrNotANumber)
{
    // Empty boxes and non-numbers silence the list even when the other figures would fail a check,
    // as the all-zero sides and distance beside "abc" show.
    for (const auto& texts : {std::array{"", "10", "3", "80"}, std::array{"20", "10", "3", ""},
                              std::array{"20", "x", "3", "80"}, std::array{"20", "10", "-", "80"},
                              std::array{"0", "0", "0", "abc"}}) {
        SCOPED_TRACE(std::string(texts[0]) + "|" + texts[1] + "|" + texts[2] + "|" + texts[3]);
        EXPECT_TRUE(rowsFor(texts[0], texts[1], texts[2], texts[3]).isEmpty());
    }
}

TEST(Form27, OpensWithItsPictureNotesAndTheCaretInTheLongSide)
{
    PageHarness h(QStringLiteral("Form27"));
    EXPECT_EQ(h.page().windowTitle(), u"面声源几何发散衰减");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label5"))->notes(),
              u"1、本模块预测点位于长方形面声源的中心轴线上，圆周率取值 3.14159265358979 。\r\n\r\n"
              u"2、计算结果保留 1 位小数。");
    const auto* picture = h.control<PictureBox>(QStringLiteral("Picture1"));
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(360, 266));
    EXPECT_EQ(picture->geometry(), QRect(160, 0, 360, 266));
    // The picture's background uses the system menu colour.
    EXPECT_EQ(picture->palette().color(QPalette::Window), systemColour(SystemColour::Menu));
    EXPECT_EQ(h.control(QStringLiteral("Frame3"))->geometry(), QRect(288, 272, 353, 289));

    for (const auto& [box, text] : {std::pair{"Text1", "20"}, {"Text2", "10"}, {"Text3", "5"}, {"Text4", "80"}})
        h.type(QString::fromLatin1(box), QString::fromLatin1(text));
    // The echo takes each box with its own caption and unit from the page.
    EXPECT_EQ(h.rows(), rowsFor("20", "10", "5", "80"));
    EXPECT_EQ(h.rows().value(12), u"预测点声压级：78.0 dB 。");
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, h.rows().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // One click on a row copies the whole list and raises a single message.
    EXPECT_EQ(h.desktop().messages.size(), 1);
}

TEST(Form27, EveryBoxRecomputes)
{
    PageHarness h(QStringLiteral("Form27"));
    for (const auto& [box, text] : {std::pair{"Text1", "20"}, {"Text2", "10"}, {"Text3", "5"}, {"Text4", "80"}})
        h.type(QString::fromLatin1(box), QString::fromLatin1(text));
    // Re-entering each of the four boxes in turn must rebuild the same list that rowsFor gives.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4"}, rowsFor("20", "10", "5", "80"));
}

} // namespace
} // namespace form27_test
