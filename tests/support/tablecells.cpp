/*
 * Reads the cells of text tables that tests hold the program against, and reports each mismatch as
 * a test failure named after the table row. Free functions pull out quoted texts, first words,
 * signed figures and position lists from a cell, and write doubles as exact or fixed-decimal text.
 * A small recursive-descent reader works out arithmetic formulas over named values. TableRow
 * carries a row's name so that each of its expect methods can say where a mismatch lies.
 */
#include "tablecells.h"

#include "numbers.h"

#include <QChar>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace vellacor::test {

QStringList quotedTexts(QStringView cell)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList texts;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(cell))
        texts.append(m.captured(1));
    return texts;
}

QString quotedText(QStringView cell)
{
    const QStringList texts = quotedTexts(cell);
    // Zero or several quoted texts give back the whole cell.
    return texts.size() == 1 ? texts.first() : cell.toString();
}

QString firstWord(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    return (blank < 0 ? trimmed : trimmed.first(blank)).toString();
}

QList<double> cellFigures(QStringView cell)
{
    // A figure stands alone: no word character or point may touch it, so "x2", "2a" and the "5" of
    // "1.5" are never taken on their own. "−3 to 12 kPa" gives -3 and 12; the sign is applied
    // after the digits are read.
    static const QRegularExpression figure(QStringLiteral("(?<![\\w.])([-\u2212]?)(\\d+(?:\\.\\d+)?)(?![\\w])"));
    QList<double> figures;
    for (const QRegularExpressionMatch& m : figure.globalMatch(cell)) {
        const double value = readLocaleNumber(m.capturedView(2));
        figures.append(m.capturedLength(1) > 0 ? -value : value);
    }
    return figures;
}

double cellFigure(QStringView cell)
{
    const QList<double> figures = cellFigures(cell);
    // NaN unless the cell holds exactly one figure.
    return figures.size() == 1 ? figures.first() : std::numeric_limits<double>::quiet_NaN();
}

QList<int> positionsOf(QStringView cell)
{
    // Quoted texts and bracketed remarks go first, so their digits and commas are never read as
    // positions.
    static const QRegularExpression remarks(QStringLiteral("\"[^\"]*\"|\\([^)]*\\)"));
    QString text = cell.toString();
    text.remove(remarks);
    text.replace(u'–', u'-').replace(QStringLiteral(" to "), QStringLiteral("-"));
    QList<int> positions;
    // Each comma part is one number or a range with both ends included: "2–4, 7 (spare)" gives 2,
    // 3, 4, 7. A part that doesn't read, or has two dashes, makes the whole list empty; a range
    // whose first end exceeds its last adds nothing.
    for (const QString& part : text.split(u',')) {
        const QStringList ends = part.trimmed().split(u'-');
        bool firstRead = false, lastRead = false;
        const int first = ends.first().trimmed().toInt(&firstRead);
        const int last = ends.last().trimmed().toInt(&lastRead);
        if (!firstRead || !lastRead || ends.size() > 2)
            return {};
        for (int p = first; p <= last; ++p)
            positions.append(p);
    }
    return positions;
}

int positionOf(QStringView cell)
{
    const QList<int> positions = positionsOf(cell);
    return positions.size() == 1 ? positions.first() : -1;
}

std::string exactText(double value)
{
    char text[32];
    // to_chars writes the shortest text that reads back to the same double; 32 characters hold any
    // double written this way.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

QString fixedText(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    // The decimals are the characters after the pattern's point: for "0.00", 3.14159 becomes
    // 314.159, rounds to 314, and is written "3.14".
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(value * scale) / scale, 'f', decimals);
}

namespace {

// sum, product and factor call each other, with sum lowest in precedence, so "2 x (a + 1)" with a
// = 3 gives 8 and "8 / 2 / 2" works left to right to 2. There is no unary minus, so "-3" does not
// read. The names hash is held by reference and must outlive the reader.
class FormulaValue {
public:
    FormulaValue(QStringView formula, const QHash<QString, double>& names) : text_(formula), names_(names) {}

