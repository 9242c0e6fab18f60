#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 抛丸室排风量: the range of the exhaust air volume of a shot-blasting room
// from its volume, the power of its blast wheels, its type and what it cleans.
class Form48 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form48");
    static inline const QString caption = QStringLiteral("抛丸室排风量");

    explicit Form48(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeShotBlastExhaust();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLabel* Label5;
    ChoiceList* Combo1;
    QLabel* Label6;
    ChoiceList* Combo2;
    NotesPanel* Label7;
    ResultList* List1;
};

} // namespace vellacor
