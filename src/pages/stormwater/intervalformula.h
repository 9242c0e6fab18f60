#pragma once

// The storm intensity q = 167 A / (t + b)^n in L/s·ha by the return-period
// interval formulas of Guangdong regions: A, b and n each follow one formula
// for return periods 1 <= P < 10 and another for 10 <= P <= 100.

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// The region list of the interval formulas, by position. Several districts
// share one group of formulas; the entries ending in " * " carry the formulas
// of the last 30 years' records, the same place without it those of 50 years.
inline constexpr std::array<QStringView, 29> intervalStormRegions = {
    u"广东 - 广州市越秀区",
    u"广东 - 广州市荔湾区",
    u"广东 - 广州市海珠区",
    u"广东 - 广州市天河区",
    u"广东 - 广州市白云区",
    u"广东 - 广州市花都区",
    u"广东 - 广州市番禺区",
    u"广东 - 广州市南沙区",
    u"广东 - 广州市增城区",
    u"广东 - 广州市从化区",
    u"广东 - 广州市黄埔区",
    u"广东 - 珠海市区",
    u"广东 - 珠海市区 * ",
    u"广东 - 珠海市斗门区",
    u"广东 - 珠海市斗门区 * ",
    u"广东 - 江门市区",
    u"广东 - 东莞市",
    u"广东 - 清远市区",
    u"广东 - 湛江市区",
    u"广东 - 汕头市中心城区",
    u"广东 - 佛山市三水区",
    u"广东 - 佛山市高明区",
    u"广东 - 佛山市南海区",
    u"广东 - 佛山市禅城区",
    u"广东 - 佛山市顺德区",
    u"广东 - 深圳市西部流域和水系",
    u"广东 - 深圳市中部流域和水系",
    u"广东 - 深圳市东部流域和水系",
    u"广东 - 深汕特别合作区",
};

enum class IntervalLog { Ln, Lg };

// One parameter's formula on one interval: base + slope x log(P - shift),
// the slope with its sign. Only Jiangmen's formulas take the common logarithm.
struct IntervalCoefficient {
    double base;
    double slope;
    double shift;
    IntervalLog log = IntervalLog::Ln;
};

// The formulas of A, b and n on one interval.
struct IntervalFormulas {
    IntervalCoefficient a;
    IntervalCoefficient b;
    IntervalCoefficient n;
};

// The formulas that the list positions from first to last share.
struct IntervalFormulaGroup {
    int firstPosition;
    int lastPosition;
    IntervalFormulas shortPeriods; // 1 <= P < 10
    IntervalFormulas longPeriods;  // 10 <= P <= 100
};

