/*
 * Checks the Form26 livestock page, which turns a kind chosen in Combo1 and a head count typed in
 * Text1 into pig equivalents and nitrogen and phosphorus loads, printed to three decimals. One
 * harness is reused across the whole case table, so each case picks its kind and then writes its
 * count, and the rows read afterwards reflect both. Further tests cover the opening state, the
 * unit word that follows the kind, recomputing when only the kind changes, and copying the rows
 * with the shared confirmation message.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form26_test {
namespace {

QString str(const char16_t* text) { return QString::fromUtf16(text); }

// Expected figures are kept as formatted strings, so rounding to three decimals is compared text
// for text.
struct Figures {
    const char* pigEquivalents;
    const char* nitrogen;
    const char* nitrogenContent;
    const char* phosphorus;
    const char* phosphorusContent;
};

// Builds the ten result rows. The count is echoed as typed, so a leading space or a digit group
// shows up unchanged after the caption's own space.
QStringList expectedRows(const QString& kind, const QString& count, const QString& unitWord, const Figures& f)
{
    return {QStringLiteral("〔基础信息〕"),
            QStringLiteral("畜禽品种：") + kind + QStringLiteral("；"),
            QStringLiteral("存栏数量： ") + count + u' ' + unitWord + QStringLiteral("。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("折合猪当量：") + QString::fromLatin1(f.pigEquivalents) + QStringLiteral(" 个猪当量；"),
            QStringLiteral("氮排泄量：") + QString::fromLatin1(f.nitrogen) + QStringLiteral(" kg ；"),
            QStringLiteral("....其中氮素含量：") + QString::fromLatin1(f.nitrogenContent) + QStringLiteral(" kg ；"),
            QStringLiteral("磷排泄量：") + QString::fromLatin1(f.phosphorus) + QStringLiteral(" kg ；"),
            QStringLiteral("....其中磷素含量：") + QString::fromLatin1(f.phosphorusContent) + QStringLiteral(" kg 。")};
}

struct Case {
    int kind;
    const char16_t* count;
    Figures figures; // all nullptr: the warning
};

// Worked from the table: 100 pigs, 15 dairy cattle and 250 sheep each make 100 pig equivalents,
// and 25 poultry make one. Every kind carries 11 kg nitrogen and 1.65 kg phosphorus per
// equivalent, so 100 equivalents give 1100 and 165. For kinds 0 to 2 the nitrogen and phosphorus
// content rows are one half and four fifths of those loads; for sheep and poultry they equal the
// loads.
const Case cases[] = {
    {0, u"100", {"100.000", "1100.000", "550.000", "165.000", "132.000"}},
    {1, u"15", {"100.000", "1100.000", "550.000", "165.000", "132.000"}},
    {3, u"250", {"100.000", "1100.000", "1100.000", "165.000", "165.000"}},
    {1, u"7", {"46.667", "513.333", "256.667", "77.000", "61.600"}},
    {2, u"2.5", {"8.333", "91.667", "45.833", "13.750", "11.000"}},
    {4, u"1", {"0.040", "0.440", "0.440", "0.066", "0.066"}},
    {0, u" 5", {"5.000", "55.000", "27.500", "8.250", "6.600"}},
    // Digit groups count: one thousand head.
    {0, u"1,000", {"1000.000", "11000.000", "5500.000", "1650.000", "1320.000"}},
    {0, u"0", {}},
    {0, u"-5", {}},
    {0, u"abc", {}},
    {0, u"12头", {}},
    {4, u" ", {}},
    // A stock whose nitrogen load is beyond a double.
    {0, u"1e308", {}},
};

TEST(Form26, ConvertsEveryKindInPigEquivalentsAndLoads)
{
    PageHarness h(QStringLiteral("Form26"));
    const auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    for (const Case& c : cases) {
        const QString count = str(c.count);
        SCOPED_TRACE(QString::number(c.kind).toStdString() + " " + count.toStdString());
        // The kind is set before the count, so each case's rows come from the write that follows
        // it.
        h.pick(QStringLiteral("Combo1"), c.kind);
        h.write(QStringLiteral("Text1"), count);
        if (!c.figures.pigEquivalents)
            EXPECT_EQ(h.rows(), verifyAndRetypeRows);
        else
            EXPECT_EQ(h.rows(), expectedRows(combo->currentText(), count, c.kind < 3 ? u"头"_qs : u"只"_qs,
                                             c.figures));
    }
}

TEST(Form26, OpensWithPigsTheUnitWordAndTheCaretInTheCount)
{
    PageHarness h(QStringLiteral("Form26"));
    EXPECT_EQ(h.page().windowTitle(), u"猪当量");
    const auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // The five kinds must keep this order, because the case table selects them by index.
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(0), u"猪");
    EXPECT_EQ(combo->itemText(1), u"奶牛");
    EXPECT_EQ(combo->itemText(2), u"肉牛");
    EXPECT_EQ(combo->itemText(3), u"羊");
    EXPECT_EQ(combo->itemText(4), u"家禽");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), u"头");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、本模块相关换算系数均引用自《畜禽粪污土地承载力测算技术指南》（ 2018 年 1 月）。\r\n\r\n"
              u"2、猪当量，指用于衡量畜禽氮（磷）排泄量的度量单位，1头猪为1个猪当量。\r\n\r\n"
              u"3、计算结果保留 3 位小数。");
    // Tab goes from the count straight to the result list, not to the kind combo.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

TEST(Form26, ANewKindKeepsTheCountAndWritesItsUnitWordBeforeRecomputing)
{
    PageHarness h(QStringLiteral("Form26"));
    h.type(QStringLiteral("Text1"), QStringLiteral("3"));
    // Changing the kind while a count is present recomputes at once. Three sheep at 2.5 per
    // equivalent make 1.2, with 13.2 kg nitrogen and 1.98 kg phosphorus, and the unit word in the
    // rows becomes 只.
    h.pick(QStringLiteral("Combo1"), 3);
    EXPECT_EQ(h.rows(), expectedRows(QStringLiteral("羊"), QStringLiteral("3"), QStringLiteral("只"),
                                     {"1.200", "13.200", "13.200", "1.980", "1.980"}));

    // With the count deleted a new kind sets only the unit word.
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), u"头");
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form26, ClickingARowCopiesEveryRowAndConfirms)
{
    PageHarness h(QStringLiteral("Form26"));
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    // Row 9 is the last row, yet the click copies the whole list, each row ended by CRLF.
    h.clickRow(9);
    EXPECT_EQ(h.desktop().clipboard,
              u"〔基础信息〕\r\n畜禽品种：猪；\r\n存栏数量： 100 头。\r\n\r\n〔核算结果〕\r\n折合猪当量：100.000 个猪当量；\r\n"
              u"氮排泄量：1100.000 kg ；\r\n....其中氮素含量：550.000 kg ；\r\n磷排泄量：165.000 kg ；\r\n"
              u"....其中磷素含量：132.000 kg 。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    // This page uses the shared confirmation constant rather than a literal of its own.
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form26_test
