#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "registry.h"
#include "resultlist.h"
#include "water/waterbodycodes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <span>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form37_test {
namespace {

// What the results list shows for one typed code.
struct Lookup {
    const char16_t* typed;
    const char16_t* display;
    char kind;                             // 'A' a river, 'B' a reservoir, 'L' a lake
    char basin;                            // 'B' 北江流域, 'D' 珠江三角洲流域, 0 none
    const char16_t* name;                  // u"" when the code is not found
    std::array<const char16_t*, 6> levels; // nullptr: no line for the level
};

QStringList expectedRows(const Lookup& l)
{
    QStringList rows = {QStringLiteral("〔水体信息〕"), QStringLiteral("编码：") + QString::fromUtf16(l.display), QString(),
                        QStringLiteral("〔查询结果〕")};
    rows.append(l.kind == 'A'   ? QStringLiteral("水体类型：河流（涌）")
                : l.kind == 'B' ? QStringLiteral("水体类型：水库")
                                : QStringLiteral("水体类型：湖泊"));
    if (l.basin == 'B')
        rows.append(QStringLiteral("所属流域：北江流域"));
    else if (l.basin == 'D')
        rows.append(QStringLiteral("所属流域：珠江三角洲流域"));
    const QString name = QString::fromUtf16(l.name);
    rows.append(QStringLiteral("水体名称：") + (name.isEmpty() ? QStringLiteral("未查询到该编码") : name));
    rows.append(QString());
    const QString captions[] = {QStringLiteral("一级支流："), QStringLiteral("二级支流："), QStringLiteral("三级支流："),
                                QStringLiteral("四级支流："), QStringLiteral("五级支流："), QStringLiteral("六级支流：")};
    bool headed = false;
    for (int level = 0; level < 6; ++level) {
        if (!l.levels[level])
            continue;
        if (!headed)
            rows.append(QStringLiteral("〔水系层级〕"));
        headed = true;
        rows.append(captions[level] + QString::fromUtf16(l.levels[level]));
    }
    return rows;
}

QStringList rowsFor(const QString& typed)
{
    const std::optional<ResultRows> rows = waterBodyRows(QStringLiteral("编码："), typed);
    return rows ? rows->rows() : QStringList{QStringLiteral("(the list stays as it was)")};
}

// The examples of the code rules, the lookup and the trees of 北江流域 and 白坭河.
const Lookup riverLookups[] = {
    // The forms of a code.
    {u"ahd0105", u"AHD010500000000", 'A', 'D', u"新街河", {u"白坭河", u"新街河"}},
    {u"AHD010000000000", u"AHD010000000000", 'A', 'D', u"白坭河", {u"白坭河"}},
    {u"AHD01", u"AHD010000000000", 'A', 'D', u"白坭河", {u"白坭河"}},
    {u"AHD01 ", u"AHD01 000000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AXX01", u"AXX010000000000", 'A', 0, u"", {}},
    {u"A", u"A00000000000000", 'A', 0, u"", {}},
    {u"AH", u"AH0000000000000", 'A', 0, u"", {}},
    {u"AHD", u"AHD000000000000", 'A', 'D', u"", {}},
    {u"AHD0", u"AHD000000000000", 'A', 'D', u"", {}},
    {u"AHD09", u"AHD090000000000", 'A', 'D', u"", {}},
    {u"AHB03", u"AHB030000000000", 'A', 'B', u"", {}},
    {u"AHD0101010101010101", u"AHD010101010101", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    // Trailing pairs of zeros go whatever the segments; a single "0" stays.
    {u"AHD01000", u"AHD010000000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AHD0101010", u"AHD010101000000", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    {u"AHD011", u"AHD011000000000", 'A', 'D', u"", {u"白坭河"}},
    // A character cut in two is not shown by halves.
    {u"AHD01010101010😀", u"AHD01010101010", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    // 北江流域
    {u"AHB0110", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011000", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011000000000", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）",
     {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011001", u"AHB011001000000", 'A', 'B', u"新兔水", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）", u"新兔水"}},
    {u"AHB01070101", u"AHB010701010000", 'A', 'B', u"洲洞水", {u"潖江（二）河", u"沙迳水", u"黄茅水", u"洲洞水"}},
    {u"AHB0114", u"AHB011400000000", 'A', 'B', u"", {u"潖江（二）河"}},
    {u"AHB010702", u"AHB010702000000", 'A', 'B', u"", {u"潖江（二）河", u"沙迳水"}},
    {u"AHB02", u"AHB020000000000", 'A', 'B', u"梯清河", {u"梯清河"}},
    {u"AHB0201", u"AHB020100000000", 'A', 'B', u"", {u"梯清河"}},
    // 白坭河
    {u"AHD010501", u"AHD010501000000", 'A', 'D', u"", {u"白坭河", u"新街河"}},
    {u"AHD01050101", u"AHD010501010000", 'A', 'D', u"安和庄支流", {u"白坭河", u"新街河", nullptr, u"安和庄支流"}},
    {u"AHD010509040101", u"AHD010509040101", 'A', 'D', u"西群东河",
     {u"白坭河", u"新街河", u"天马河", u"大迳河", u"西群河", u"西群东河"}},
    {u"AHD010509040102", u"AHD010509040102", 'A', 'D', u"西群西河",
     {u"白坭河", u"新街河", u"天马河", u"大迳河", u"西群河", u"西群西河"}},
    {u"AHD0112", u"AHD011200000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AHD010304", u"AHD010304000000", 'A', 'D', u"", {u"白坭河", u"跃进河"}},
    {u"AHD0105090101", u"AHD010509010100", 'A', 'D', u"", {u"白坭河", u"新街河", u"天马河", u"兴华涌"}},
    {u"AHD0110", u"AHD011000000000", 'A', 'D', u"锦山涌", {u"白坭河", u"锦山涌"}},
    {u"AHD0120", u"AHD012000000000", 'A', 'D', u"海头涌（曾用名：峡石海头涌、硖石海头涌）",
     {u"白坭河", u"海头涌（曾用名：峡石海头涌、硖石海头涌）"}},
    {u"AHD0130", u"AHD013000000000", 'A', 'D', u"鲤塘一涌", {u"白坭河", u"鲤塘一涌"}},
    {u"AHD01051610", u"AHD010516100000", 'A', 'D', u"正迳河", {u"白坭河", u"新街河", u"铁山河", u"正迳河"}},
    {u"AHD010516100000", u"AHD010516100000", 'A', 'D', u"正迳河", {u"白坭河", u"新街河", u"铁山河", u"正迳河"}},
};

void expectLookups(std::span<const Lookup> lookups)
{
    for (const Lookup& l : lookups) {
        const QString typed = QString::fromUtf16(l.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(rowsFor(typed), expectedRows(l));
    }
}

TEST(WaterBodyRows, NameTheRiversOfTheirCodes) { expectLookups(riverLookups); }

TEST(WaterBodyRows, FollowTheExampleLineByLine)
{
    EXPECT_EQ(rowsFor(QStringLiteral("AHD01050101")),
              QStringList({QStringLiteral("〔水体信息〕"), QStringLiteral("编码：AHD010501010000"), QString(),
                           QStringLiteral("〔查询结果〕"), QStringLiteral("水体类型：河流（涌）"),
                           QStringLiteral("所属流域：珠江三角洲流域"), QStringLiteral("水体名称：安和庄支流"), QString(),
                           QStringLiteral("〔水系层级〕"), QStringLiteral("一级支流：白坭河"),
                           QStringLiteral("二级支流：新街河"), QStringLiteral("四级支流：安和庄支流")}));
    // Without a level the list ends in the empty row after the name.
    EXPECT_EQ(rowsFor(QStringLiteral("AXX01")),
              QStringList({QStringLiteral("〔水体信息〕"), QStringLiteral("编码：AXX010000000000"), QString(),
                           QStringLiteral("〔查询结果〕"), QStringLiteral("水体类型：河流（涌）"),
                           QStringLiteral("水体名称：未查询到该编码"), QString()}));
}

TEST(WaterBodyRows, ClearTheListForAnEmptyCodeAndLeaveItForAnotherKindLetter)
{
    for (const QString& empty : {QString(), QStringLiteral("00"), QStringLiteral("0000")})
        EXPECT_TRUE(waterBodyRows(QStringLiteral("编码："), empty).value().isEmpty()) << empty.toStdString();
    for (const QString& other :
         {QStringLiteral("X12"), QStringLiteral(" AHD01"), QStringLiteral("0"), QStringLiteral("100"),
          QStringLiteral("😀"), QStringLiteral("\tA"), QString(QChar(0))})
        EXPECT_FALSE(waterBodyRows(QStringLiteral("编码："), other)) << other.toStdString();
}

TEST(WaterBodyRows, KeepTheirShapeWhateverFollowsTheKindLetter)
{
    const PageRegistry registry = buildPageRegistry();
    const PageInfo* page = registry.byWindowName(QStringLiteral("Form37"));
    ASSERT_TRUE(page);
    const QString tails[] = {QString(), QStringLiteral(" "), QStringLiteral("HD"), QStringLiteral("HB0"),
                             QStringLiteral("HD0A"), QStringLiteral("hd02a"), QStringLiteral("HD01\n05"),
                             QStringLiteral("\r\n"), QString(QChar(0)), QStringLiteral("😀"), QString(QChar(0xD83D)),
                             QStringLiteral("HD0101010101") + QChar(0xD83D), QStringLiteral("HD01") + QString(5000, u'9'),
                             QStringLiteral("HD01") + QString(5001, u'0'), QStringLiteral("HD0101010101010101010101")};
    for (const QChar kind : {u'A', u'B', u'L', u'a', u'b', u'l'}) {
        for (const QString& tail : tails) {
            const QString typed = kind + tail;
            SCOPED_TRACE(typed.left(30).toStdString());
            const QStringList rows = rowsFor(typed);
            ASSERT_GE(rows.size(), 7);
            EXPECT_FALSE(rowGrammarError(rows, page->rowAllowances));
            EXPECT_LE(rows[1].size(), QStringLiteral("编码：").size() + 15);
            EXPECT_FALSE(rows[1].back().isHighSurrogate());
        }
    }
}

const QString notes = QStringLiteral(
    "1、本模块遵循《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
    "128.1-2021）提出的编码规则编制。该标准适用于广州市内功能以防洪或排涝为主的平均宽度在 5 m "
    "及以上的河流（涌）、水库以及功能以蓄涝或景观为主的湖泊编码。\r\n\r\n"
    "2、请注意：《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
    "128.1-2021）的表格内容不见得遵循其所提出的编码规则。譬如，花都湖（编码：LHD010500001），根据编码识别，"
    "所属三级以上支流名称应为新街河，而非表格所列的铁山河。再譬如，凌边水库（编码：BHD041014002），"
    "所属的三级以上支流“石楼河”的编码并未纳入该标准所列的河（涌）编码。\r\n\r\n"
    "3、本模块以河“涌”编码为准绳，判断水库、湖泊所属支流的层级，可能出现部分查询结果与标准表格内容不一致的情形，"
    "查询结果仅供参考。在使用过程中若有疑问，请自行咨询该标准的提出及归口单位：广州市水务局。");

TEST(Form37, OpensWithAnEmptyCodeItsNotesAndTheCaretInTheCodeBox)
{
    PageHarness h(QStringLiteral("Form37"));
    EXPECT_EQ(h.page().windowTitle(), u"广州市水系编码查询");
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label2"))->notes(), notes);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

TEST(Form37, FollowsTheTypingAndKeepsTheListForAnotherKindLetter)
{
    PageHarness h(QStringLiteral("Form37"));
    h.type(QStringLiteral("Text1"), QStringLiteral("ahd0105"));
    const QStringList newJie = rowsFor(QStringLiteral("AHD0105"));
    EXPECT_EQ(h.rows(), newJie);
    EXPECT_EQ(h.rows()[1], u"编码：AHD010500000000");
    // Another kind letter changes nothing, typed or pasted.
    h.write(QStringLiteral("Text1"), QStringLiteral("X12"));
    EXPECT_EQ(h.rows(), newJie);
    h.write(QStringLiteral("Text1"), QStringLiteral(" AHD01"));
    EXPECT_EQ(h.rows(), newJie);
    h.write(QStringLiteral("Text1"), QStringLiteral("AHD01"));
    EXPECT_EQ(h.rows(), rowsFor(QStringLiteral("AHD01")));
    // Pairs of zeros alone are an empty code.
    h.write(QStringLiteral("Text1"), QStringLiteral("0000"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text1"), QStringLiteral("AHD01"));
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form37, ClickingARowCopiesEveryRowWithTheClosingEmptyOne)
{
    PageHarness h(QStringLiteral("Form37"));
    h.write(QStringLiteral("Text1"), QStringLiteral("AXX01"));
    h.clickRow(5);
    EXPECT_EQ(h.desktop().clipboard, QStringLiteral("〔水体信息〕\r\n编码：AXX010000000000\r\n\r\n〔查询结果〕\r\n"
                                                    "水体类型：河流（涌）\r\n水体名称：未查询到该编码\r\n\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, u"查询结果已经复制至剪贴板。");
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form37_test
