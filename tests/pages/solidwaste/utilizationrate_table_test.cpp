// The texts in which the two utilisation rate pages differ, row by row
// against a second copy of them, tests/data/utilizationratetexts.tsv, typed
// apart from the program's (its first line says what it holds).

#include "menutable.h"
#include "registry.h"
#include "solidwaste/utilizationrate.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace utilizationrate_table_test {
namespace {

// The field of the two pages' texts that each row of the table names; none
// for the menu command, which the menu table holds.
struct TextRow {
    QStringView row;
    QStringView UtilizationRateTexts::*field;
};

const TextRow textRows[] = {
    {u"page caption", &UtilizationRateTexts::caption},
    {u"menu command", nullptr},
    {u"`Frame1` caption", &UtilizationRateTexts::frameCaption},
    {u"`Label1` (caption of U)", &UtilizationRateTexts::usedLabel},
    {u"`Label2` (caption of G)", &UtilizationRateTexts::generatedLabel},
    {u"note 1", &UtilizationRateTexts::formulaNote},
    {u"echo caption of U", &UtilizationRateTexts::usedEcho},
    {u"echo caption of G", &UtilizationRateTexts::generatedEcho},
    {u"result caption", &UtilizationRateTexts::resultCaption},
};

const MenuEntry* menuItemOpening(QStringView windowName)
{
    for (const MenuEntry& entry : menuTable()) {
        if (entry.kind == MenuEntryKind::Page && entry.page().windowName == windowName)
            return &entry;
    }
    return nullptr;
}

TEST(UtilizationRateTable, BothPagesHoldTheTextsTheTableGives)
{
    forEachTableRow(u"utilizationratetexts", qsizetype(std::size(textRows)), 3, 0,
                    [](const TableRow& row, const QStringList& cells) {
                        const auto named = std::find_if(std::begin(textRows), std::end(textRows),
                                                        [&cells](const TextRow& r) { return r.row == cells[0]; });
                        if (named == std::end(textRows)) {
                            row.fail("no text of the pages");
                            return;
                        }
                        for (int page = 0; page < 2; ++page) {
                            const UtilizationRateTexts& texts =
                                page == 0 ? generalSolidWasteTexts : hazardousWasteTexts;
                            const TableRow pageRow = row.part(texts.windowName);
                            const QString& cell = cells[page + 1];
                            if (!named->field) {
                                // `control` "caption": the item that opens the page.
                                const MenuEntry* item = menuItemOpening(texts.windowName);
                                if (!item) {
                                    pageRow.fail("no menu item opens the page");
                                    continue;
                                }
                                pageRow.expectText("menu control", QString::fromLatin1(item->control),
                                                   cell.section(u'`', 1, 1));
                                pageRow.expectText("menu caption", item->caption, quotedText(cell));
                            } else {
                                pageRow.expectText("text", texts.*named->field, quotedText(cell));
                            }
                        }
                    });
}

} // namespace
} // namespace utilizationrate_table_test
