#pragma once

#include "calculatorpage.h"

#include <optional>

namespace vellacor {

struct FuelCarbonRow;
enum class HeatValueBox;
enum class CarbonContentFormula;

// 二氧化碳排放量: the carbon dioxide released by burning an amount of one of 25 fuels.
class Form13 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form13");
    static inline const QString caption = QStringLiteral("二氧化碳排放量");

    explicit Form13(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void applyFuelCarbonDefaults(const FuelCarbonRow& row);
    void applyHeatValueEntry();
    // The heat-value group's boxes, then its captions and lines, opened or greyed.
    void setHeatValueBoxes(bool on);
    void setHeatValueCaptions(bool on);
    void carbonContentFromHeatValue(HeatValueBox changed);
    void recomputeCo2();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label7;
    QLineEdit* Text3;
    QLabel* Label8;
    QLabel* Label9;
    QLineEdit* Text4;
    QLabel* Label10;
    QCheckBox* Check1;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    QLabel* Label4;
    QLineEdit* Text2;
    QLabel* Label5;
    QLabel* Label11;
    QLineEdit* Text5;
    QLabel* Label12;
    NotesPanel* Label6;
    ResultList* List1;

    // The formula of the heat-value unit Label5 shows.
    std::optional<CarbonContentFormula> carbonContentFormula_;
};

} // namespace vellacor
