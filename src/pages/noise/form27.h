/*
 * Declares the area-source page: its window name and caption, construction, load, one recompute,
 * and widgets whose unit labels (Label6 to Label9) pair with Text1 to Text4 by position, not by
 * number.
 */
#pragma once

#include "calculatorpage.h"

namespace vellacor {

// 面声源几何发散衰减: the level on the centre axis of a rectangular area source.
class Form27 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form27");
    static inline const QString caption = QStringLiteral("面声源几何发散衰减");

    explicit Form27(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void recomputeAreaSource();

    PictureBox* Picture1;
    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label6;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label7;
    QLabel* Label3;
    QLineEdit* Text3;
    QLabel* Label8;
    QLabel* Label4;
    QLineEdit* Text4;
    QLabel* Label9;
    NotesPanel* Label5;
    ResultList* List1;
};

} // namespace vellacor
