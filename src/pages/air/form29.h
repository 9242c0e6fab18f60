#pragma once

#include "calculatorpage.h"
#include "pagemode.h"

namespace vellacor {

struct SolventborneCoatingInput;

// 溶剂型涂料 VOC 含量: the VOC content of a solventborne coating alone or mixed
// by volume with a solvent, a hardener or both, free of water or with its
// water deducted.
class Form29 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form29");
    static inline const QString caption = QStringLiteral("溶剂型涂料 VOC 含量");

    explicit Form29(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeSolventborneCoatingVoc();
    void recomputeSolventborneCoatingVocWithWater();
    SolventborneCoatingInput shownInput() const;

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
    QLabel* Label16;
    QLineEdit* Text8;
    QLabel* Label17;
    QLabel* Label18;
    QLineEdit* Text9;
    QLabel* Label19;
    QLabel* Label20;
    QLineEdit* Text10;
    QLabel* Label21;
    QLineEdit* Text11;
    QLabel* Label22;
    QLineEdit* Text12;
    NotesPanel* Label23;
    ResultList* List1;
    PageMode mode_;
};

} // namespace vellacor
