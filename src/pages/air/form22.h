#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 排气筒出口直径: the outlet velocity of a stack against 15～20 m/s, and the diameters that would meet it.
class Form22 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form22");
    static inline const QString caption = QStringLiteral("排气筒出口直径");

    explicit Form22(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void checkOutletDiameter();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    NotesPanel* Label3;
    ResultList* List1;
};

} // namespace vellacor
