// The regions of the adsorption list with their defaults and citations, row
// by row against a second copy of them,
// tests/data/regionadsorptiondefaults.tsv, typed apart from the program's
// table (its first line says what it holds).

#include "solidwaste/carbonreplacement.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace regionadsorption_table_test {
namespace {

TEST(RegionAdsorptionTable, EveryRegionWritesTheDefaultAndCitesTheNoteTheTableGives)
{
    forEachTableRow(u"regionadsorptiondefaults", qsizetype(regionAdsorptionDefaults.size()), 5, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        // The row the region list's click takes at the table's index.
                        const RegionAdsorptionDefault* region = row.entryAt(regionAdsorptionDefaults, cells[0]);
                        if (!region)
                            return;
                        row.expectText("region", region->region, quotedText(cells[1]));
                        row.expectText("default", region->adsorption, quotedText(cells[2]));
                        row.expectText("adsorption box", region->editable ? u"enabled" : u"disabled", cells[3]);
                        // "none": no note 2.
                        row.expectText("note 2", region->note, cells[4] == u"none" ? QString() : quotedText(cells[4]));
                    });
}

} // namespace
} // namespace regionadsorption_table_test
