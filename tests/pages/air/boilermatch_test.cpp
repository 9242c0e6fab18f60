/*
 * Tests the boiler match check, the emissions rows written after it, and the rated-output
 * conversion. A table of cases runs a fuel's check on t, a and h with fresh rows, then compares
 * the pass result and every written row with the expected ones. `failed` builds a failing check's
 * expected rows from the fuel's advice texts and the three ranges given as text. The other tests
 * show that the check appends to rows already written, and that the emissions rows follow a passed
 * check or are replaced by verifyAndRetypeRows alone.
 */
#include "air/boilermatch.h"
#include "air/ratedoutput.h"
#include "qtprinters.h"
#include "warningrows.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vellacor;
using vellacor::test::verifyAndRetypeRows;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace boilermatch_test {
namespace {

// The two rows of a passing check, with no empty row before them, since the tests compare the
// whole list of rows.
const QStringList passed = {QStringLiteral("〔恭喜〕"), QStringLiteral("锅炉参数匹配性检验结果：通过。")};

// Each of output, amount and hours holds a range's two bounds parted by one space, as the check
// writes them: "0.2 1.0" becomes "[0.2 , 1.0" followed by the closing text.
QStringList failed(const BoilerMatchCheck& fuel, const char* output, const char* amount, const char* hours)
{
    auto range = [](QStringView start, const char* values, QStringView end) {
        const QStringList v = QString::fromLatin1(values).split(u' ');
        return start.toString() + u'[' + v[0] + QStringLiteral(" , ") + v[1] + end.toString();
    };
    // The two warning lines through warningRows, then an empty row, the 〔提示〕 heading and three
    // items, each a heading line and then its range line.
    return warningRows({QStringLiteral("锅炉参数匹配性检验结果：不通过。"),
                        QStringLiteral("核实锅炉参数的匹配性后重新输入。")}) +
           QStringList{QString(),
                       QStringLiteral("〔提示〕"),
                       fuel.firstAdviceItem.toString(),
                       range(u"锅炉蒸吨数的合理区间为：", output, u"] t/h ；"),
                       QStringLiteral("2、假定蒸吨数、运行时间无误："),
                       range(fuel.amountRangeLabel, amount, fuel.amountRangeClose),
                       fuel.thirdAdviceItem.toString(),
                       range(u"锅炉运行时间的合理区间为：", hours, u"] h 。")};
}

// rows is the whole expected output: empty for a zero input, verifyAndRetypeRows for negative or
// overflowing inputs, passed or failed(...) otherwise.
struct Case {
    const char* name;
    const BoilerMatchCheck& fuel;
    double t, a, h;
    bool passes;
    QStringList rows;
};

const BoilerMatchCheck& gas = naturalGasMatchCheck;
const BoilerMatchCheck& diesel = dieselMatchCheck;

// For each fuel, the cases sit on and just past the passing bounds, where rounding decides, and at
// zero, negative and beyond-a-double inputs; t, a and h keep the check's parameter order.
const Case cases[] = {
    {"gas: the least ratio passes", gas, 1, 0.25, 100, true, passed},
    {"gas: the most ratio passes", gas, 1, 1, 100, true, passed},
    {"gas: just below", gas, 1, 0.24, 100, false, failed(gas, "0.2 1.0", "0.25 1", "24 96")},
    {"gas: just above", gas, 1, 1.01, 100, false, failed(gas, "1.0 4.0", "0.25 1", "101 404")},
    {"gas: ratio 5", gas, 10, 5, 1000, false, failed(gas, "0.5 2.0", "25 100", "50 200")},
    {"gas: hours between whole numbers", gas, 4, 0.09, 1, false, failed(gas, "9.0 36.0", "0.01 0.04", "3 9")},
    {"gas: no whole hour fits", gas, 1, 0.001, 1, false, failed(gas, "0.1 0.4", "0.0025 0.01", "1 0")},
    // 54400 / 544 gives 100.00000000000001: the bound is met all the same.
    {"gas: an included bound off by rounding", gas, 2, 5.44, 272, true, passed},
    {"gas: a whole hour quotient off by rounding", gas, 2, 5.44, 100, false,
     failed(gas, "5.4 21.8", "0.5 2", "272 1088")},
    {"gas: no rated output", gas, 0, 5, 1000, false, {}},
    {"gas: no gas", gas, 10, 0, 1000, false, {}},
    {"gas: no hours", gas, 10, 5, 0, false, {}},
    {"gas: one negative", gas, -10, 5, 1000, false, verifyAndRetypeRows},
    {"gas: two negatives inside the range", gas, -10, -40, 1000, false, verifyAndRetypeRows},
    {"gas: a ratio beyond a double", gas, 1e-300, 1e300, 1, false, verifyAndRetypeRows},
    {"gas: ranges beyond a double", gas, 1e300, 1e300, 1e-300, false, verifyAndRetypeRows},

    {"diesel: the most ratio passes", diesel, 1, 0.2, 1, true, passed},
    {"diesel: the least ratio passes", diesel, 1, 1, 20, true, passed},
    {"diesel: just above", diesel, 1, 0.2001, 1, false, failed(diesel, "1.0 4.0", "0.05 0.2", "2 4")},
    {"diesel: just below", diesel, 1, 0.0499, 1, false, failed(diesel, "0.2 1.0", "0.05 0.2", "1 0")},
    {"diesel: ratio 0.667", diesel, 3, 10, 5, false, failed(diesel, "10.0 40.0", "0.75 3", "17 66")},
    {"diesel: a whole lower hour quotient gets one more", diesel, 2, 10, 1, false,
     failed(diesel, "50.0 200.0", "0.1 0.4", "26 100")},
    {"diesel: two negatives inside the range", diesel, -10, -12, 8, false, verifyAndRetypeRows},
};

// Each case gets its own ResultRows, so the rows compared are only those that this case's check
// wrote.
TEST(BoilerMatchCheck, PassesInsideTheFuelsRangeAndAdvisesOutside)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRows rows;
        EXPECT_EQ(runMatchCheck(c.fuel, c.t, c.a, c.h, rows), c.passes);
        EXPECT_EQ(rows.rows(), c.rows);
    }
}

