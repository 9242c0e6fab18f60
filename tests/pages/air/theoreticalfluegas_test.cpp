/*
 * Tests the theoretical air and reference flue gas computation for solid-fuel and gas boilers,
 * first on the pure functions and then on the Form45 page through PageHarness. Helpers turn
 * "|"-joined box texts into the input structs and into the full list of expected result rows, so
 * each case is compared row for row. A case whose volumes are null stands for input that must give
 * no rows and no volumes. The page tests type into Text1 to Text8 and the hydrocarbon list List2.
 * The fixture starts every hydrocarbon test from the gas boiler with its six contents typed.
 */
#include "air/theoreticalfluegas.h"
#include "choicelist.h"
#include "listbox.h"
#include "pageharness.h"
#include "placeholderbox.h"
#include "resultlist.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace theoreticalfluegas_test {
namespace {

// The five contents come before the excess-air coefficient, in the order of the solid boxes.
// solidInput and solidRows both index this array, so its order must match that of the boxes.
const QString solidCaptions[] = {QStringLiteral("收到基碳含量："), QStringLiteral("收到基硫含量："),
                                 QStringLiteral("收到基氮含量："), QStringLiteral("收到基氢含量："),
                                 QStringLiteral("收到基氧含量："), QStringLiteral("过量空气系数：")};
// Six volume percentages followed by the excess-air coefficient, indexed the same way by gasInput
// and gasRows.
const QString gasCaptions[] = {QStringLiteral("二氧化碳体积百分数："), QStringLiteral("氮气体积百分数："),
                               QStringLiteral("一氧化碳体积百分数："), QStringLiteral("氢气体积百分数："),
                               QStringLiteral("硫化氢体积百分数："),   QStringLiteral("氧气体积百分数："),
                               QStringLiteral("过量空气系数：")};

// Box texts joined with "|".
QStringList fields(const char16_t* joined) { return QString::fromUtf16(joined).split(u'|'); }

// texts.value gives an empty string past the end of the list, so a shorter list leaves the last
// boxes empty instead of reading out of range. Only the five contents carry the "%" unit; the
// sixth box, the excess air, has none.
SolidFuelFlueGasInput solidInput(const QString& kind, const QStringList& texts)
{
    SolidFuelFlueGasInput input{.kindCaption = QStringLiteral("工业锅炉类别："), .kindName = kind, .boxes = {}};
    for (std::size_t i = 0; i < 6; ++i)
        input.boxes[i] = {solidCaptions[i], texts.value(static_cast<qsizetype>(i)), i < 5 ? QStringLiteral("%") : QString()};
    return input;
}

// The seven boxes are filled as in solidInput, with the unit on the first six only. The
// hydrocarbon lines go in unchanged, in the order they would stand in the list.
GasFuelFlueGasInput gasInput(const QStringList& texts, const QStringList& hydrocarbons)
{
    GasFuelFlueGasInput input{.kindCaption = QStringLiteral("工业锅炉类别："),
                              .kindName = QStringLiteral("燃气锅炉"),
                              .boxes = {},
                              .hydrocarbons = hydrocarbons};
    for (std::size_t i = 0; i < 7; ++i)
        input.boxes[i] = {gasCaptions[i], texts.value(static_cast<qsizetype>(i)), i < 6 ? QStringLiteral("%") : QString()};
    return input;
}

// Builds the exact rows the result list must hold: the two heading lines, the five contents ending
// in " % ；", the excess air ending in " 。", an empty row, the method line and the two volumes in
// Nm3/kg. Unlike solidInput, texts[i] here needs at least six texts.
QStringList solidRows(const QString& kind, const QStringList& texts, const QString& v0, const QString& v)
{
    QStringList rows = {QStringLiteral("〔基本信息〕"), QStringLiteral("工业锅炉类别：") + kind + u'；'};
    for (int i = 0; i < 5; ++i)
        rows.append(solidCaptions[i] + texts[i] + QStringLiteral(" % ；"));
    rows.append(QStringLiteral("过量空气系数：") + texts[5] + QStringLiteral(" 。"));
    rows.append({QString(), QStringLiteral("〔核算结果〕"), QStringLiteral("本次核算采用理论公式计算法。"),
                 u'该' + kind + QStringLiteral("的理论空气量为：") + v0 + QStringLiteral(" Nm3/kg ；"),
                 u'该' + kind + QStringLiteral("的基准烟气量为：") + v + QStringLiteral(" Nm3/kg 。")});
    return rows;
}

// Has the same shape as solidRows, with the hydrocarbon echoes placed between the six contents and
// the excess air, and with volumes in Nm3/m3.
QStringList gasRows(const QStringList& texts, const QStringList& echoes, const QString& v0, const QString& v)
{
    QStringList rows = {QStringLiteral("〔基本信息〕"), QStringLiteral("工业锅炉类别：燃气锅炉；")};
    for (int i = 0; i < 6; ++i)
        rows.append(gasCaptions[i] + texts[i] + QStringLiteral(" % ；"));
    rows.append(echoes);
    rows.append(QStringLiteral("过量空气系数：") + texts[6] + QStringLiteral(" 。"));
    rows.append({QString(), QStringLiteral("〔核算结果〕"), QStringLiteral("本次核算采用理论公式计算法。"),
                 QStringLiteral("该燃气锅炉的理论空气量为：") + v0 + QStringLiteral(" Nm3/m3 ；"),
                 QStringLiteral("该燃气锅炉的基准烟气量为：") + v + QStringLiteral(" Nm3/m3 。")});
    return rows;
}

// Chooses the gas boiler and types the six contents, key by key.
void typeGasContents(PageHarness& h, const QStringList& texts)
{
    // Only Text1 to Text6 are typed. The excess-air box Text7 keeps what the page holds, and the
    // expected rows in the gas page tests carry 1.2 for it.
    h.pick(QStringLiteral("Combo1"), 3);
    for (int n = 1; n <= 6; ++n)
        h.type(QStringLiteral("Text") + QString::number(n), texts[n - 1]);
}

// C, S, N, H, O and α as typed; null volumes for no rows at all.
TEST(SolidFuelFlueGas, FollowsTheAnalysisAndTheExcessAir)
{
    // A null v0 marks input that must be refused. Such a case checks only that the rows are empty
    // and the volumes absent.
    struct Case {
        const char16_t* kind;
        QStringList texts;
        const char* v0;
        const char* v;
    };
    // First case: V0 = 0.0889 × 60.375 + 0.265 × 4 − 0.0333 × 8 = 6.1609 and V = 1.1266 + 0.79 ×
    // V0 + 0.008 + 0.75 × V0 = 10.622. With α of 1.2 the last term becomes 0.2 × V0, which gives
    // 7.234, so that term grows with α − 1.
    const Case cases[] = {
        {u"燃煤锅炉", fields(u"60|1|1|4|8|1.75"), "6.161", "10.622"},
        {u"燃油锅炉", fields(u"60|1|1|4|8|1.2"), "6.161", "7.234"},      // last term 0.2 × V0
        {u"燃生物质锅炉", fields(u"60.0|1|1|4|8|1.0000001"), "6.161", "6.002"},
        {u"燃煤锅炉", fields(u"80|2|1.5|5|3|1.2"), "8.404", "9.839"},
        {u"燃煤锅炉", fields(u"0|0|0|1|0|1.75"), "0.265", "0.408"},       // a content of 0 is accepted
        {u"燃煤锅炉", fields(u"60.0|30|10|4|8|1.75"), "7.128", "12.386"}, // over 100 % in all, 60.0 echoed as typed
        {u"燃煤锅炉", fields(u"60|1|1|4|8|1"), nullptr, nullptr},          // α of 1 is refused
        {u"燃煤锅炉", fields(u"60|1|1|4|-0.1|1.2"), nullptr, nullptr},
        {u"燃煤锅炉", fields(u"60|abc|1|4|8|1.2"), nullptr, nullptr},
        {u"燃煤锅炉", fields(u"60|1|5 mg|4|8|1.2"), nullptr, nullptr},
        {u"燃煤锅炉", fields(u"60|1|1||8|1.2"), nullptr, nullptr},
        {u"燃煤锅炉", fields(u"60|1|1|4|8|"), nullptr, nullptr},
        // A fuel that needs no air at all, or less than none, shows nothing.
        {u"燃煤锅炉", fields(u"0|0|0|0|50|1.75"), nullptr, nullptr},
        {u"燃煤锅炉", fields(u"0|0|0|0|0|1.75"), nullptr, nullptr},
        // Beyond the double range.
        {u"燃煤锅炉", fields(u"60|1|1|4|8|1e308"), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(u'|').toStdString());
        const QString kind = QString::fromUtf16(c.kind);
        // The run carries both the displayed rows and the optional unrounded volumes. The rows
        // show the volumes to three decimals.
        const TheoreticalFlueGas run = solidFuelFlueGas(solidInput(kind, c.texts));
        if (!c.v0) {
            EXPECT_TRUE(run.rows.isEmpty());
            EXPECT_FALSE(run.volumes);
            continue;
        }
        // The whole row list is compared, headings and punctuation included, so any change to the
        // wording fails here.
        EXPECT_EQ(run.rows.rows(), solidRows(kind, c.texts, QString::fromLatin1(c.v0), QString::fromLatin1(c.v)));
        ASSERT_TRUE(run.volumes);
        // Every accepted case must also give a reference flue gas above zero.
        EXPECT_GT(run.volumes->referenceFlueGas, 0);
    }
}

// EXPECT_EQ compares doubles bit for bit. The expected sums must therefore use the same terms in
// the same order as the program, and V must use the unrounded V0 rather than the 6.161 the rows
// show.
TEST(SolidFuelFlueGas, ComputesInTheOrderOfTheTermsWithTheUnroundedTheoreticalAir)
{
    const FlueGasVolumes v = solidFuelFlueGasVolumes({60, 1, 1, 4, 8, 1.75});
    const double v0 = 0.0889 * (60 + 0.375 * 1) + 0.265 * 4 - 0.0333 * 8;
    EXPECT_EQ(v.theoreticalAir, v0);
    EXPECT_EQ(v.referenceFlueGas, 1.866 * (60 + 0.375 * 1) / 100 + 0.79 * v0 + 0.8 * 1 / 100 + 0.75 * v0);
}

// A typed "m n v" becomes "CmHn；v %", with its fields kept as typed after the ends are trimmed.
// Any other separator, a wrong field count, a value of zero or less, a percentage above 100, text
// that does not read as a number, or an overflow yields no line.
TEST(HydrocarbonEntryLine, TakesThreeNumbersSeparatedByOneBlank)
{
    struct Case {
        const char16_t* typed;
        const char16_t* line; // nullptr: dropped
    };
    const Case cases[] = {
        {u"1 4 100", u"C1H4；100 %"},
        {u"2 6 5.5", u"C2H6；5.5 %"},
        {u"  1 4 10  ", u"C1H4；10 %"},
        {u"1.5 4 10", u"C1.5H4；10 %"},   // no whole-number test
        {u"01 4 10", u"C01H4；10 %"},     // the fields as typed
        {u"1 4 1e1", u"C1H4；1e1 %"},
        {u"1,000 4 10", u"C1,000H4；10 %"},
        {u"1  4 10", nullptr},            // two blanks make an empty field
        {u"1\u30004 10", nullptr},        // a full-width blank is no separator
        {u"\u30001 4 10", nullptr},
        {u"1\t4 10", nullptr},
        {u"1 4", nullptr},
        {u"1 4 10 5", nullptr},
        {u"0 4 10", nullptr},
        {u"1 0 10", nullptr},
        {u"-1 4 10", nullptr},
        {u"1 -4 10", nullptr},
        {u"1 4 0", nullptr},
        {u"1 4 -5", nullptr},
        {u"1 4 100.1", nullptr},
        {u"a 4 10", nullptr},
        {u"1 4 10%", nullptr},
        {u"1 4 1e999", nullptr},
        {u"", nullptr},
        {u"   ", nullptr},
        {u"录入框", nullptr},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // An engaged optional is compared with the expected line. A refused entry must leave the
        // optional empty.
        const std::optional<QString> line = hydrocarbonEntryLine(typed);
        if (c.line)
            EXPECT_EQ(line, QString::fromUtf16(c.line));
        else
            EXPECT_FALSE(line);
    }
}

// readHydrocarbonEntry reads the numbers back out of a list line, and any number it cannot find
// reads as 0. The echo is built from the text on each side of the separator, so "；；" keeps one "；"
// ahead of the caption.
TEST(HydrocarbonEntry, ReadsTheNumbersOfALineAndEchoesIt)
{
    struct Case {
        const char16_t* line;
        double m, n, v;
        const char16_t* echo;
    };
    const Case cases[] = {
        {u"C1H4；97 %", 1, 4, 97, u"C1H4 体积百分数：97 % ；"},
        {u"C2H6；5.5 %", 2, 6, 5.5, u"C2H6 体积百分数：5.5 % ；"},
        {u"C1,000H4；10 %", 1000, 4, 10, u"C1,000H4 体积百分数：10 % ；"},
        {u"C01H4；1e1 %", 1, 4, 10, u"C01H4 体积百分数：1e1 % ；"},
        // Lines no entry makes read without running off their ends.
        {u"", 0, 0, 0, u" 体积百分数： ；"},
        {u"C", 0, 0, 0, u"C 体积百分数： ；"},
        {u"C5H", 5, 0, 0, u"C5H 体积百分数： ；"},
        {u"H4C1；5 %", 0, 4, 5, u"H4C1 体积百分数：5 % ；"},
        {u"C1H4；5", 1, 4, 5, u"C1H4 体积百分数：5 ；"},
        {u"C1H4 ；5 %", 1, 4, 0, u"C1H4  体积百分数：5 % ；"},
        {u"；；", 0, 0, 0, u"； 体积百分数： ；"},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        SCOPED_TRACE(line.toStdString());
        const HydrocarbonEntry entry = readHydrocarbonEntry(line);
        EXPECT_EQ(entry.carbonAtoms, c.m);
        EXPECT_EQ(entry.hydrogenAtoms, c.n);
        EXPECT_EQ(entry.volumePercent, c.v);
        EXPECT_EQ(hydrocarbonEchoLine(line), QString::fromUtf16(c.echo));
    }
}

// CO2, N2, CO, H2, H2S, O2 and α as typed, the hydrocarbon lines top down.
TEST(GasFuelFlueGas, FollowsTheCompositionAndEveryHydrocarbonLine)
{
    // Worked example: V0 = (1 + 4 / 4) × 97 × 0.0476 = 9.234 and V = (2 + 1 + 97) × 0.01 + 0.99 ×
    // V0 = 10.142. Two lines of 50 % give the same 9.520 as one line of 100 %.
    struct Case {
        QStringList texts;
        QStringList lines;
        const char* v0;
        const char* v;
    };
    const QStringList example = fields(u"3|5|2|4|0.5|0.5|1.2");
    const QStringList ethaneAndMethane = {QStringLiteral("C2H6；5 %"), QStringLiteral("C1H4；80 %")};
    const Case cases[] = {
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1H4；97 %")}, "9.234", "10.142"},
        {example, ethaneAndMethane, "8.604", "9.523"},
        // Hydrogen enters V only through V0, nitrogen V alone.
        {fields(u"3|5|2|14|0.5|0.5|1.2"), ethaneAndMethane, "8.842", "9.758"},
        {fields(u"3|15|2|4|0.5|0.5|1.2"), ethaneAndMethane, "8.604", "9.623"},
        // Every line counts, duplicates too.
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1H4；50 %"), QStringLiteral("C1H4；50 %")}, "9.520",
         "10.455"},
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1H4；100 %")}, "9.520", "10.455"},
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1,000H4；10 %")}, "476.476", "571.741"},
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1.5H4；10 %")}, "1.190", "1.358"},
        {fields(u"97.0|2|0|0|0|0|1.2"), {QStringLiteral("C1H4；97 %")}, "9.234", "11.102"},
        {fields(u"1|2|0|0|0|0|1"), {QStringLiteral("C1H4；97 %")}, nullptr, nullptr},
        {fields(u"1|2|0|0|-0.1|0|1.2"), {QStringLiteral("C1H4；97 %")}, nullptr, nullptr},
        {fields(u"1|2|0|0|0|5%|1.2"), {QStringLiteral("C1H4；97 %")}, nullptr, nullptr},
        {fields(u"1|2|0|x|0|0|1.2"), {QStringLiteral("C1H4；97 %")}, nullptr, nullptr},
        {fields(u"1|2|0|0|0|0|"), {QStringLiteral("C1H4；97 %")}, nullptr, nullptr},
        {fields(u"1|2|0|0|0|0|1.2"), {}, nullptr, nullptr},
        // More oxygen than the fuel needs: nothing to show.
        {fields(u"0|0|0|0|0|10|1.2"), {QStringLiteral("C1H4；1 %")}, nullptr, nullptr},
        {fields(u"0|0|0|0|0|2|1.2"), {QStringLiteral("C1H4；1 %")}, nullptr, nullptr},
        {fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1e308H4；100 %")}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.texts.join(u'|') + u'/' + c.lines.join(u'/')).toStdString());
        // The hydrocarbon lines are passed directly into the input, so only gasFuelFlueGas is
        // tested here and not the list on the page.
        const TheoreticalFlueGas run = gasFuelFlueGas(gasInput(c.texts, c.lines));
        if (!c.v0) {
            EXPECT_TRUE(run.rows.isEmpty());
            EXPECT_FALSE(run.volumes);
            continue;
        }
        // The echoes come from hydrocarbonEchoLine itself, so this loop checks where they are
        // placed in the rows, not their wording.
        QStringList echoes;
        for (const QString& line : c.lines)
            echoes.append(hydrocarbonEchoLine(line));
        EXPECT_EQ(run.rows.rows(), gasRows(c.texts, echoes, QString::fromLatin1(c.v0), QString::fromLatin1(c.v)));
    }
}

TEST(GasFuelFlueGas, WritesTheExampleLineByLine)
{
    const TheoreticalFlueGas run =
        gasFuelFlueGas(gasInput(fields(u"1|2|0|0|0|0|1.2"), {QStringLiteral("C1H4；97 %")}));
    EXPECT_EQ(run.rows.rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("工业锅炉类别：燃气锅炉；"),
                           QStringLiteral("二氧化碳体积百分数：1 % ；"), QStringLiteral("氮气体积百分数：2 % ；"),
                           QStringLiteral("一氧化碳体积百分数：0 % ；"), QStringLiteral("氢气体积百分数：0 % ；"),
                           QStringLiteral("硫化氢体积百分数：0 % ；"), QStringLiteral("氧气体积百分数：0 % ；"),
                           QStringLiteral("C1H4 体积百分数：97 % ；"), QStringLiteral("过量空气系数：1.2 。"), QString(),
                           QStringLiteral("〔核算结果〕"), QStringLiteral("本次核算采用理论公式计算法。"),
                           QStringLiteral("该燃气锅炉的理论空气量为：9.234 Nm3/m3 ；"),
                           QStringLiteral("该燃气锅炉的基准烟气量为：10.142 Nm3/m3 。")}));
    // The same arithmetic order as the program: (m + n / 4) × v summed over the lines, then
    // multiplied by 0.0476.
    const double v0 = ((1 + 4.0 / 4) * 97) * 0.0476;
    ASSERT_TRUE(run.volumes);
    EXPECT_EQ(run.volumes->theoreticalAir, v0);
    // Nitrogen 2, carbon dioxide 1 and the line's carbon 1 × 97 give 100 × 0.01. The last term is
    // 0.2 × V0 for α of 1.2.
    EXPECT_EQ(run.volumes->referenceFlueGas, (2 + 1 + 1 * 97) * 0.01 + 0.79 * v0 + 0.2 * v0);
}

