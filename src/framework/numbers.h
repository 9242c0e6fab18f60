#pragma once

// Reading, testing and writing the numbers of the calculator pages.
//
// Number texts follow the Chinese (PRC) conventions whatever the machine's
// locale: "." is the decimal separator and "," the digit-group separator.
// Nothing here depends on the C or Qt locale, so a German or French desktop
// computes and writes exactly what a Chinese one does.

#include <QString>
#include <QStringView>

#include <optional>

namespace vellacor {

// The numeric value at the start of a text. Blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits (a "," between two
// digits before the decimal point is a digit-group separator and is skipped),
// an optional "." with digits and an optional exponent. Any other character
// ends the number. A text that does not begin with a number reads 0.
// A number too large for a double reads as an infinity, one too small as 0.
double parseValue(QStringView text);

// Whether the whole text, blanks around it allowed, is one number: sign,
// digits with "," separators between them, one ".", exponent, at least one
// digit. A number beyond the range of a double is not numeric. Every text
// that passes reads with parseValue as the number it shows.
bool isNumericText(QStringView text);

// The number a numeric text denotes under the PRC conventions; NaN for a text
// that is not numeric, so that a missed check cannot pass as a value.
double readLocaleNumber(QStringView text);

// The usual test of a quantity: not empty, numeric and above 0.
std::optional<double> readPositiveNumber(QStringView text);

// Whether a value has no fractional part.
bool isWholeNumber(double value);

// A fixed number pattern: "0", "0.0", "0.00", "0.000", "0.0000", "0.000000",
// "0.0000000" or "0.00000000". Checked when the program is compiled.
class FixedPattern {
public:
    consteval FixedPattern(const char* pattern) : decimals_(decimalsOf(pattern)) {}
    constexpr int decimals() const { return decimals_; }

private:
    static consteval int decimalsOf(const char* p)
    {
        if (p[0] != '0')
            throw "a fixed pattern starts with 0";
        if (p[1] == '\0')
            return 0;
        if (p[1] != '.')
            throw "a fixed pattern is 0 or 0. followed by zeros";
        int n = 0;
        for (const char* c = p + 2; *c != '\0'; ++c, ++n) {
            if (*c != '0')
                throw "a fixed pattern has only zeros after its point";
        }
        if (n < 1 || n > 8 || n == 5)
            throw "no page uses this pattern";
        return n;
    }
    int decimals_;
};

// The value with exactly the pattern's decimals: taken to 15 significant
// digits, then rounded half away from zero; no digit groups. A value that
// rounds to zero is written without a sign.
QString formatFixed(double value, FixedPattern pattern);

// The number a numeric text denotes, written with the pattern.
QString formatFixed(QStringView numericText, FixedPattern pattern);

// The value in general form: 15 significant digits, no trailing zeros, plain
// notation for decimal exponents from -4 to 14, otherwise mantissa, "E", the
// exponent's sign and at least two exponent digits (1E-05, 1.5E+15).
QString formatGeneral(double value);

// The number that formatFixed shows for the value, read back.
double displayedValue(double value, FixedPattern pattern);

// The base-10 logarithm as ln x / ln 10; with a factor k, (ln x * k) / ln 10,
// the order in which the formulas of the standards multiply a logarithm.
double commonLog(double x, double factor = 1.0);

// The fifteen-digit value of pi the formulas are written with (not M_PI).
inline constexpr double piValue = 3.14159265358979;

} // namespace vellacor
