#pragma once

// The program's icon, drawn in code so that the window, the installed icon
// file and the desktop entry all show one picture.

#include <QIcon>
#include <QImage>

namespace vellacor {

// The icon as a square image of the given side in pixels. Draws shapes only,
// so it needs no fonts and no running application.
QImage programIconImage(int side);
// The sizes a window manager asks for.
inline constexpr int programIconSides[] = {16, 24, 32, 48, 64, 128, 256};
// The icon, drawn at a size when that size is first asked for.
QIcon programIcon();

} // namespace vellacor
