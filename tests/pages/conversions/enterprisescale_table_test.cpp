// The enterprise size classes against a second copy of their table in
// tests/data, typed apart from the program's (its first line says what it
// holds).

#include "conversions/enterprisescale.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace enterprisescale_table_test {
namespace {

TEST(EnterpriseScaleTables, ClassesMatchTheirCopy)
{
    forEachProgramRow(u"enterprise-scale-classes", enterpriseScaleClasses, 4, 0,
                      [](const TableRow& row, const QStringList& cells, const EnterpriseScaleClass& scale) {
                          row.expectText("class", scale.name, cells[0]);
                          // "any accepted value": every figure above 0 reaches the class.
                          for (const auto& [field, least, cell] :
                               {std::tuple{"least staff", scale.leastStaff, cells[1]},
                                std::tuple{"least revenue", scale.leastRevenue, cells[2]}}) {
                              if (cell == u"any accepted value")
                                  row.expectEqual(field, least <= std::numeric_limits<double>::denorm_min(), true);
                              else
                                  row.expectFigure(field, least, cell);
                          }
                          row.expectText("result line", scale.resultLine, quotedText(cells[3]));
                      });
}

} // namespace
} // namespace enterprisescale_table_test
