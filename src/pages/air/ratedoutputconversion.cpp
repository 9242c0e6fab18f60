/*
 * Wires the boiler group's tick box, two unit options and two unit boxes so that a heat output
 * typed in 万kcal/h or MW lands in the steam-tonnes box Text1. The constructor's connections carry
 * all control. Ticking enables the options. Choosing an option opens its box and empties the
 * other. Each text change in a unit box rewrites Text1 through ratedOutputToSteamTonnes.
 */
#include "ratedoutputconversion.h"

#include "lineshape.h"
#include "optionbutton.h"
#include "pageoperations.h"
#include "ratedoutput.h"
#include "systemcolour.h"

#include <QCheckBox>
#include <QLineEdit>

namespace vellacor {

RatedOutputConversion::RatedOutputConversion(const RatedOutputControls& controls, QObject* parent)
    : QObject(parent), c_(controls)
{
    connect(c_.Check1, &QCheckBox::toggled, this, &RatedOutputConversion::Check1_Click);
    // Both options share chooseUnit with the two boxes swapped, so choosing one unit empties and
    // closes the other unit's box.
    connect(c_.Option4, &OptionButton::clicked, this, [this] { chooseUnit(c_.Option4, c_.Text4, c_.Text5); });
    connect(c_.Option5, &OptionButton::clicked, this, [this] { chooseUnit(c_.Option5, c_.Text5, c_.Text4); });
    connect(c_.Text4, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Example: 120 in Text4 gives 120 / 60 = 2.00 t/h in Text1, and 1.4 in Text5 gives 1.4 /
        // 0.7 = 2.00.
        c_.Text1->setText(ratedOutputToSteamTonnes(text, tenThousandKcalPerSteamTonne));
    });
    connect(c_.Text5, &QLineEdit::textChanged, this, [this](const QString& text) {
        c_.Text1->setText(ratedOutputToSteamTonnes(text, megawattsPerSteamTonne));
    });
}

void RatedOutputConversion::setStartState()
{
    c_.Check1->setChecked(false);
    for (OptionButton* option : {c_.Option4, c_.Option5}) {
        option->setEnabled(false);
        option->setValue(false);
    }
    setInputEnabled(c_.Text4, false);
    setInputEnabled(c_.Text5, false);
    setLinesColour(false);
}

void RatedOutputConversion::Check1_Click(bool ticked)
{
    if (ticked) {
        for (OptionButton* option : {c_.Option4, c_.Option5}) {
            option->setEnabled(true);
            // Re-ticking leaves both options unchosen, so neither unit box opens until an option
            // is clicked.
            option->setValue(false);
        }
        setLinesColour(true);
        // Open-looking, but closed until their unit is chosen.
        setInputBackground(c_.Text4, systemColour(SystemColour::WindowBackground));
        setInputBackground(c_.Text5, systemColour(SystemColour::WindowBackground));
        return;
    }
    for (OptionButton* option : {c_.Option4, c_.Option5}) {
        option->setEnabled(false);
        option->setValue(false);
    }
    c_.Text4->setEnabled(false);
    c_.Text5->setEnabled(false);
    // Each write runs its box's change: the unit boxes empty the steam tonnes too.
    c_.Text4->setText(QString());
    c_.Text5->setText(QString());
    // When a unit box was already empty its write changes nothing and fires no change, so Text1 is
    // also emptied directly.
    c_.Text1->setText(QString());
    c_.Text1->setFocus(Qt::OtherFocusReason);
    setLinesColour(false);
    setInputBackground(c_.Text4, systemColour(SystemColour::Menu));
    setInputBackground(c_.Text5, systemColour(SystemColour::Menu));
}

void RatedOutputConversion::chooseUnit(OptionButton* option, QLineEdit* chosen, QLineEdit* other)
{
    // The clicked handler also runs when the option ends unchecked; then only its own box closes
    // and nothing is cleared.
    if (!option->isChecked()) {
        chosen->setEnabled(false);
        return;
    }
    // The box keeps its colours here: the unit not chosen stays on the window colour while closed.
    chosen->setEnabled(true);
    chosen->setFocus(Qt::OtherFocusReason);
    // Emptying the other box fires its change, which writes empty text into Text1. The explicit
    // clear of Text1 that follows covers an other box that was already empty.
    other->setText(QString());
    c_.Text1->setText(QString());
    other->setEnabled(false);
}

void RatedOutputConversion::setLinesColour(bool on)
{
    // The lines are drawn in the window-text colour while the group is on and in the button-shadow
    // colour while it is off.
    const QColor colour = systemColour(on ? SystemColour::WindowText : SystemColour::ButtonShadow);
    for (LineShape* line : {c_.Line1, c_.Line2, c_.Line3})
        line->setColour(colour);
}

} // namespace vellacor