// As published in each region's storm-intensity report, in list order.
// Dongguan's b on the short periods is the one formula of P + 1.
inline constexpr std::array<IntervalFormulaGroup, 22> intervalFormulaGroups = {{
    {0, 4,
     {{56.414, +21.398, 0.509}, {24.898, +4.496, 0.836}, {0.934, -0.004, 0.099}},
     {{65.165, +21.45, 4.527}, {32.014, +3.805, 7.842}, {0.921, -0.002, 0.103}}},
    {5, 5,
     {{61.824, -11.317, 0.771}, {26.561, -0.233, 0.546}, {0.974, -0.115, 0.444}},
     {{41.563, -2.56, 6.737}, {26.854, -1.268, 6.737}, {0.796, -0.043, 5.08}}},
    {6, 7,
     {{38.932, -0.521, 0.182}, {23.473, -2.258, 0.312}, {0.872, -0.047, 0.509}},
     {{29.265, +4.48, 0.107}, {19.024, -0.514, 7.842}, {0.786, -0.005, 6.185}}},
    {8, 8,
     {{11.693, +2.774, 0.116}, {8.114, -0.677, 0.312}, {0.618, -0.013, 0.836}},
     {{10.929, +3.729, 2.317}, {6.964, +0.266, 7.842}, {0.595, +0.007, 7.29}}},
    {9, 9,
     {{36.041, -2.61, 0.574}, {18.754, -1.305, 0.771}, {0.846, -0.059, 0.509}},
     {{30.321, -2.097, 6.737}, {16.302, -1.213, 7.29}, {0.779, -0.043, 3.975}}},
    {10, 10,
     {{61.182, +5.396, 0.771}, {21.667, +4.612, 0.182}, {0.936, -0.048, 0.312}},
     {{64.863, -0.442, 3.975}, {25.912, +2.725, 4.527}, {0.862, -0.033, 4.527}}},
    {11, 11,
     {{16.084, -3.885, 0.771}, {16.386, -4.885, 0.444}, {0.673, -0.129, 0.444}},
     {{9.295, -0.409, 6.737}, {8.474, -1.313, 5.08}, {0.466, -0.041, 5.08}}},
    {12, 12,
     {{19.067, -5.091, 0.771}, {16.046, -4.739, 0.64}, {0.746, -0.158, 0.247}},
     {{10.023, -0.55, 6.737}, {8.706, -1.472, 5.08}, {0.49, -0.051, 4.527}}},
    {13, 13,
     {{13.677, +12.81, 0.116}, {21.783, +4.287, 0.836}, {0.678, +0.025, 0.836}},
     {{28.687, +7.927, 3.422}, {30.663, +0.591, 7.842}, {0.732, +0.006, 7.842}}},
    {14, 14,
     {{21.289, +9.692, 0.116}, {23.235, +3.34, 0.64}, {0.723, +0.004, 0.64}},
     {{22.384, +11.013, 3.422}, {29.05, +2.021, 7.842}, {0.728, +0.008, 7.842}}},
    {15, 15,
     {{29.9, -10.903, 0.771, IntervalLog::Lg}, {18.799, -7.198, 0.247, IntervalLog::Lg}, {0.827, -0.18, 0.64, IntervalLog::Lg}},
     {{21.737, -2.945, 6.737, IntervalLog::Lg}, {13.953, -4.138, 6.185, IntervalLog::Lg}, {0.719, -0.078, 4.527, IntervalLog::Lg}}},
    {16, 16,
     {{36.054, +1.562, 0.706}, {18.442, -0.957, -1}, {0.837, -0.037, 0.378}},
     {{36.288, -2.116, 6.737}, {17.796, -1.83, 4.527}, {0.781, -0.034, 5.632}}},
    {17, 17,
     {{13.005, +9.234, 0.116}, {10.511, +1.904, 0.836}, {0.684, +0.019, 0.836}},
     {{20.517, +6.796, 2.317}, {14.378, +0.214, 7.842}, {0.724, +0.007, 7.842}}},
    {18, 18,
     {{34.223, -0.593, 0.369}, {21.367, +1.366, 0.836}, {0.781, -0.056, 0.706}},
     {{29.282, +1.35, 3.422}, {22.593, +1.799, 7.842}, {0.672, -0.019, 7.29}}},
    {19, 19,
     {{17.367, -1.379, 0.444}, {11.344, -2.314, 0.444}, {0.715, -0.065, 0.64}},
     {{13.539, +0.741, 0.107}, {7.343, -0.447, 6.185}, {0.6, -0.013, 7.29}}},
    {20, 21,
     {{11.576, +5.015, 0.116}, {7.217, +0.962, 0.836}, {0.669, +0.005, 0.099}},
     {{14.006, +4.671, 2.87}, {9.144, +0.273, 7.842}, {0.679, +0.007, 7.842}}},
    {22, 23,
     {{29.278, +9.383, 0.378}, {14.199, +0.476, 0.836}, {0.828, +0.005, 0.836}},
     {{37.808, +4.984, 0.107}, {14.826, -0.476, 7.842}, {0.837, -0.002, 6.737}}},
    {24, 24,
     {{30.424, -3.537, 0.444}, {14.823, -2.296, 0.312}, {0.828, -0.07, 0.574}},
     {{23.009, -1.924, 5.632}, {11.375, -1.723, 5.08}, {0.748, -0.048, 2.87}}},
    {25, 25,
     {{67.931, -10.04, 0.378}, {31.178, -1.281, 0.836}, {0.986, -0.106, 0.247}},
     {{42.13, -4.684, 6.737}, {30.239, -3.067, 4.527}, {0.848, -0.068, 3.422}}},
    {26, 26,
     {{27.622, +3.362, 0.771}, {16.655, +2.828, 0.116}, {0.786, -0.029, 0.247}},
     {{33.652, -1.991, 6.737}, {22.609, -0.76, 6.185}, {0.762, -0.037, 5.08}}},
    {27, 27,
     {{15.682, -2.55, 0.771}, {12.853, -2.563, 0.771}, {0.65, -0.078, 0.574}},
     {{9.953, +0.87, 0.107}, {8.372, +0.183, 7.842}, {0.513, -0.011, 6.737}}},
    {28, 28,
     {{16.508, -1.27, 0.182}, {12.513, -0.942, 0.64}, {0.691, -0.072, 0.312}},
     {{7.28, +3.929, 1.764}, {10.749, +0.877, 7.842}, {0.554, +0.007, 7.29}}},
}};

