#pragma once

#include "calculatorpage.h"
#include "pagemode.h"

namespace vellacor {

struct AdhesiveVocInput;

// 胶粘剂 VOC 含量: the VOC content of a solvent-based or water-based adhesive,
// with the exempt substances deducted.
class Form31 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form31");
    static inline const QString caption = QStringLiteral("胶粘剂 VOC 含量");

    explicit Form31(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeAdhesiveVoc();
    // The mode step's ending: the results for the category just chosen.
    void showCategoryResults();
    AdhesiveVocInput shownInput() const;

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
    NotesPanel* Label8;
    ResultList* List1;
    PageMode mode_;
};

} // namespace vellacor
