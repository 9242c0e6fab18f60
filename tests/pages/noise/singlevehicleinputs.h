#pragma once

// The boxes of the 2006 page as the load step and the typing leave them, for
// the tests of its recomputes: each box set by its control name, the night
// hours following the day hours as the page's day-hours handler writes them.

#include "noise/singlevehiclenoise.h"
#include "noise/trafficmix.h"
#include "trafficmixinputs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

namespace vellacor::test {

// One box's text, by the control name of the page.
struct BoxText {
    const char* box;
    const char16_t* text;
};

inline void setBox(SingleVehicleNoiseInput& in, const BoxText& b)
{
    const QString name = QString::fromLatin1(b.box);
    const QString text = QString::fromUtf16(b.text);
    TrafficMix& mix = in.mix;
    QString* const shareBoxes[] = {&mix.vehicles[0].share, &mix.vehicles[1].share, &mix.vehicles[2].share,
                                   &mix.vehicles[3].share};
    if (name == u"Text1")
        mix.relativeVolume = text;
    else if (name == u"Text2" || name == u"Text3" || name == u"Text4" || name == u"Text5")
        *shareBoxes[name.mid(4).toInt() - 2] = text;
    else if (name == u"Text10")
        in.lanes = text;
    else if (name == u"Text11")
        mix.designSpeed = text;
    else if (name == u"Text12")
        mix.dayRatio = text;
    else if (name == u"Text13")
        mix.nightRatio = text;
    else if (name == u"Text14") {
        mix.dayHours = text;
        mix.nightHours = nightHoursFromDayHours(text);
    } else
        ADD_FAILURE() << "no such box: " << b.box;
}

// The page after the load step: the factors, the hints, the first entries.
inline SingleVehicleNoiseInput openedSingleVehiclePage()
{
    SingleVehicleNoiseInput in;
    const char16_t* const factors[] = {u"1", u"1.5", u"2.5", u"4"};
    for (std::size_t i = 0; i < vehicleClassCount; ++i)
        in.mix.vehicles[i].factor = QString::fromUtf16(factors[i]);
    in.mix.dayRatio = trafficmix::dayHint;
    in.mix.nightRatio = trafficmix::nightHint;
    in.mix.dayHours = trafficmix::dayHint;
    in.mix.nightHours = trafficmix::nightHint;
    in.gradient = 0;
    in.pavement = 0;
    return in;
}

inline SingleVehicleNoiseInput singleVehicleInput(std::initializer_list<BoxText> boxes)
{
    SingleVehicleNoiseInput in = openedSingleVehiclePage();
    for (const BoxText& b : boxes)
        setBox(in, b);
    return in;
}

// The three-class worked example: 13000 pcu/d, 60, 30 and 10 %, 2 lanes,
// 80 km/h, 4 : 1, 16 day hours.
inline SingleVehicleNoiseInput threeClassExample()
{
    return singleVehicleInput({{"Text1", u"13000"}, {"Text2", u"60"}, {"Text3", u"30"}, {"Text4", u"10"},
                               {"Text10", u"2"}, {"Text11", u"80"}, {"Text12", u"4"}, {"Text13", u"1"},
                               {"Text14", u"16"}});
}

// The four-class example of the volumes and speeds: 17000 pcu/d, 50, 20, 20
// and 10 %, 2 lanes, 80 km/h, 3 : 1, 16 day hours.
inline SingleVehicleNoiseInput fourClassExample()
{
    return singleVehicleInput({{"Text1", u"17000"}, {"Text2", u"50"}, {"Text3", u"20"}, {"Text4", u"20"},
                               {"Text5", u"10"}, {"Text10", u"2"}, {"Text11", u"80"}, {"Text12", u"3"},
                               {"Text13", u"1"}, {"Text14", u"16"}});
}

// The example of 汽车列车 in the place of an empty 大型车 share: 20000 pcu/d,
// 60, 25, empty and 15 %, 4 lanes, 100 km/h, 4 : 1, 16 day hours.
inline SingleVehicleNoiseInput trailerAsLargeExample()
{
    return singleVehicleInput({{"Text1", u"20000"}, {"Text2", u"60"}, {"Text3", u"25"}, {"Text5", u"15"},
                               {"Text10", u"4"}, {"Text11", u"100"}, {"Text12", u"4"}, {"Text13", u"1"},
                               {"Text14", u"16"}});
}

} // namespace vellacor::test
