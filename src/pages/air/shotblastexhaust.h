#pragma once

// The exhaust air volume of a shot-blasting room by Annex A of GB 7692-2012:
// Q = k × c × √(V × N) × 60, from the room volume V in m3, the total power N
// of the blast wheels in kW, the room-type coefficient k (a range) and the
// cleaning-object coefficient c.

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vellacor {

struct RoomTypeCoefficient {
    QStringView name;
    double low;
    double high;
};

inline constexpr std::array<RoomTypeCoefficient, 4> RoomTypeCoefficientTable = {{
    {u"台车式、转台式", 2.5, 3.5},
    {u"通过式", 3.5, 5},
    {u"吊挂式", 3, 4},
    {u"滚筒式、履带式", 5.5, 7},
}};

struct CleaningObjectCoefficient {
    QStringView name;
    double coefficient;
};

inline constexpr std::array<CleaningObjectCoefficient, 2> CleaningObjectCoefficientTable = {{
    {u"去氧化皮", 1},
    {u"去粘砂", 1.2},
}};

// k × c, then × √(V × N), then × 60, in m3/h.
double shotBlastExhaust(double roomCoefficient, double cleaningCoefficient, double volume, double power);

// What the page shows and the coefficients of the entries its lists have chosen.
struct ShotBlastExhaustInput {
    LabeledBox volume; // Text1
    LabeledBox power;  // Text2
    QString roomTypeCaption;
    QString roomType;
    double roomCoefficientLow = 0;
    double roomCoefficientHigh = 0;
    QString cleaningObjectCaption;
    QString cleaningObject;
    double cleaningCoefficient = 0;
};

// The echo and the range of the exhaust volume; no rows at all while an
// input is empty or not a number above 0, or a volume is beyond the range of
// a double.
ResultRows shotBlastExhaustRows(const ShotBlastExhaustInput& input);

} // namespace vellacor
