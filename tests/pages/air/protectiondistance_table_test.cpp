// The coefficient sets of the health protection distance, row by row against
// second copies of them, tests/data/protectiondistance-*.tsv, typed apart from
// the program's tables (the first line of each says what it holds). Each row is
// looked up the way the page looks it up: by the positions of the wind class
// and the source type, through distanceRowFor.

#include "air/protectiondistance.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace protectiondistance_table_test {
namespace {

// The list positions that lead the page to a row of the tables.
struct Choice {
    int wind;
    int type;
};

// A list entry's position, -1 when the list has no such entry.
int entryPosition(std::span<const QStringView> entries, const QString& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

// The band's number, from a cell such as 2 or 2 (1000 m < L ≤ 2000 m).
DistanceBand bandOf(const QString& cell)
{
    const int band = positionOf(cell);
    return band >= 1 && band <= 3 ? static_cast<DistanceBand>(band) : DistanceBand::One;
}

// A, B, C and D of the set the page's choice and the band lead to, against the cells given.
void expectSet(const TableRow& row, Choice choice, DistanceBand band, const QStringList& abcd)
{
    const std::optional<DistanceRow> set = distanceRowFor(choice.wind, choice.type);
    if (!set) {
        row.fail("no coefficient row for wind " + std::to_string(choice.wind) + " and type " +
                 std::to_string(choice.type));
        return;
    }
    const DistanceCoefficients& k = coefficientRow(*set).band(band);
    row.expectFigure("A", k.A, abcd.value(0));
    row.expectFigure("B", k.B, abcd.value(1));
    row.expectFigure("C", k.C, abcd.value(2));
    row.expectFigure("D", k.D, abcd.value(3));
}

// The searches the tables name, with the wind class and source type the page calls each for.
struct Procedure {
    const char16_t* name;
    Choice choice;
};
constexpr Procedure procedures[] = {
    {u"`searchDistanceWind2to4TypeII`", {1, 1}},    {u"`searchDistanceWind2to4TypeIII`", {1, 2}},
    {u"`searchDistanceWindAbove4TypeI`", {2, 0}},   {u"`searchDistanceWindAbove4TypeII`", {2, 1}},
    {u"`searchDistanceWindAbove4TypeIII`", {2, 2}},
};

// The sets the program has for the choices given: three bands for each row they lead to.
qsizetype setsFor(const QList<Choice>& choices)
{
    QList<DistanceRow> rows;
    for (Choice c : choices) {
        const std::optional<DistanceRow> row = distanceRowFor(c.wind, c.type);
        if (row && !rows.contains(*row))
            rows.append(*row);
    }
    return rows.size() * 3;
}

// Every row of a table of search, band, A, B, C and D, for the searches of one wind class.
void expectProcedureRows(QStringView copy, int wind)
{
    QList<Choice> choices;
    for (const Procedure& p : procedures) {
        if (p.choice.wind == wind)
            choices.append(p.choice);
    }
    const auto searchAndBand = [](const QStringList& cells) { return cells[0] + QStringLiteral(" band ") + cells[1]; };
    forEachTableRow(copy, setsFor(choices), 6, searchAndBand, [](const TableRow& row, const QStringList& cells) {
        for (const Procedure& p : procedures) {
            if (cells[0] == QStringView(p.name)) {
                expectSet(row, p.choice, bandOf(cells[1]), cells.mid(2));
                return;
            }
        }
        row.fail("no search of that name");
    });
}

TEST(ProtectionDistanceTable, BelowTwoAndTwoToFourTypeOneSetsAreTheTables)
{
    // "<2 m/s", any: "Ⅰ 类", "Ⅱ 类" or "Ⅲ 类", 1, 400, 0.01, 1.85, 0.78
    // The row below 2 m/s serves every source type.
    const qsizetype sets = setsFor({{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    const auto windTypeAndBand = [](const QStringList& cells) {
        return cells[0] + u' ' + cells[1] + QStringLiteral(" band ") + cells[2];
    };
    forEachTableRow(u"protectiondistance-sets", sets, 7, windTypeAndBand,
                    [](const TableRow& row, const QStringList& cells) {
                        const int wind = entryPosition(windClassEntries, quotedText(cells[0]));
                        if (wind < 0) {
                            row.fail("the wind-class list has no such entry");
                            return;
                        }
                        // "any" serves every source type with the one set.
                        if (cells[1].startsWith(u"any")) {
                            for (int type = 0; type < int(std::size(sourceTypeEntries)); ++type)
                                expectSet(row.part(QStringLiteral("type %1").arg(sourceTypeEntries[type])),
                                          {wind, type}, bandOf(cells[2]), cells.mid(3));
                            return;
                        }
                        const int type = entryPosition(sourceTypeEntries, quotedText(cells[1]));
                        if (type < 0) {
                            row.fail("the source-type list has no such entry");
                            return;
                        }
                        expectSet(row, {wind, type}, bandOf(cells[2]), cells.mid(3));
                    });
}

TEST(ProtectionDistanceTable, TwoToFourTypesTwoAndThreeSetsAreTheTables)
{
    expectProcedureRows(u"protectiondistance-2to4", 1);
}

TEST(ProtectionDistanceTable, AboveFourSetsAreTheTables)
{
    expectProcedureRows(u"protectiondistance-above4", 2);
}

// The three tables hold every set the program has, three bands a row.
TEST(ProtectionDistanceTable, TheProgramHoldsTheSetsOfTheThreeTablesAndNoOther)
{
    const qsizetype rows = readTableRows(QStringLiteral("protectiondistance-sets")).size() +
                           readTableRows(QStringLiteral("protectiondistance-2to4")).size() +
                           readTableRows(QStringLiteral("protectiondistance-above4")).size();
    EXPECT_EQ(qsizetype(std::size(distanceCoefficientRows) * 3), rows);
}

} // namespace
} // namespace protectiondistance_table_test
