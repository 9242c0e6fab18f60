#pragma once

#include "calculatorpage.h"

namespace vellacor {

enum class HeadsBasis;
enum class HeatInputBox;

// 饮食业油烟: the cooking fume concentration of a catering unit at the
// reference exhaust volume of its standard burner heads, judged against the
// limit, with the unit's size class. The heads are typed or converted from
// the heat power or the hood area, which write them into the heads box.
class Form38 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form38");
    static inline const QString caption = QStringLiteral("饮食业油烟");

    explicit Form38(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void Combo1_Click();
    void showConversionRows(bool first, bool second);
    void chooseFirstOption();
    void Option1_Click();
    void Option2_Click();
    void standardHeadsFromHeatInput(HeatInputBox box);
    void recomputeCookingFume(HeadsBasis basis);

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
    ChoiceList* Combo1;
    OptionButton* Option1;
    QLineEdit* Text4;
    QLabel* Label7;
    OptionButton* Option2;
    QLineEdit* Text5;
    QLabel* Label8;
    NotesPanel* Label9;
    ResultList* List1;
};

} // namespace vellacor
