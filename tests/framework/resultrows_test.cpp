/*
 * Checks the builders of results-list rows. Text helpers join a caption, value, unit and ending
 * into one row. A catalogue holds the shared headings and messages. ResultRows gathers sections,
 * and clipboardText writes rows out. cascadeWarnings picks which warnings to name. rowGrammarError
 * checks a finished list against the section grammar, with the allowances a page may declare; page
 * tests lean on it for their results lists.
 */
#include "qtprinters.h"
#include "resultrows.h"

#include <gtest/gtest.h>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace resultrows_test {
namespace {

TEST(ResultRowTexts, JoinCaptionValueUnitAndEnd)
{
    EXPECT_EQ(sectionHeading(u"核算结果"), u"〔核算结果〕");
    // The value is kept as given, blanks included, followed by a blank, the unit, another blank
    // and the ending. UnitGap::None drops the blank before the unit, and an empty unit leaves a
    // single blank before the ending.
    EXPECT_EQ(labeledValueLine(u"废水处理量：", u" 3 ", u"m3", End::Semicolon), u"废水处理量： 3  m3 ；");
    EXPECT_EQ(labeledValueLine(u"废水排放量：", u"1", u"m3", End::FullStop), u"废水排放量：1 m3 。");
    EXPECT_EQ(labeledValueLine(u"含量：", u"5", u"g/L", End::Semicolon, UnitGap::None), u"含量：5g/L ；");
    EXPECT_EQ(labeledValueLine(u"数量：", u"5", u"", End::FullStop), u"数量：5 。");
    // Without an ending argument the "；" follows the choice directly; End::Semicolon puts a blank
    // before it.
    EXPECT_EQ(choiceLine(u"燃料：", u"无烟煤"), u"燃料：无烟煤；");
    EXPECT_EQ(choiceLine(u"燃料：", u"无烟煤", End::Semicolon), u"燃料：无烟煤 ；");
}

// The tests build their rows from these texts, so they are checked here, once.
TEST(ResultRowTexts, TheCatalogueHoldsTheSharedHeadingsAndMessages)
{
    struct Case {
        // A reference to the catalogue's own string, so each case checks the entry the pages use.
        const QString& text;
        const char16_t* expected;
    };
    const Case cases[] = {
        {heading::basicInfo, u"基本信息"},
        {heading::basicSituation, u"基本情况"},
        {heading::baseInfo, u"基础信息"},
        {heading::parameters, u"参数"},
        {heading::results, u"核算结果"},
        {heading::warning, u"警告"},
        {heading::advice, u"提示"},
        {heading::congratulations, u"恭喜"},
        {message::verifyAndRetype, u"请核实参数后重新输入。"},
        {message::verifyAndRetypeTerse, u"核实参数后重新输入。"},
        {message::copyConfirmation, u"核算结果已经复制至剪贴板。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf16(c.expected));
}

// Every heading after the first is preceded by one empty row, and advice opens its own "提示"
// section; the result passes the grammar check.
TEST(ResultRows, SeparateSectionsByOneEmptyRow)
{
    ResultRows rows;
    rows.section(heading::basicInfo);
    rows.labeledValue(u"a：", u"1", u"m", End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("r 。"));
    rows.advice({QStringLiteral("x；"), QStringLiteral("y。")});
    const QStringList expected = {QStringLiteral("〔基本信息〕"), QStringLiteral("a：1 m 。"), QString(),
                                  QStringLiteral("〔核算结果〕"), QStringLiteral("r 。"),      QString(),
                                  QStringLiteral("〔提示〕"),     QStringLiteral("x；"),       QStringLiteral("y。")};
    EXPECT_EQ(rows.rows(), expected);
    EXPECT_FALSE(rowGrammarError(rows.rows()));
}

TEST(ResultRows, WriteAWarningAsASectionOfItsOwn)
{
    ResultRows rows;
    // On an empty list a warning starts without an empty row before its heading.
    rows.warning({message::verifyAndRetype});
    EXPECT_EQ(rows.rows(), (QStringList{QStringLiteral("〔警告〕"), QStringLiteral("请核实参数后重新输入。")}));
}

// Names the first failure and each failure right after it, stopping at the first pass: {true,
// false, true} names only a, and {false, true, true} names b and c.
TEST(CascadeWarnings, NamesTheFirstFailureAndThoseRightAfterIt)
{
    struct Case {
        std::vector<bool> fails;
        QStringList expected;
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    const Case cases[] = {
        {{false, false, false}, {}},
        {{true, false, true}, {a}},
        {{true, true, false}, {a, b}},
        {{false, true, true}, {b, c}},
        {{false, false, true}, {c}},
        {{true, true, true}, {a, b, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected.join(u',').toStdString());
        EXPECT_EQ(cascadeWarnings({{k.fails[0], a}, {k.fails[1], b}, {k.fails[2], c}}), k.expected);
    }
}

TEST(ClipboardText, EndsEveryRowWithCrLf)
{
    // Empty rows and the last row get CRLF too; an empty list gives empty text.
    EXPECT_EQ(clipboardText({QStringLiteral("〔警告〕"), QString(), QStringLiteral("x")}),
              u"〔警告〕\r\n\r\nx\r\n");
    EXPECT_EQ(clipboardText({}), u"");
}

// The grammar: the first row is a heading, blocks are split by exactly one empty row with a
// heading after it, and every other row ends in "；" or "。", with or without a blank before it,
// never in a blank or a colon.
TEST(RowGrammarError, FindsEveryBreakOfTheSectionGrammar)
{
    const QString h = QStringLiteral("〔核算结果〕"), r = QStringLiteral("r 。"), e;
    struct Case {
        const char* name;
        QStringList rows;
        bool breaks;
    };
    const Case cases[] = {
        {"an empty list", {}, false},
        {"two sections", {h, QStringLiteral("a ；"), r, e, h, r}, false},
        {"every ending, with and without its blank",
         {h, QStringLiteral("a ；"), QStringLiteral("b；"), QStringLiteral("c。"), QStringLiteral("d 。")}, false},
        {"a section that ends in a semicolon", {h, QStringLiteral("a；"), e, h, r}, false},
        {"a heading with its text", {QStringLiteral("〔警告〕请核实参数后重新输入。")}, false},
        {"a row before the first heading", {r, h}, true},
        {"an empty row first", {e, h}, true},
        {"an empty row last", {h, r, e}, true},
        {"two empty rows", {h, r, e, e, h, r}, true},
        {"no heading after an empty row", {h, r, e, r}, true},
        {"a row without its ending", {h, QStringLiteral("废水回用率：12.50 %")}, true},
        {"a row ending in a colon", {h, QStringLiteral("2、假定蒸吨数、运行时间无误："), r}, true},
        {"a row ending in a blank", {h, QStringLiteral("r 。 ")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // When a case fails, the grammar error's own message is printed with it.
        EXPECT_EQ(rowGrammarError(c.rows).has_value(), c.breaks) << rowGrammarError(c.rows).value_or(QString()).toStdString();
    }
}

// Each option loosens one rule only. headlessLastBlock lets the last block lack a heading, and
// endingEmptyRow allows one trailing empty row. colonEndedRows lets a "：" row stand when the next
// row of its block completes it, never an ASCII colon. unendedRows drops the ending rule.
TEST(RowGrammarError, AllowsOnlyWhatAPageDeclares)
{
    const QString h = QStringLiteral("〔恭喜〕"), r = QStringLiteral("r。"), e;
    const QStringList headless = {h, r, e, h, r, e, QStringLiteral("低氮燃烧技术水平：国际领先。")};
    EXPECT_TRUE(rowGrammarError(headless));
    EXPECT_FALSE(rowGrammarError(headless, {.headlessLastBlock = true}));
    // Only the last block may go without its heading.
    EXPECT_TRUE(rowGrammarError({h, r, e, r, e, h, r}, {.headlessLastBlock = true}));
    // The headless block is allowed, but its row "x" still lacks an ending.
    EXPECT_TRUE(rowGrammarError({h, r, e, QStringLiteral("x")}, {.headlessLastBlock = true})) << "rows still end";

    const QStringList endingEmpty = {h, r, e};
    EXPECT_TRUE(rowGrammarError(endingEmpty, {.headlessLastBlock = true}));
    EXPECT_FALSE(rowGrammarError(endingEmpty, {.endingEmptyRow = true}));
    EXPECT_TRUE(rowGrammarError({h, r, e, e}, {.endingEmptyRow = true}));

    // A row ending in "：" introduces the rows after it, and only so.
    const QString colon = QStringLiteral("请核实参数后重新输入：");
    EXPECT_TRUE(rowGrammarError({h, colon, r}));
    EXPECT_FALSE(rowGrammarError({h, colon, r}, {.colonEndedRows = true}));
    EXPECT_TRUE(rowGrammarError({h, r, colon}, {.colonEndedRows = true})) << "nothing follows it";
    EXPECT_TRUE(rowGrammarError({h, colon, e, h, r}, {.colonEndedRows = true})) << "its block ends there";
    EXPECT_TRUE(rowGrammarError({h, QStringLiteral("r:"), r}, {.colonEndedRows = true})) << "an ASCII colon";

    const QStringList unended = {h, QStringLiteral("水体名称：鹤边涌"), e, QStringLiteral("〔水系层级〕"),
                                 QStringLiteral("一级支流：白坭河")};
    EXPECT_TRUE(rowGrammarError(unended, {.endingEmptyRow = true}));
    EXPECT_FALSE(rowGrammarError(unended, {.unendedRows = true}));
    // The rest of the grammar still holds.
    EXPECT_TRUE(rowGrammarError({h, QStringLiteral("x"), e, QStringLiteral("y")}, {.unendedRows = true}));
    EXPECT_TRUE(rowGrammarError({h, QStringLiteral("x"), e}, {.unendedRows = true}));

    // A row ending in "：" only where the next row of its block completes it.
    const QString item = QStringLiteral("2、假定蒸吨数、运行时间无误：");
    const QString range = QStringLiteral("锅炉天然气用量的合理区间为：[25 , 100] 万m3 ；");
    const QStringList advice = {h, r, e, h, item, range};
    EXPECT_TRUE(rowGrammarError(advice));
    EXPECT_FALSE(rowGrammarError(advice, {.colonEndedRows = true}));
    EXPECT_TRUE(rowGrammarError({h, r, item}, {.colonEndedRows = true})) << "nothing completes it";
    EXPECT_TRUE(rowGrammarError({h, item, e, h, r}, {.colonEndedRows = true})) << "its block ends";
    EXPECT_TRUE(rowGrammarError({h, item, h, r}, {.colonEndedRows = true})) << "a heading follows";
    // A row with no ending at all still fails, even where colon-ended rows are allowed.
    EXPECT_TRUE(rowGrammarError({h, QStringLiteral("锅炉运行时间的合理区间为"), r}, {.colonEndedRows = true}));
}

} // namespace
} // namespace resultrows_test
