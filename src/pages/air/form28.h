#pragma once

#include "calculatorpage.h"
#include "pagemode.h"

namespace vellacor {

// 水性涂料 VOC 含量: the VOC content of a waterborne coating, one component or
// two mixed by volume, with its water deducted.
class Form28 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form28");
    static inline const QString caption = QStringLiteral("水性涂料 VOC 含量");

    explicit Form28(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeWaterborneCoatingVoc();

    Frame* Frame1;
    QLabel* Label1;
    ChoiceList* Combo1;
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
    QLabel* Label10;
    QLineEdit* Text5;
    QLabel* Label11;
    QLabel* Label12;
    QLineEdit* Text6;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* Text7;
    QLabel* Label15;
    QLineEdit* Text8;
    NotesPanel* Label16;
    ResultList* List1;
    PageMode mode_;
};

} // namespace vellacor
