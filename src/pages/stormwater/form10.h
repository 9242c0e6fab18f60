#pragma once

#include "calculatorpage.h"

namespace vellacor {

class FormulaLabel;
enum class TotalFormulaTrigger;

// 暴雨强度总公式: the design storm intensity by the total formula, with the
// parameters of a built-in region or typed by the user.
class Form10 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form10");
    static inline const QString caption = QStringLiteral("暴雨强度总公式");

    explicit Form10(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void applyTotalFormulaPreset(int region);
    void recomputeTotalFormula();
    void recomputeTotalFormulaOnLogBase();
    void recompute(TotalFormulaTrigger trigger);

    Frame* Frame1;
    FormulaLabel* Label1;
    FormulaLabel* Label2;
    FormulaLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    ChoiceList* Combo1;
    PlaceholderBox* Text3;
    LineShape* Line1;
    PlaceholderBox* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    Frame* Frame2;
    QLabel* Label8;
    ChoiceList* Combo2;
    NotesPanel* Label4;
    ResultList* List1;
};

} // namespace vellacor
