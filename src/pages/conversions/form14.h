#pragma once

#include "calculatorpage.h"
#include "unitsofmeasurement.h"

#include <array>
#include <optional>

namespace vellacor {

// 计量单位: fuel volumes to masses and back, energy units, and dimensionless
// concentrations to mass concentrations and back. A result never lands in an
// input box: it shows in a one-line list laid over the opposite box, so the
// boxes hold only what the user typed. The page says nothing on a bad input.
class Form14 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form14");
    static inline const QString caption = QStringLiteral("计量单位");

    explicit Form14(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A one-line list laid exactly over the box it covers, above it, built
    // the first time it has a line to show: most stay hidden all along. A
    // click on its line empties the pair of boxes and puts the caret back
    // in the covered one.
    struct Overlay {
        QWidget* frame;
        const char* name;
        QLineEdit* covered;
        QLineEdit* first;
        QLineEdit* second;
        ListBox* list = nullptr;
    };
    // One density row: its two boxes and the overlays laid over them.
    struct DensityRow {
        QLineEdit* volumeBox;
        QLineEdit* massBox;
        Overlay* overMass;   // shows the mass computed from the volume box
        Overlay* overVolume; // shows the volume computed from the mass box
        double density;
    };

    void buildDensityRows();
    void buildEnergyFrame();
    void buildConcentrationFrame();

    Overlay* addOverlay(QWidget* frame, const char* name, QLineEdit* covered, QLineEdit* first, QLineEdit* second);
    // Shows the line over the covered box, or hides the overlay where there is none.
    void showLine(Overlay& overlay, const std::optional<QString>& line);
    static void hideLine(Overlay& overlay);
    void convertByDensity(const DensityRow& row, DensitySide side);
    void dismissOverlay(const Overlay& overlay);

    void convertEnergyUnit();
    void Combo1_Click();
    void Combo2_Click();
    void showEnergyUnit(const ChoiceList* list, QLabel* label);
    void swapEnergyUnits();

    enum class ReconvertEntry { MolecularWeight, Unit, ReferenceState };
    ConcentrationSetting concentrationSetting() const;
    bool gasChosen() const;
    void applyConcentrationMedium();
    void dimensionlessToMass();
    void massToDimensionless();
    using ConcentrationConversion = std::optional<QString> (*)(QStringView, const ConcentrationSetting&);
    void convertConcentrationBox(QLineEdit* source, QLineEdit* other, Overlay& overlay,
                                 ConcentrationConversion convert);
    void reconvertConcentration(ReconvertEntry entry);
    void convertFilledBox();

    std::array<DensityRow, std::size(densityPairs)> densityRows_{};
    // Two over each density row, then List16 and List17; they stay where they are.
    std::array<Overlay, 2 * std::size(densityPairs) + 2> overlays_{};
    std::size_t overlayCount_ = 0;

    Frame* Frame1;
    Frame* Frame2;
    Frame* Frame7;
    Frame* Frame3;
    Frame* Frame4;
    Frame* Frame5;
    Frame* Frame6;
    NotesPanel* Label19;

    ChoiceList* Combo1;
    ChoiceList* Combo2;
    QLineEdit* Text15;
    ListBox* List15;
    QLabel* Label23;
    QLabel* Label24;

    ChoiceList* Combo3;
    ChoiceList* Combo4;
    QLabel* Label25;
    QLineEdit* Text18;
    QLineEdit* Text16;
    ChoiceList* Combo5;
    QLabel* Label27;
    QLineEdit* Text17;
    QLabel* Label26;
    Overlay* List16;
    Overlay* List17;
};

} // namespace vellacor
