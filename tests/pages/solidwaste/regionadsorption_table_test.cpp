// The regions of the adsorption list with their defaults and citations, row
// by row against tests/data/regionadsorptiondefaults.tsv, which
// scripts/table-rows.py copied from the table's text (its first line gives
// the call).

#include "solidwaste/carbonreplacement.h"
#include "tablecells.h"
#include "tabletexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace regionadsorption_table_test {
namespace {

TEST(RegionAdsorptionTable, EveryRegionWritesTheDefaultAndCitesTheNoteTheTableGives)
{
    forEachTableRow(QStringLiteral("regionadsorptiondefaults"), qsizetype(regionAdsorptionDefaults.size()), 5,
                    [](qsizetype number, const QStringList& cells) {
                        const QString row = QStringLiteral("row %1 (%2)").arg(number).arg(quotedText(cells[1]));
                        // The row the region list's click takes at the table's index.
                        const RegionAdsorptionDefault* region = tableRow(regionAdsorptionDefaults, cells[0].toInt());
                        if (!region) {
                            ADD_FAILURE() << row.toStdString() << ": no region at " << cells[0].toStdString();
                            return;
                        }
                        expectCell(row, "region", region->region, quotedText(cells[1]));
                        expectCell(row, "default", region->adsorption, quotedText(cells[2]));
                        expectCell(row, "adsorption box", region->editable ? u"enabled" : u"disabled", cells[3]);
                        // "none" quotes nothing: no note 2.
                        expectCell(row, "note 2", region->note, quotedText(cells[4]));
                    });
}

} // namespace
} // namespace regionadsorption_table_test
