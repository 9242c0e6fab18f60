#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <limits>

namespace vellacor {

// One size class of industrial enterprises: the least staff count (persons)
// and the least operating revenue (万元) that reach it, both inclusive.
struct EnterpriseScaleClass {
    QStringView name;
    double leastStaff;
    double leastRevenue;
    QStringView resultLine;
};

// The classes of the national statistics bureau's 2017 rules, largest first;
// the last is reached by any figure.
inline constexpr std::array<EnterpriseScaleClass, 4> enterpriseScaleClasses = {{
    {u"大型", 1000, 40000, u"该企业属于大型企业。"},
    {u"中型", 300, 2000, u"该企业属于中型企业。"},
    {u"小型", 20, 300, u"该企业属于小型企业。"},
    {u"微型", std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), u"该企业属于微型企业。"},
}};

// The smaller of the class the staff count reaches and the class the revenue reaches.
const EnterpriseScaleClass& enterpriseScale(double staff, double revenue);

// What the page's boxes and their labels show.
struct EnterpriseScaleInput {
    QString staffCaption;
    QString staffText;
    QString revenueCaption;
    QString revenueText;
};

// The rows of the results list; none while a box is empty.
ResultRows enterpriseScaleRows(const EnterpriseScaleInput& input);

} // namespace vellacor
