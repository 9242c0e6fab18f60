#pragma once

#include "roadnoisepage.h"

namespace vellacor {

struct SingleVehicleNoiseInput;
enum class VehicleClass;

// 单车行驶辐射噪声级（交通部 2006 年版模型）: the radiated noise level of a
// single small, medium and large vehicle at the 7.5 m reference point, by day
// and by night, from the relative traffic volume, the vehicle shares and the
// road's design parameters, with the gradient and pavement corrections.
class Form46 final : public RoadNoisePage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form46");
    static inline const QString caption = QStringLiteral("单车行驶辐射噪声级（交通部 2006 年版模型）");

    explicit Form46(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    SingleVehicleNoiseInput noiseInput() const;
    // The recompute of the lists and the road boxes; the relative volume's
    // warns where a value fails its test.
    void recomputeSingleVehicleNoise(bool warnOnInvalidInput = false);
    // The 小型车 and 中型车 shares, each naming its own box by its class.
    void shareFirstRecompute(VehicleClass ownBox);
    // The 大型车 and 汽车列车 shares.
    void largeShareRecompute();
    // The day hours: the night hours follow them, then the recompute.
    void Text14_Change();

    Frame* Frame2;
    QLabel* Label13;
    QLineEdit* Text10;
    QLabel* Label14;
    QLineEdit* Text11;
    QLabel* Label15;
    QLabel* Label16;
    PlaceholderBox* Text12;
    QLabel* Label20;
    PlaceholderBox* Text13;
    QLabel* Label17;
    PlaceholderBox* Text14;
    QLabel* Label21;
    QLineEdit* Text15;
    QLabel* Label18;
    ChoiceList* Combo1;
    QLabel* Label19;
    ChoiceList* Combo2;
    NotesPanel* Label22;
    ResultList* List1;
};

} // namespace vellacor
