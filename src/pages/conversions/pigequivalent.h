#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vellacor {

// One kind of livestock or poultry: how many heads make 100 pig equivalents,
// the word its heads are counted in, and the shares of the excreted nitrogen
// and phosphorus that count as content (1: the content is the excretion).
struct LivestockFactor {
    QStringView kind;
    double headsFor100;
    QStringView unitWord;
    double nitrogenContentShare;
    double phosphorusContentShare;
};

// Factors of the 2018 guide to the land capacity for livestock manure.
inline constexpr std::array<LivestockFactor, 5> livestockFactors = {{
    {u"猪", 100, u"头", 0.5, 0.8},
    {u"奶牛", 15, u"头", 0.5, 0.8},
    {u"肉牛", 30, u"头", 0.5, 0.8},
    {u"羊", 250, u"只", 1, 1},
    {u"家禽", 2500, u"只", 1, 1},
}};

// Excretion per pig equivalent, kg.
inline constexpr double nitrogenPerPigEquivalent = 11.0;
inline constexpr double phosphorusPerPigEquivalent = 1.65;

struct PigEquivalent {
    double pigEquivalents;
    double nitrogen;
    double nitrogenContent;
    double phosphorus;
    double phosphorusContent;
};

PigEquivalent pigEquivalent(const LivestockFactor& kind, double count);

// What the page's list, box and labels show.
struct PigEquivalentInput {
    int kind; // position in the list, -1 for none
    QString kindCaption;
    QString countCaption;
    QString countText;
    QString unitWord;
};

// The rows of the results list; none while the count is empty.
ResultRows pigEquivalentRows(const PigEquivalentInput& input);

} // namespace vellacor
