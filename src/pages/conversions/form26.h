#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 猪当量: a livestock stock in pig equivalents and the nitrogen and phosphorus it excretes.
class Form26 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form26");
    static inline const QString caption = QStringLiteral("猪当量");

    explicit Form26(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void recomputePigEquivalent();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    NotesPanel* Label4;
    ResultList* List1;
};

} // namespace vellacor
