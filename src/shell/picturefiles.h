#pragma once

// The files of the pictures the build draws once and the program carries as
// resources (the About page's pictures, the window icon): a header, then the
// rows of pixels as they stand in memory, four bytes a pixel, top row first.
// Reading one is a copy: no decoding, no font, no drawing.

#include <QByteArray>
#include <QImage>

namespace vellacor {

struct PictureFileHeader {
    quint32 width;
    quint32 height;
};
inline constexpr QImage::Format pictureFileFormat = QImage::Format_ARGB32_Premultiplied;

// The file of a picture.
QByteArray pictureFileData(const QImage& picture);
// The picture a file holds; a null image for a file that is not one.
QImage pictureFromFile(const QByteArray& file);

} // namespace vellacor
