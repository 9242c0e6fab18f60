#pragma once

// The illustrations of the stack pages, drawn in code at the screen's density
// on a transparent ground, so that the picture box's background shows through.

#include <QPixmap>

namespace vellacor {

// 294 x 252: three stacks rising to the right, h1, h′ and h2, with a dashed
// line through their tops on which a′ lies between a1 and a2.
QPixmap interpolationPicture(qreal devicePixelRatio);
// 300 x 197: the target stack h′ left of the lower tabulated stack h1.
QPixmap extrapolationBelowPicture(qreal devicePixelRatio);
// 268 x 252: the upper tabulated stack h2 left of the higher target stack h′.
QPixmap extrapolationAbovePicture(qreal devicePixelRatio);

} // namespace vellacor
