#pragma once

#include <QImage>
#include <QPixmap>

namespace vellacor::test {

// A picture's pixels in one format, so that two pictures compare equal when
// they show the same, however each was made or read.
inline QImage pictureImage(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vellacor::test
