#pragma once

#include "calculatorpage.h"

namespace vellacor {

struct TrafficMix;

// 平均辐射声级（交通部 1996 年版模型）: the average radiated noise level of
// small, medium and large vehicles at the 7.5 m reference point, by day and by
// night, from the relative traffic volume, the vehicle shares and the road's
// design parameters.
class Form47 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form47");
    static inline const QString caption = QStringLiteral("平均辐射声级（交通部 1996 年版模型）");
    static inline const QString menuControl = QStringLiteral("Average_radiated_sound_level");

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

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    LineShape* Line4;
    LineShape* Line5;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLineEdit* Text6;
    QLabel* Label5;
    QLineEdit* Text3;
    QLabel* Label6;
    QLineEdit* Text7;
    QLabel* Label7;
    QLineEdit* Text4;
    QLabel* Label8;
    QLineEdit* Text8;
    QLabel* Label9;
    QLineEdit* Text5;
    QLabel* Label10;
    QLineEdit* Text9;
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
