/*
 * Declares the interpolation page, whose widgets are created in its constructor and wired so that
 * editing any input box reruns interpolateRate.
 */
#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 内插法: the allowable emission rate of a stack between two tabulated heights.
class Form15 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form15");
    static inline const QString caption = QStringLiteral("内插法");

    explicit Form15(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    // Reads the five boxes and replaces List1's rows, so it needs the widgets the constructor
    // creates.
    void interpolateRate();

    PictureBox* Picture1;
    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label2;
    QLineEdit* Text3;
    QLabel* Label4;
    QLineEdit* Text4;
    LineShape* Line1;
    QLabel* Label6;
    QLineEdit* Text5;
    NotesPanel* Label5;
    ResultList* List1;
};

} // namespace vellacor
