#pragma once

// The program's icon, drawn in code so that the window, the installed icon
// file and the desktop entry all show one picture.

#include <QIcon>
#include <QImage>
#include <QString>

namespace vellacor {

// The icon as a square image of the given side in pixels. Draws shapes only,
// so it needs no fonts and no running application.
QImage programIconImage(int side);
// The sizes the window offers a window manager: those of title bars, task
// bars and window switchers. Offering larger ones would have each sent to the
// X server as the window is shown; any size asked for is still drawn.
inline constexpr int programIconSides[] = {16, 24, 32, 48, 64};
// The file among the program's resources that holds the icon at an offered
// size, drawn by the build: "vellacor-48.argb".
QString programIconFile(int side);
// The icon: at an offered size the picture the build drew, at any other size
// drawn when that size is first asked for.
QIcon programIcon();

} // namespace vellacor
