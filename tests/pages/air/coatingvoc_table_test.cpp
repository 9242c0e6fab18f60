// The row texts and notes every coating VOC page shares, row by row against
// a second copy of them, tests/data/coatingtexts.tsv, typed apart from the
// program's (its first line says what it holds).

#include "air/coatingvoc.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace coatingvoc_table_test {
namespace {

TEST(CoatingVocTable, EveryCoatingPageSharesTheTextsOfTheTable)
{
    const QList<QStringList> table = readTableRows(QStringLiteral("coatingtexts"));
    // The texts in the table's order: what each row is in the program.
    enum Row { WaterDensity, ResultPattern, ResultEnd, Warning, UnitNote, RoundingNote, Rows };
    ASSERT_EQ(table.size(), qsizetype(Rows));
    QStringList text;
    for (const QStringList& cells : table)
        text.append(quotedText(cells.value(0)));
    const auto row = [&text](int index) { return TableRow(u"coatingtexts", index, text[index]); };

    row(WaterDensity).expectText("water-density row", coatingtext::waterDensityRow, text[WaterDensity]);
    row(Warning).expectText("warning row", coatingtext::warningRow, text[Warning]);
    // The pattern and the ending, through the result row a page writes.
    const QString resultRow = coatingResultRow(u"该涂料的 VOC 含量：", 1234.375);
    const QString tableRow =
        QStringLiteral("该涂料的 VOC 含量：") + fixedText(1234.375, text[ResultPattern]) + text[ResultEnd];
    row(ResultPattern)
        .part(QStringLiteral("and row 3, ") + text[ResultEnd])
        .expectText("result row", resultRow, tableRow);
    // Notes 2 and 3, through the notes a page writes after its own first note.
    const QString notes = coatingNotes(u"1、");
    const QStringList parts = notes.split(QStringLiteral("\r\n\r\n"));
    row(UnitNote).expectText("note 2", parts.value(1), text[UnitNote]);
    row(RoundingNote).expectText("note 3", parts.value(2), text[RoundingNote]);
    EXPECT_EQ(parts.size(), 3) << notes.toStdString();
}

} // namespace
} // namespace coatingvoc_table_test
