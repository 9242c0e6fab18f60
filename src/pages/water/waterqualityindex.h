#pragma once

// The standard index of dissolved oxygen and of pH against a class of the
// surface-water quality standard (GB 3838-2002, classes Ⅰ～Ⅴ) or of the
// seawater quality standard (GB 3097-1997, classes 1～4).

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <span>

namespace vellacor {

// The factor list, by position.
inline constexpr QStringView waterQualityFactors[] = {u"溶解氧（DO）", u"pH 值"};
inline constexpr int dissolvedOxygenFactor = 0;
inline constexpr int pHFactor = 1;

// Where the section was monitored. Only the river has no salinity; only the
// coastal sea is judged against the seawater classes.
inline constexpr QStringView monitoringLocations[] = {u"河流", u"盐度较高的湖泊、水库", u"入海河口", u"近岸海域"};
inline constexpr int riverLocation = 0;
inline constexpr int coastalSeaLocation = 3;

// The limits of one class; zero until a class is chosen.
struct WaterQualityLimits {
    double pHLowerLimit = 0;
    double pHUpperLimit = 0;
    double dissolvedOxygenLimit = 0; // mg/L, a minimum
};

struct WaterQualityClass {
    QStringView entry;
    WaterQualityLimits limits;
};

inline constexpr WaterQualityClass surfaceWaterClasses[] = {
    {u"Ⅰ 类标准", {6, 9, 7.5}},
    {u"Ⅱ 类标准", {6, 9, 6}},
    {u"Ⅲ 类标准", {6, 9, 5}},
    {u"Ⅳ 类标准", {6, 9, 3}},
    {u"Ⅴ 类标准", {6, 9, 2}},
};

inline constexpr WaterQualityClass seawaterClasses[] = {
    {u"第一类标准", {7.8, 8.5, 6}},
    {u"第二类标准", {7.8, 8.5, 5}},
    {u"第三类标准", {6.8, 8.8, 4}},
    {u"第四类标准", {6.8, 8.8, 3}},
};

// The class list of a monitoring location.
constexpr std::span<const WaterQualityClass> waterQualityClasses(int location)
{
    if (location == coastalSeaLocation)
        return seawaterClasses;
    return surfaceWaterClasses;
}

// (pH - 7) / (upper - 7) above pH 7, (7 - pH) / (7 - lower) up to 7.
double pHIndex(double pH, const WaterQualityLimits& limits);

// The saturation concentration DOf, mg/L, at the temperature T: 468 / (31.6 + T)
// for a river, (491 - 2.65 S) / (33.5 + T) with the salinity S elsewhere.
double saturatedDissolvedOxygen(bool saline, double temperature, double salinity);

// DOs / DO up to saturation, |DOf - DO| / (DOf - DOs) above it.
double dissolvedOxygenIndex(double measured, double saturated, double limit);

// Whether an index exceeds 1 as it is shown, to three decimals: 1.000 does not.
bool indexExceeded(double index);

// The recompute a change or a click runs: the whole one (by the factor), the
// dissolved oxygen alone (by the location), or the saline dissolved oxygen.
enum class WaterQualityEntry { WaterQualityIndex, DissolvedOxygenIndex, SalineDissolvedOxygenIndex };

// The wording of the rows: typing and the class list write the standard one;
// the factor and the location lists each word a line of their own.
enum class WaterQualityWording { Standard, FactorChoice, LocationChoice };

// What the page's lists, boxes and labels show, and the limits of its class.
struct WaterQualityIndexInput {
    int factor = dissolvedOxygenFactor;
    int location = riverLocation;
    QString factorCaption;
    QString factorEntry;
    QString locationCaption;
    QString locationEntry;
    QString classCaption;
    QString classEntry;
    QString measuredCaption;
    QString measuredText;
    QString measuredUnit;
    QString temperatureCaption;
    QString temperatureText;
    QString temperatureUnit;
    QString salinityCaption;
    QString salinityText;
    WaterQualityLimits limits;
};

// The rows of the results list; none while a box the entry needs is empty.
ResultRows waterQualityIndexRows(const WaterQualityIndexInput& input, WaterQualityEntry entry,
                                 WaterQualityWording wording = WaterQualityWording::Standard);

} // namespace vellacor
