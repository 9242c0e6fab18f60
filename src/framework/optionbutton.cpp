#include "optionbutton.h"

namespace vellacor {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            Q_EMIT clicked();
    });
}

void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its chosen button; step out of it for the moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace vellacor
