#pragma once

// The desktop's colours by role, taken from the application palette so that
// the pages follow the theme as they would follow the system colours.

#include <QColor>

namespace vellacor {

enum class SystemColour {
    Menu,          // background of a greyed input
    WindowBackground, // background of an enabled input
    WindowText,    // bracket lines of an enabled group
    ButtonShadow,  // bracket lines of a greyed group
    GreyText,      // hint of a placeholder box
    ButtonText,    // text typed into a placeholder box
    AppWorkspace,  // the empty page area of the main window
    ScrollBar,     // a light rule that sets a group of inputs apart
};

QColor systemColour(SystemColour role);

// The fixed colours some pages give their captions, links and strokes.
namespace colour {
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor green{0, 128, 0};
inline constexpr QColor blue{0, 0, 255};
} // namespace colour

// The fixed caption colours of the page frames.
inline constexpr QColor inputFrameColour = colour::blue;
inline constexpr QColor resultsFrameColour{192, 0, 192};

} // namespace vellacor
