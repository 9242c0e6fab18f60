#pragma once

#include "calculatorpage.h"

#include <optional>

namespace vellacor {

struct FuelHeatValueRow;
enum class StandardCoalFormula;

// 标准煤: an amount of one energy carrier in tonnes of standard coal equivalent.
class Form7 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form7");
    static inline const QString caption = QStringLiteral("标准煤");

    explicit Form7(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void applyFuelDefaults(const FuelHeatValueRow& row);
    void recomputeStandardCoal();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Text2;
    QLabel* Label5;
    NotesPanel* Label6;
    ResultList* List1;

    // The formula of the units Label3 and Label5 show.
    std::optional<StandardCoalFormula> formula_;
};

} // namespace vellacor
