#include "placeholderbox.h"

#include "numbers.h"
#include "systemcolour.h"

#include <QFocusEvent>

namespace vellacor {

namespace {
// Focus taken by another window, by an open menu or by the menu bar (Alt)
// comes back unchanged; clearing or hinting then would lose a half-typed text.
bool isUserFocusMove(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}
} // namespace

PlaceholderBox::PlaceholderBox(const QString& hint, QWidget* parent) : QLineEdit(parent), hint_(hint) {}

void PlaceholderBox::showHint()
{
    setText(hint_);
    // A text written from code leaves the caret at its end, and a box
    // narrower than the hint would show its end; the hint reads from its start.
    setCursorPosition(0);
    setTextColour(systemColour(SystemColour::GreyText));
}

QColor PlaceholderBox::textColour() const { return palette().color(QPalette::Active, QPalette::Text); }

void PlaceholderBox::setTextColour(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, colour);
    pal.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(pal);
}

void PlaceholderBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (isUserFocusMove(event) && !isNumericText(text())) {
        setText(QString());
        setTextColour(systemColour(SystemColour::ButtonText));
    }
}

void PlaceholderBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isUserFocusMove(event) && !isNumericText(text()))
        showHint();
}

} // namespace vellacor
