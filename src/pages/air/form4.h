#pragma once

#include "calculatorpage.h"

namespace vellacor {

class RatedOutputConversion;

// 燃天然气工业锅炉: the flue gas and the nitrogen oxides of a natural-gas
// industrial boiler at one of three levels of low-NOx combustion, once its
// parameters pass the match check.
class Form4 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form4");
    static inline const QString caption = QStringLiteral("燃天然气工业锅炉");

    explicit Form4(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeGasBoiler();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label2;
    QLineEdit* Text3;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    QCheckBox* Check1;
    OptionButton* Option4;
    QLineEdit* Text4;
    OptionButton* Option5;
    QLineEdit* Text5;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    NotesPanel* Label4;
    ResultList* List1;

    RatedOutputConversion* conversion_;
};

} // namespace vellacor
