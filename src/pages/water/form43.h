#pragma once

#include "calculatorpage.h"
#include "waterqualityindex.h"

namespace vellacor {

// 水质指数: the standard index of the dissolved oxygen or of the pH measured
// at a section, against the class chosen for its kind of water body.
class Form43 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form43");
    static inline const QString caption = QStringLiteral("水质指数");

    explicit Form43(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void showAndFocusFirstEmpty();
    void recomputeWaterQualityIndex();
    void recomputeDissolvedOxygenIndex();
    void recomputeSalineDissolvedOxygenIndex();
    void showIndexRows(WaterQualityEntry entry, WaterQualityWording wording = WaterQualityWording::Standard);

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    ChoiceList* Combo2;
    QLabel* Label3;
    ChoiceList* Combo3;
    QLabel* Label4;
    QLineEdit* Text1;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Text2;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text3;
    NotesPanel* Label9;
    ResultList* List1;
};

} // namespace vellacor
