#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 脱水污泥体积: the volume of sludge after dewatering, from its volume and
// moisture content before and its moisture content after.
class Form44 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form44");
    static inline const QString caption = QStringLiteral("脱水污泥体积");

    explicit Form44(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeSludgeVolume();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text3;
    QLabel* Label6;
    NotesPanel* Label7;
    ResultList* List1;
};

} // namespace vellacor
