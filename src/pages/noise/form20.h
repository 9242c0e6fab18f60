#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 线声源几何发散衰减: the level near an infinite line source, or on the
// perpendicular bisector of a finite one from a reference level or its power level.
class Form20 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form20");
    static inline const QString caption = QStringLiteral("线声源几何发散衰减");

    explicit Form20(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void setUpInfiniteKind();
    void setUpFiniteKind();
    void Option1_Click();
    void Option2_Click();
    void focusFirstEmptyBox(std::initializer_list<QLineEdit*> boxes);
    void recomputeLineSource();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    OptionButton* Option1;
    OptionButton* Option2;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Text2;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Text3;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text4;
    QLabel* Label9;
    Frame* Frame5;
    NotesPanel* Label10;
    PictureBox* Picture1;
    ResultList* List1;
};

} // namespace vellacor
