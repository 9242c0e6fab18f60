/*
 * Checks the number readers and writers of numbers.h against tables of cases. parseValue and
 * isNumericText are run on the same box texts: one gives the value a text reads as, the other
 * whether the pages accept it. readLocaleNumber and readPositiveNumber are checked on top of that
 * acceptance. formatFixed writes as many decimals as a pattern holds, and formatGeneral writes
 * fifteen significant digits; both round halves on the fifteen-digit value. Most comparisons are
 * exact, so a change in the last bit of a result fails them.
 */
#include "numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace numbers_test {
namespace {

// One box text, whether isNumericText accepts it, and what parseValue reads from it even when it
// is rejected: "12abc" is not numeric but reads 12, from its leading part.
struct ReadCase {
    const char16_t* text;
    bool numeric;
    double value;
};

// What a box's text reads as, and whether the pages accept it.
const ReadCase readCases[] = {
    {u"", false, 0},
    {u"   ", false, 0},
    {u"12", true, 12},
    {u" 12 ", true, 12},
    {u"1.5", true, 1.5},
    {u".5", true, 0.5},
    {u"5.", true, 5},
    {u"-3", true, -3},
    {u"+3", true, 3},
    {u"1e3", true, 1000},
    {u"1E-2", true, 0.01},
    {u"5.e1", true, 50},
    {u"-.5", true, -0.5},
    // Digit groups compute with the value they show.
    {u"1,000", true, 1000},
    {u"1,000.5", true, 1000.5},
    {u"12,34", true, 1234},
    {u"-1,234,567", true, -1234567},
    {u"1,,000", false, 1},
    {u",5", false, 0},
    {u"1,", false, 1},
    {u"1.000,5", false, 1},
    {u"1 2", false, 12},
    {u"- 3", false, -3},
    {u"1.2.3", false, 1.2},
    {u"12abc", false, 12},
    {u"abc", false, 0},
    {u"-", false, 0},
    {u".", false, 0},
    {u"1e", false, 1},
    {u"1e+", false, 1},
    // Digit groups stand before the point only: an exponent ends at its first ",".
    {u"1,0e1", true, 100},
    {u"1e1,0", false, 10},
    {u"录入框", false, 0},
    {u"\t12\n", false, 12},
    {u"１２", false, 0},
    {u"NaN", false, 0},
    {u"inf", false, 0},
    {u"0x10", false, 0},
    // Beyond the range of a double: too large is no number, too small reads 0.
    {u"-1e-400", true, 0},
    {u"1e-400", true, 0},
};

// Both readers run on each text, so any case where acceptance and reading drift apart shows up
// with its text traced.
TEST(ParseValueAndIsNumericText, ReadTheTextsAsTheyShow)
{
    for (const ReadCase& c : readCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(isNumericText(text), c.numeric);
        EXPECT_EQ(parseValue(text), c.value);
    }
}

// An overflow reads as a signed infinity but is never accepted. An underflow reads 0 and is
// accepted.
TEST(ParseValueAndIsNumericText, NumbersBeyondTheRangeOfADoubleAreNotNumeric)
{
    EXPECT_FALSE(isNumericText(u"1e999"));
    EXPECT_FALSE(isNumericText(u"-1e999"));
    EXPECT_EQ(parseValue(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseValue(u"-1e999"), -std::numeric_limits<double>::infinity());
    // Five thousand nines overflow a double just as "1e999" does.
    const QString huge = QString(5000, u'9');
    EXPECT_FALSE(isNumericText(huge));
    EXPECT_TRUE(std::isinf(parseValue(huge)));
    // A point, five thousand zeros and a 1 underflow to 0 and still count as a number.
    const QString tiny = QStringLiteral("0.") + QString(5000, u'0') + u'1';
    EXPECT_TRUE(isNumericText(tiny));
    EXPECT_EQ(parseValue(tiny), 0.0);
    // "-0" reads as positive zero, with its sign bit clear.
    EXPECT_FALSE(std::signbit(parseValue(u"-0")));
    EXPECT_TRUE(isNumericText(u"1e308"));
    EXPECT_FALSE(isNumericText(u"1e99999999999999999999"));
}

// parseValue drops whitespace inside the number too, so "1 2 . 5" reads 12.5. isNumericText
// rejects such texts, as the table's "1 2" case shows.
TEST(ParseValue, SkipsBlanksTabsAndLineFeedsAnywhere)
{
    EXPECT_EQ(parseValue(u" 1 2 . 5 "), 12.5);
    EXPECT_EQ(parseValue(u"\t-\n3"), -3);
    EXPECT_EQ(parseValue(u"1 , 000"), 1000);
}

// Texts that isNumericText rejects give NaN here instead of parseValue's partial reading.
TEST(ReadLocaleNumber, AgreesWithParseValueOnNumericTexts)
{
    EXPECT_EQ(readLocaleNumber(u"1,000"), 1000);
    EXPECT_EQ(readLocaleNumber(u" 2.5e1 "), 25);
    EXPECT_TRUE(std::isnan(readLocaleNumber(u"12abc")));
}

TEST(ReadPositiveNumber, AcceptsOnlyNumbersAboveZero)
{
    EXPECT_EQ(readPositiveNumber(u"2"), 2.0);
    EXPECT_EQ(readPositiveNumber(u"1,000"), 1000.0);
    // "-1e-400" underflows to 0, so it fails the above-zero test just as "0" does. "1e999" fails
    // as an overflow.
    for (const char16_t* text : {u"", u"0", u"-1", u"abc", u" ", u"1e999", u"-1e-400"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_FALSE(readPositiveNumber(text).has_value());
    }
}

TEST(IsWholeNumber, TellsValuesWithoutFraction)
{
    EXPECT_TRUE(isWholeNumber(15));
    EXPECT_FALSE(isWholeNumber(15.5));
    EXPECT_TRUE(isWholeNumber(0));
    EXPECT_TRUE(isWholeNumber(-3));
    EXPECT_FALSE(isWholeNumber(-2.5));
}

// A value, a pattern whose digits after the point set how many decimals are written, and the exact
// text expected.
struct FixedCase {
    double value;
    FixedPattern pattern;
    const char* text;
};

// 2.675 is stored just below 2.675, but its fifteen-digit value 2.67500000000000 rounds up to
// 2.68. Only fifteen significant digits survive, so 123456789012345678 becomes 123456789012346000.
// -0.001 at two decimals rounds to zero and loses its minus sign.
const FixedCase fixedCases[] = {
    {200.0 / 3, "0.00", "66.67"},
    {99.99999, "0.00", "100.00"},
    {0, "0.000", "0.000"},
    {1234567.891, "0.0", "1234567.9"},
    {100, "0.00", "100.00"},
    {0.5, "0.0", "0.5"},
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {96.875, "0.00", "96.88"},
    // Halves go away from zero on the 15-digit value, not on the binary one.
    {0.125, "0.00", "0.13"},
    {-0.125, "0.00", "-0.13"},
    {2.675, "0.00", "2.68"},
    {0.285, "0.00", "0.29"},
    {1.005, "0.00", "1.01"},
    {0.005, "0.00", "0.01"},
    {9.995, "0.00", "10.00"},
    {0.1 + 0.2, "0.00000000", "0.30000000"},
    {1.0000000000000002, "0.000", "1.000"},
    {99.9999999, "0.00", "100.00"},
    {0.0000001, "0.00000000", "0.00000010"},
    {0.00000004, "0.0000000", "0.0000000"},
    {0.00000005, "0.0000000", "0.0000001"},
    {1e-10, "0.00", "0.00"},
    {0.4, "0", "0"},
    {0.6, "0", "1"},
    {999.5, "0", "1000"},
    {-0.001, "0.00", "0.00"},
    {123456789012345678.0, "0", "123456789012346000"},
    {1e20, "0.0", "100000000000000000000.0"},
    {6779.66, "0", "6780"},
    {64.66, "0.000", "64.660"},
};

TEST(FormatFixed, WritesExactlyThePatternsDecimals)
{
    for (const FixedCase& c : fixedCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFixed(c.value, c.pattern), QString::fromLatin1(c.text));
    }
}

// No exponent form: 1e300 writes 301 integer digits plus ".00", 304 characters. The most negative
// double at "0" writes 309 digits plus its minus sign, 310.
TEST(FormatFixed, WritesHugeValuesDigitByDigit)
{
    const QString text = formatFixed(1e300, "0.00");
    EXPECT_EQ(text.size(), 301 + 3);
    EXPECT_TRUE(text.startsWith(u"1000"));
    EXPECT_TRUE(text.endsWith(u"000.00"));
    EXPECT_EQ(formatFixed(-1.7976931348623157e308, "0").size(), 310);
}

// The text overload reads the text as parseValue does first: " 2.345 " becomes 2.345, which rounds
// to 2.35 at two decimals.
TEST(FormatFixed, ReadsNumericTextsFirst)
{
    EXPECT_EQ(formatFixed(u"1,000", "0.00"), u"1000.00");
    EXPECT_EQ(formatFixed(u" 2.345 ", "0.00"), u"2.35");
}

// Whatever the pattern, non-finite values are written as "inf", "-inf" or "nan", never as digits.
TEST(FormatFixed, MarksNonFiniteValuesSoNoPageCanHideThem)
{
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), "0.00"), u"inf");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), "0"), u"-inf");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), "0.0"), u"nan");
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::quiet_NaN()), u"nan");
}

