#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vellacor {

// The two NOx control stages of a diesel boiler.
enum class NoxStage { SourceReduction, EndTreatment };

// One current row of a stage: the option of its pair chosen (0 or 1; -1 for
// neither), the share it takes off the NOx and the line that names it.
struct DieselNoxControl {
    NoxStage stage;
    int chosen;
    double rate;
    QStringView resultsText;
};

inline constexpr std::array<DieselNoxControl, 6> dieselNoxControls = {{
    {NoxStage::SourceReduction, 0, 0.2, u"氮氧化物源头削减采用低氮燃烧技术（削减率取 20%）；"},
    {NoxStage::SourceReduction, 1, 0.2, u"氮氧化物源头削减采用烟气循环燃烧技术（削减率取 20%）；"},
    {NoxStage::SourceReduction, -1, 0, u"未采用氮氧化物源头削减技术；"},
    {NoxStage::EndTreatment, 0, 0.3, u"氮氧化物末端治理采用选择性非催化还原法（去除率取 30%）。"},
    {NoxStage::EndTreatment, 1, 0.8, u"氮氧化物末端治理采用选择性催化还原法（去除率取 80%）。"},
    {NoxStage::EndTreatment, -1, 0, u"未采用氮氧化物末端治理技术。"},
}};

// The stage's row for the option chosen in its pair; any other position gives its row of neither.
const DieselNoxControl& dieselNoxControl(NoxStage stage, int chosen);

// What the page's boxes show and which option of each stage's pair is chosen.
struct DieselBoilerInput {
    QString ratedOutputText;
    QString dieselAmountText;
    QString operatingHoursText;
    int sourceReduction = -1;
    int endTreatment = -1;
};

// The rows of the results list: the match check's verdict, then the flue gas
// and NOx with the two stage lines, or the check's warning and advice. None
// while a box is empty or not a number, or while a parameter is 0.
ResultRows dieselBoilerRows(const DieselBoilerInput& input);

} // namespace vellacor
