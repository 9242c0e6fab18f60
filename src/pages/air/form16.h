#pragma once

#include "calculatorpage.h"

namespace vellacor {

enum class ExtrapolationMode;

// 外推法: the allowable emission rate of a stack lower or higher than every tabulated height.
class Form16 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form16");
    static inline const QString caption = QStringLiteral("外推法");

    explicit Form16(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void chooseMode(ExtrapolationMode mode);
    void extrapolateRate();

    PictureBox* Picture2;
    PictureBox* Picture1;
    Frame* Frame1;
    OptionButton* Option1;
    OptionButton* Option2;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    LineShape* Line1;
    QLabel* Label3;
    QLineEdit* Text3;
    NotesPanel* Label4;
    ResultList* List1;
};

} // namespace vellacor