struct GeneralCase {
    double value;
    const char* text;
};

// Exponent form starts at 1e15 and below 0.0001, with at least two exponent digits ("1E-05").
// 999999999999999.9 rounds to sixteen digits, so it is written as 1E+15. Negative zero writes "0".
const GeneralCase generalCases[] = {
    {100, "100"},
    {0.5, "0.5"},
    {1.0 / 3, "0.333333333333333"},
    {0.0001, "0.0001"},
    {0.00001, "1E-05"},
    {1e15, "1E+15"},
    {1234567890123456.0, "1.23456789012346E+15"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.9, "1E+15"},
    {1e14, "100000000000000"},
    {1.5e-7, "1.5E-07"},
    {-2.5e-300, "-2.5E-300"},
    {1e100, "1E+100"},
    {0, "0"},
    {-0.0, "0"},
    {1200, "1200"},
    {6, "6"},
    {0.021, "0.021"},
    {-2.5, "-2.5"},
    {0.1 + 0.2, "0.3"},
    {piValue, "3.14159265358979"},
    {24 - 23.9, "0.100000000000001"},
    {99.99999999999999, "100"},
    {100.00000000000001, "100"},
    {0.7500000000000001, "0.75"},
    {3.0000000000000004, "3"},
};

TEST(FormatGeneral, WritesFifteenSignificantDigits)
{
    for (const GeneralCase& c : generalCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatGeneral(c.value), QString::fromLatin1(c.text));
    }
}

