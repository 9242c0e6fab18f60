/*
 * Sorts an enterprise into a size class from its staff count and its revenue. Each figure walks
 * down enterpriseScaleClasses to the first class whose least value it reaches, and the lower of
 * the two classes wins. enterpriseScaleRows reads the page's boxes and writes the echo and the
 * class's result line.
 */
#include "enterprisescale.h"

#include "numbers.h"

#include <algorithm>

namespace vellacor {

namespace {

// Staff 500: 500 ≥ 1000 fails, 500 ≥ 300 holds, so index 1. The walk stops at the last class
// whatever the figure.
std::size_t classReached(double figure, double EnterpriseScaleClass::*least)
{
    std::size_t i = 0;
    while (i + 1 < enterpriseScaleClasses.size() && !(figure >= enterpriseScaleClasses[i].*least))
        ++i;
    return i;
}

} // namespace

// Staff 500 reaches index 1 and revenue 100 reaches index 3, so the result is index 3, 微型.
const EnterpriseScaleClass& enterpriseScale(double staff, double revenue)
{
    // The smaller class is the one further down the table.
    return enterpriseScaleClasses[std::max(classReached(staff, &EnterpriseScaleClass::leastStaff),
                                           classReached(revenue, &EnterpriseScaleClass::leastRevenue))];
}

ResultRows enterpriseScaleRows(const EnterpriseScaleInput& input)
{
    ResultRows rows;
    // An empty box shows nothing, not a warning.
    if (input.staffText.isEmpty() || input.revenueText.isEmpty())
        return rows;
    const auto staff = readPositiveNumber(input.staffText);
    const auto revenue = readPositiveNumber(input.revenueText);
    // Either figure failing readPositiveNumber gives the terse warning alone.
    if (!staff || !revenue) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }
    rows.section(heading::basicSituation);
    rows.labeledValue(input.staffCaption, input.staffText, {}, End::Semicolon);
    rows.labeledValue(input.revenueCaption, input.revenueText, {}, End::FullStop);
    rows.section(u"判定结果");
    rows.row(enterpriseScale(*staff, *revenue).resultLine.toString());
    return rows;
}

} // namespace vellacor
