#pragma once

#include "calculatorpage.h"

namespace vellacor {

class FormulaLabel;

// 蜂窝状活性炭吸附塔: whether the design of a single-stage honeycomb
// activated-carbon adsorption tower is reasonable, from its air volume, its
// carbon bed and the porosity of the carbon. The cross-section is typed, or
// derived from the dimensions of the carbon layers while Check1 is ticked;
// the derived boxes set one another off through the texts they write:
// dimensions, cross-section, carbon volume, results.
class Form40 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form40");
    static inline const QString caption = QStringLiteral("蜂窝状活性炭吸附塔");

    explicit Form40(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check1_Click();
    void Check2_Click();
    void Check1_GotFocus();
    void Check2_GotFocus();
    void bedAreaFromDimensions();
    void carbonVolumeFromBed();
    void recomputeCarbonAdsorber();

    // The porosity in % of the last run that passed the checks.

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLabel* Label7;
    QLineEdit* Text4;
    QLabel* Label8;
    QCheckBox* Check1;
    QLineEdit* Text6;
    FormulaLabel* Label12;
    QLineEdit* Text7;
    QCheckBox* Check2;
    QLineEdit* Text8;
    QLabel* Label9;
    QLineEdit* Text5;
    QLabel* Label10;
    QLabel* Label5;
    QLineEdit* Text3;
    QLabel* Label6;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    NotesPanel* Label11;
    ResultList* List1;
};

} // namespace vellacor
