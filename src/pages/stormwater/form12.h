#pragma once

#include "calculatorpage.h"

namespace vellacor {

class FormulaLabel;

// 重现期区间暴雨强度公式: the design storm intensity of a built-in region by
// the formulas of its return-period interval, A, b and n shown in their
// places in the formula.
class Form12 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form12");
    static inline const QString caption = QStringLiteral("重现期区间暴雨强度公式");

    explicit Form12(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void showIntervalFormulaNotes();
    void updateIntervalParameters();
    void recomputeIntervalFormula();

    Frame* Frame1;
    FormulaLabel* Label1;
    FormulaLabel* Label2;
    FormulaLabel* Label3;
    QLineEdit* Text1;
    LineShape* Line1;
    PlaceholderBox* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    Frame* Frame2;
    QLabel* Label4;
    ChoiceList* Combo1;
    QLabel* Label5;
    QLineEdit* Text5;
    NotesPanel* Label6;
    ResultList* List1;
};

} // namespace vellacor
