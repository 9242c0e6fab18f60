/*
 * Checks the Form32 page, which gives a cleaning agent's VOC content in g/L from VOC and
 * exempt-substance fractions in per cent and a density, and tests exemptDeductedVocContent on its
 * own. The worked cases fit (VOC − exempt) × density × 10, rounded to a whole number: (50 − 20) ×
 * 0.8 × 10 = 240. As in Form31, one harness runs the case table in order, and each case writes all
 * three boxes.
 */
#include "air/exemptvoc.h"
#include "notespanel.h"
#include "pageharness.h"
#include "warningrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form32_test {
namespace {

// Fractions are echoed with "%" here, and an empty exempt text drops its row.
QStringList expectedRows(const QString& voc, const QString& exempt, const QString& density, const QString& result)
{
    QStringList rows = {QStringLiteral("〔基本情况〕"), QStringLiteral("VOC 成分质量分数：") + voc + QStringLiteral("% ；")};
    if (!exempt.isEmpty())
        rows << QStringLiteral("可扣除物质质量分数：") + exempt + QStringLiteral("% ；");
    rows << QStringLiteral("清洗剂密度：") + density + QStringLiteral("g/mL 。") << QString()
         << QStringLiteral("〔核算结果〕") << QStringLiteral("该清洗剂 VOC 含量为：") + result + QStringLiteral(" g/L 。");
    return rows;
}

struct Case {
    const char16_t* voc;
    const char16_t* exempt;
    const char16_t* density;
    const char* result; // nullptr: the warning; "": an empty list
};

// Worked cases: 100 per cent is accepted and 101 warns. A VOC of 0 with no exempt fraction gives 0
// here. 0.25 × 1 × 10 = 2.5 shows as 3. 50 × 1e307 × 10 = 5e309 leaves the double range.
const Case cases[] = {
    {u"30", u"", u"0.8", "240"},
    {u"50", u"20", u"0.8", "240"},
    {u"100", u"100", u"1", "0"},
    {u"0", u"", u"1", "0"},
    {u"0.25", u"", u"1", "3"},
    {u"100", u"", u"1", "1000"},
    {u"50", u"", u"1,000", "500000"},
    {u"101", u"", u"1", nullptr},
    // Digit groups count: one thousand per cent.
    {u"1,000", u"", u"1", nullptr},
    {u"-1", u"", u"1", nullptr},
    {u"50", u"60", u"1", nullptr},
    {u"50", u"-1", u"1", nullptr},
    {u"50", u"", u"0", nullptr},
    {u"50", u"", u"-1", nullptr},
    {u"50", u"abc", u"1", nullptr},
    {u"50", u" ", u"1", nullptr},
    {u"5o", u"", u"1", nullptr},
    // A content beyond a double.
    {u"50", u"", u"1e307", nullptr},
    {u"", u"10", u"1", ""},
    {u"50", u"10", u"", ""},
};

TEST(Form32, ComputesWithAndWithoutTheExemptSubstances)
{
    PageHarness h(QStringLiteral("Form32"));
    for (const Case& c : cases) {
        const QString voc = QString::fromUtf16(c.voc), exempt = QString::fromUtf16(c.exempt),
                      density = QString::fromUtf16(c.density);
        SCOPED_TRACE((voc + u'|' + exempt + u'|' + density).toStdString());
        h.write(QStringLiteral("Text1"), voc);
        // Text2 is written in every case, so an empty exempt text clears any fraction left by the
        // case before.
        h.write(QStringLiteral("Text2"), exempt);
        h.write(QStringLiteral("Text3"), density);
        if (!c.result)
            EXPECT_EQ(h.rows(), verifyAndRetypeRows);
        else if (*c.result == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), expectedRows(voc, exempt, density, QString::fromLatin1(c.result)));
    }
}

// EXPECT_EQ compares doubles exactly, so each expected expression must keep the page's order of
// operations: the difference, then the density, then the unit factor of 1000 for g/g or 10 for per
// cent.
TEST(ExemptDeductedVocContent, TakesTheDifferenceFirstThenTheDensityThenTheUnit)
{
    EXPECT_EQ(exemptDeductedVocContent(0.35, 0.05, 1.1, FractionUnit::GramPerGram), ((0.35 - 0.05) * 1.1) * 1000);
    EXPECT_EQ(exemptDeductedVocContent(50, 20, 0.8, FractionUnit::Percent), ((50.0 - 20) * 0.8) * 10);
    // Nothing deducted: the same double as the product of the density and the fraction.
    EXPECT_EQ(exemptDeductedVocContent(0.08, 0, 1.3, FractionUnit::GramPerGram), (1.3 * 0.08) * 1000);
}

TEST(Form32, OpensWithItsNineteenLinesOfNotes)
{
    PageHarness h(QStringLiteral("Form32"));
    EXPECT_EQ(h.page().windowTitle(), u"清洗剂 VOC 含量");
    EXPECT_TRUE(h.rows().isEmpty());
    // The notes are in Label7, with blank lines between numbered items and a few substance names
    // wrapped onto a second line.
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label7"))->notes(),
              u"1、本模块编制遵循《清洗剂挥发性有机化合物含量限值》（GB 38508-2020）。\r\n"
              u"\r\n"
              u"2、清洗剂类产品 VOC 含量核算可扣除的 9 类物质如下：\r\n"
              u"1）对氯三氟甲苯；\r\n"
              u"2）1,1,1,3,3-五氟丙烷（HFC-245fa）；\r\n"
              u"3）1,1,1,3,3-五氟丁烷（HFC-365mfc）；\r\n"
              u"4）1,1,1,2,2,3,4,5,5,5-十氟戊烷\r\n"
              u"（HFC-4310me）；\r\n"
              u"5）顺式1,1,1,4,4,4-六氟-2-丁烯\r\n"
              u"（HFO-1336mzz-z）；\r\n"
              u"6）反式1,3,3,3-四氟丙烯（HFO-1234ze）；\r\n"
              u"7）1,1,2,2-四氟乙基-2,2,2-三氟乙基醚\r\n"
              u"（HFE-347）；\r\n"
              u"8）甲基九氟丁醚1,1,1,2,2,3,3,4,4-九氟-4-甲氧基丁烷（HFE-7100）；\r\n"
              u"9）乙基九氟丁基醚（HFE-7200）。\r\n"
              u"\r\n"
              u"3、单位转换：1 g/mL = 1 g/cm3 。\r\n"
              u"\r\n"
              u"4、计算结果保留整数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    for (const char* next : {"Text2", "Text3", "List1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(next))) << next;
    }
}

TEST(Form32, ClickingARowCopiesEveryRow)
{
    PageHarness h(QStringLiteral("Form32"));
    h.type(QStringLiteral("Text1"), QStringLiteral("30"));
    h.type(QStringLiteral("Text3"), QStringLiteral("0.8"));
    // Row 5 is the result row, and clicking it copies all six rows with a trailing CRLF.
    h.clickRow(5);
    EXPECT_EQ(h.desktop().clipboard, expectedRows(QStringLiteral("30"), QString(), QStringLiteral("0.8"),
                                                  QStringLiteral("240"))
                                             .join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n"));
    EXPECT_EQ(h.desktop().messages.size(), 1);
}

} // namespace
} // namespace form32_test
