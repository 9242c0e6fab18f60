#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 柴油发电机燃油消耗率: a diesel generator's yearly diesel volume and its
// specific fuel consumption, with advice outside the usual range.
class Form24 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form24");
    static inline const QString caption = QStringLiteral("柴油发电机燃油消耗率");

    explicit Form24(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeFuelRate();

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
