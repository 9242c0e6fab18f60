#pragma once

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// What the theoretical formulas of HJ 953-2018 give per unit of fuel: the
// theoretical air volume V0 and the reference flue-gas volume V.
struct FlueGasVolumes {
    double theoreticalAir;
    double referenceFlueGas;
};

// The as-received ultimate analysis of a solid or liquid fuel, mass %, and
// the excess-air coefficient α.
struct SolidFuelAnalysis {
    double carbon;
    double sulphur;
    double nitrogen;
    double hydrogen;
    double oxygen;
    double excessAir;
};

// V0 = 0.0889 × (C + 0.375 × S) + 0.265 × H − 0.0333 × O;
// V = 1.866 × (C + 0.375 × S) / 100 + 0.79 × V0 + 0.8 × N / 100 + (α − 1) × V0, in Nm3/kg.
FlueGasVolumes solidFuelFlueGasVolumes(const SolidFuelAnalysis& fuel);

// The volume composition of a fuel gas besides its hydrocarbons, %, and α.
struct GasFuelComposition {
    double carbonDioxide;
    double nitrogen;
    double carbonMonoxide;
    double hydrogen;
    double hydrogenSulphide;
    double oxygen;
    double excessAir;
};

// Over the hydrocarbons CmHn at v %: Σ(m + n/4)·v, the oxygen they need, and Σm·v.
struct HydrocarbonSums {
    double oxygenDemand = 0;
    double carbon = 0;
};

// The corrected formulas, in Nm3/m3:
// V0 = (0.5 × H2 + 0.5 × CO + 1.5 × H2S + Σ(m + n/4)·v − O2) × 0.0476;
// V = (N2 + CO2 + CO + H2S + Σm·v) × 0.01 + 0.79 × V0 + (α − 1) × V0.
FlueGasVolumes gasFuelFlueGasVolumes(const GasFuelComposition& gas, const HydrocarbonSums& hydrocarbons);

// HydrocarbonEntry: one line of the hydrocarbon list, "C" + m + "H" + n +
// "；" + v + " %", the three numbers as typed ("C2H6；5.5 %").
//
// The line for an entry typed as "m n v": blanks at either end dropped, the
// rest split at every blank into exactly three numbers, m and n above 0 and
// v above 0 and at most 100; nothing for any other text.
std::optional<QString> hydrocarbonEntryLine(const QString& text);

// The numbers of a line as the sums read them: m between the first "C" and
// the first "H", n from there to the first "；", v from there to the first
// blank. A piece a line lacks reads 0.
struct HydrocarbonEntry {
    double carbonAtoms;
    double hydrogenAtoms;
    double volumePercent;
};
HydrocarbonEntry readHydrocarbonEntry(QStringView line);
HydrocarbonSums hydrocarbonSums(const QStringList& lines);
// The echo row of a line: its formula before the last "；", " 体积百分数：",
// the rest after it, " ；".
QString hydrocarbonEchoLine(QStringView line);

// What a valid theoretical run shows and the volumes it finds; no rows and
// no volumes for a run that fails.
struct TheoreticalFlueGas {
    ResultRows rows;
    std::optional<FlueGasVolumes> volumes;
};

// The boxes Text1 to Text6 (C, S, N, H, O, α) of a solid or liquid fuel.
struct SolidFuelFlueGasInput {
    QString kindCaption;
    QString kindName;
    std::array<LabeledBox, 6> boxes;
};
TheoreticalFlueGas solidFuelFlueGas(const SolidFuelFlueGasInput& input);

// The boxes Text1 to Text7 (CO2, N2, CO, H2, H2S, O2, α) and the lines of the
// hydrocarbon list of a fuel gas.
struct GasFuelFlueGasInput {
    QString kindCaption;
    QString kindName;
    std::array<LabeledBox, 7> boxes;
    QStringList hydrocarbons;
};
TheoreticalFlueGas gasFuelFlueGas(const GasFuelFlueGasInput& input);

} // namespace vellacor
