#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 固体废物: a count of spent packaging containers or lamp tubes turned into
// its weight in tonnes.
class Form8 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form8");
    static inline const QString caption = QStringLiteral("固体废物");

    explicit Form8(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Option1_Click();
    void Option2_Click();
    void fillContainerSizes();
    void recomputeContainerWeight();
    void recomputeLampWeight();

    Frame* Frame4;
    OptionButton* Option1;
    OptionButton* Option2;
    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    ChoiceList* Combo2;
    QLabel* Label3;
    QLineEdit* Text1;
    Frame* Frame2;
    QLabel* Label4;
    QLineEdit* Text2;
    NotesPanel* Label5;
    ResultList* List1;
};

} // namespace vellacor
