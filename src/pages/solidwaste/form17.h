#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 活性炭更换情况: how long the activated carbon of a VOCs adsorption unit
// lasts, in hours and days, and the spent carbon of each replacement; the
// dynamic adsorption typed or a region's default.
class Form17 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form17");
    static inline const QString caption = QStringLiteral("活性炭更换情况");

    explicit Form17(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void applyAdsorptionRegion();
    void recomputeCarbonReplacement();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    Frame* Frame2;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label7;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label8;
    QLabel* Label4;
    QLineEdit* Text3;
    QLabel* Label9;
    QLabel* Label5;
    QLineEdit* Text4;
    QLabel* Label10;
    QLabel* Label6;
    QLineEdit* Text5;
    QLabel* Label11;
    QLabel* Label13;
    QLineEdit* Text6;
    QLabel* Label14;
    NotesPanel* Label12;
    ResultList* List1;
};

} // namespace vellacor
