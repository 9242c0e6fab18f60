#pragma once

// The illustrations of the divergence pages, drawn in code on a transparent
// ground, so that the picture box's colour shows. The build draws them once
// (vellacor_page_picture_writer) into the files the pages show.

#include <QPixmap>
#include <QStringView>

namespace vellacor {

// Where the program carries them, and their names there.
inline constexpr QStringView noisePicturesPrefix = u":/noise";
inline constexpr QStringView finiteLineSourceName = u"finite-line-source";
inline constexpr QStringView areaSourceName = u"area-source";

// 250 x 136: a finite line source of length l0, ½ l0 on each half, and the
// perpendicular from its midpoint with the reference distance r0 and the
// prediction distance r.
QPixmap finiteLineSourcePicture(qreal devicePixelRatio);

// 360 x 266: a rectangular area source with its sides a and b, seen at an
// angle, its centre axis with the range marks a/π and b/π, and the prediction
// point at the distance r.
QPixmap areaSourcePicture(qreal devicePixelRatio);

} // namespace vellacor