// The double of the text formatFixed writes, so 2.675 at "0.00" gives 2.68, not the stored value.
TEST(DisplayedValue, IsTheNumberThePatternShows)
{
    EXPECT_EQ(displayedValue(2.675, "0.00"), 2.68);
    EXPECT_EQ(displayedValue(99.99999, "0.00"), 100);
    EXPECT_EQ(displayedValue(-0.125, "0.00"), -0.13);
}

TEST(CommonLog, DividesTheNaturalLogarithmByThatOfTen)
{
    EXPECT_EQ(formatGeneral(commonLog(1000)), u"3");
    // k·lg x multiplies the natural logarithm first: the last bits differ from k * lg x.
    const double x = 7;
    EXPECT_EQ(commonLog(x, 20), std::log(x) * 20 / std::log(10.0));
    EXPECT_EQ(commonLog(x), std::log(x) / std::log(10.0));
}

// piValue has fewer digits than M_PI, so it lies below it. It survives a round trip through
// formatGeneral and parseValue unchanged.
TEST(PiValue, IsTheFifteenDigitValueNotTheNearestDouble)
{
    EXPECT_NE(piValue, M_PI);
    EXPECT_LT(piValue, M_PI);
    EXPECT_EQ(parseValue(formatGeneral(piValue)), piValue);
}

} // namespace
} // namespace numbers_test