// On the page: whichever box changes, the branch of the kind runs.
TEST(Form45Theoretical, EveryBoxOfASolidFuelRecomputesTheSameRows)
{
    // Only Text1 to Text5 are typed. The expected rows carry the coal-boiler kind and α of 1.75,
    // which the page holds from the start.
    PageHarness h(QStringLiteral("Form45"));
    const QStringList texts = fields(u"60|1|1|4|8|1.75");
    for (int n = 1; n <= 5; ++n)
        h.type(QStringLiteral("Text") + QString::number(n), texts[n - 1]);
    const QStringList expected = solidRows(QStringLiteral("燃煤锅炉"), texts, QStringLiteral("6.161"), QStringLiteral("10.622"));
    EXPECT_EQ(h.rows(), expected);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("Text") + QString::number(n);
        // Emptying any one box must empty the result rows, and writing the box back must restore
        // the identical rows.
        h.write(name, QString());
        EXPECT_TRUE(h.rows().isEmpty());
        h.write(name, texts[n - 1]);
        EXPECT_EQ(h.rows(), expected);
    }
    // Without carbon and hydrogen the fuel's oxygen leaves it needing no air.
    h.write(QStringLiteral("Text1"), QStringLiteral("0"));
    // With carbon and hydrogen at 0, V0 = 0.0889 × 0.375 − 0.0333 × 8 = −0.233, which is below
    // zero, so nothing is shown.
    h.write(QStringLiteral("Text4"), QStringLiteral("0"));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form45Theoretical, TheGasBoxesRecomputeOverTheLinesOfTheList)
{
    PageHarness h(QStringLiteral("Form45"));
    const QStringList texts = fields(u"1|2|0|0|0|0|1.2");
    typeGasContents(h, texts);
    EXPECT_TRUE(h.rows().isEmpty()); // no hydrocarbon yet
    // The line is added to List2 directly, not through the entry box. The writes that follow must
    // take it into account.
    h.control<ListBox>(QStringLiteral("List2"))->addItem(QStringLiteral("C1H4；97 %"));
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("Text") + QString::number(n);
        h.write(name, QString());
        EXPECT_TRUE(h.rows().isEmpty());
        h.write(name, texts[n - 1]);
        EXPECT_EQ(h.rows(), gasRows(texts, {QStringLiteral("C1H4 体积百分数：97 % ；")}, QStringLiteral("9.234"),
                                    QStringLiteral("10.142")));
    }
}

