#pragma once

// The honeycomb activated-carbon adsorption tower: the cross-section of the
// carbon bed from its layers, the carbon volume from the bed, and the gas
// velocity and residence time judged against the recommended values (a
// velocity of at most 1.2 m/s, a residence time of at least 0.5 s, a bed at
// least 0.6 m thick).

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vellacor {

// The texts of one carbon layer's length and width and, for layers in
// parallel, of their count.
struct BedDimensions {
    QString length;
    QString width;
    bool parallel = false;
    QString count;
};

// The cross-section as the page writes it, formatGeneral of length × width
// (× count, which must be whole); nothing while a text is empty, not a
// number above 0, or the product is beyond the range of a double.
std::optional<QString> bedAreaText(const BedDimensions& bed);

// The carbon volume as the page writes it, formatGeneral of cross-section ×
// thickness whatever their signs; nothing while a text is empty or not
// numeric, or the product is beyond the range of a double.
std::optional<QString> carbonVolumeText(QStringView area, QStringView thickness);

// The porosity in % as the formulas take it: a typed fraction (above 0 and
// below 1) counts in hundredths.
double effectivePorosity(double typed);
// v = (Q / 3600) / ((P / 100) × A), m/s, with Q in m3/h, P in %, A in m2.
double gasVelocity(double airVolume, double porosity, double area);
// t = ((P / 100) × V) / (Q / 3600), s, with V in m3.
double residenceTime(double airVolume, double porosity, double carbonVolume);

// The boxes of the page as its echo shows them.
struct CarbonAdsorberInput {
    LabeledBox airVolume;    // Text1
    LabeledBox area;         // Text4
    LabeledBox thickness;    // Text5
    LabeledBox carbonVolume; // Text2
    LabeledBox porosity;     // Text3
};

// What a run shows, and the porosity it took when it passed the checks.
struct CarbonAdsorberRun {
    ResultRows rows;
    std::optional<double> effectivePorosity;
};

// No rows while the air volume, the carbon volume or the porosity is empty;
// the warning for a value out of range or a result beyond the range of a
// double; otherwise the echo, the velocity and residence time, and the three
// advice lines.
CarbonAdsorberRun carbonAdsorber(const CarbonAdsorberInput& input);

} // namespace vellacor
