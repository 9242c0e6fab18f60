/*
 * Reads and writes numbers as plain ASCII decimal text, with no locale. parseValue copies the
 * longest readable prefix into an ASCII number, then converts it with from_chars. isNumericText
 * accepts a text only if that grammar covers all of it, with end spaces trimmed, and its value is
 * finite. formatFixed and formatGeneral both start from the value's 15 significant digits, so
 * neither ever shows more precision than that. displayedValue sends a fixed rendering back through
 * parseValue.
 */
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vellacor {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// These three characters are removed anywhere in the text, so "1 000" parses as 1000; carriage
// returns and other spaces are not removed.
bool isSkippedByParse(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Converts a plain ASCII number ("-12.5e3") to a double without any locale.
// from_chars leaves the value alone when it is out of range, so an overflow
// and an underflow are told apart from the decimal order of the digits.
double toDouble(const std::string& s)
{
    double value = 0.0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // Both signs are stripped before from_chars, which does not take a leading plus. The minus is
    // applied again at the end.
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        ++first;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The sign of order plus exponent decides. For "1e400", the digit before the point gives order
    // 1, and 1 + 400 > 0 gives infinity. For "0.001e-400", the two zeros after the point give
    // order -2, and -2 - 400 gives zero.
    if (error == std::errc::result_out_of_range) {
        // Order of magnitude: digits before the first significant one, plus the exponent.
        long long order = 0;
        bool seenSignificant = false;
        bool afterPoint = false;
        const char* p = first;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                afterPoint = true;
                continue;
            }
            if (*p != '0')
                seenSignificant = true;
            if (!afterPoint && seenSignificant)
                ++order;
            if (afterPoint && !seenSignificant)
                --order;
        }
        long long exponent = 0;
        if (p != last) {
            ++p;
            bool negativeExponent = false;
            if (p != last && (*p == '-' || *p == '+'))
                negativeExponent = *p++ == '-';
            for (; p != last; ++p)
                exponent = std::min<long long>(exponent * 10 + (*p - '0'), 1'000'000'000LL);
            if (negativeExponent)
                exponent = -exponent;
        }
        value = order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        // Any other failure reads as zero.
        value = 0.0;
    }
    (void)end;
    // "-1e-400" underflows to 0 and so returns plain zero, not a negative one.
    if (value == 0.0)
        return 0.0; // never a negative zero
    return negative ? -value : value;
}

// The 15 significant digits of a finite, non-zero value and its decimal
// exponent: value = d0.d1...d14 * 10^exponent.
struct Digits15 {
    // Fifteen digits, with no point and no sign.
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

Digits15 digits15(double value)
{
    char buffer[40];
    // Scientific notation with 14 decimals gives exactly 15 significant digits, rounded by
    // to_chars. For example, 1234.5 gives "1.23450000000000e+03", which yields the digits
    // "123450000000000" and exponent 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    Digits15 d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // stoi accepts the exponent's explicit plus sign.
    d.exponent = std::stoi(text.substr(i + 1));
    return d;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

} // namespace

double parseValue(QStringView text)
{
    std::string number;
    number.reserve(static_cast<std::size_t>(text.size()));
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isSkippedByParse(c))
            compact.append(c);
    }
    qsizetype i = 0;
    const qsizetype n = compact.size();
    // Only one sign is taken: in "--1" the second minus ends the number with no digits, which
    // gives 0.
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        number += static_cast<char>(compact[i++].unicode());
    bool anyDigit = false;
    while (i < n) {
        if (isDigit(compact[i])) {
            number += static_cast<char>(compact[i++].unicode());
            anyDigit = true;
        } else if (compact[i] == u',' && anyDigit && i + 1 < n && isDigit(compact[i + 1])) {
            ++i; // a digit-group separator among the digits
        } else {
            break;
        }
    }
    if (i < n && compact[i] == u'.') {
        qsizetype j = i + 1;
        std::string fraction;
        while (j < n && isDigit(compact[j]))
            fraction += static_cast<char>(compact[j++].unicode());
        // A lone point with no digit on either side is not taken. ".5" and "5." both are.
        if (anyDigit || !fraction.empty()) {
            number += '.';
            number += fraction;
            anyDigit = anyDigit || !fraction.empty();
            i = j;
        }
    }
    // Texts with no digit before any exponent, such as "abc" or "e5", read as 0.
    if (!anyDigit)
        return 0.0;
    if (i < n && (compact[i] == u'e' || compact[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            exponent += static_cast<char>(compact[j++].unicode());
        const qsizetype firstDigit = j;
        while (j < n && isDigit(compact[j]))
            exponent += static_cast<char>(compact[j++].unicode());
        // An exponent with no digits, as in "2e" or "2e+", is dropped, leaving 2. Whatever follows
        // the number is ignored.
        if (j > firstDigit)
            number += exponent;
    }
    return toDouble(number);
}

bool isNumericText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only spaces are trimmed here, and only at the ends, whereas parseValue skips tabs and line
    // feeds anywhere. So "1 2" fails here although it parses as 12.
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    const QStringView t = text.sliced(begin, end - begin);
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool anyDigit = false;
    while (i < n) {
        if (isDigit(t[i])) {
            anyDigit = true;
            ++i;
        } else if (t[i] == u',' && anyDigit && i + 1 < n && isDigit(t[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        const qsizetype firstDigit = i;
        while (i < n && isDigit(t[i]))
            ++i;
        // An e with no digits fails the whole text, whereas parseValue just drops it.
        if (i == firstDigit)
            return false;
    }
    // The final parse rejects texts that overflow, such as "1e400", which parse as infinity.
    return i == n && std::isfinite(parseValue(t));
}

double readLocaleNumber(QStringView text)
{
    // Text that is not numeric gives NaN, which differs from a typed zero.
    return isNumericText(text) ? parseValue(text) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> readPositiveNumber(QStringView text)
{
    if (text.isEmpty() || !isNumericText(text))
        return std::nullopt;
    const double value = parseValue(text);
    // Zero, negative zero and negative values give nothing.
    if (!(value > 0))
        return std::nullopt;
    return value;
}

// True for infinities too, since the floor of infinity is itself; NaN gives false.
bool isWholeNumber(double value) { return std::floor(value) == value; }

QString formatFixed(double value, FixedPattern pattern)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const int n = pattern.decimals();
    // K: the result as a whole number of units of 10^-n, in decimal digits.
    std::string k = "0";
    bool negative = false;
    if (value != 0.0) {
        const Digits15 d = digits15(value);
        negative = d.negative;
        // keep is the count of leading significant digits that fall at or above 10^-n. For 3.14159
        // with 2 decimals, the exponent is 0 and keep is 3, so k is "314"; the next digit, 1,
        // rounds nothing, which gives "3.14".
        const long long keep = static_cast<long long>(d.exponent) + n + 1;
        // 1e20 with 0 decimals keeps 21 digits, so six zeros are padded after the fifteen.
        if (keep >= static_cast<long long>(d.digits.size())) {
            k = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
        } else if (keep == 0) {
            k = d.digits[0] >= '5' ? "1" : "0";
        } else if (keep > 0) {
            k = d.digits.substr(0, static_cast<std::size_t>(keep));
            // Rounding starts from the 15-digit string, not from the exact double. 2.675, stored
            // just below 2.675, reads "267500000000000" and so rounds up to "2.68".
            if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
                // Round the magnitude up: half away from zero.
                std::size_t j = k.size();
                // The carry runs through trailing nines: 9.996 with 2 decimals turns "999" into
                // "1000", which gives "10.00".
                while (j > 0 && k[j - 1] == '9')
                    k[--j] = '0';
                if (j == 0)
                    k.insert(k.begin(), '1');
                else
                    ++k[j - 1];
            }
        }
    }
    // At least one digit stands before the point: k "5" with 3 decimals becomes "0005", which
    // gives "0.005".
    if (k.size() < static_cast<std::size_t>(n) + 1)
        k.insert(0, static_cast<std::size_t>(n) + 1 - k.size(), '0');
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals prints "0.00".
    if (k.find_first_not_of('0') == std::string::npos)
        negative = false;
    std::string out = negative ? "-" : "";
    out += k.substr(0, k.size() - static_cast<std::size_t>(n));
    if (n > 0) {
        out += '.';
        out += k.substr(k.size() - static_cast<std::size_t>(n));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString formatFixed(QStringView numericText, FixedPattern pattern)
{
    return formatFixed(readLocaleNumber(numericText), pattern);
}

QString formatGeneral(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    Digits15 d = digits15(value);
    // Trailing zeros go, so 0.1 gives the digits "1", and the count m decides whether a point is
    // needed.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    const auto m = static_cast<int>(d.digits.size());
    // Plain notation is used for exponents -4 through 14, scientific otherwise: 0.0001 prints
    // "0.0001", 0.00001 prints "1E-05", and 1e15 prints "1E+15".
    if (e >= -4 && e < 15) {
        if (e >= 0) {
            if (m <= e + 1) {
                // Whole numbers are padded with zeros: 1200 has the digits "12" and exponent 3,
                // which gives "1200".
                out += d.digits + std::string(static_cast<std::size_t>(e + 1 - m), '0');
            } else {
                out += d.digits.substr(0, static_cast<std::size_t>(e + 1));
                out += '.';
                out += d.digits.substr(static_cast<std::size_t>(e + 1));
            }
        } else {
            out += "0.";
            out += std::string(static_cast<std::size_t>(-e - 1), '0');
            out += d.digits;
        }
    } else {
        out += d.digits[0];
        if (m > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        const std::string exponent = std::to_string(e < 0 ? -e : e);
        // The exponent has at least two digits; 1.5e100 gives "1.5E+100".
        if (exponent.size() < 2)
            out += '0';
        out += exponent;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

double displayedValue(double value, FixedPattern pattern)
{
    // For example, 2.675 with 2 decimals gives 2.68. Non-finite values print as "nan", "inf" or
    // "-inf", and each of those parses back as 0.
    return parseValue(formatFixed(value, pattern));
}

double commonLog(double x, double factor)
{
    // Computed as ln(x) times factor, then divided by ln 10, in that order. Zero gives minus
    // infinity and negatives give NaN, as std::log does.
    return std::log(x) * factor / std::log(10.0);
}

} // namespace vellacor
