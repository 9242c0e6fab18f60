#pragma once

// The two pictures of the About page, drawn in code. The build draws them
// once (vellacor_picture_writer) into the files the page shows.

#include <QPixmap>
#include <QStringView>

namespace vellacor {

// Where the program carries them, and their names there.
inline constexpr QStringView aboutPicturesPrefix = u":/about";
inline constexpr QStringView publisherLogoName = u"logo";
inline constexpr QStringView searchBannerName = u"banner";

// The publisher's logo, 348 x 90: an oval emblem beside the brand name.
QPixmap publisherLogo(qreal devicePixelRatio);
// 330 x 90: a search bar holding the brand name under a one-line slogan.
QPixmap searchBanner(qreal devicePixelRatio);

} // namespace vellacor
