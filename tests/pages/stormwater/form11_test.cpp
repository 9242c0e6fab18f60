/*
 * Tests the first-flush stormwater volume, first through the pure firstFlushRows function under
 * each of the three industry rules, then through the Form11 page driven by PageHarness. The
 * expected rows are built from the local caption tables indexed by rule, so their order must match
 * the rule numbering in firstFlushRules and the combo's item order. The volume is area in m2 times
 * depth in mm divided by 1000, shown to three decimals. A depth outside the rule's range, or an
 * unusable area, gives warning rows instead, and empty input gives nothing. The page tests check
 * captions, default depths, focus and clipboard copy as the industry choice changes.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "resultlist.h"
#include "stormwater/firstflush.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form11_test {
namespace {

// Indexed by rule number 0–2, in the same order as the combo's items and firstFlushRules.
const QString industries[] = {QStringLiteral("石油化工及煤化工"), QStringLiteral("橡胶工厂"), QStringLiteral("化学工业")};
// Rules 0 and 2 share one area caption and rule 1 has its own, so a rule change must rewrite the
// label.
const QString areaCaptions[] = {QStringLiteral("污染区面积（m2）："), QStringLiteral("汇水面积（m2）："),
                                QStringLiteral("污染区面积（m2）：")};
const QString depthCaptions[] = {QStringLiteral("降水深度（mm）："), QStringLiteral("降雨厚度（mm）："),
                                 QStringLiteral("降雨深度（mm）：")};

// Builds the seven rows of a successful computation. Area and depth are echoed exactly as typed,
// so an area of " 1,000 " appears with its spaces and comma. A blank row separates the input block
// from the result.
QStringList volumeRows(int rule, const QString& area, const QString& depth, const QString& volume)
{
    return {QStringLiteral("〔基础信息〕"),
            QStringLiteral("行业类别：") + industries[rule] + u'；',
            areaCaptions[rule] + area + QStringLiteral(" ；"),
            depthCaptions[rule] + depth + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("一次初期雨水总量为：") + volume + QStringLiteral(" m3 。")};
}

// Only rule, area and depth vary between cases; the industry caption stays fixed.
QStringList rowsOf(int rule, const QString& area, const QString& depth)
{
    return firstFlushRows({.rule = rule, .industryCaption = QStringLiteral("行业类别："), .area = area, .depth = depth})
        .rows();
}

TEST(FirstFlushRows, ComputeTheVolumeOfAcceptedDepthsUnderEachRule)
{
    struct Case {
        int rule;
        const char16_t* area;
        const char16_t* depth;
        const char* volume; // nullptr: the depth is refused
    };
    // Volume = area × depth / 1000: 1234.5 × 20 / 1000 = 24.690 under every rule, and 0.001 × 5 /
    // 1000 = 0.000005 rounds to 0.000. Bounds are inclusive. Rule 0 takes 15–30 and rule 2 takes
    // 10–30, while rule 1 has only a lower bound of 5, so 500 passes. " 1,000 " with "2e1" shows
    // that spaces, digit-group commas and exponent notation all parse: 1000 × 20 / 1000 = 20.000.
    const Case cases[] = {
        {0, u"1000", u"30", "30.000"}, {0, u"1000", u"15", "15.000"},   {0, u"1000", u"14.9", nullptr},
        {0, u"1000", u"30.1", nullptr}, {1, u"1000", u"5", "5.000"},    {1, u"1000", u"4.9", nullptr},
        {1, u"1000", u"500", "500.000"}, {2, u"1000", u"10", "10.000"}, {2, u"1000", u"30", "30.000"},
        {2, u"1000", u"9.9", nullptr},  {2, u"1000", u"30.1", nullptr}, {0, u"1234.5", u"20", "24.690"},
        {1, u"1234.5", u"20", "24.690"}, {2, u"1234.5", u"20", "24.690"}, {0, u"1000", u"abc", nullptr},
        {0, u" 1,000 ", u"2e1", "20.000"}, {1, u"0.001", u"5", "0.000"},
    };
    for (const Case& c : cases) {
        const QString area = QString::fromUtf16(c.area), depth = QString::fromUtf16(c.depth);
        // Labels each failure with rule|area|depth, since one test runs many cases.
        SCOPED_TRACE((QString::number(c.rule) + u'|' + area + u'|' + depth).toStdString());
        const QStringList rows = rowsOf(c.rule, area, depth);
        // A refused depth gives exactly one warning row carrying that rule's depthMessage,
        // whatever the area.
        if (c.volume)
            EXPECT_EQ(rows, volumeRows(c.rule, area, depth, QString::fromLatin1(c.volume)));
        else
            EXPECT_EQ(rows, warningRows({firstFlushRules[c.rule].depthMessage.toString()}));
    }
}

TEST(FirstFlushRows, WarnWithTheRulesOwnTexts)
{
    struct Case {
        int rule;
        const char16_t* area;
        const char16_t* depth;
        QStringList messages; // empty: nothing at all
    };
    const QString chemicalArea = QStringLiteral("核实污染区面积后重新输入。");
    const QString rubberArea = QStringLiteral("核实汇水面积后重新输入。");
    // The area message comes before the depth message. An area that is zero, negative,
    // non-numeric, overflowing (1e999) or only spaces draws the area message. An empty area or an
    // empty depth leaves the list empty with no warning.
    const Case cases[] = {
        {2, u"1000", u"40", {QStringLiteral("降水深度宜取值 10 mm～30 mm，核实后重新输入。")}},
        // Under the chemical industry's rule the depth is named 降雨深度 after the area message.
        {2, u"0", u"40", {chemicalArea, QStringLiteral("降雨深度宜取值 10 mm～30 mm，核实后重新输入。")}},
        {2, u"0", u"20", {chemicalArea}},
        {1, u"-5", u"2", {rubberArea, QStringLiteral("降雨厚度取值不应小于 5 mm，核实后重新输入。")}},
        {0, u"abc", u"31", {chemicalArea, QStringLiteral("降水深度宜取值 15 mm～30 mm，核实后重新输入。")}},
        {0, u"1e999", u"30", {chemicalArea}},
        {0, u"   ", u"30", {chemicalArea}},
        // A volume beyond the range of a double: the area is what to check.
        {1, u"1e308", u"500", {rubberArea}},
        {0, u"", u"30", {}},
        {0, u"1000", u"", {}},
    };
    for (const Case& c : cases) {
        const QString area = QString::fromUtf16(c.area), depth = QString::fromUtf16(c.depth);
        SCOPED_TRACE((QString::number(c.rule) + u'|' + area + u'|' + depth).toStdString());
        // An empty messages list means the rows themselves are empty, not a warning block with no
        // lines.
        QStringList expected;
        if (!c.messages.isEmpty())
            expected = warningRows(c.messages);
        EXPECT_EQ(rowsOf(c.rule, area, depth), expected);
    }
}

TEST(Form11, OpensOnTheFirstRuleWithItsDefaultDepthAndNotes)
{
    PageHarness h(QStringLiteral("Form11"));
    EXPECT_EQ(h.page().windowTitle(), u"初期雨水");
    auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    ASSERT_EQ(combo->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(combo->itemText(i), industries[i]);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label2"))->text(), areaCaptions[0]);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), depthCaptions[0]);
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    // The depth box starts at rule 0's default of 30, so typing only an area is enough to compute.
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"30");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、石油化工及煤化工项目一次初期雨水总量计算遵循《石油化工给水排水系统设计规范》（SH/T 3015-2019）第 6.3.3 条相关规定。\r\n\r\n"
              u"2、一次初期雨水总量宜按污染区面积与 15 mm ～ 30 mm 降水深度的乘积计算；\r\n\r\n"
              u"3、计算结果保留 3 位小数。");

    h.type(QStringLiteral("Text1"), QStringLiteral("1000"));
    // 1000 m2 × 30 mm / 1000 = 30.000 m3.
    EXPECT_EQ(h.rows(), volumeRows(0, QStringLiteral("1000"), QStringLiteral("30"), QStringLiteral("30.000")));
    // Clicking the result row copies the whole list, as clipboardText of every row, not just that
    // row.
    h.clickRow(6);
    EXPECT_EQ(h.desktop().clipboard, clipboardText(h.rows()));
}

TEST(Form11, AnIndustryChoiceEmptiesTheDepthThenWritesItsDefaultAndRecomputes)
{
    PageHarness h(QStringLiteral("Form11"));
    h.write(QStringLiteral("Text1"), QStringLiteral("1000"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    // Collects "depth:last row" on each change of the depth text, recording the order in which a
    // choice updates the depth and recomputes.
    QStringList steps;
    QLineEdit* depth = h.box(QStringLiteral("Text2"));
    QObject::connect(depth, &QLineEdit::textChanged, [&] {
        const QStringList rows = h.rows();
        steps.append(depth->text() + u':' + (rows.isEmpty() ? QString() : rows.last()));
    });
    h.focus(QStringLiteral("Combo1"));
    // The pick fires textChanged twice. First the depth is emptied, which also empties the list.
    // Then rule 1's default 5 is written and computes 1000 × 5 / 1000 = 5.000.
    h.pick(QStringLiteral("Combo1"), 1);
    // The captions are in place before the default depth computes.
    EXPECT_EQ(steps, QStringList({QStringLiteral(":"), QStringLiteral("5:一次初期雨水总量为：5.000 m3 。")}));
    EXPECT_EQ(h.rows(), volumeRows(1, QStringLiteral("1000"), QStringLiteral("5"), QStringLiteral("5.000")));
    EXPECT_TRUE(h.control<NotesPanel>(QStringLiteral("Label4"))->notes().startsWith(u"1、橡胶工厂"));
    // With an area in place the caret stays in the list.
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("Combo1")));

    // Clearing the depth empties the list; the next choice writes its default.
    h.write(QStringLiteral("Text2"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
    // An emptied depth is still replaced by rule 2's default of 30.
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(h.rows(), volumeRows(2, QStringLiteral("1000"), QStringLiteral("30"), QStringLiteral("30.000")));

    // Without an area the choice puts the caret into the area box.
    h.write(QStringLiteral("Text1"), QString());
    // Focus goes to the list first, so any move to the area box comes from the pick itself.
    h.focus(QStringLiteral("Combo1"));
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

} // namespace
} // namespace form11_test
