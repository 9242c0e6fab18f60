// The bounds of the latitude and longitude page's boxes against a second copy
// of them in tests/data, typed apart from the program (its first line says
// what it holds).

#include "conversions/coordinates.h"
#include "numbers.h"
#include "tablecells.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <map>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace coordinates_table_test {
namespace {

struct Bounds {
    double lowest;
    bool lowestIncluded;
    double highest;
    bool highestIncluded;
};

// "greater than 0 and less than 180", "0 or more and less than 60", "0 to 90, both ends included".
std::optional<Bounds> boundsOf(const QString& cell)
{
    static const QRegularExpression open(QStringLiteral("^greater than (\\S+) and less than (\\S+)$"));
    static const QRegularExpression halfOpen(QStringLiteral("^(\\S+) or more and less than (\\S+)$"));
    static const QRegularExpression closed(QStringLiteral("^(\\S+) to (\\S+), both ends included$"));
    for (const auto& [pattern, lowestIncluded, highestIncluded] :
         {std::tuple{&open, false, false}, {&halfOpen, true, false}, {&closed, true, true}}) {
        const QRegularExpressionMatch m = pattern->match(cell);
        if (m.hasMatch())
            return Bounds{cellFigure(m.captured(1)), lowestIncluded, cellFigure(m.captured(2)), highestIncluded};
    }
    return std::nullopt;
}

using Converter = std::function<ConversionOutcome(const QString&)>;

// What each box's value does in its converter, the other boxes of the row
// holding values within their bounds.
const std::map<QString, Converter>& converters()
{
    static const std::map<QString, Converter> boxes = {
        {QStringLiteral("Text1"), [](const QString& v) { return decimalFromDms(v, u"0", u"0", longitudeAxis).outcome; }},
        {QStringLiteral("Text2"), [](const QString& v) { return decimalFromDms(u"1", v, u"0", longitudeAxis).outcome; }},
        {QStringLiteral("Text3"), [](const QString& v) { return decimalFromDms(u"1", u"0", v, longitudeAxis).outcome; }},
        {QStringLiteral("Text4"), [](const QString& v) { return decimalFromDms(v, u"0", u"0", latitudeAxis).outcome; }},
        {QStringLiteral("Text5"), [](const QString& v) { return decimalFromDms(u"1", v, u"0", latitudeAxis).outcome; }},
        {QStringLiteral("Text6"), [](const QString& v) { return decimalFromDms(u"1", u"0", v, latitudeAxis).outcome; }},
        {QStringLiteral("Text7"), [](const QString& v) { return dmsFromDecimal(v, longitudeAxis.degreeLimit).outcome; }},
        {QStringLiteral("Text8"), [](const QString& v) { return dmsFromDecimal(v, latitudeAxis.degreeLimit).outcome; }},
    };
    return boxes;
}

// Each box takes the values within its bounds, each end as the table says,
// and refuses the values beyond them.
TEST(CoordinateTables, EveryBoxAcceptsTheBoundsOfTheTable)
{
    static const QRegularExpression boxName(QStringLiteral("`(Text\\d+)`"));
    int boxesChecked = 0;
    forEachTableRow(u"coordinate-bounds", anyRows, 2, 0,
                    [&boxesChecked](const TableRow& row, const QStringList& cells) {
                        const std::optional<Bounds> bounds = boundsOf(cells[1]);
                        if (!bounds) {
                            row.fail("cannot read the bounds " + cells[1].toStdString());
                            return;
                        }
                        for (const QRegularExpressionMatch& m : boxName.globalMatch(cells[0])) {
                            const auto converter = converters().find(m.captured(1));
                            if (converter == converters().end()) {
                                row.fail("no box " + m.captured(1).toStdString());
                                continue;
                            }
                            ++boxesChecked;
                            const double step = 0.5;
                            const std::pair<double, bool> probes[] = {
                                {bounds->lowest - step, false},
                                {bounds->lowest, bounds->lowestIncluded},
                                {bounds->lowest + step, true},
                                {bounds->highest - step, true},
                                {bounds->highest, bounds->highestIncluded},
                                {bounds->highest + step, false},
                            };
                            for (const auto& [value, accepted] : probes) {
                                const QString text = formatGeneral(value);
                                row.expectEqual(m.captured(1).toStdString() + " takes " + text.toStdString(),
                                                converter->second(text) == ConversionOutcome::Converted, accepted);
                            }
                        }
                    });
    EXPECT_EQ(boxesChecked, int(converters().size())) << "boxes with bounds";
}

} // namespace
} // namespace coordinates_table_test
