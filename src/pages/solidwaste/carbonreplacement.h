#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// A region's default dynamic adsorption: the text written into the adsorption
// box (empty for a value of the user's own), whether the box takes typing,
// and the note that cites the document the default comes from.
struct RegionAdsorptionDefault {
    QStringView region;
    QStringView adsorption;
    bool editable;
    QStringView note;
};

inline constexpr std::array<RegionAdsorptionDefault, 4> regionAdsorptionDefaults = {{
    {u"自定义", u"", true, u""},
    {u"广东省", u"15", false,
     u"2、广东省活性炭动态吸附量缺省值援引自《广东省生态环境厅关于印发工业源挥发性有机物和氮氧化物减排量核算方法的通知》（粤环函〔2023〕538号）。"},
    {u"深圳市", u"15", false, u"2、深圳市活性炭动态吸附量缺省值援引自《深圳市工业有机废气治理用活性炭更换技术指引（试行）》。"},
    {u"江苏省", u"10", false,
     u"2、江苏省活性炭动态吸附量缺省值援引自《江苏省生态环境厅关于将排污单位活性炭使用更换纳入排污许可管理的通知》（苏环办〔2021〕218 号）。"},
}};

// The notes under a region: the definition of the dynamic adsorption, then
// the region's citation where it has one.
QString adsorptionRegionNotes(const RegionAdsorptionDefault& region);

// The replacement period of the carbon and the spent carbon it yields.
struct CarbonReplacement {
    double reduction;   // Cin - Cout, mg/m3
    double hours;       // whole hours of operation
    double days;        // whole days at the daily hours
    double spentCarbon; // kg per replacement
};

// Concentrations in mg/m3, flow in m3/h, carbon in kg, adsorption in % of the
// carbon mass, hours per day. Nothing for figures out of range, or for
// figures so extreme that the period or the spent carbon is not finite.
std::optional<CarbonReplacement> carbonReplacement(double inlet, double outlet, double flow, double carbonMass,
                                                   double adsorption, double hoursPerDay);

// The texts of the page's six boxes.
struct CarbonReplacementInput {
    QString inlet;
    QString outlet;
    QString flow;
    QString carbonMass;
    QString adsorption;
    QString hoursPerDay;
};

// The rows of the results list; none while a box is empty.
ResultRows carbonReplacementRows(const CarbonReplacementInput& input);

} // namespace vellacor
