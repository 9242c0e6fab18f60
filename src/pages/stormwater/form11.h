#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 初期雨水: the volume of one first-flush rainwater event under the design
// standard of the chosen industry.
class Form11 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form11");
    static inline const QString caption = QStringLiteral("初期雨水");

    explicit Form11(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void applyFirstFlushRule();
    void recomputeFirstFlushVolume();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    NotesPanel* Label4;
    ResultList* List1;
};

} // namespace vellacor