// A section written first stays in front: its heading 〔核算结果〕 and an empty row, then the passed
// rows.
TEST(BoilerMatchCheck, WritesAfterTheRowsBeforeIt)
{
    ResultRows rows;
    rows.section(u"核算结果");
    runMatchCheck(naturalGasMatchCheck, 10, 40, 1000, rows);
    EXPECT_EQ(rows.rows(), QStringList({QStringLiteral("〔核算结果〕"), QString()}) + passed);
}

// The diesel inputs 10, 12, 8 pass, and the figures are rounded as written: 21.3648 to 21.365,
// 0.03636 to 0.036, 170.186 to 170.2, then an empty row and the closing lines as given.
TEST(BoilerEmissions, CloseWithThePagesHeadlessLinesOrOnlyWarn)
{
    ResultRows rows;
    runMatchCheck(dieselMatchCheck, 10, 12, 8, rows);
    writeBoilerEmissions(rows, 21.3648, 0.03636, 170.186, {QStringLiteral("甲；"), QStringLiteral("乙。")});
    EXPECT_EQ(rows.rows(), passed + QStringList({QString(), QStringLiteral("〔氮氧化物产排状况〕"),
                                                 QStringLiteral("工业废气排放量：21.365 万Nm3 ；"),
                                                 QStringLiteral("氮氧化物排放量：0.036 t ；"),
                                                 QStringLiteral("氮氧化物排放浓度：170.2 mg/m3 。"), QString(),
                                                 QStringLiteral("甲；"), QStringLiteral("乙。")}));
    // With an infinite or NaN concentration the whole list equals verifyAndRetypeRows, so even the
    // check's passed rows are not kept.
    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        ResultRows more;
        runMatchCheck(dieselMatchCheck, 10, 12, 8, more);
        writeBoilerEmissions(more, 1, 1, bad, {QStringLiteral("甲。")});
        EXPECT_EQ(more.rows(), verifyAndRetypeRows);
    }
}

TEST(RatedOutputToSteamTonnes, DividesANumberAndEmptiesForAnythingElse)
{
    struct Conversion {
        const char16_t* text;
        double divisor;
        const char16_t* tonnes;
    };
    // 120 gives 2.00 and 600 gives 10.00, so the result is the quotient with two decimals; spaces
    // around the number, a group separator and a minus sign are accepted, while empty or
    // non-numeric text and the largest double give an empty text.
    const Conversion conversions[] = {
        {u"120", tenThousandKcalPerSteamTonne, u"2.00"},
        {u"600", tenThousandKcalPerSteamTonne, u"10.00"},
        {u"1", megawattsPerSteamTonne, u"1.43"},
        {u"1.4", megawattsPerSteamTonne, u"2.00"},
        {u" 7 ", megawattsPerSteamTonne, u"10.00"},
        {u"1,200", tenThousandKcalPerSteamTonne, u"20.00"},
        {u"-60", tenThousandKcalPerSteamTonne, u"-1.00"},
        {u"", tenThousandKcalPerSteamTonne, u""},
        {u"12x", tenThousandKcalPerSteamTonne, u""},
        {u"abc", megawattsPerSteamTonne, u""},
        {u"1.7976931348623157e308", megawattsPerSteamTonne, u""},
    };
    for (const Conversion& c : conversions) {
        // The input text names each conversion, so a failing expectation shows which one it was.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(ratedOutputToSteamTonnes(QString::fromUtf16(c.text), c.divisor), QString::fromUtf16(c.tonnes));
    }
}

} // namespace
} // namespace boilermatch_test
