#pragma once

// The single-vehicle radiated noise level of small, medium and large vehicles
// at the 7.5 m reference point by the 2006 road traffic noise model of the
// Ministry of Transport (JTG B03-2006), on the traffic mix of the 2006 page:
// the absolute and hourly volumes, the single-lane flows, the equivalent flows
// and average speeds by day and by night, the levels with the gradient and
// pavement corrections.

#include "resultrows.h"
#include "trafficmix.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace vellacor {

namespace singlevehiclenoise {
inline const QString lanesCaption = QStringLiteral("总车道数：");
inline const QString gradientCaption = QStringLiteral("路面纵坡：");
inline const QString pavementCaption = QStringLiteral("路面类型：");
} // namespace singlevehiclenoise

// What the page's boxes and lists hold.
struct SingleVehicleNoiseInput {
    TrafficMix mix;    // the relative volume, the shares and factors, the design speed, ratio and hours
    QString lanes;     // 总车道数
    int gradient = -1; // the position chosen in 路面纵坡, -1 for none
    int pavement = -1; // the position chosen in 路面类型, -1 for none
};

// The classes the 2006 model gives a speed and a level; 汽车列车 has neither.
inline constexpr std::size_t speedClassCount = 3;

// The speed relation of one class: m weighs the rest of the traffic in its
// equivalent flow; k1, k2, k3 and c are the constants of its average speed.
struct SpeedCoefficients {
    VehicleClass vehicleClass;
    double m;
    double k1;
    double k2;
    double k3;
    double c;
};

inline constexpr SpeedCoefficients speedCoefficients[] = {
    {VehicleClass::Small, 1.2102, -0.061748, 149.65, -0.000023696, 0.02099},
    {VehicleClass::Medium, 0.8044, -0.057537, 149.38, -0.00001639, 0.01245},
    {VehicleClass::Large, 0.70957, -0.0519, 149.39, -0.000014202, 0.01254},
};
static_assert(std::size(speedCoefficients) == speedClassCount);

// The entries of 路面纵坡, with what each adds to the 中型车 and 大型车 levels
// and how the echo row states it.
struct GradientRow {
    QStringView entry;
    int correction; // dB
    QStringView echoSuffix;
};

inline constexpr GradientRow gradients[] = {
    {u"≤ 3%", 0, u" ，修正量取值 +0 dB ；"},
    {u"4～5%", 1, u" ，修正量取值 +1 dB ；"},
    {u"6～7%", 3, u" ，修正量取值 +3 dB ；"},
    {u"＞ 7%", 5, u" ，修正量取值 +5 dB ；"},
};

// The entries of 路面类型, with what each adds to the 小型车 levels below a
// 小型车 share of 60 % and from it on, and the echo row's ending for each.
struct PavementRow {
    QStringView entry;
    int correction; // dB
    int correctionFromSixty;
    QStringView echoSuffix;
    QStringView echoSuffixFromSixty;
};

inline constexpr PavementRow pavements[] = {
    {u"沥青混凝土", 0, 0, u"，修正量取值 +0 dB 。", u"，修正量取值 +0 dB 。"},
    {u"水泥混凝土", 1, 2, u"，修正量取值 +1 dB 。", u"，修正量取值 +2 dB 。"},
};

// The hourly volume of one lane in one period, vehicles per hour:
// (((N × the period's part) / (day part + night part)) / lanes) / the period's hours.
double laneHourlyVolume(double absoluteVolume, double periodPart, double dayPart, double nightPart, double lanes,
                        double periodHours);

// The equivalent flow of a class: the lane flow × (η + m × (1 − η)), η the
// class's share / 100.
double equivalentLaneVolume(double laneVolume, double sharePercent, double m);

// The average speed in km/h: (k1 × u + k2 + 1 / (k3 × u − c)) × design speed / 120.
double classAverageSpeed(double equivalentVolume, const SpeedCoefficients& k, double designSpeed);

// a + b · lg V of the class at the speed (km/h), in dB, before any correction.
double referenceRadiatedLevel(VehicleClass c, double speed);

// What the gradient or the pavement chosen adds, in dB; nothing for no choice.
std::optional<int> gradientCorrection(int position);
std::optional<int> pavementCorrection(int position, double smallShare);

// One period's pair of a class's values.
struct DayNight {
    double day = 0;
    double night = 0;
};

// One run of the model on a share pattern that can be computed, all of it
// taken before a row is written: the unrounded values every row and test read.
struct SingleVehicleRun {
    double absoluteVolume = 0;
    DayNight laneVolume;
    // 小型车, 中型车, 大型车.
    std::array<DayNight, speedClassCount> classVolume{};
    std::array<DayNight, speedClassCount> equivalentVolume{};
    std::array<DayNight, speedClassCount> averageSpeed{};
};

SingleVehicleRun singleVehicleRun(const SingleVehicleNoiseInput& input, ShareEntryPattern pattern);

// Whether all six average speeds are above 0.
bool checkAverageSpeeds(const SingleVehicleRun& run);

// The rows of the results list after a run of each of the page's recomputes.
// recomputeSingleVehicleNoise: every box filled (the 汽车列车 share may stay
// empty), then all of them tested, a failure silent unless warnOnInvalidInput.
ResultRows singleVehicleNoiseRows(const SingleVehicleNoiseInput& input, bool warnOnInvalidInput);
// shareFirstRecompute of the 小型车 or 中型车 box (ownBox): the shares judged
// and summed first, with warnings; an empty own box warns when the shares
// fit no pattern it computes.
ResultRows shareFirstRows(const SingleVehicleNoiseInput& input, VehicleClass ownBox);
// largeShareRecompute of the 大型车 and 汽车列车 boxes: as shareFirstRows, but
// 汽车列车 in the place of an empty 大型车 share is computed, three classes
// refuse a 大型车 share of 0, and both of them empty warn.
ResultRows largeShareRows(const SingleVehicleNoiseInput& input);

} // namespace vellacor
