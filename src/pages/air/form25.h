#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 卫生防护距离: the health protection distance of a fugitive emission source
// from its emission rate, allowable concentration and equivalent radius, the
// radius typed or derived from the floor area of the production unit. The page
// is silent on a bad figure; only a distance beyond 25 km is warned of.
class Form25 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form25");
    static inline const QString caption = QStringLiteral("卫生防护距离");

    explicit Form25(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Check1_Click(bool ticked);
    void equivalentRadiusFromArea();
    void recomputeProtectionDistance();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    ChoiceList* Combo2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text2;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* Text3;
    QLabel* Label8;
    QCheckBox* Check1;
    LineShape* Line1;
    LineShape* Line2;
    QLabel* Label9;
    QLineEdit* Text4;
    QLabel* Label10;
    NotesPanel* Label11;
    ResultList* List1;
};

} // namespace vellacor
