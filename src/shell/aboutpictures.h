#pragma once

// The two pictures of the About page, drawn in code. The build draws them
// once (vellacor_picture_writer) into the files the page shows.

#include <QPixmap>

namespace vellacor {


// The publisher's logo, 348 x 90: an oval emblem beside the brand name.
QPixmap publisherLogo(qreal devicePixelRatio);
// 330 x 90: a search bar holding the brand name under a one-line slogan.
QPixmap searchBanner(qreal devicePixelRatio);

} // namespace vellacor
