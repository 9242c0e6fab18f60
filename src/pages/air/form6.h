#pragma once

#include "calculatorpage.h"

namespace vellacor {

class RatedOutputConversion;

// 燃柴油工业锅炉: the flue gas and the nitrogen oxides of a diesel industrial
// boiler with its NOx source reduction and end-of-pipe treatment, once its
// parameters pass the match check.
class Form6 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form6");
    static inline const QString caption = QStringLiteral("燃柴油工业锅炉");

    explicit Form6(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    // A stage's check box opens or closes its pair of options, clears both and recomputes.
    void toggleStage(bool ticked, OptionButton* first, OptionButton* second);
    void recomputeDieselBoiler();

    Frame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QLabel* Label2;
    QLineEdit* Text3;
    QCheckBox* Check2;
    Frame* Frame2;
    OptionButton* Option1;
    OptionButton* Option2;
    QCheckBox* Check3;
    Frame* Frame4;
    OptionButton* Option3;
    OptionButton* Option6;
    QCheckBox* Check1;
    OptionButton* Option4;
    QLineEdit* Text4;
    OptionButton* Option5;
    QLineEdit* Text5;
    LineShape* Line1;
    LineShape* Line2;
    LineShape* Line3;
    NotesPanel* Label4;
    ResultList* List1;

    RatedOutputConversion* conversion_;
};

} // namespace vellacor