// The first note of the regions from first to last: the report their formulas come from.
struct IntervalFormulaSource {
    int firstPosition;
    int lastPosition;
    QStringView note;
};

inline constexpr std::array<IntervalFormulaSource, 12> intervalFormulaSources = {{
    {0, 10, u"1、根据《广州市暴雨强度公式编制与设计暴雨雨型研究技术报告简本》（2022 年 12 月）编制，采用短历时重现期区间暴雨强度公式。"},
    {11, 11, u"1、根据《珠海市暴雨强度公式及计算图表（近 50 年）》（2015 年 4 月）编制。"},
    {12, 12, u"1、根据《珠海市暴雨强度公式及计算图表（近 30 年）》（2015 年 4 月）编制。"},
    {13, 13, u"1、根据《珠海市斗门区暴雨强度公式及计算图表（近 50 年）》（2015 年 4 月）编制。"},
    {14, 14, u"1、根据《珠海市斗门区暴雨强度公式及计算图表（近 30 年）》（2015 年 4 月）编制。"},
    {15, 15, u"1、根据《江门市区暴雨强度公式及计算图表》（2015 年 12 月）编制。"},
    {16, 16, u"1、根据《东莞市暴雨强度公式及计算图表》（2016 年 6 月）编制。"},
    {17, 17, u"1、根据《清远市区暴雨强度公式及计算图表》（2017 年 12 月）编制。"},
    {18, 18, u"1、根据《湛江市区暴雨强度公式及计算图表》（2015 年 11 月）编制。"},
    {19, 19, u"1、根据《汕头市中心城区暴雨强度公式及计算图表》（2015 年 12 月）编制。"},
    {20, 24, u"1、根据《编制佛山市海绵城市建设相关规划、导则和标准技术报告——佛山气象条件及典型雨型研究》（2016 年 6 月）编制。"},
    {25, 28, u"1、根据《深圳市分流域暴雨强度公式及查算图表（2024版）》编制。"},
}};

// The longest duration in minutes that a region's formulas were fitted to,
// for the positions up to the last one of each rule.
struct IntervalDurationRule {
    int lastPosition;
    int longest;
};

inline constexpr std::array<IntervalDurationRule, 4> intervalDurationRules = {{
    {15, 200},
    {19, 180},
    {24, 200},
    {28, 180},
}};

// The group, the source and the duration limit of a list position, or
// nothing for a position outside the list.
const IntervalFormulaGroup* intervalFormulaGroup(int position);
const IntervalFormulaSource* intervalFormulaSource(int position);
std::optional<int> intervalDurationLimit(int position);

// The notes a region choice writes: its source, then the precision note.
QString intervalFormulaNotes(int position);

// One formula at a return period.
double intervalCoefficientValue(const IntervalCoefficient& coefficient, double period);

struct IntervalParameters {
    double a;
    double b;
    double n;
};

// A, b and n of a position's group at a return period, or nothing for a
// period outside both intervals (the boxes then keep what they show).
std::optional<IntervalParameters> intervalParameters(int position, double period);

// What the page's controls show.
struct IntervalFormulaInput {
    int region = 0;
    QString regionCaption;
    QString regionEntry;
    QString period;
    QString duration;
    QString a;
    QString b;
    QString n;
};

// The rows of the results list: none while P or t is empty or no number, the
// warnings for a duration or period outside what the formulas were fitted to.
// A, b and n are taken as their boxes show them.
ResultRows intervalFormulaRows(const IntervalFormulaInput& input);

} // namespace vellacor
