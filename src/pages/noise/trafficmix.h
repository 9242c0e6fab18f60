#pragma once

// The road traffic input group of the road-noise pages (交通部 1996 and 2006
// models): the relative volume, the shares of the four vehicle classes with
// their conversion factors, the design speed, the day:night traffic ratio and
// the day and night hours, as the texts of their boxes; and the pieces of
// computation every recompute of those pages shares on them. Everything here
// reads the texts afresh (parseValue for the arithmetic, isNumericText for the
// tests, the text as typed for the echo) and keeps nothing.

#include "numbers.h"
#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <span>

namespace vellacor {

// The four vehicle classes, in the order of their boxes, their echo rows and
// every sum over them.
enum class VehicleClass { Small, Medium, Large, TruckTrailer };

inline constexpr std::size_t vehicleClassCount = 4;

struct VehicleClassRow {
    VehicleClass vehicleClass;
    QStringView caption;   // the row caption beside the share box
    QStringView shareHead; // the head of its echo row
    // The heads of its hourly volume and speed rows; none for 汽车列车, which
    // has neither of its own.
    QStringView volumeHead;
    QStringView speedHead;
    double conversionFactor; // pcu per vehicle, written into the greyed factor box
};

inline constexpr VehicleClassRow vehicleClasses[] = {
    {VehicleClass::Small, u"小型车：", u"小型车车型比例：", u"小型车车流量：", u"小型车平均车速：", 1.0},
    {VehicleClass::Medium, u"中型车：", u"中型车车型比例：", u"中型车车流量：", u"中型车平均车速：", 1.5},
    {VehicleClass::Large, u"大型车：", u"大型车车型比例：", u"大型车车流量：", u"大型车平均车速：", 2.5},
    {VehicleClass::TruckTrailer, u"汽车列车：", u"汽车列车车型比例：", {}, {}, 4.0},
};
static_assert(std::size(vehicleClasses) == vehicleClassCount);

constexpr const VehicleClassRow& vehicleClassRow(VehicleClass c) { return vehicleClasses[static_cast<std::size_t>(c)]; }

// The captions, units and hints of the group, the same on both road-noise pages.
namespace trafficmix {
inline const QString volumeFrameCaption = QStringLiteral("相对交通量 > 绝对交通量");
inline const QString roadFrameCaption = QStringLiteral("道路设计参数");
inline const QString relativeVolumeCaption = QStringLiteral("相对交通量：");
inline const QString relativeVolumeUnit = QStringLiteral("pcu/d");
inline const QString shareColumnCaption = QStringLiteral("车型比例");
inline const QString factorColumnCaption = QStringLiteral("车辆折算系数");
inline const QString shareUnit = QStringLiteral("%");
inline const QString designSpeedCaption = QStringLiteral("设计车速：");
inline const QString designSpeedUnit = QStringLiteral("km/h");
inline const QString ratioCaption = QStringLiteral("昼夜车流比：");
inline const QString hoursCaption = QStringLiteral("昼夜小时数：");
// Between the day box and the night box of a pair.
inline const QString pairSeparator = QStringLiteral("：");
inline const QString dayHint = QStringLiteral("昼间");
inline const QString nightHint = QStringLiteral("夜间");
// The share warning: a share fails its test, or no share pattern can be computed.
inline const QString verifyShares = QStringLiteral("请核实各车型比例后重新输入。");
// The sum, in %, that the counted shares must make.
inline constexpr double requiredShareSum = 100;
// The hours of a day: the day hours stay below them, and the night hours are
// what the day hours leave of them.
inline constexpr double hoursPerDay = 24;
} // namespace trafficmix

// What one vehicle class's boxes hold.
struct VehicleClassTexts {
    QString share;  // percent, as typed
    QString factor; // the greyed factor box's text
};

// The texts of the group's boxes. A page fills it from its own boxes.
struct TrafficMix {
    QString relativeVolume; // pcu/d
    std::array<VehicleClassTexts, vehicleClassCount> vehicles;
    QString designSpeed; // km/h
    QString dayRatio;    // the day part of the day:night traffic ratio
    QString nightRatio;  // its night part
    QString dayHours;
    QString nightHours; // derived from dayHours by nightHoursFromDayHours

