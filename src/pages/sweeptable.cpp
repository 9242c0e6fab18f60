/*
 * Keeps the sweep's per-page row-grammar allowances and typical figures in one static table, and
 * looks a page up by window name. A page that is not in the table gets an entry that carries only
 * its name, with default allowances and figures.
 */
#include "sweeptable.h"

#include <algorithm>

namespace vellacor {

const std::vector<SweepEntry>& sweepTable()
{
    // The function-local static is built on the first call only, and C++ makes that first
    // initialization thread-safe. Every later call, and sweepEntry, reads this same vector. Each
    // typical figure pairs a box name with the text the sweep types into that box.
    static const std::vector<SweepEntry> table = {
        {u"Form37", {.endingEmptyRow = true, .unendedRows = true}},
        {u"Form4", {.headlessLastBlock = true, .colonEndedRows = true}},
        {u"Form6", {.headlessLastBlock = true, .colonEndedRows = true}},
        {u"Form22", {.colonEndedRows = true}},
        // Heights in order, the target between the two tabulated.
        {u"Form15", {}, {{"Text1", u"15"}, {"Text2", u"3.5"}, {"Text3", u"20"}, {"Text4", u"5.9"}, {"Text5", u"18"}}},
        // Shares that add up to 100 %, the relative volume last.
        {u"Form47",
         {.colonEndedRows = true},
         {{"Text2", u"60"}, {"Text3", u"20"}, {"Text4", u"15"}, {"Text5", u"5"}, {"Text10", u"80"}, {"Text11", u"3"},
          {"Text12", u"1"}, {"Text13", u"16"}, {"Text1", u"10000"}}},
        {u"Form46",
         {},
         {{"Text2", u"60"}, {"Text3", u"30"}, {"Text4", u"10"}, {"Text10", u"2"}, {"Text11", u"80"}, {"Text12", u"4"},
          {"Text13", u"1"}, {"Text14", u"16"}, {"Text1", u"13000"}}},
        // An outlet concentration below the inlet's.
        {u"Form17",
         {},
         {{"Text1", u"100"}, {"Text2", u"10"}, {"Text3", u"1000"}, {"Text4", u"100"}, {"Text5", u"15"}, {"Text6", u"8"}}},
        // Sludge wetter before dewatering than after.
        {u"Form44", {}, {{"Text1", u"100"}, {"Text2", u"98"}, {"Text3", u"80"}}},
    };
    return table;
}

SweepEntry sweepEntry(QStringView windowName)
{
    const std::vector<SweepEntry>& table = sweepTable();
    // The search is linear and the first match wins, so if a window name were listed twice, its
    // later entry would never be returned.
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [windowName](const SweepEntry& e) { return e.windowName == windowName; });
    // The entry is returned by value. An unlisted page gets SweepEntry{windowName}, whose
    // allowances and figures are empty, so the sweep relies only on what it finds for itself.
    return entry == table.end() ? SweepEntry{windowName} : *entry;
}

} // namespace vellacor
