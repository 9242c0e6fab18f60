#pragma once

#include "calculatorpage.h"
#include "odorintensity.h"

namespace vellacor {

// 臭气强度: the odour intensity of an odorant from its volume or mass
// concentration, or of a dimensionless odour concentration. The concentration
// box of the option not chosen shows the value converted from the other one.
// The handlers set one another off through the texts they write: a parameter
// write converts, the converted write recomputes.
class Form36 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form36");
    static inline const QString caption = QStringLiteral("臭气强度");

    explicit Form36(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void chooseOdorant();
    void toggleConversionParameters();
    void writeConversionDefaults(int entry);
    void showConversionParameters(bool on);

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void enterConcentrationMode(QLineEdit* typed, QLabel* typedUnit, QLineEdit* converted, QLabel* convertedUnit);
    void convertOnParameterChange();
    bool convertConcentration(ConcentrationDirection direction);

    void recomputeOdorIntensity(QLineEdit* source);
    void odorIntensityFromOdorConcentration();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    OptionButton* Option1;
    QLineEdit* Text1;
    QLabel* Label2;
    OptionButton* Option2;
    QLineEdit* Text2;
    QLabel* Label3;
    OptionButton* Option3;
    QLineEdit* Text6;
    QCheckBox* Check1;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    LineShape* Line4;
    QLabel* Label4;
    QLineEdit* Text3;
    QLabel* Label5;
    QLineEdit* Text4;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* Text5;
    QLabel* Label8;
    NotesPanel* Label9;
    ResultList* List1;
};

} // namespace vellacor
