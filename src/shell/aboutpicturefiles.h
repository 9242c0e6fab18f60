#pragma once

// The files of the About page's pictures, which the build draws once and the
// program carries as resources: a header, then the rows of pixels as they
// stand in memory, four bytes a pixel, top row first. Reading one is a copy.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>

namespace vellacor {

// The densities drawn: ordinary and high-density screens.
inline constexpr int aboutPictureScales[] = {1, 2};

struct AboutPictureHeader {
    quint32 width;
    quint32 height;
};
inline constexpr QImage::Format aboutPictureFormat = QImage::Format_ARGB32_Premultiplied;

// "logo@2x.argb"
QString aboutPictureFile(QStringView name, int scale);
// The file of a picture.
QByteArray aboutPictureFileData(const QImage& picture);
// The picture a file holds; a null image for a file that is not one.
QImage aboutPictureFromFile(const QByteArray& file);

} // namespace vellacor
