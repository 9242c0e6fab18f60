#pragma once

#include "calculatorpage.h"

#include <array>

namespace vellacor {

class EntryList;
struct LabeledBox;

// 工业锅炉基准烟气量: the reference flue-gas volume of an industrial boiler
// per unit of fuel (HJ 953-2018), by the theoretical formulas from the fuel's
// analysis or gas composition, or by the empirical line from its heat value.
class Form45 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form45");
    static inline const QString caption = QStringLiteral("工业锅炉基准烟气量");

    explicit Form45(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Option1_Click();
    void Option2_Click();
    void applyBoilerKind();
    void layOutSolidAndLiquidFuel(int kind);
    void layOutGasFuel();
    void layOutCoalAndBiomass();
    void layOutHeatValue(int kind);
    // Shows Label2 to Label<last> and hides the others up to Label16.
    void showLabelsUpTo(int last);
    // Shows Text1 to Text<last> and hides the others up to Text8.
    void showBoxesUpTo(int last);
    void updateVolatileMatterInput();
    void recomputeFlueGasVolume(bool heatValueChanged);
    void recomputeTheoreticalFlueGasVolume();
    // Text<row + 1> with its caption, and its unit where it has one.
    LabeledBox inputBox(std::size_t row, bool withUnit) const;
    // Each shows the rows of its run; a run that fails shows none.
    void recomputeSolidFuelFlueGasVolume();
    void recomputeGasFuelFlueGasVolume();
    void recomputeEmpiricalFlueGasVolume();

    Frame* Frame1;
    OptionButton* Option1;
    OptionButton* Option2;
    Frame* Frame2;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Text2;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Text3;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text4;
    QLabel* Label9;
    QLabel* Label10;
    QLineEdit* Text5;
    QLabel* Label11;
    QLabel* Label12;
    QLineEdit* Text6;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* Text7;
    QLabel* Label15;
    PlaceholderBox* Text8;
    QLabel* Label16;
    ListBox* List2;
    // Text8 and List2: Enter puts a hydrocarbon line on top, a chosen line goes.
    EntryList* hydrocarbonEntries;
    NotesPanel* Label17;
    ResultList* List1;

    // Label2 to Label16 and Text1 to Text8 in their order, for the layouts.
    std::array<QLabel*, 15> rowLabels_{};
    std::array<QLineEdit*, 8> boxes_{};
};

} // namespace vellacor
