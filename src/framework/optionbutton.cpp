#include "optionbutton.h"

#include <QHash>

namespace vellacor {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (!chosen)
            return;
        takeTabStopOfGroup();
        Q_EMIT clicked();
    });
}

void OptionButton::takeTabStopOfGroup()
{
    // Qt hands the group's tab stop to the option that last had the focus;
    // the Tab key is to reach the chosen one, whichever step chose it.
    const QWidget* group = parentWidget();
    if (!group)
        return;
    for (OptionButton* option : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == this ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Qt moves the group's tab stop to the option that takes the focus, but
    // counts every option below the parent into the group, those in frames
    // inside it too; those form groups of their own and keep their stops.
    QHash<QAbstractButton*, Qt::FocusPolicy> nested;
    if (const QWidget* group = parentWidget()) {
        for (QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
            if (button->parentWidget() != group)
                nested.insert(button, button->focusPolicy());
        }
    }
    QRadioButton::focusInEvent(event);
    for (auto it = nested.cbegin(); it != nested.cend(); ++it)
        it.key()->setFocusPolicy(it.value());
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
