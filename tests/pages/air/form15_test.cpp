/*
 * Tests the interpolated emission-rate page. interpolatedRateRows reads a rate for a target stack
 * height off the straight line through two tabulated heights and their rates, and the Form15 page
 * feeds it from five boxes. The pure tests cover worked values, every refused figure and the
 * silence that an empty box brings. The page tests cover the opening layout, recomputation on each
 * edit, and copying a warning row.
 */
#include "air/interpolatedrate.h"
#include "fonts.h"
#include "notespanel.h"
#include "pageharness.h"
#include "picturebox.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form15_test {
namespace {

struct Typed {
    QString h1, a1, h2, a2, target;
    std::string trace() const { return (h1 + u'|' + a1 + u'|' + h2 + u'|' + a2 + u'|' + target).toStdString(); }
};

// Passes the five typed texts through unchanged, so any parsing, trimming or refusal is done by
// the function itself.
QStringList rowsFor(const Typed& t)
{
    return interpolatedRateRows({.lowerHeightText = t.h1,
                                 .lowerRateText = t.a1,
                                 .upperHeightText = t.h2,
                                 .upperRateText = t.a2,
                                 .targetHeightText = t.target})
        .rows();
}

// Nine rows that echo the five texts as typed; the rate is the only computed text.
QStringList expectedRows(const Typed& t, const QString& rate)
{
    return {u"〔参数〕"_s,
            u"表列排气筒高度 h1："_s + t.h1 + u" m ；"_s,
            u"表列排气筒高度 h1 对应的最高允许排放速率："_s + t.a1 + u" kg/h ；"_s,
            u"表列排气筒高度 h2："_s + t.h2 + u" m ；"_s,
            u"表列排气筒高度 h2 对应的最高允许排放速率："_s + t.a2 + u" kg/h ；"_s,
            u"目标排气筒高度为："_s + t.target + u" m 。"_s,
            QString(),
            u"〔核算结果〕"_s,
            t.target + u" m 高排气筒最高允许排放速率为："_s + rate + u" kg/h 。"_s};
}

TEST(InterpolatedRateRows, ReadTheRateOffTheLineThroughTheTabulatedStacks)
{
    struct Case {
        Typed typed;
        QString rate;
    };
    // 3.5 + (5.9 − 3.5) × (18 − 15) / (20 − 15) = 4.94, and 3 + (4 − 3) × 0.5 = 3.50, always with
    // two decimals. 1,000 and 2,000 give 1000 + 1000 × 0.6 = 1600.00.
    const Case cases[] = {
        {{u"15"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"18"_s}, u"4.94"_s},
        {{u"20"_s, u"3"_s, u"30"_s, u"4"_s, u"25"_s}, u"3.50"_s},
        // Echoed as typed.
        {{u"20"_s, u"3"_s, u"30"_s, u"4"_s, u"25.0"_s}, u"3.50"_s},
        {{u" 20"_s, u"3e0"_s, u"30"_s, u"4"_s, u"25"_s}, u"3.50"_s},
        // Digit groups compute with the value they show.
        {{u"15"_s, u"1,000"_s, u"20"_s, u"2,000"_s, u"18"_s}, u"1600.00"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.trace());
        EXPECT_EQ(rowsFor(c.typed), expectedRows(c.typed, c.rate));
    }
}

TEST(InterpolatedRateRows, WarnOfEveryBadFigureAndStayEmptyWhileABoxIsEmpty)
{
    // The target must lie strictly between h1 and h2, and the rate must rise with height. Zero,
    // negative, non-numeric and blank figures are refused, and each case yields the same terse
    // retype rows.
    const Typed warned[] = {
        {u"15"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"15"_s},   // h′ at h1
        {u"15"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"20"_s},   // h′ at h2
        {u"15"_s, u"3.5"_s, u"20"_s, u"3.5"_s, u"18"_s},   // a2 equal to a1
        {u"15"_s, u"3.5"_s, u"20"_s, u"2"_s, u"18"_s},     // a rate falling with height
        {u"0"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"18"_s},    {u"15"_s, u"0"_s, u"20"_s, u"5.9"_s, u"18"_s},
        {u"-15"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"18"_s},  {u"15"_s, u"-1"_s, u"20"_s, u"5.9"_s, u"18"_s},
        {u"20"_s, u"3.5"_s, u"15"_s, u"5.9"_s, u"18"_s},   // h2 below h1
        {u"15"_s, u"abc"_s, u"20"_s, u"5.9"_s, u"18"_s},   {u"15"_s, u"3.5"_s, u"   "_s, u"5.9"_s, u"18"_s},
        // No finite rate on the line.
        {u"1"_s, u"1"_s, u"1e11"_s, u"1e300"_s, u"1e10"_s},
    };
    for (const Typed& t : warned) {
        SCOPED_TRACE(t.trace());
        EXPECT_EQ(rowsFor(t), verifyAndRetypeTerseRows);
    }
    // An empty box silences the rows even when another box holds text that would be refused.
    EXPECT_TRUE(rowsFor({u"abc"_s, u"3.5"_s, u"20"_s, u"5.9"_s, QString()}).isEmpty());
    EXPECT_TRUE(rowsFor({QString(), u"3.5"_s, u"20"_s, u"5.9"_s, u"18"_s}).isEmpty());
}

TEST(Form15, OpensWithItsPictureCaptionsAndNotes)
{
    PageHarness h(u"Form15"_s);
    EXPECT_EQ(h.page().windowTitle(), u"内插法");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text1"_s));
    EXPECT_EQ(h.control<NotesPanel>(u"Label5"_s)->notes(),
              u"1、目标排气筒高度在标准表列排气筒高度范围内时，用内插法计算其最高允许排放速率。\r\n\r\n"
              u"2、计算结果保留 2 位小数。");
    auto* picture = h.control<PictureBox>(u"Picture1"_s);
    EXPECT_TRUE(picture->isVisible());
    // The picture is shown at its own device-independent size, 294 by 252.
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(294, 252));
    EXPECT_EQ(picture->size(), QSize(294, 252));

