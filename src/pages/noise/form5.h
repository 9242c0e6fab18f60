#pragma once

#include "calculatorpage.h"

namespace vellacor {

class EntryList;

// 声压级运算: a contribution and a background level added, a background taken
// from a measured level, and any number of levels added or averaged.
class Form5 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form5");
    static inline const QString caption = QStringLiteral("声压级运算");

    explicit Form5(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputePairSum();
    void recomputeSubtraction();
    void recomputeLevelSum();
    void recomputeLevelAverage();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    ListBox* List1;
    Frame* Frame2;
    QLabel* Label6;
    QLineEdit* Text3;
    QLabel* Label5;
    QLineEdit* Text4;
    QLabel* Label4;
    ListBox* List2;
    Frame* Frame5;
    QLabel* Label10;
    PlaceholderBox* Text6;
    ListBox* List5;
    QLabel* Label11;
    ResultList* List6;
    Frame* Frame6;
    NotesPanel* Label12;
    Frame* Frame3;
    QLabel* Label8;
    PlaceholderBox* Text5;
    ListBox* List3;
    QLabel* Label9;
    ResultList* List4;
    Frame* Frame4;
    NotesPanel* Label7;
    EntryList* sumEntries;
    EntryList* averageEntries;
};

} // namespace vellacor
