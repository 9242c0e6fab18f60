// Every row of the code tables, river trees, reservoir lists and lake lists,
// against second copies of them, tests/data/rivercodes-*.tsv, typed apart
// from the program's tables (each copy's first line says what it holds). A
// copy holds one or more of the program's tables; a table's rows are those
// whose code begins with its kind letter, basin and level-1 segment.

#include "tablecells.h"
#include "water/rivercodes/rivercodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace vellacor;
using namespace vellacor::test;
using rivercodes::CodeRow;
using rivercodes::CodeTable;

// Named after the file, so that its local names stay apart in a unity batch.
namespace rivercodes_table_test {
namespace {

struct Table {
    QStringView prefix;    // kind letter, basin and level-1 segment
    const CodeTable* rows; // the tables are constant data of other files
};

// The tables of one copy.
struct CodeFile {
    const char* test;
    const char* file;
    std::vector<Table> tables;
};

const CodeFile codeFiles[] = {
    {"AHB01AndAHB02", "rivercodes-ahb01-ahb02", {{u"AHB01", &rivercodes::ahb01}, {u"AHB02", &rivercodes::ahb02}}},
    {"AHD01", "rivercodes-ahd01", {{u"AHD01", &rivercodes::ahd01}}},
    {"AHD02", "rivercodes-ahd02", {{u"AHD02", &rivercodes::ahd02}}},
    {"AHD03", "rivercodes-ahd03", {{u"AHD03", &rivercodes::ahd03}}},
    {"AHD04", "rivercodes-ahd04", {{u"AHD04", &rivercodes::ahd04}}},
    {"AHD05", "rivercodes-ahd05", {{u"AHD05", &rivercodes::ahd05}}},
    {"AHD06AndAHD07", "rivercodes-ahd06-ahd07", {{u"AHD06", &rivercodes::ahd06}, {u"AHD07", &rivercodes::ahd07}}},
    {"AHD08", "rivercodes-ahd08", {{u"AHD08", &rivercodes::ahd08}}},
    {"Reservoirs",
     "rivercodes-reservoirs",
     {{u"BHB01", &rivercodes::reservoirsHb01},
      {u"BHB02", &rivercodes::reservoirsHb02},
      {u"BHD01", &rivercodes::reservoirsHd01},
      {u"BHD02", &rivercodes::reservoirsHd02},
      {u"BHD03", &rivercodes::reservoirsHd03},
      {u"BHD04", &rivercodes::reservoirsHd04},
      {u"BHD07", &rivercodes::reservoirsHd07},
      {u"BHD08", &rivercodes::reservoirsHd08}}},
    {"Lakes",
     "rivercodes-lakes",
     {{u"LHD01", &rivercodes::lakesHd01},
      {u"LHD02", &rivercodes::lakesHd02},
      {u"LHD03", &rivercodes::lakesHd03},
      {u"LHD04", &rivercodes::lakesHd04},
      {u"LHD08", &rivercodes::lakesHd08}}},
};

void PrintTo(const CodeFile& codes, std::ostream* out) { *out << codes.file; }

class CodeTables : public ::testing::TestWithParam<CodeFile> {};

// The copy's rows are level (from 0), code and name; a code that only holds
// the rows below it has the name "(no name)", an empty one here.
TEST_P(CodeTables, HoldTheRowsOfTheirCopies)
{
    const CodeFile& codes = GetParam();
    qsizetype programRows = 0;
    for (const Table& table : codes.tables)
        programRows += qsizetype(table.rows->size());
    // The rows of each table met so far: a row stands against the program's row at that place.
    std::vector<qsizetype> met(codes.tables.size());
    forEachTableRow(
        QString::fromLatin1(codes.file), programRows, 3, 1, [&](const TableRow& row, const QStringList& cells) {
            const auto table = std::find_if(codes.tables.begin(), codes.tables.end(),
                                            [&cells](const Table& t) { return cells[1].startsWith(t.prefix); });
            if (table == codes.tables.end()) {
                row.fail("a code of no table");
                return;
            }
            const CodeTable rows = *table->rows;
            const qsizetype place = met[std::size_t(table - codes.tables.begin())]++;
            if (place >= qsizetype(rows.size()))
                return;
            const CodeRow& program = rows[std::size_t(place)];
            row.expectText("code", program.code, cells[1]);
            row.expectText("name", program.name, cells[2] == u"(no name)" ? QString() : cells[2]);
            // A river row's level is its code's; the lists are not nested.
            const bool river = table->prefix.startsWith(u'A');
            row.expectEqual("level", river ? int(program.code.size() - 5) / 2 : 0, cells[0].toInt());
        });
    for (std::size_t t = 0; t < codes.tables.size(); ++t)
        EXPECT_EQ(met[t], qsizetype(codes.tables[t].rows->size()))
            << codes.tables[t].prefix.toString().toStdString() << ": rows";
}

INSTANTIATE_TEST_SUITE_P(RiverReservoirAndLakeCodes, CodeTables, ::testing::ValuesIn(codeFiles),
                         [](const ::testing::TestParamInfo<CodeFile>& info) { return std::string(info.param.test); });

} // namespace
} // namespace rivercodes_table_test
