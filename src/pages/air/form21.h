#pragma once

#include "calculatorpage.h"

namespace vellacor {

enum class EditedBox;

// 等效排气筒: whether two nearby stacks are managed as one, and that equivalent stack.
class Form21 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form21");
    static inline const QString caption = QStringLiteral("等效排气筒");

    explicit Form21(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeEquivalentStack(EditedBox edited);

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QLabel* Label4;
    QLineEdit* Text4;
    QLabel* Label5;
    QLineEdit* Text5;
    NotesPanel* Label6;
    ResultList* List1;
};

} // namespace vellacor
