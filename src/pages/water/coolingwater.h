#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

namespace vellacor {

// The evaporation loss coefficient K (1/℃) by inlet air temperature T (℃),
// GB 50648-2011; six points rising in T.
struct EvaporationPoint {
    double temperature;
    double coefficient;
};
inline constexpr EvaporationPoint EvaporationCoefficientTable[] = {
    {-10, 0.0008},
    {0, 0.0010},
    {10, 0.0012},
    {20, 0.0014},
    {30, 0.0015},
    {40, 0.0016},
};

// K at T from -10 to 40 ℃: a table value at its own temperature, otherwise
// read off the line between the two neighbours; NaN outside the table.
double evaporationLossCoefficient(double temperature);

// The kinds of open system of the ratio list, each with the ratio it starts from.
struct OpenSystemKind {
    QStringView name;
    QStringView defaultRatio;
};
inline constexpr OpenSystemKind openSystemKinds[] = {
    {u"间冷系统浓缩倍数", u"5"},
    {u"直冷系统浓缩倍数", u"3"},
};

// The ventilation kinds of a tower, each with its drift loss in per cent of
// the circulating flow and the row that names it.
struct Ventilation {
    QStringView name;
    double driftPercent;
    QStringView driftRow;
};
inline constexpr Ventilation ventilationKinds[] = {
    {u"机械通风", 0.1, u"风吹损失率：0.10% 。"},
    {u"自然通风", 0.05, u"风吹损失率：0.05% 。"},
};

// The flows of an open system, m3/h, in the order the tower's balance is written.
struct OpenCoolingWater {
    double makeUp;
    double evaporation;
    double drift;
    double blowDown;
};
OpenCoolingWater openCoolingWater(double coefficient, double temperatureDifference, double flow, double ratio,
                                  double driftPercent);

// What the open-mode boxes and lists show.
struct OpenCoolingWaterInput {
    QString temperatureText;
    QString differenceText;
    QString flowText;
    QString ratioText;
    int kind;        // position chosen in the ratio list
    int ventilation; // position chosen in the ventilation list
};

// The rows of the results list in open mode; none while a box is empty.
ResultRows openCoolingWaterRows(const OpenCoolingWaterInput& input);

// The rows in closed mode, from the circulating flow typed; an empty box warns.
ResultRows closedCoolingWaterRows(QStringView flowText);

} // namespace vellacor
