#pragma once

// The odorants of the odour intensity page, their intensity formulas, the
// conversion between their volume and mass concentrations, and the rows the
// page shows.

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <iterator>
#include <optional>

namespace vellacor {

// The odour intensity Y = slope × lg X + intercept of the six-level scale.
struct IntensityFormula {
    double slope;
    double intercept;
    QStringView text; // its line in "〔计算公式〕", with its own closing mark
};

// One entry of the pollutant list. formula1 (台湾省) takes the volume
// concentration in ppm; formula2 (天津环科院) the mass concentration in mg/m3,
// and on the last row, 臭气浓度, the dimensionless odour concentration.
struct OdorantEntry {
    QStringView name;
    QStringView molecularWeightText; // written into the molecular weight box as it stands
    std::optional<IntensityFormula> formula1;
    std::optional<IntensityFormula> formula2;
};

// In the order of the list.
inline constexpr OdorantEntry odorantTable[] = {
    {u"氨", u"17.031", IntensityFormula{1.67, 2.38, u"Y = 1.67lgX + 2.38（台湾省）；"},
     IntensityFormula{1.13, 1.681, u"Y = 1.13lgX + 1.681，R方 = 0.980（天津环科院）。"}},
    {u"三甲胺", u"59.110", IntensityFormula{0.9, 4.56, u"Y = 0.90lgX + 4.56（台湾省）；"},
     IntensityFormula{0.91, 2.7, u"Y = 0.91lgX + 2.7，R方 = 0.94（天津环科院）。"}},
    {u"硫化氢", u"34.082", IntensityFormula{0.95, 4.14, u"Y = 0.95lgX + 4.14（台湾省）；"},
     IntensityFormula{1.462, 3.659, u"Y = 1.462lgX + 3.659，R方 = 0.983（天津环科院）。"}},
    {u"甲硫醇", u"48.108", IntensityFormula{1.25, 5.99, u"Y = 1.25lgX + 5.99（台湾省）；"},
     IntensityFormula{0.955, 4.15, u"Y = 0.955lgX + 4.15，R方 = 0.991（天津环科院）。"}},
    {u"甲硫醚", u"62.134", std::nullopt,
     IntensityFormula{1.3, -3.79, u"Y = 1.3lgX - 3.79，R方 = 0.96（天津环科院）。"}},
    {u"二甲二硫", u"94.199", IntensityFormula{0.78, 4.06, u"Y = 0.78lgX + 4.06（台湾省）；"},
     IntensityFormula{1.089, 3.108, u"Y = 1.089lgX + 3.108，R方 = 0.990（天津环科院）。"}},
    {u"二硫化碳", u"76.139", std::nullopt,
     IntensityFormula{0.85, 1.697, u"Y = 0.85lgX + 1.697，R方 = 0.989（天津环科院）。"}},
    {u"苯乙烯", u"104.149", IntensityFormula{1.42, 3.1, u"Y = 1.42lgX + 3.10（台湾省）；"},
     IntensityFormula{1.77, 1.778, u"Y = 1.77lgX + 1.778，R方 = 0.999（天津环科院）。"}},
    {u"乙苯", u"106.167", std::nullopt,
     IntensityFormula{1.353, 1.277, u"Y = 1.353lgX + 1.277，R方 = 0.999（天津环科院）。"}},
    {u"丙醛", u"58.079", std::nullopt,
     IntensityFormula{1.13, 2.679, u"Y = 1.13lgX + 2.679，R方 = 0.997（天津环科院）。"}},
    {u"丁醛", u"72.106", std::nullopt,
     IntensityFormula{1.305, 3.258, u"Y = 1.305lgX + 3.258，R方 = 0.991（天津环科院）。"}},
    {u"戊醛", u"86.134", std::nullopt,
     IntensityFormula{1.195, 3.347, u"Y = 1.195lgX + 3.347，R方 = 0.999（天津环科院）。"}},
    {u"乙酸乙酯", u"88.105", std::nullopt,
     IntensityFormula{1.99, 4.08, u"Y = 1.99lgX + 4.08，R方 = 0.992（天津环科院）。"}},
    {u"乙酸丁酯", u"116.158", std::nullopt,
     IntensityFormula{1.435, 2.601, u"Y = 1.435lgX + 2.601，R方 = 0.996（天津环科院）。"}},
    {u"甲基乙基酮", u"72.11", IntensityFormula{1.85, 0.15, u"Y = 1.85lgX + 0.15（台湾省）；"},
     IntensityFormula{1.41, 1.057, u"Y = 1.41lgX + 1.057，R方 = 0.987（天津环科院）。"}},
    {u"甲基异丁基酮", u"100.159", std::nullopt,
     IntensityFormula{1.72, 1.783, u"Y = 1.72lgX + 1.783，R方 = 0.991（天津环科院）。"}},
    {u"乙醛", u"44.053", IntensityFormula{1.01, 3.85, u"Y = 1.01lgX + 3.85（台湾省）。"}, std::nullopt},
    {u"丙烯酸甲酯", u"86.089", IntensityFormula{1.3, 4.3, u"Y = 1.30lgX + 4.30（台湾省）。"}, std::nullopt},
    {u"甲基丙烯酸甲酯", u"100.116", IntensityFormula{2.05, 2.68, u"Y = 2.05lgX + 2.68（台湾省）。"}, std::nullopt},
    {u"臭气浓度", u"", std::nullopt,
     IntensityFormula{1.34, -0.74, u"Y = 1.34lgX - 0.740，R方 = 0.997（天津环科院）。"}},
};

// The last entry: a dimensionless odour concentration, no odorant.
inline constexpr int odorConcentrationEntry = static_cast<int>(std::size(odorantTable)) - 1;

// The conversion defaults of an entry, written into the molecular weight,
// temperature (℃) and pressure (Pa) boxes: standard conditions, and all three
// empty for the odour concentration.
struct ConversionDefaults {
    QString molecularWeight;
    QString celsius;
    QString pascals;
};
std::optional<ConversionDefaults> conversionDefaults(int entry);

enum class ConcentrationDirection { VolumeToMass, MassToVolume };

// The texts a conversion reads: the typed concentration and the three parameters.
struct ConversionTexts {
    QStringView source;
    QStringView molecularWeight;
    QStringView celsius;
    QStringView pascals;
};

// The converted concentration with six decimals, or nothing when a text is
// empty or not a number, the concentration, molecular weight or pressure is
// not above 0, the temperature not above -273.15 ℃, or the result is beyond
// the range of a double.
std::optional<QString> convertOdorantConcentration(ConcentrationDirection direction, const ConversionTexts& texts);

// The formula and intensity texts of the page, filled in pairs for each
// formula that was evaluated.
struct OdorFormulaTexts {
    QString formula1;
    QString formula2;
    QString intensity1;
    QString intensity2;
};

// What the page's controls show for an odorant.
struct OdorIntensityInput {
    int entry = -1;
    QString odorantCaption;
    QString odorant;
    QString volumeCaption;
    QString volumeText;
    QString volumeUnit;
    bool volumeTyped = false; // the volume option is chosen
    QString massCaption;
    QString massText;
    QString massUnit;
    bool massTyped = false; // the mass option is chosen
    QString parametersCaption;
    QString molecularWeightCaption;
    QString molecularWeightText;
    QString celsiusCaption;
    QString celsiusText;
    QString celsiusUnit;
    QString pascalsCaption;
    QString pascalsText;
    QString pascalsUnit;
};

struct OdorIntensity {
    OdorFormulaTexts texts;
    ResultRows rows; // none while no formula could be evaluated
};

// The intensities of an odorant by the formulas of its entry, each on the
// concentration its box shows.
OdorIntensity odorIntensity(const OdorIntensityInput& input);

// What the page shows for the odour concentration.
struct OdorConcentrationInput {
    QString entryCaption;
    QString entry;
    QString concentrationCaption;
    QString concentrationText;
};

// The intensity of a dimensionless odour concentration; no rows while the
// text is not a number above 0.
OdorIntensity odorIntensityFromOdorConcentration(const OdorConcentrationInput& input);

} // namespace vellacor