    double value()
    {
        const double v = sum();
        skipBlanks();
        // The whole text must be used: a stray word or bracket left over is a failure, not a
        // partial value.
        if (!ok_ || pos_ != text_.size()) {
            ADD_FAILURE() << "cannot read the formula " << text_.toString().toStdString();
            return std::numeric_limits<double>::quiet_NaN();
        }
        return v;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'`'))
            ++pos_;
    }

    QChar peek()
    {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }

    QString name()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_].isLetter() && text_[pos_].unicode() < 128)
            ++pos_;
        return text_.sliced(start, pos_ - start).toString();
    }

    // "x" is a product sign wherever it is not one of the names.
    bool productSign()
    {
        const QChar c = peek();
        if (c == u'×' || c == u'*')
            return true;
        if (c != u'x' || names_.contains(QStringLiteral("x")))
            return false;
        // "x" counts as a product sign only when a non-letter follows it, so a name that starts
        // with x is read as a name.
        return pos_ + 1 >= text_.size() || !text_[pos_ + 1].isLetter();
    }

    double sum()
    {
        double v = product();
        while (peek() == u'+' || peek() == u'-') {
            const bool plus = text_[pos_++] == u'+';
            const double w = product();
            v = plus ? v + w : v - w;
        }
        return v;
    }

    double product()
    {
        double v = factor();
        while (productSign() || peek() == u'/' || peek() == u'÷') {
            // productSign is asked again, since the loop test doesn't record which sign matched.
            const bool times = productSign();
            ++pos_;
            const double w = factor();
            v = times ? v * w : v / w;
        }
        return v;
    }

    double factor()
    {
        const QChar c = peek();
        if (c == u'(') {
            ++pos_;
            const double v = sum();
            closeBracket();
            return v;
        }
        if (c.isDigit()) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.'))
                ++pos_;
            return readLocaleNumber(text_.sliced(start, pos_ - start));
        }
        if (c.isLetter()) {
            const QString n = name();
            if (n == u"floor" && peek() == u'(') {
                ++pos_;
                const double v = std::floor(sum());
                closeBracket();
                return v;
            }
            if (names_.contains(n))
                return names_.value(n);
        }
        ok_ = false;
        // Moving to the end stops every enclosing loop; value then reports the failure.
        pos_ = text_.size();
        return std::numeric_limits<double>::quiet_NaN();
    }

    void closeBracket()
    {
        if (peek() == u')')
            ++pos_;
        else
            ok_ = false;
    }

    QStringView text_;
    const QHash<QString, double>& names_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

std::string figuresText(const QList<double>& figures)
{
    std::string text;
    for (const double figure : figures)
        text += (text.empty() ? "" : ", ") + exactText(figure);
    return text;
}

} // namespace

double formulaValue(QStringView formula, const QHash<QString, double>& names)
{
    return FormulaValue(formula, names).value();
}

// name_ is built from copy_ and about_, so those must be declared before it; the index is
// zero-based but shown one-based.
TableRow::TableRow(QStringView copy, qsizetype index, QStringView about)
    : copy_(copy.toString()), index_(index), about_(about.toString()),
      name_(copy_.toStdString() + " row " + std::to_string(index + 1) + " (" + about_.toStdString() + ")")
{
}

TableRow TableRow::part(QStringView what) const
{
    return TableRow(copy_, index_, QString(about_).append(u", ").append(what));
}

void TableRow::fail(std::string_view what) const { ADD_FAILURE() << name_ << ": " << what; }

void TableRow::expectText(std::string_view field, QStringView program, QStringView table) const
{
    if (program != table)
        fail(std::string(field) + " \"" + program.toString().toStdString() + "\", the table gives \"" +
             table.toString().toStdString() + "\"");
}

void TableRow::expectIndex(QStringView cell, qsizetype first) const
{
    // first is the table's numbering base: with first = 1, row index 0 must read "1".
    expectText("index", QString::number(index_ + first), cell);
}

void TableRow::expectQuoted(const QStringList& cells, std::initializer_list<QuotedField> fields) const
{
    for (const QuotedField& f : fields)
        expectText(f.field, f.program, quotedText(cells.value(f.cell)));
}

void TableRow::expectFigures(std::string_view field, const QList<double>& program, QStringView cell) const
{
    if (program != cellFigures(cell))
        fail(std::string(field) + " " + figuresText(program) + ", the table gives " + cell.toString().toStdString());
}

void TableRow::expectValue(std::string_view field, double program, double table) const
{
    // Written as a negated equality so that NaN on either side fails.
    if (!(program == table))
        fail(std::string(field) + " " + exactText(program) + ", the table gives " + exactText(table));
}

QList<int> TableRow::positions(QStringView cell) const
{
    const QList<int> named = positionsOf(cell);
    if (named.isEmpty())
        fail("cannot read the positions " + cell.toString().toStdString());
    return named;
}

} // namespace vellacor::test
