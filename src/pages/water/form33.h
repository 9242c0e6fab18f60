/*
 * Declares the reuse-rate page: two volume boxes with unit labels whose edits fill List1 through
 * recomputeReuseRate.
 */
#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 废水回用率: the share of the treated wastewater that is reused.
class Form33 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form33");
    static inline const QString caption = QStringLiteral("废水回用率");

    explicit Form33(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    // Runs on each edit of either volume box and replaces the whole list.
    void recomputeReuseRate();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label4;
    NotesPanel* Label5;
    ResultList* List1;
};

} // namespace vellacor
