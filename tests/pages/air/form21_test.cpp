/*
 * Checks the equivalent-stack calculation. Pure tests feed equivalentStackRows five captioned
 * texts plus the box edited last, and the Form21 test drives the same logic through the page's
 * five boxes. Two stacks merge only when their distance is below the sum of their heights. In the
 * cases, the merged rate is the sum of the two rates, the height is the root mean square of the
 * two heights, and the place from stack 1 is d × q2 ÷ (q1 + q2). The box edited last changes only
 * the wording of one row, and both the pure and the page tests isolate that row.
 */
#include "air/equivalentstack.h"
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form21_test {
namespace {

// Captions in input order: rowsFor pairs each caption with its text and expectedRows indexes them
// the same way, so both must stay aligned with the Typed array.
const QString captions[] = {u"排气筒 1 高度（m）："_s, u"排气筒 1 排放速率（kg/h）："_s, u"排气筒 2 高度（m）："_s,
                            u"排气筒 2 排放速率（kg/h）："_s, u"两排气筒之间的距离（m）："_s};
// The two wordings of the place row, chosen by whether a stack box or the distance box was edited
// last.
const QString joinedByStack = u"等效排气筒位于排气筒 1 与排气筒 2 连线上；"_s;
const QString joinedByDistance = u"等效排气筒位于排气筒 1 与排气筒 2 的连线上；"_s;
const QString noMerge = u"排气筒 1 、排气筒 2 无需按等效排气筒管理。"_s;

using Typed = std::array<QString, 5>;

// Joins the five texts with bars as the SCOPED_TRACE label of a case.
std::string trace(const Typed& t) { return QStringList(t.begin(), t.end()).join(u'|').toStdString(); }

// Defaults to a stack box as the last edit, so only the wording test passes Distance.
QStringList rowsFor(const Typed& t, EditedBox edited = EditedBox::StackValue)
{
    return equivalentStackRows({.height1 = {captions[0], t[0]},
                                .rate1 = {captions[1], t[1]},
                                .height2 = {captions[2], t[2]},
                                .rate2 = {captions[3], t[3]},
                                .distance = {captions[4], t[4]}},
                               edited)
        .rows();
}

// The echo, the results heading, then the result rows.
QStringList expectedRows(const Typed& t, const QStringList& results)
{
    QStringList rows = {u"〔基本信息〕"_s};
    // Each echo row is the caption, one space, the text as typed and a closing semicolon.
    for (std::size_t i = 0; i < t.size(); ++i)
        rows << captions[i] + u' ' + t[i] + u" ；"_s;
    return rows << QString() << u"〔核算结果〕"_s << results;
}

// The four result rows of a merge: rate, height, the place wording passed in, and the distance
// from stack 1.
QStringList merged(const QString& rate, const QString& height, const QString& joined, const QString& distance)
{
    return {u"等效排气筒污染物排放速率："_s + rate + u" kg/h ；"_s, u"等效排气筒高度："_s + height + u" m ；"_s, joined,
            u"等效排气筒的位置距离排气筒 1 ："_s + distance + u" m 。"_s};
}

// Worked case: 40 < 20 + 30, so the stacks merge. The rate is 1.2 + 1.8 = 3, the height is √((20²
// + 30²) ÷ 2) = √650 ≈ 25.5, and the place is 40 × 1.8 ÷ 3 = 24.0. With rates 0.25 and 0.5 the
// place becomes 40 × 0.5 ÷ 0.75 ≈ 26.7.
TEST(EquivalentStackRows, MergeStacksCloserThanTheirHeightsAddUpTo)
{
    struct Case {
        Typed typed;
        QStringList results;
    };
    const Case cases[] = {
        {{u"20"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"40"_s}, merged(u"3"_s, u"25.5"_s, joinedByStack, u"24.0"_s)},
        {{u"20"_s, u"0.25"_s, u"30"_s, u"0.5"_s, u"40"_s}, merged(u"0.75"_s, u"25.5"_s, joinedByStack, u"26.7"_s)},
        {{u"20"_s, u"0.1"_s, u"30"_s, u"0.2"_s, u"40"_s}, merged(u"0.3"_s, u"25.5"_s, joinedByStack, u"26.7"_s)},
        // Equal rates: half way.
        {{u"15"_s, u"1"_s, u"15"_s, u"1"_s, u"25"_s}, merged(u"2"_s, u"15.0"_s, joinedByStack, u"12.5"_s)},
        // Texts echoed as typed, a leading blank after the caption's own.
        {{u"2e1"_s, u" 1.2"_s, u"30"_s, u"1.8"_s, u"4e1"_s}, merged(u"3"_s, u"25.5"_s, joinedByStack, u"24.0"_s)},
        {{u"20"_s, u"1,200"_s, u"30"_s, u"1,800"_s, u"40"_s}, merged(u"3000"_s, u"25.5"_s, joinedByStack, u"24.0"_s)},
        // h1 + h2 = d: no merge.
        {{u"20"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"50"_s}, {noMerge}},
        // Without a merge, heights whose squares overflow do not matter.
        {{u"1e200"_s, u"1"_s, u"1e200"_s, u"1"_s, u"1e300"_s}, {noMerge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.typed));
        EXPECT_EQ(rowsFor(c.typed), expectedRows(c.typed, c.results));
    }
}

// Row 10 is the place wording, after the heading, five echoes, the blank, the results heading, the
// rate and the height. Removing it from both lists shows that every other row is identical.
TEST(EquivalentStackRows, SayWhereTheEquivalentStackStandsByTheBoxEditedLast)
{
    const Typed t = {u"20"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"40"_s};
    QStringList byDistance = rowsFor(t, EditedBox::Distance);
    QStringList byStack = rowsFor(t, EditedBox::StackValue);
    EXPECT_EQ(byDistance[10], joinedByDistance);
    EXPECT_EQ(byStack[10], joinedByStack);
    byDistance.removeAt(10);
    byStack.removeAt(10);
    EXPECT_EQ(byDistance, byStack);
}

// A zero distance and unparsable, negative or blank texts all warn. So do merges whose results
// leave the double range. The last case has height √((1e20 + 1e20) ÷ 2) = 1e10 and rate 1e300, but
// 1e10 × 1e300 has no finite place.
TEST(EquivalentStackRows, WarnOfEveryBadFigureAndOfAnOverflowingStack)
{
    const Typed warned[] = {
        {u"20"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"0"_s},
        {u"abc"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"40"_s},
        {u"20"_s, u"-1.2"_s, u"30"_s, u"1.8"_s, u"40"_s},
        {u"20"_s, u"1.2"_s, u" "_s, u"1.8"_s, u"40"_s},
        // Merged, but no finite height, rate or place.
        {u"1e200"_s, u"1"_s, u"1e200"_s, u"1"_s, u"1"_s},
        {u"20"_s, u"1e308"_s, u"30"_s, u"1e308"_s, u"40"_s},
        {u"1e10"_s, u"1"_s, u"1e10"_s, u"1e300"_s, u"1e10"_s},
    };
    for (const Typed& t : warned) {
        SCOPED_TRACE(trace(t));
        EXPECT_EQ(rowsFor(t), verifyAndRetypeRows);
    }
    // An empty box silences even a bad text in another box.
    EXPECT_TRUE(rowsFor({u"abc"_s, u"1.2"_s, u"30"_s, u"1.8"_s, QString()}).isEmpty());
}

// The label colours pair stack 1's two captions in red and stack 2's two in green. Typing the five
// boxes in order leaves Text5 as the last edit, hence the distance wording.
TEST(Form21, OpensWithItsCaptionsAndFollowsTheBoxEditedLast)
{
    PageHarness h(u"Form21"_s);
    EXPECT_EQ(h.page().windowTitle(), u"等效排气筒");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_TRUE(h.control<NotesPanel>(u"Label6"_s)->notes().endsWith(u"\r\n\r\n3、计算结果保留 1 位小数。"));
    const QColor colours[] = {QColor(255, 0, 0), QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 128, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(h.control<QLabel>(u"Label%1"_s.arg(i + 1))->palette().color(QPalette::WindowText), colours[i]);

    const Typed t = {u"20"_s, u"1.2"_s, u"30"_s, u"1.8"_s, u"40"_s};
    for (int i = 0; i < 5; ++i)
        h.type(u"Text%1"_s.arg(i + 1), t[static_cast<std::size_t>(i)]);
    const QStringList byDistance = expectedRows(t, merged(u"3"_s, u"25.5"_s, joinedByDistance, u"24.0"_s));
    EXPECT_EQ(h.rows(), byDistance);
    // Each box, retyped into an emptied list, runs the recompute of its own wording.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4"},
                                    expectedRows(t, merged(u"3"_s, u"25.5"_s, joinedByStack, u"24.0"_s)));
    // Re-entering Text5 brings back the distance wording.
    test::expectEachReentryRewrites(h, {"Text5"}, byDistance);
    // "1.20" parses to the same rate, so only the box edited last changes, and row 10 switches to
    // the stack wording.
    h.write(u"Text2"_s, u"1.2"_s + u'0');
    EXPECT_EQ(h.rows()[10], joinedByStack);
    // 50 equals 20 + 30, so the stacks do not merge.
    h.write(u"Text5"_s, u"50"_s);
    EXPECT_EQ(h.rows().last(), noMerge);
    // Clearing a box empties the list rather than warning.
    h.write(u"Text3"_s, QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form21_test