    // Each box's caption, and the colours that pair a tabulated height with its rate.
    struct Caption {
        QString label, text;
        QColor colour;
    };
    // h1 and a1 share magenta, h2 and a2 share a second colour, and the target's caption is blue.
    const Caption captions[] = {
        {u"Label1"_s, u"排气筒高度 h1（m）"_s, QColor(255, 0, 255)},
        {u"Label3"_s, u"排放速率限值 a1（kg/h）"_s, QColor(255, 0, 255)},
        {u"Label2"_s, u"排气筒高度 h2（m）"_s, QColor(192, 64, 0)},
        {u"Label4"_s, u"排放速率限值 a2（kg/h）"_s, QColor(192, 64, 0)},
        {u"Label6"_s, u"目标排气筒高度 h\u2032（m）"_s, QColor(0, 0, 255)},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.label.toStdString());
        auto* label = h.control<QLabel>(c.label);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
    }
    EXPECT_TRUE(h.control<QLabel>(u"Label6"_s)->font().bold());
    // The boxes are drawn in the face that stands for "宋体".
    EXPECT_EQ(h.box(u"Text1"_s)->font().family(), pageFaces().song);
    EXPECT_EQ(h.box(u"Text5"_s)->font().pointSizeF(), 9);

    // Text2 takes the rate of h1 and comes right after Text1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from the h1 box lands on the a1 box, so the boxes are visited in the order of the rows
    // they feed.
    EXPECT_EQ(QApplication::focusWidget(), h.box(u"Text2"_s));
}

TEST(Form15, RecomputesOnEveryEditAndCopiesAWarning)
{
    PageHarness h(u"Form15"_s);
    const Typed example = {u"15"_s, u"3.5"_s, u"20"_s, u"5.9"_s, u"18"_s};
    h.type(u"Text1"_s, example.h1);
    h.type(u"Text2"_s, example.a1);
    h.type(u"Text3"_s, example.h2);
    h.type(u"Text4"_s, example.a2);
    // With the target still empty no rows appear, even though four boxes are filled.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(u"Text5"_s, example.target);
    EXPECT_EQ(h.rows(), expectedRows(example, u"4.94"_s));
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Text5"}, expectedRows(example, u"4.94"_s));
    // An x in the a2 box makes it unreadable, so the rows become the terse warning.
    h.type(u"Text4"_s, u"x"_s);
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    // A warning row copies like a result: the rows joined with CRLF, a trailing CRLF, and one
    // notice titled 提示.
    h.clickRow(1);
    EXPECT_EQ(h.desktop().clipboard, verifyAndRetypeTerseRows.join(u"\r\n"_s) + u"\r\n"_s);
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
    // Emptying h1 clears the rows, even after a warning.
    h.write(u"Text1"_s, QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form15_test
