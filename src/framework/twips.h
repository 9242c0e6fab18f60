#pragma once

// Page geometry is given in twips, 15 to a pixel at 96 dpi; Qt scales the
// pixels for screens of higher density.

#include <QRect>

namespace vellacor {

constexpr int twipsPerPixel = 15;

constexpr int fromTwips(int twips)
{
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

struct Twips {
    int x;
    int y;
    int width;
    int height;
};

constexpr QRect toPixels(Twips t)
{
    return QRect(fromTwips(t.x), fromTwips(t.y), fromTwips(t.width), fromTwips(t.height));
}

// The design size of every page.
constexpr Twips pageSize{0, 0, 9885, 9630};

} // namespace vellacor
