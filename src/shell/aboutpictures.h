#pragma once

// The two pictures of the About page, drawn in code. The build draws them
// once (vellacor_picture_writer) into the files the page shows.

#include <QPixmap>
#include <QString>
#include <QStringView>

namespace vellacor {

// The densities drawn: ordinary and high-density screens.
inline constexpr int aboutPictureScales[] = {1, 2};
// The file of a picture at a density among the program's resources: "logo@2x.argb".
inline QString aboutPictureFile(QStringView name, int scale)
{
    return name.toString() + QStringLiteral("@%1x.argb").arg(scale);
}

// The publisher's logo, 348 x 90: an oval emblem beside the brand name.
QPixmap publisherLogo(qreal devicePixelRatio);
// 330 x 90: a search bar holding the brand name under a one-line slogan.
QPixmap searchBanner(qreal devicePixelRatio);

} // namespace vellacor
