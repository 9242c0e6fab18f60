// libFuzzer target for the number helpers. Every input is read as a text
// twice, as UTF-8 and as raw UTF-16 code units (lone surrogates included),
// and its first eight bytes as a double. Besides surviving every input, the
// helpers must keep these properties; a broken one aborts with what broke it:
//  - isNumericText accepts exactly the texts of the grammar below whose value
//    is finite;
//  - parseValue, readLocaleNumber and readPositiveNumber read an accepted text
//    as the number it shows;
//  - formatFixed and formatGeneral write any finite double in their shape and
//    read back within their rounding.

#include "numbers.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using namespace vellacor;

namespace {

constexpr FixedPattern patterns[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.000000", "0.0000000", "0.00000000"};

std::string describe(QStringView text)
{
    std::string out = "\"";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\') {
            out += static_cast<char>(u);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(u));
            out += escape;
        }
    }
    return out + "\"";
}

std::string describe(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

[[noreturn]] void fail(const char* property, const std::string& what)
{
    std::fprintf(stderr, "\nnumbers_fuzz: broken: %s\n  for %s\n", property, what.c_str());
    std::abort();
}

// The grammar of a numeric text, written apart from the scanner in numbers.cpp:
// blanks (U+0020 only) around it; an optional sign; digits, with a single ","
// allowed between two digits before the point; an optional "." with or without
// digits after it, at least one digit before the exponent in all; an optional
// exponent of "e" or "E", an optional sign and at least one digit.
// [0-9] is ASCII only, and \A...\z (unlike $) admits no final line feed.
const QRegularExpression numericGrammar(QRegularExpression::anchoredPattern(
    QStringLiteral(R"( *[+-]?(?:[0-9]+(?:,[0-9]+)*(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)? *)")));

// The grammar is ASCII, so every other code unit becomes DEL, which no rule
// admits: the expression then always sees well-formed UTF-16.
QString asciiOnly(QStringView text)
{
    QString out(text.size(), QChar(0x7f));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80)
            out[i] = text[i];
    }
    return out;
}

std::string latin1(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        out += static_cast<char>(c.unicode());
    return out;
}

// The number a text of the grammar shows: blanks and digit-group commas
// dropped, the rest read by the C library in the C locale (a fuzzer never
// sets another), which rounds correctly and gives HUGE_VAL past the range.
double shownValue(QStringView text)
{
    std::string plain;
    for (QChar c : text) {
        if (c != u' ' && c != u',')
            plain += static_cast<char>(c.unicode());
    }
    return std::strtod(plain.c_str(), nullptr);
}

void checkText(QStringView text)
{
    const double parsed = parseValue(text);
    const bool numeric = isNumericText(text);
    const double local = readLocaleNumber(text);
    const std::optional<double> positive = readPositiveNumber(text);

    if (std::isnan(parsed))
        fail("parseValue reads every text as a number or an infinity", describe(text));

    const bool inGrammar = numericGrammar.match(asciiOnly(text)).hasMatch();
    const double shown = inGrammar ? shownValue(text) : std::numeric_limits<double>::quiet_NaN();
    if (numeric != (inGrammar && std::isfinite(shown)))
        fail(numeric ? "isNumericText accepts only finite texts of the grammar"
                     : "isNumericText accepts every finite text of the grammar",
             describe(text));

    if (!numeric) {
        if (!std::isnan(local) || positive.has_value())
            fail("a text that is not numeric reads as no number", describe(text));
        return;
    }
    if (parsed != shown)
        fail("parseValue reads an accepted text as the number it shows",
             describe(text) + " read " + describe(parsed) + ", shows " + describe(shown));
    if (local != shown)
        fail("readLocaleNumber reads an accepted text as the number it shows", describe(text));
    if (positive.has_value() != (shown > 0) || (positive.has_value() && *positive != shown))
        fail("readPositiveNumber gives exactly the numbers above zero", describe(text));
}

long double readBack(const QString& text) { return std::strtold(latin1(text).c_str(), nullptr); }

// A written number, already of the grammar, is numeric and reads back as
// itself, unless the 15-digit rounding carried it past the largest double.
void checkWrittenNumber(const QString& text, const std::string& what)
{
    const double value = std::strtod(latin1(text).c_str(), nullptr);
    if (isNumericText(text) != std::isfinite(value))
        fail("a written number is numeric unless beyond the range of a double", what);
    if (std::isfinite(value) && parseValue(text) != value)
        fail("parseValue reads a written number as the number it shows", what);
}

