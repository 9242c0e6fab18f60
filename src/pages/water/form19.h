#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 生活用水量折污系数: the per-capita daily domestic water use of the staff and
// the sewage factor it takes.
class Form19 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form19");
    static inline const QString caption = QStringLiteral("生活用水量折污系数");

    explicit Form19(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeSewageFactor();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    NotesPanel* Label4;
    ResultList* List1;
};

} // namespace vellacor
