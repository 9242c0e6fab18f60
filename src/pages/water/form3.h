#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 冷却循环水: the make-up water of an open cooling tower from its evaporation,
// drift and blow-down, or of a closed system from its circulating flow.
class Form3 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form3");
    static inline const QString caption = QStringLiteral("冷却循环水");

    explicit Form3(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Combo1_Click();
    void Text1_Change();
    void recomputeOpenCoolingWater();
    void recomputeClosedCoolingWater();

    Frame* Frame1;
    OptionButton* Option1;
    OptionButton* Option2;
    Frame* Frame2;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    ChoiceList* Combo1;
    QLineEdit* Text4;
    QLabel* Label4;
    ChoiceList* Combo2;
    NotesPanel* Label5;
    ResultList* List1;
};

} // namespace vellacor
