#pragma once

#include "roadnoisepage.h"

namespace vellacor {

struct TrafficMix;

// 平均辐射声级（交通部 1996 年版模型）: the average radiated noise level of
// small, medium and large vehicles at the 7.5 m reference point, by day and by
// night, from the relative traffic volume, the vehicle shares and the road's
// design parameters.
class Form47 final : public RoadNoisePage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form47");
    static inline const QString caption = QStringLiteral("平均辐射声级（交通部 1996 年版模型）");

    explicit Form47(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    TrafficMix trafficMix() const;
    // The relative volume's recompute; the others run the same model with
    // their own order of tests.
    void recomputeAverageRadiatedLevel();
    void recomputeAverageRadiatedLevelSilent();
    void recomputeAverageRadiatedLevelSharesFirst();
    void recomputeAverageRadiatedLevelLargeAndTrailer();
    // The day hours: the night hours follow them, then the silent recompute.
    void Text13_Change();

    Frame* Frame2;
    QLabel* Label13;
    QLineEdit* Text10;
    QLabel* Label14;
    QLabel* Label15;
    PlaceholderBox* Text11;
    QLabel* Label17;
    PlaceholderBox* Text12;
    QLabel* Label16;
    PlaceholderBox* Text13;
    QLabel* Label18;
    QLineEdit* Text14;
    NotesPanel* Label19;
    ResultList* List1;
};

} // namespace vellacor
