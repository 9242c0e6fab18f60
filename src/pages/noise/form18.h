#pragma once

#include "calculatorpage.h"

namespace vellacor {

struct PointSourceInput;
enum class PointSourcePath;

// 点声源几何发散衰减: the level at a distance from a point source, from the
// level at a reference distance or from the source's power level.
class Form18 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form18");
    static inline const QString caption = QStringLiteral("点声源几何发散衰减");

    explicit Form18(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void Combo2_Click();
    void Option1_Click();
    void powerWayClick();
    void emptyBoxes();
    void recomputePointSource();
    void recomputePressureWay();
    PointSourceInput shownInput(PointSourcePath path) const;

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
    QLabel* Label2;
    ChoiceList* Combo2;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    QLabel* Label3;
    QLineEdit* Text1;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text2;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* Text3;
    QLabel* Label8;
    QLabel* Label9;
    QLineEdit* Text4;
    NotesPanel* Label10;
    ResultList* List1;
};

} // namespace vellacor