bool hasNonZeroDigit(const QString& text)
{
    for (QChar c : text) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// A sign only on a number that is not zero, and then the value's own.
void checkSign(double value, const QString& text, const char* helper)
{
    const bool minus = text.startsWith(u'-');
    if (minus && !hasNonZeroDigit(text))
        fail("a number that shows as zero has no sign", std::string(helper) + " of " + describe(value));
    if (hasNonZeroDigit(text) && minus != (value < 0))
        fail("a number keeps its sign", std::string(helper) + " of " + describe(value));
}

QRegularExpression fixedShape(int decimals)
{
    QString pattern = QStringLiteral("-?(?:0|[1-9][0-9]*)");
    if (decimals > 0)
        pattern += QStringLiteral("\\.[0-9]{%1}").arg(decimals);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QRegularExpression fixedShapes[] = {fixedShape(0), fixedShape(1), fixedShape(2), fixedShape(3), fixedShape(4),
                                          fixedShape(5), fixedShape(6), fixedShape(7), fixedShape(8)};

// Both writers first take the value to 15 significant digits, which moves it
// by at most half a unit of the 15th digit: 5e-15 of its size.
constexpr long double fifteenDigits = 5e-15L;
// Room for the long double arithmetic of the check itself.
constexpr long double slack = 1e-12L;

void checkFixed(double value, FixedPattern pattern)
{
    const int decimals = pattern.decimals();
    const QString text = formatFixed(value, pattern);
    const std::string what = "formatFixed(" + describe(value) + ", " + std::to_string(decimals) + " decimals) = " +
                             describe(text);
    if (!fixedShapes[decimals].match(text).hasMatch())
        fail("formatFixed writes exactly the pattern's decimals", what);
    checkSign(value, text, "formatFixed");
    const long double bound =
        (fifteenDigits * std::fabs(static_cast<long double>(value)) + 0.5L * std::pow(10.0L, -decimals)) * (1 + slack);
    if (std::fabs(readBack(text) - value) > bound)
        fail("formatFixed reads back within its rounding", what);
    checkWrittenNumber(text, what);
}

const QRegularExpression generalPlain(QRegularExpression::anchoredPattern(
    QStringLiteral(R"(-?(?:0|[1-9][0-9]*)(?:\.[0-9]*[1-9])?)")));
const QRegularExpression generalScientific(QRegularExpression::anchoredPattern(
    QStringLiteral(R"(-?[1-9](?:\.[0-9]*[1-9])?E([+-](?:0[1-9]|[1-9][0-9]{1,2})))")));

int significantDigits(const QString& text)
{
    std::string digits;
    for (QChar c : text) {
        if (c == u'E')
            break;
        if (c >= u'0' && c <= u'9')
            digits += static_cast<char>(c.unicode());
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

void checkGeneral(double value)
{
    const QString text = formatGeneral(value);
    const std::string what = "formatGeneral(" + describe(value) + ") = " + describe(text);
    const long double back = readBack(text);
    if (value == 0) {
        if (text != u"0")
            fail("formatGeneral writes zero as 0", what);
        return;
    }
    if (generalPlain.match(text).hasMatch()) {
        if (std::fabs(back) < 1e-4L || std::fabs(back) >= 1e15L)
            fail("formatGeneral writes plainly only the decimal exponents -4 to 14", what);
    } else if (const QRegularExpressionMatch m = generalScientific.match(text); m.hasMatch()) {
        const int exponent = m.captured(1).toInt();
        if (exponent >= -4 && exponent <= 14)
            fail("formatGeneral uses an exponent only outside -4 to 14", what);
    } else {
        fail("formatGeneral writes a plain number or mantissa, E, sign and two or more digits", what);
    }
    if (significantDigits(text) > 15)
        fail("formatGeneral writes at most 15 significant digits", what);
    checkSign(value, text, "formatGeneral");
    if (std::fabs(back - value) > fifteenDigits * std::fabs(static_cast<long double>(value)) * (1 + slack))
        fail("formatGeneral reads back within its rounding", what);
    checkWrittenNumber(text, what);
}

void checkValue(double value)
{
    if (!std::isfinite(value))
        return;
    for (const FixedPattern pattern : patterns)
        checkFixed(value, pattern);
    checkGeneral(value);
}

void checkInput(QStringView text)
{
    checkText(text);
    // What a page shows for a typed text must survive too (it writes "nan" for
    // a text that is not numeric).
    for (const FixedPattern pattern : patterns)
        (void)formatFixed(text, pattern);
    (void)commonLog(parseValue(text));
    checkValue(parseValue(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    checkInput(QString::fromUtf8(bytes, static_cast<qsizetype>(size)));

    QString units(static_cast<qsizetype>(size / 2), QChar());
    std::memcpy(units.data(), bytes, size / 2 * 2);
    checkInput(units);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, bytes, sizeof value);
        checkValue(value);
    }
    return 0;
}
