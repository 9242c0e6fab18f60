/*
 * Checks the solid-waste page in its two modes: packaging containers, weighed per piece from a
 * table of twelve kinds and their sizes, and lamps, counted alone. containerKinds, containerSizes
 * and containerWeight are tested as a lookup. containerWeightRows and lampWeightRows are tested as
 * calculations that turn a count into tons to three decimals. The Form8Test fixture drives the
 * page, where Option1 and Option2 swap Frame1 and Frame2. Picking a kind refills Combo2 with that
 * kind's sizes from the first, and switching mode starts the chosen mode with its count box empty.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "solidwaste/containerweight.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form8_test {
namespace {

// The single warning for any bad count, shared by both modes.
const QStringList warning = warningRows({QStringLiteral("请核实固废数量后重新输入。")});

// Combo1's kinds in list order; an index into this list is also the kind number that
// containerSizes and containerWeight take.
const QStringList kinds = {QStringLiteral("铁桶"), QStringLiteral("胶桶"),   QStringLiteral("纸桶"),
                           QStringLiteral("吨桶（胶）"), QStringLiteral("玻璃瓶"), QStringLiteral("胶瓶"),
                           QStringLiteral("胶管"), QStringLiteral("纸箱"),   QStringLiteral("纸袋"),
                           QStringLiteral("胶袋"), QStringLiteral("包装袋"), QStringLiteral("吨袋")};

// The count is echoed as typed, digit groups included; weight is the expected tons text.
QStringList containerRows(const QString& kind, const QString& size, const QString& count, const QString& weight)
{
    return {QStringLiteral("〔基础数据〕"),
            QStringLiteral("包装容器名称：") + kind + QStringLiteral("；"),
            QStringLiteral("包装容器规格：") + size + QStringLiteral("；"),
            QStringLiteral("包装容器数量：") + count + QStringLiteral("个。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("固废折合重量：") + weight + QStringLiteral(" 吨。")};
}

QStringList lampRows(const QString& count, const QString& weight)
{
    return {QStringLiteral("〔基础数据〕"), QStringLiteral("灯管数量：") + count + QStringLiteral(" 支。"), QString(),
            QStringLiteral("〔核算结果〕"), QStringLiteral("固废折合重量：") + weight + QStringLiteral(" 吨。")};
}

TEST(ContainerWeights, OfferTwelveKindsWithTheirSizesAndTheGuidesOwnWeights)
{
    EXPECT_EQ(containerKinds(), kinds);
    // Kinds 0 and 1 have 27 and 26 sizes, kind 2 has two, and the rest have one each; an index
    // past either end gives an empty size list.
    const int sizesPerKind[] = {27, 26, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int kind = 0; kind < 12; ++kind)
        EXPECT_EQ(containerSizes(kind).size(), sizesPerKind[kind]) << kind;
    EXPECT_TRUE(containerSizes(12).isEmpty());
    EXPECT_TRUE(containerSizes(-1).isEmpty());

    struct Row {
        int kind;
        int size;
        const char16_t* text;
        double weight;
    };
    // Weights are kilograms per piece. Each size text is checked against both the looked-up row
    // and the kind's size list at the same index.
    const Row rows[] = {
        {0, 0, u"1.2 L 以下", 0.1},   {0, 1, u"1.2 L 以上，3 L 以下", 0.2}, {0, 12, u"30 L", 3},
        {0, 13, u"35 L", 2.5},        {0, 26, u"10000 L", 4000},             {1, 1, u"1.2 L 以上，6 L 以下", 0.2},
        {1, 3, u"10 L", 0.59},        {1, 7, u"20 L（薄）", 1.2},            {1, 8, u"20 L（厚）", 1.5},
        {1, 9, u"25 L", 1.3},         {1, 23, u"180 L", 18},                 {1, 24, u"200 L", 10},
        {1, 25, u"600 L", 45},        {2, 1, u"25 L", 2},                    {3, 0, u"1 吨胶", 65},
        {4, 0, u"个", 0.37},          {9, 0, u"1.2 L 以上，3 L 以下", 0.2},  {11, 0, u"1吨袋", 2.5},
    };
    for (const Row& r : rows) {
        const ContainerWeight* row = containerWeight(r.kind, r.size);
        ASSERT_NE(row, nullptr) << r.kind << '/' << r.size;
        EXPECT_EQ(row->sizeText.toString(), QString::fromUtf16(r.text));
        EXPECT_EQ(row->weight, r.weight) << r.kind << '/' << r.size;
        EXPECT_EQ(containerSizes(r.kind).at(r.size), QString::fromUtf16(r.text));
    }
    // Size 27 of kind 0 lies just past its 27 sizes, and size 2 of kind 2 just past its two, so
    // both lookups find nothing.
    EXPECT_EQ(containerWeight(0, 27), nullptr);
    EXPECT_EQ(containerWeight(2, 2), nullptr);
}

TEST(ContainerWeightRows, WorkedWeightsAndWarnings)
{
    struct Case {
        int kind;
        int size;
        const char* count;
        const char* weight; // nullptr: the warning
    };
    // Each weight is count × kg per piece ÷ 1000, rounded to three decimals. So 3 × 65 kg = 0.195
    // t; 10 × 0.37 = 3.7 kg rounds up to 0.004; 1.5 × 0.1 = 0.15 kg shows as 0.000; and 1e305 ×
    // 4000 kg leaves the range of a double, so it warns.
    const Case cases[] = {
        {0, 21, "50", "1.000"},
        {3, 0, "3", "0.195"},
        {4, 0, "10", "0.004"}, // 3.7 kg
        {0, 0, "1.5", "0.000"},
        {0, 24, "1.5", "1.500"},
        {1, 23, "100", "1.800"},
        {1, 24, "100", "1.000"},
        {0, 0, "1,000", "0.100"}, // digit groups count
        {0, 0, "0", nullptr},
        {0, 0, "-3", nullptr},
        {0, 0, "abc", nullptr},
        {0, 0, "2x", nullptr}, // reads 2, but is no number
        {0, 0, "  ", nullptr},
        {0, 26, "1e305", nullptr}, // 4 × 10^308 kg
    };
    for (const Case& c : cases) {
        const ContainerWeight* row = containerWeight(c.kind, c.size);
        ASSERT_NE(row, nullptr);
        const QString count = QString::fromUtf8(c.count);
        SCOPED_TRACE((row->sizeText.toString() + u'|' + count).toStdString());
        // The input is taken from the looked-up row, so the echoed kind and size are the table's
        // own texts.
        const QStringList rows =
            containerWeightRows({.kindText = row->kindText.toString(),
                                 .sizeText = row->sizeText.toString(),
                                 .countText = count,
                                 .weightPerPiece = row->weight})
                .rows();
        if (!c.weight)
            EXPECT_EQ(rows, warning);
        else
            EXPECT_EQ(rows, containerRows(row->kindText.toString(), row->sizeText.toString(), count,
                                          QString::fromLatin1(c.weight)));
    }
    // An empty count gives no rows.
    EXPECT_TRUE(containerWeightRows({.kindText = kinds[0],
                                     .sizeText = QStringLiteral("1.2 L 以下"),
                                     .countText = QString(),
                                     .weightPerPiece = 0.1})
                    .isEmpty());
}

TEST(LampWeightRows, WorkedWeightsAndWarnings)
{
    struct Case {
        const char* count;
        const char* weight; // nullptr: the warning
    };
    // Each lamp counts as 0.22 kg. So 100 lamps make 22 kg = 0.022 t, 3 make 0.66 kg shown as
    // 0.001, and 2 make 0.44 kg shown as 0.000. Fractional counts are accepted, while zero,
    // negative and part-numeric counts warn.
    const Case cases[] = {
        {"100", "0.022"}, {"3", "0.001"}, {"2", "0.000"}, {"1,000", "0.220"}, {"2.5", "0.001"},
        {"0", nullptr},   {"-1", nullptr}, {"2x", nullptr}, {"abc", nullptr},
    };
    for (const Case& c : cases) {
        const QString count = QString::fromUtf8(c.count);
        SCOPED_TRACE(count.toStdString());
        if (!c.weight)
            EXPECT_EQ(lampWeightRows(count).rows(), warning);
        else
            EXPECT_EQ(lampWeightRows(count).rows(), lampRows(count, QString::fromLatin1(c.weight)));
    }
    EXPECT_TRUE(lampWeightRows(QString()).isEmpty());
}

// A fresh Form8 page is opened for each test through the h member.
struct Form8Test : ::testing::Test {
    PageHarness h{QStringLiteral("Form8")};

    ChoiceList* list(const char* name) const { return h.control<ChoiceList>(QString::fromLatin1(name)); }
    // Gathers every item text of a named list, so whole lists can be compared at once.
    QStringList entries(const char* name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts.append(list(name)->itemText(i));
        return texts;
    }
    // A left mouse click on the named option, so the mode changes the way a user's click would
    // change it.
    void choose(const char* option) { QTest::mouseClick(h.control(QString::fromLatin1(option)), Qt::LeftButton); }
    // Shared by the opening test and the mode-switch test, so that opening and returning to
    // container mode must reset to the same state.
    void expectContainerModeAfresh()
    {
        EXPECT_TRUE(h.control<OptionButton>(QStringLiteral("Option1"))->isChecked());
        EXPECT_TRUE(h.control(QStringLiteral("Frame1"))->isVisible());
        EXPECT_FALSE(h.control(QStringLiteral("Frame2"))->isVisible());
        EXPECT_EQ(entries("Combo1"), kinds);
        EXPECT_EQ(list("Combo1")->currentIndex(), 0);
        EXPECT_EQ(entries("Combo2"), containerSizes(0));
        EXPECT_EQ(list("Combo2")->currentText(), u"1.2 L 以下");
        EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
        EXPECT_TRUE(h.rows().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    }
};

TEST_F(Form8Test, OpensInContainerModeWithTheFirstKindAndSizeAndItsNotes)
{
    EXPECT_EQ(h.page().windowTitle(), u"固体废物");
    expectContainerModeAfresh();
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label5"))->notes(),
              u"1、本模块相关换算系数均引用自《广州市环境统计危险废物和一般工业固废数据审核指引》（2021 年 6 月）。\r\n\r\n"
              u"2、换算结果保留 3 位小数。");
    // The first size's weight is in place before any pick.
    h.type(QStringLiteral("Text1"), QStringLiteral("1,000"));
    EXPECT_EQ(h.rows(), containerRows(kinds[0], QStringLiteral("1.2 L 以下"), QStringLiteral("1,000"),
                                      QStringLiteral("0.100")));
}

TEST_F(Form8Test, AKindKeepsTheCountAndRecomputesWithItsFirstSize)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    // Kind 1's first size also weighs 0.1 kg, so the 10 pieces typed before the pick make 1 kg,
    // 0.001 t.
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(entries("Combo2"), containerSizes(1));
    EXPECT_EQ(h.rows(), containerRows(kinds[1], QStringLiteral("1.2 L 以下"), QStringLiteral("10"),
                                      QStringLiteral("0.001")));
    // Size 8 of kind 1 weighs 1.5 kg each: 15 kg, 0.015 t.
    h.pick(QStringLiteral("Combo2"), 8);
    EXPECT_EQ(h.rows(), containerRows(kinds[1], QStringLiteral("20 L（厚）"), QStringLiteral("10"),
                                      QStringLiteral("0.015")));
    // Picking the kind again starts its sizes afresh.
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(list("Combo2")->currentIndex(), 0);
    EXPECT_EQ(h.rows(), containerRows(kinds[1], QStringLiteral("1.2 L 以下"), QStringLiteral("10"),
                                      QStringLiteral("0.001")));
    // Kind 11 has a single size of 2.5 kg: 25 kg, 0.025 t, still from the count typed at the
    // start.
    h.pick(QStringLiteral("Combo1"), 11);
    EXPECT_EQ(entries("Combo2"), QStringList{QStringLiteral("1吨袋")});
    EXPECT_EQ(h.rows(), containerRows(kinds[11], QStringLiteral("1吨袋"), QStringLiteral("10"),
                                      QStringLiteral("0.025")));
    h.pick(QStringLiteral("Combo1"), 4);
    EXPECT_EQ(entries("Combo2"), QStringList{QStringLiteral("个")});
}

TEST_F(Form8Test, EachModeStartsAfreshAndReadsOnlyItsOwnBox)
{
    // Kind 3's only size weighs 65 kg, so 3 pieces give 0.195 t.
    h.pick(QStringLiteral("Combo1"), 3);
    h.type(QStringLiteral("Text1"), QStringLiteral("3"));
    EXPECT_EQ(h.rows(), containerRows(kinds[3], QStringLiteral("1 吨胶"), QStringLiteral("3"), QStringLiteral("0.195")));

    // Lamp mode shows no rows from the container count already typed, and puts the caret in Text2.
    choose("Option2");
    EXPECT_TRUE(h.control<OptionButton>(QStringLiteral("Option2"))->isChecked());
    EXPECT_FALSE(h.control(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(h.control(QStringLiteral("Frame2"))->isVisible());
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text2")));
    h.type(QStringLiteral("Text2"), QStringLiteral("100"));
    EXPECT_EQ(h.rows(), lampRows(QStringLiteral("100"), QStringLiteral("0.022")));

    // Returning resets kind, size and count as on opening, and picking lamp mode again finds its
    // count emptied.
    choose("Option1");
    expectContainerModeAfresh();
    choose("Option2");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

} // namespace
} // namespace form8_test