    const VehicleClassTexts& vehicle(VehicleClass c) const { return vehicles[static_cast<std::size_t>(c)]; }
    VehicleClassTexts& vehicle(VehicleClass c) { return vehicles[static_cast<std::size_t>(c)]; }
    // parseValue of the share text (an empty box reads 0) and of the factor text.
    double share(VehicleClass c) const;
    double factor(VehicleClass c) const;
};

// Which share boxes hold text, told from the lengths alone (a blank or a hint
// holds text); the values are judged afterwards.
enum class ShareEntryPattern {
    FourClasses,    // all four
    ThreeClasses,   // 汽车列车 empty, the other three filled
    TrailerAsLarge, // 大型车 empty, the other three filled
    NoLargeShare,   // 大型车 and 汽车列车 both empty, whatever the others hold
    Incomplete,     // 小型车 or 中型车 empty while 大型车 or 汽车列车 holds text
};

ShareEntryPattern shareEntryPattern(const TrafficMix& mix);

// The classes whose shares and factors a pattern counts, in class order:
// TrailerAsLarge counts 汽车列车 in the place of 大型车. None for the patterns
// that cannot be computed.
std::span<const VehicleClass> countedClasses(ShareEntryPattern pattern);

// How the ThreeClasses share test takes a 大型车 share of 0: most recomputes
// refuse it; the 2006 page's 小型车 and 中型车 share boxes accept it.
enum class ZeroLargeShare { Refused, Accepted };

// The share test of a pattern: every counted share a number; 小型车 and 中型车
// above 0; on FourClasses 大型车 and 汽车列车 at least 0 and together above 0;
// on ThreeClasses 大型车 above 0 (or at least 0, where accepted), on
// TrailerAsLarge 汽车列车 above 0. False for the patterns that cannot be
// computed.
bool sharesPassValueTest(const TrafficMix& mix, ShareEntryPattern pattern,
                         ZeroLargeShare zeroLarge = ZeroLargeShare::Refused);

// The share-sum step. The counted shares are added in class order; the sum is
// taken as 100 within 1e-9, so that shares such as 33.3, 33.4 and 33.3 (whose
// double sum misses 100 in the last place) pass. Another finite sum writes its
// three warning rows; a sum beyond the double range writes nothing and is the
// caller's to report, as a share that fails its test.
enum class ShareSumOutcome { Hundred, OtherSum, NotFinite };
struct ShareSum {
    double value = 0; // percent, unrounded
    ShareSumOutcome outcome = ShareSumOutcome::OtherSum;
};
ShareSum checkShareSum(const TrafficMix& mix, ShareEntryPattern pattern, ResultRows& rows);

// The absolute traffic volume N in vehicles per day: relative volume × 100
// divided by the sum of share × factor over the counted classes, in class order.
// The caller's tests keep the divisor above 0; a result beyond the double
// range comes back as it is, for the caller to refuse.
double absoluteTrafficVolume(const TrafficMix& mix, ShareEntryPattern pattern);

// The share, in percent, that a class's hourly volume takes: its own, but for
// 大型车 the 大型车 and 汽车列车 shares together (an empty box reads 0). 汽车列车
// has no hourly volume of its own.
double flowShare(const TrafficMix& mix, VehicleClass c);

enum class TrafficPeriod { Day, Night };

// The hourly volume of a class in one period, vehicles per hour:
// N × the period's ratio part / (day part + night part) × share / 100 / the
// period's hours, evaluated left to right in that order.
double hourlyClassVolume(double absoluteVolume, double periodPart, double dayPart, double nightPart, double share,
                         double periodHours);
// The same with the ratio parts, the hours and the class's flowShare read
// from the group's texts (the night hours from the night-hours text).
double hourlyClassVolume(const TrafficMix& mix, double absoluteVolume, VehicleClass c, TrafficPeriod period);

// Echo rows, each joining the box texts exactly as typed.
// "相对交通量：" text " pcu/d ；"
QString relativeVolumeEchoLine(const TrafficMix& mix);
// The head of the class given, the share text, "% ，车辆折算系数 ", the factor
// text, " ；". The head and the texts are given apart, since a page may echo
// one class's texts under another's head.
QString shareEchoLine(VehicleClass head, QStringView share, QStringView factor);
QString shareEchoLine(const TrafficMix& mix, VehicleClass c);
// "设计车速：" text " km/h ；"
QString designSpeedEchoLine(const TrafficMix& mix);
// The caption, the day text, " : " (ASCII colon), the night text and the end.
QString dayNightEchoLine(QStringView caption, QStringView day, QStringView night, End end);

// The echo rows of the 1996 page: relative volume, the class rows (汽车列车's
// only when asked for), design speed, ratio and, closing its section with " 。",
// the hours.
void addTrafficMixEchoLines(ResultRows& rows, const TrafficMix& mix, bool truckTrailerLine);

// label, the day value by the pattern, the day suffix, the night value by the
// same pattern, the night suffix; formatted from the unrounded values.
QString formatClassPairLine(QStringView label, double day, double night, FixedPattern pattern, QStringView daySuffix,
                            QStringView nightSuffix);

// The speed row of a class with a speed: its speed head, the day speed,
// " km/h(昼)，", the night speed, " km/h(夜)；"; three decimals. The 大型车 row
// closes the speeds with " km/h(夜)。".
QString classSpeedLine(VehicleClass c, double day, double night);
// The level row of a class with a speed, at the 7.5 m reference point: its
// caption, the day level, " dB(昼)，", the night level, " dB(夜)；"; one
// decimal. The 大型车 row closes the levels with " dB(夜)。".
QString classLevelLine(VehicleClass c, double day, double night);

// Day hours a computation accepts: a number above 0 and below 24.
bool isValidDayHours(QStringView dayHours);

// The boxes of the group beside the shares (relative volume, design speed,
// the ratio parts and the day hours): whether all of them hold text, and
// whether all of them hold numbers a run accepts (above 0, and valid day hours).
bool roadBoxesFilled(const TrafficMix& mix);
bool roadBoxesPassValueTest(const TrafficMix& mix);

// The text of the greyed night-hours box: 24 minus the day hours in general
// form, unrounded (23.9 gives 0.100000000000001), for valid day hours;
// otherwise the hint "夜间".
QString nightHoursFromDayHours(QStringView dayHours);

} // namespace vellacor
