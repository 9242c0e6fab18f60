#pragma once

#include "calculatorpage.h"

namespace vellacor {

enum class ReferenceBasis;

// 燃烧废气污染物基准排放浓度折算: a measured flue-gas concentration converted
// to the reference oxygen content of its emission standard, or for a
// pure-oxygen glass furnace to the reference exhaust volume of its product.
class Form30 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form30");
    static inline const QString caption = QStringLiteral("燃烧废气污染物基准排放浓度折算");

    explicit Form30(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    ReferenceBasis selectedBasis() const;
    void recomputeReferenceConcentration(ReferenceBasis basis);

    // The reference oxygen content (%) or exhaust volume (m3/t) of the
    // selection; written only by the equipment and product steps.
    double referenceValue = 0;

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    ChoiceList* Combo2;
    QLabel* Label3;
    ChoiceList* Combo3;
    QLabel* Label4;
    QLineEdit* Text1;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Text2;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text3;
    QLabel* Label9;
    NotesPanel* Label10;
    ResultList* List1;
};

} // namespace vellacor
