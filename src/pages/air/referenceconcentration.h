#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace vellacor {

// What a measured concentration is converted with: the measured oxygen
// content, or (pure-oxygen glass furnaces) the measured exhaust volume.
enum class ReferenceBasis { Oxygen, ExhaustVolume };

// An industry of the page and the first note, which names its emission standard.
struct CombustionIndustry {
    QStringView name;
    QStringView note;
};

inline constexpr std::array<CombustionIndustry, 3> combustionIndustries = {{
    {u"火电厂", u"1、本模块基准氧含量取值遵循《火电厂大气污染物排放标准》（GB 13223-2011）。"},
    {u"工业锅炉", u"1、本模块基准氧含量取值遵循《锅炉大气污染物排放标准》（GB 13271-2014）。"},
    {u"玻璃工业", u"1、本模块基准氧含量及基准排气量取值均遵循《玻璃工业大气污染物排放标准》（GB 26453-2022）。"},
}};

// One combustion equipment of an industry (by its position in
// combustionIndustries) and the reference oxygen content, in %, that its
// standard sets; the pure-oxygen furnace is converted by its glass product instead.
struct ReferenceOxygen {
    int industry;
    QStringView equipment;
    ReferenceBasis basis;
    double oxygen;
};

// GB 13223-2011, GB 13271-2014 and GB 26453-2022; the equipment of each
// industry in the order the page lists them.
inline constexpr std::array<ReferenceOxygen, 9> ReferenceOxygenTable = {{
    {0, u"燃煤锅炉", ReferenceBasis::Oxygen, 6},
    {0, u"燃油锅炉", ReferenceBasis::Oxygen, 3},
    {0, u"燃气锅炉", ReferenceBasis::Oxygen, 3},
    {0, u"燃气轮机组", ReferenceBasis::Oxygen, 15},
    {1, u"燃煤锅炉", ReferenceBasis::Oxygen, 9},
    {1, u"燃油锅炉", ReferenceBasis::Oxygen, 3.5},
    {1, u"燃气锅炉", ReferenceBasis::Oxygen, 3.5},
    {2, u"非纯氧燃烧玻璃熔窑", ReferenceBasis::Oxygen, 8},
    {2, u"纯氧燃烧玻璃熔窑", ReferenceBasis::ExhaustVolume, 0},
}};

// A product of the pure-oxygen glass furnace and its reference exhaust volume,
// m3 per tonne of glass melt (GB 26453-2022).
struct GlassProduct {
    QStringView name;
    double referenceExhaustVolume;
};

inline constexpr std::array<GlassProduct, 8> glassProducts = {{
    {u"硼硅玻璃（B%≥12%）", 4500},
    {u"微晶玻璃", 4500},
    {u"浮法钠钙硅平板玻璃", 3000},
    {u"光伏压延玻璃", 3000},
    {u"玻璃纤维", 3000},
    {u"玻璃瓶罐", 3000},
    {u"玻璃器皿", 3000},
    {u"玻璃保温容器", 3000},
}};

// The equipment of an industry, in list order; none for a position outside the table.
QStringList combustionEquipment(int industry);
// The row of an industry's equipment at its list position, or nullptr.
const ReferenceOxygen* referenceOxygen(int industry, int equipment);
// The basis of a selection: the exhaust volume only for the pure-oxygen furnace.
ReferenceBasis referenceBasis(int industry, int equipment);
// The notes of an industry: its standard, then the rounding.
QString referenceConcentrationNotes(const CombustionIndustry& industry);

// ((21 - R) × C) / (21 - O): a concentration at the oxygen content O
// converted to the reference oxygen content R.
double oxygenReferenceConcentration(double concentration, double oxygen, double referenceOxygen);
// (Q × C) / (M × R): a concentration in the exhaust volume Q (m3/h) of an
// output M (t/h) converted to the reference exhaust volume R (m3/t).
double exhaustReferenceConcentration(double concentration, double exhaust, double output,
                                     double referenceExhaust);

// What the page's lists, boxes and labels show, and the reference value of
// the selection.
struct ReferenceConcentrationInput {
    ReferenceBasis basis = ReferenceBasis::Oxygen;
    QString industryCaption;
    QString industry;
    QString equipmentCaption;
    QString equipment;
    QString productCaption;
    QString product;
    QString outputCaption;
    QString outputText;
    QString outputUnit;
    QString concentrationCaption;
    QString concentrationText;
    QString concentrationUnit;
    // The third box: the oxygen content or the exhaust volume, as the basis reads it.
    QString measuredCaption;
    QString measuredText;
    QString measuredUnit;
    double referenceValue = 0;
};

// The rows of the results list on the basis given; none while a box the
// basis needs is empty.
ResultRows referenceConcentrationRows(const ReferenceConcentrationInput& input);

} // namespace vellacor
