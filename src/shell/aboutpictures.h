#pragma once

// The two pictures of the About page, drawn in code. The build draws them
// once (vellacor_picture_writer) at each of these densities; the page shows
// those files.

#include <QPixmap>

namespace vellacor {

inline constexpr int aboutPictureScales[] = {1, 2};

// The publisher's logo, 348 x 90: an oval emblem beside the brand name.
QPixmap publisherLogo(qreal devicePixelRatio);
// 330 x 90: a search bar holding the brand name under a one-line slogan.
QPixmap searchBanner(qreal devicePixelRatio);

} // namespace vellacor
