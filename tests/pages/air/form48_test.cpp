/*
 * Checks the shot-blast room exhaust page (Form48) and its row builder. exhaustInput fills a
 * ShotBlastExhaustInput from the room-type and cleaning-object coefficient tables plus the typed
 * volume and power text. exhaustRows rebuilds the eight expected result rows, and the table tests
 * compare the builder against it for every room and cleaning pair, then check that bad or
 * overflowing input yields no rows. The Form48Page fixture drives Text1, Text2, Combo1 and Combo2
 * through PageHarness and checks recomputation, notes, focus and the clipboard copy.
 */
#include "air/shotblastexhaust.h"
#include "choicelist.h"
#include "desktop.h"
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form48_test {
namespace {

// The range and coefficient come in as the texts expected on screen, while low and high are the
// rounded whole-number results.
QStringList exhaustRows(const QString& volume, const QString& power, int room, int cleaning, const QString& range,
                        const QString& coefficient, const QString& low, const QString& high)
{
    return {QStringLiteral("〔基本信息〕"),
            QStringLiteral("抛丸室室体容积：") + volume + QStringLiteral(" m3 ；"),
            QStringLiteral("抛丸器总功率：") + power + QStringLiteral(" kW ；"),
            QStringLiteral("抛丸室型式：") + RoomTypeCoefficientTable[room].name.toString() + QStringLiteral("，系数取值：") +
                range + QStringLiteral(" ；"),
            QStringLiteral("清理对象：") + CleaningObjectCoefficientTable[cleaning].name.toString() +
                QStringLiteral("，系数取值：") + coefficient + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("抛丸室排风量：") + low + QStringLiteral(" ～ ") + high + QStringLiteral(" m3/h 。")};
}

// The table indexes are not checked; callers pass room 0 to 3 and cleaning 0 to 1.
ShotBlastExhaustInput exhaustInput(const QString& volume, const QString& power, int room, int cleaning)
{
    const RoomTypeCoefficient& k = RoomTypeCoefficientTable[room];
    const CleaningObjectCoefficient& c = CleaningObjectCoefficientTable[cleaning];
    return {.volume = {QStringLiteral("抛丸室室体容积："), volume, QStringLiteral("m3")},
            .power = {QStringLiteral("抛丸器总功率："), power, QStringLiteral("kW")},
            .roomTypeCaption = QStringLiteral("抛丸室型式："),
            .roomType = k.name.toString(),
            .roomCoefficientLow = k.low,
            .roomCoefficientHigh = k.high,
            .cleaningObjectCaption = QStringLiteral("清理对象："),
            .cleaningObject = c.name.toString(),
            .cleaningCoefficient = c.coefficient};
}

TEST(ShotBlastExhaustRows, EveryRoomTypeWithEachCleaningObject)
{
    struct Case {
        const char16_t* volume;
        const char16_t* power;
        int room, cleaning;
        const char16_t* range;
        const char16_t* coefficient;
        const char* low;
        const char* high;
    };
    // Each result is k × c × √(V × N) × 60 rounded to the nearest integer. For example, 2.5 × 1 ×
    // √(1 × 4) × 60 = 300 and 3.5 × 1 × √4000 × 60 ≈ 13281.6, which rounds to 13282.
    const Case cases[] = {
        {u"1", u"4", 0, 0, u"2.5 ～ 3.5", u"1", "300", "420"},
        {u"1", u"4", 0, 1, u"2.5 ～ 3.5", u"1.2", "360", "504"},
        {u"1", u"4", 1, 0, u"3.5 ～ 5", u"1", "420", "600"},
        {u"1", u"4", 1, 1, u"3.5 ～ 5", u"1.2", "504", "720"},
        {u"1", u"4", 2, 0, u"3 ～ 4", u"1", "360", "480"},
        // 3 × 1.2 × 2 × 60 lies just below 432.
        {u"1", u"4", 2, 1, u"3 ～ 4", u"1.2", "432", "576"},
        {u"1", u"4", 3, 0, u"5.5 ～ 7", u"1", "660", "840"},
        {u"1", u"4", 3, 1, u"5.5 ～ 7", u"1.2", "792", "1008"},
        // 150 × √2 and 210 × √2.
        {u"2", u"1", 0, 0, u"2.5 ～ 3.5", u"1", "212", "297"},
        // Echoed as typed; the digit groups count.
        {u"1,000", u"4.0", 0, 0, u"2.5 ～ 3.5", u"1", "9487", "13282"},
        {u"0.5", u"0.5", 0, 0, u"2.5 ～ 3.5", u"1", "75", "105"},
    };
    for (const Case& c : cases) {
        const QString volume = QString::fromUtf16(c.volume), power = QString::fromUtf16(c.power);
        SCOPED_TRACE((volume + u'|' + power + u'|' + QString::number(c.room) + QString::number(c.cleaning)).toStdString());
        EXPECT_EQ(shotBlastExhaustRows(exhaustInput(volume, power, c.room, c.cleaning)).rows(),
                  exhaustRows(volume, power, c.room, c.cleaning, QString::fromUtf16(c.range),
                              QString::fromUtf16(c.coefficient), QString::fromLatin1(c.low), QString::fromLatin1(c.high)));
    }
    // Compared with ==, so the helper must return exactly this double. The coefficients come
    // first, then volume and power.
    EXPECT_EQ(shotBlastExhaust(3, 1.2, 1, 4), 3 * 1.2 * 2 * 60.0);
}

TEST(ShotBlastExhaustRows, AnyFailureIsSilent)
{
    // Each bad text is tried once as the volume and once as the power, with the other input valid.
    // The list covers blank, zero, negative zero, negative, non-numeric, trailing-garbage and
    // overflowing input.
    const char16_t* bad[] = {u"", u"0", u"-3", u"abc", u"5x", u" ", u"1e999", u"-0"};
    for (const char16_t* text : bad) {
        const QString t = QString::fromUtf16(text);
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(shotBlastExhaustRows(exhaustInput(t, u"4"_qs, 0, 0)).isEmpty());
        EXPECT_TRUE(shotBlastExhaustRows(exhaustInput(u"1"_qs, t, 0, 0)).isEmpty());
    }
    // V × N beyond the range of a double, and a volume beyond it.
    EXPECT_TRUE(shotBlastExhaustRows(exhaustInput(u"1e200"_qs, u"1e200"_qs, 0, 0)).isEmpty());
    EXPECT_TRUE(shotBlastExhaustRows(exhaustInput(u"1.7e308"_qs, u"1.7e308"_qs, 3, 1)).isEmpty());
    // The product 1e300 × 1e-300 is about 1, so very large single inputs pass as long as V × N
    // stays finite.
    EXPECT_FALSE(shotBlastExhaustRows(exhaustInput(u"1e300"_qs, u"1e-300"_qs, 0, 0)).isEmpty());
}

class Form48Page : public testing::Test {
protected:
    PageHarness h{QStringLiteral("Form48")};
    // Combo1 holds the room type and Combo2 the cleaning object.
    ChoiceList* list(int n) { return h.control<ChoiceList>(QStringLiteral("Combo") + QString::number(n)); }
};

// The counts 4 and 2 match the room and cleaning indexes the table test walks through.
TEST_F(Form48Page, OpensWithTheFirstItemsChosenAndAnEmptyList)
{
    EXPECT_EQ(h.page().windowTitle(), u"抛丸室排风量");
    EXPECT_EQ(list(1)->currentText(), u"台车式、转台式");
    EXPECT_EQ(list(2)->currentText(), u"去氧化皮");
    EXPECT_EQ(list(1)->count(), 4);
    EXPECT_EQ(list(2)->count(), 2);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label7"))->notes(),
              u"1、本模块按《涂装作业安全规程 涂漆前处理工艺安全及其通风净化》（GB 7692-2012）附录 A 编制。\r\n\r\n"
              u"2、计算结果保留整数。");
    // The caret starts in the volume box.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

TEST_F(Form48Page, TypingAndEachListChangeRecompute)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("1"));
    // No rows appear until both volume and power are valid.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text2"), QStringLiteral("4"));
    const QStringList first = exhaustRows(u"1"_qs, u"4"_qs, 0, 0, u"2.5 ～ 3.5"_qs, u"1"_qs, u"300"_qs, u"420"_qs);
    EXPECT_EQ(h.rows(), first);
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Combo1", "Combo2"}, first);
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(h.rows(), exhaustRows(u"1"_qs, u"4"_qs, 2, 0, u"3 ～ 4"_qs, u"1"_qs, u"360"_qs, u"480"_qs));
    h.pick(QStringLiteral("Combo2"), 1);
    EXPECT_EQ(h.rows(), exhaustRows(u"1"_qs, u"4"_qs, 2, 1, u"3 ～ 4"_qs, u"1.2"_qs, u"432"_qs, u"576"_qs));
    h.write(QStringLiteral("Text2"), QStringLiteral("abc"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text2"), QString());
    // The room type is still taken while the power is empty, as the rows after retyping 4 show
    // with room 3.
    h.pick(QStringLiteral("Combo1"), 3); // stored all the same
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text2"), QStringLiteral("4"));
    EXPECT_EQ(h.rows(), exhaustRows(u"1"_qs, u"4"_qs, 3, 1, u"5.5 ～ 7"_qs, u"1.2"_qs, u"792"_qs, u"1008"_qs));
}

// 2 and 1 give 150 × √2 ≈ 212 and 210 × √2 ≈ 297. Clicking any row copies the whole result joined
// by \r\n.
TEST_F(Form48Page, TheCopyConfirmsWithThePagesOwnText)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("2"));
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    h.clickRow(3);
    ASSERT_EQ(h.desktop().clipboardWrites.size(), 1);
    EXPECT_EQ(h.desktop().clipboardWrites[0],
              u"〔基本信息〕\r\n抛丸室室体容积：2 m3 ；\r\n抛丸器总功率：1 kW ；\r\n抛丸室型式：台车式、转台式，系数取值：2.5 ～ 3.5 ；\r\n"
              u"清理对象：去氧化皮，系数取值：1 。\r\n\r\n〔核算结果〕\r\n抛丸室排风量：212 ～ 297 m3/h 。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, u"已经复制至剪贴板。");
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
    // The confirmation offers only an OK button.
    EXPECT_EQ(h.desktop().messages[0].buttons, Desktop::Buttons::Ok);
}

} // namespace
} // namespace form48_test