// The gas boiler with its composition typed, driven through the entry box and
// the list as the user drives them.
class Form45HydrocarbonList : public testing::Test {
protected:
    // Text7 is not typed, and rowsFor expects 1.2 for it.
    Form45HydrocarbonList() { typeGasContents(h, fields(u"3|5|2|4|0.5|0.5")); }

    // Types a text into the entry box, a key for each character (one the
    // test keyboard lacks, such as the full-width blank, as a key of its
    // own), and presses Enter there.
    void enter(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // Clearing the box first means that each call starts from an empty entry box.
        h.type(QStringLiteral("Text8"), QString());
        for (const QChar c : text) {
            // Characters outside ASCII are sent as single key events carrying their text, because
            // keyClicks cannot produce them from the test keyboard.
            if (c.unicode() < 0x80)
                QTest::keyClicks(entryBox(), QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, entryBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Checks that the box holds exactly the intended text before Enter is pressed, so a
        // refusal is not caused by a lost keystroke.
        ASSERT_EQ(entryBox()->text(), text);
        // The keypad Enter is sent with KeypadModifier, as a real keypad key would be, so both
        // Enter keys are exercised.
        QTest::keyClick(entryBox(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    void clickLine(int row) { test::clickListLine(hydrocarbons(), row); }
    PlaceholderBox* entryBox() { return h.control<PlaceholderBox>(QStringLiteral("Text8")); }
    ListBox* hydrocarbons() { return h.control<ListBox>(QStringLiteral("List2")); }
    QStringList lines() { return hydrocarbons()->lines(); }
    QStringList rowsFor(const QStringList& echoes, const char* v0, const char* v)
    {
        return gasRows(fields(u"3|5|2|4|0.5|0.5|1.2"), echoes, QString::fromLatin1(v0), QString::fromLatin1(v));
    }
    // After each Enter the box must be empty and still hold the focus, ready for the next entry.
    void expectEmptiedBoxWithTheCaret()
    {
        EXPECT_EQ(entryBox()->text(), u"");
        EXPECT_EQ(QApplication::focusWidget(), entryBox());
    }

    PageHarness h{QStringLiteral("Form45")};
};

TEST_F(Form45HydrocarbonList, EnterPutsEachValidLineOnTopAndRecomputes)
{
    EXPECT_TRUE(h.rows().isEmpty()); // no hydrocarbon yet
    // V0 = (0.5 × 4 + 0.5 × 2 + 1.5 × 0.5 + 2 × 80 − 0.5) × 0.0476 = 163.25 × 0.0476 = 7.771.
    enter(QStringLiteral("1 4 80"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C1H4；80 %")}));
    expectEmptiedBoxWithTheCaret();
    EXPECT_EQ(h.rows(), rowsFor({QStringLiteral("C1H4 体积百分数：80 % ；")}, "7.771", "8.598"));
    enter(QStringLiteral("2 6 5"), Qt::Key_Enter); // the keypad's Enter
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C2H6；5 %"), QStringLiteral("C1H4；80 %")}));
    expectEmptiedBoxWithTheCaret();
    const QStringList both = rowsFor({QStringLiteral("C2H6 体积百分数：5 % ；"), QStringLiteral("C1H4 体积百分数：80 % ；")},
                                     "8.604", "9.523");
    EXPECT_EQ(h.rows(), both);

    // Dropped without a word: the lines stay, the box empties, the same rows come again.
    for (const char16_t* typed : {u"1  4 10", u"1\u30004 10", u"1 4", u"1 4 10 5", u"0 4 10", u"1 4 100.1",
                                  u"a 4 10", u"   "}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        enter(QString::fromUtf16(typed));
        EXPECT_EQ(lines().size(), 2);
        expectEmptiedBoxWithTheCaret();
        EXPECT_EQ(h.rows(), both);
    }

    // The same entry twice stands twice, and both count; the fields as typed.
    enter(QStringLiteral("  1,000 4 1e1  "));
    enter(QStringLiteral("1,000 4 1e1"));
    EXPECT_EQ(lines().mid(0, 2), QStringList({QStringLiteral("C1,000H4；1e1 %"), QStringLiteral("C1,000H4；1e1 %")}));
    // Row 8 is the first echo: two heading rows and six contents come before it, and the newest
    // line stands on top.
    EXPECT_EQ(h.rows().value(8), u"C1,000H4 体积百分数：1e1 % ；");
    // Each thousand-carbon line adds (1000 + 4 / 4) × 10 to the oxygen demand and 1000 × 10 to the carbon.
    EXPECT_EQ(h.rows().value(h.rows().size() - 2), u"该燃气锅炉的理论空气量为：961.556 Nm3/m3 ；");
    EXPECT_EQ(h.rows().last(), u"该燃气锅炉的基准烟气量为：1152.945 Nm3/m3 。");
}

TEST_F(Form45HydrocarbonList, EnterOnTheEmptyBoxClearsTheListAndTheResults)
{
    enter(QStringLiteral("1 4 80"));
    enter(QStringLiteral("2 6 5"));
    // The box is already empty after the last entry, so this Enter has nothing to read.
    QTest::keyClick(entryBox(), Qt::Key_Return); // the box is empty now
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    expectEmptiedBoxWithTheCaret();
    enter(QStringLiteral("1 4 80")); // and the list fills again
    EXPECT_EQ(h.rows(), rowsFor({QStringLiteral("C1H4 体积百分数：80 % ；")}, "7.771", "8.598"));
}

TEST_F(Form45HydrocarbonList, AClickedLineGoesAndTheRestAreRecomputed)
{
    for (const char* typed : {"1 4 80", "2 6 5", "3 8 2"})
        enter(QString::fromLatin1(typed));
    // New lines go on top, so row 2 holds the first entry, C1H4. The list must be left with no
    // selection after the removal.
    clickLine(2);
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C3H8；2 %"), QStringLiteral("C2H6；5 %")}));
    EXPECT_TRUE(hydrocarbons()->selectedItems().isEmpty());
    clickLine(0);
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C2H6；5 %")}));
    // V0 = (0.5 × 4 + 0.5 × 2 + 1.5 × 0.5 + (2 + 6 / 4) × 5 - 0.5) × 0.0476
    EXPECT_EQ(h.rows(), rowsFor({QStringLiteral("C2H6 体积百分数：5 % ；")}, "0.988", "1.183"));
    // Removing the only line leaves no hydrocarbon, which gives empty results as on a fresh page.
    clickLine(0); // the last line: nothing to show
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form45HydrocarbonList, EveryOtherKeyInTheBoxWritesTheSameResultsAgain)
{
    enter(QStringLiteral("1 4 80"));
    const QStringList rows = h.rows();
    // The result list is cleared by hand, so rows that come back can only have been written again
    // by the key below.
    h.control<ResultList>(QStringLiteral("List1"))->clearRows();
    QTest::keyClick(entryBox(), Qt::Key_5);
    EXPECT_EQ(h.rows(), rows);
    EXPECT_EQ(entryBox()->text(), u"5");
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(Form45HydrocarbonList, AnEntryLeftWithoutEnterIsLostUnlessItIsANumber)
{
    enter(QStringLiteral("1 4 80"));
    h.type(QStringLiteral("Text8"), QStringLiteral("2 6 5"));
    // Leaving the box drops an entry that was not confirmed, and the placeholder text returns.
    h.focus(QStringLiteral("Text7"));
    EXPECT_EQ(entryBox()->text(), u"录入框");
    h.type(QStringLiteral("Text8"), QStringLiteral("5"));
    h.focus(QStringLiteral("Text7"));
    EXPECT_EQ(entryBox()->text(), u"5");
    entryBox()->setFocus(Qt::TabFocusReason);
    // "5" survives the loss of focus, but as a single field it is refused on Enter like any other
    // malformed entry.
    QTest::keyClick(entryBox(), Qt::Key_Return); // one number alone is no entry
    EXPECT_EQ(lines(), QStringList({QStringLiteral("C1H4；80 %")}));
    expectEmptiedBoxWithTheCaret();
}

// More oxygen than the fuel needs gives nothing, where a raw formula would
// show volumes below zero.
TEST(Form45OxygenRichGas, AGasThatNeedsNoAirShowsNothing)
{
    PageHarness h(QStringLiteral("Form45"));
    // With 10 % oxygen, the demand of methane at 1 % is (1 + 4 / 4) × 1 − 10 = −8, which is below
    // zero.
    typeGasContents(h, fields(u"0|0|0|0|0|10"));
    h.type(QStringLiteral("Text8"), QStringLiteral("1 4 1"));
    QTest::keyClick(h.control<QWidget>(QStringLiteral("Text8")), Qt::Key_Return);
    EXPECT_EQ(h.control<ListBox>(QStringLiteral("List2"))->count(), 1);
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text6"), QStringLiteral("1.9")); // (2 - 1.9) × 0.0476 above 0
    // (2 − 1.9) × 0.0476 = 0.00476, shown as 0.005. V = 0.01 + 0.99 × 0.00476 = 0.0147, shown as
    // 0.015.
    EXPECT_EQ(h.rows().value(h.rows().size() - 2), u"该燃气锅炉的理论空气量为：0.005 Nm3/m3 ；");
    EXPECT_EQ(h.rows().last(), u"该燃气锅炉的基准烟气量为：0.015 Nm3/m3 。");
}

} // namespace
} // namespace theoreticalfluegas_test
