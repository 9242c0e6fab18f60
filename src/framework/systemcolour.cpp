/*
 * Maps each system-colour role to a colour of the application palette, read afresh on every call,
 * so a palette change shows on the next call.
 */
#include "systemcolour.h"

#include <QApplication>
#include <QPalette>

namespace vellacor {

QColor systemColour(SystemColour role)
{
    const QPalette palette = QApplication::palette();
    // Every role reads the active group except GreyText, which takes the disabled text colour.
    switch (role) {
    case SystemColour::Menu:
        return palette.color(QPalette::Active, QPalette::Window);
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColour::ButtonShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case SystemColour::GreyText:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColour::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case SystemColour::AppWorkspace:
        return palette.color(QPalette::Active, QPalette::Mid);
    case SystemColour::ScrollBar:
        // The palette has no scroll-bar track of its own; its midlight is the same light grey.
        return palette.color(QPalette::Active, QPalette::Midlight);
    }
    // A role outside the enumerators gives a default-constructed, invalid colour.
    return {};
}

} // namespace vellacor
