#include "optionbutton.h"

#include <QButtonGroup>
#include <QEvent>

namespace vellacor {

namespace {

// The group of the option buttons whose parent is the widget given, made with the first of them.
QButtonGroup* optionGroupOf(QWidget* parent)
{
    static const QString name = QStringLiteral("vellacor-option-group");
    for (QObject* child : parent->children()) {
        if (auto* group = qobject_cast<QButtonGroup*>(child); group && group->objectName() == name)
            return group;
    }
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    return group;
}

} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    // Qt's own exclusive search looks for the chosen option among all the
    // buttons below the parent, nested frames included, and stops at one that
    // belongs to an inner group; an explicit group holds exactly the parent's own.
    setAutoExclusive(false);
    joinGroupOfParent();
    connect(this, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (!chosen)
            return;
        takeTabStopOfGroup();
        Q_EMIT clicked();
    });
}

bool OptionButton::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        joinGroupOfParent();
    return QRadioButton::event(event);
}

void OptionButton::joinGroupOfParent()
{
    if (QButtonGroup* old = group())
        old->removeButton(this);
    if (QWidget* parent = parentWidget())
        optionGroupOf(parent)->addButton(this);
}

void OptionButton::takeTabStopOfGroup()
{
    // Qt hands the group's tab stop to the option that last had the focus;
    // the Tab key is to reach the chosen one, whichever step chose it.
    const QButtonGroup* options = group();
    if (!options)
        return;
    for (QAbstractButton* option : options->buttons()) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == this ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its chosen button; step out of it for the moment.
    QButtonGroup* options = group();
    if (!options) {
        setChecked(false);
        return;
    }
    options->setExclusive(false);
    setChecked(false);
    options->setExclusive(true);
}

} // namespace vellacor
