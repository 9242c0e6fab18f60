#pragma once

// The total storm-intensity formula q = A1 (1 + C lg P) / (t + b)^n in L/s·ha,
// with the parameter sets published for Guangdong cities and districts.

#include "resultrows.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// The entries of the log-base list, by position.
enum class LogBase { Lg = 0, Ln = 1 };

inline constexpr std::array<QStringView, 2> logBaseEntries = {u"lg", u"ln"};

// The years of rainfall records a region's formula was fitted to.
enum class DataPeriod {
    None,
    Recent40Years,
    From1961To2014,
    From1962To2014,
    From1967To2014,
    From1980To2014,
    From1980To2015,
    From1980To2016,
    From1985To2014,
};

// The line written after the region line, by DataPeriod.
inline constexpr std::array<QStringView, 9> dataPeriodLines = {
    u"",
    u"暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；",
    u"暴雨强度公式基于 1961～2014 年资料编制；",
    u"暴雨强度公式基于 1962～2014 年资料编制；",
    u"暴雨强度公式基于 1967～2014 年资料编制；",
    u"暴雨强度公式基于 1980～2014 年资料编制；",
    u"暴雨强度公式基于 1980～2015 年资料编制；",
    u"暴雨强度公式基于 1980～2016 年资料编制；",
    u"暴雨强度公式基于 1985～2014 年资料编制；",
};

enum class RegionAdvice { None, Repealed };

// The advice rows, by RegionAdvice.
inline constexpr std::array<std::array<QStringView, 2>, 2> regionAdviceLines = {{
    {u"", u""},
    {u"由于该计算公式已废止，计算结果仅供参考。", u"需采用重现期区间暴雨强度公式模块重新计算。"},
}};

// One entry of the region list and what choosing it writes: the parameter
// texts exactly as published (so "11.13" keeps two decimals and "5.000" three)
// and the log base the formula was fitted with. The custom entry writes empty
// texts and keeps the log base that is selected.
struct TotalFormulaPreset {
    QStringView region;
    QStringView a1;
    QStringView c;
    QStringView b;
    QStringView n;
    std::optional<LogBase> logBase;
    DataPeriod period;
    RegionAdvice advice;
};

inline constexpr int customRegion = 0;

// The StormRegion list, by position. Several districts share one parameter set.
inline constexpr std::array<TotalFormulaPreset, 28> stormRegions = {{
    {u"自定义", u"", u"", u"", u"", std::nullopt, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 广州市越秀区", u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市荔湾区", u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市海珠区", u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市天河区", u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市白云区", u"13290.630", u"0.607", u"39.126", u"0.956", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市花都区", u"4052.127", u"0.607", u"25.587", u"0.729", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市番禺区", u"3716.771", u"0.750", u"18.390", u"0.776", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市南沙区", u"3716.771", u"0.750", u"18.390", u"0.776", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市增城区", u"1964.595", u"0.672", u"8.025", u"0.613", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市从化区", u"3589.127", u"0.438", u"16.816", u"0.721", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 广州市黄埔区", u"8618.173", u"0.542", u"34.767", u"0.844", LogBase::Lg, DataPeriod::Recent40Years, RegionAdvice::None},
    {u"广东 - 深圳市", u"1450.239", u"0.594", u"11.13", u"0.555", LogBase::Lg, DataPeriod::From1961To2014, RegionAdvice::Repealed},
    {u"广东 - 珠海市区", u"847.172", u"0.659", u"5.373", u"0.391", LogBase::Ln, DataPeriod::From1962To2014, RegionAdvice::None},
    {u"广东 - 珠海市区 * ", u"822.407", u"0.776", u"5.000", u"0.390", LogBase::Ln, DataPeriod::From1985To2014, RegionAdvice::None},
    {u"广东 - 珠海市斗门区", u"4288.206", u"0.658", u"30.945", u"0.736", LogBase::Ln, DataPeriod::From1967To2014, RegionAdvice::None},
    {u"广东 - 珠海市斗门区 * ", u"3932.790", u"0.568", u"27.331", u"0.706", LogBase::Ln, DataPeriod::From1985To2014, RegionAdvice::None},
    {u"广东 - 江门市区", u"2283.662", u"1.128", u"11.663", u"0.662", LogBase::Lg, DataPeriod::From1980To2014, RegionAdvice::None},
    {u"广东 - 东莞市", u"3717.342", u"0.503", u"14.533", u"0.729", LogBase::Lg, DataPeriod::From1980To2015, RegionAdvice::None},
    {u"广东 - 佛山市三水区", u"2544.537", u"0.685", u"10.789", u"0.703", LogBase::Ln, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 佛山市高明区", u"2544.537", u"0.685", u"10.789", u"0.703", LogBase::Ln, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 佛山市南海区", u"5526.514", u"0.620", u"15.618", u"0.851", LogBase::Ln, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 佛山市禅城区", u"5526.514", u"0.620", u"15.618", u"0.851", LogBase::Ln, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 佛山市顺德区", u"2545.044", u"0.399", u"9.414", u"0.665", LogBase::Ln, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 惠州市", u"1877.373", u"0.438", u"8.131", u"0.598", LogBase::Lg, DataPeriod::None, RegionAdvice::None},
    {u"广东 - 清远市区", u"4071.713", u"0.633", u"16.852", u"0.756", LogBase::Lg, DataPeriod::From1980To2016, RegionAdvice::None},
    {u"广东 - 湛江市区", u"4123.986", u"0.607", u"28.766", u"0.693", LogBase::Lg, DataPeriod::From1980To2014, RegionAdvice::None},
    {u"广东 - 汕头市中心城区", u"1602.902", u"0.633", u"7.149", u"0.592", LogBase::Lg, DataPeriod::From1980To2014, RegionAdvice::None},
}};

// The design intensity, or nothing when the formula gives no positive finite
// intensity (1 + C lg P at or below 0, A1 at or below 0, an overflow, or a
// value that rounds to 0.000).
// t + b must be above 0 and P above 0.
std::optional<double> stormIntensity(double a1, double c, double p, double t, double b, double n, LogBase base);

// Which step asked for the rows: a box's Change, or a click in the log-base list.
enum class TotalFormulaTrigger { Box, LogBase };

// What the page's controls show.
struct TotalFormulaInput {
    int region = customRegion;
    QString regionCaption;
    QString a1;
    QString c;
    QString p;
    QString t;
    QString b;
    QString n;
    LogBase logBase = LogBase::Lg;
    TotalFormulaTrigger trigger = TotalFormulaTrigger::Box;
};

// The rows of the results list: none while P or t is empty (or, after a box's
// Change, not a number), the warning for values the formula cannot take.
ResultRows totalFormulaRows(const TotalFormulaInput& input);

} // namespace vellacor
