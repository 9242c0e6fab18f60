#pragma once

// The files of the pictures the build draws once and the program carries as
// resources (the About page's pictures, the window icon, the pictures of some
// pages): a header, then the rows of pixels as they stand in memory, four
// bytes a pixel, top row first. Showing one decodes no picture and draws no
// text, so the program loads none of the fonts the drawing used.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringView>

namespace vellacor {

struct PictureFileHeader {
    quint32 width;
    quint32 height;
};
inline constexpr QImage::Format pictureFileFormat = QImage::Format_ARGB32_Premultiplied;

// The file of a picture.
QByteArray pictureFileData(const QImage& picture);
// The picture a file among the resources holds (":/icon/vellacor-16.argb"),
// its pixels the file's inflated bytes. A null image where there is no such
// file, or the file is not a picture.
QImage resourcePicture(const QString& path);

// The densities a picture is drawn at: ordinary and high-density screens.
inline constexpr int pictureScales[] = {1, 2};
// The file of a picture at a density: "logo@2x.argb".
QString pictureFileName(QStringView name, int scale);
// A picture the build drew at both densities, from the resources under the
// prefix given (":/about"): the sharper one for a screen of higher density. A
// null pixmap where the resources hold no such picture.
QPixmap builtPicture(QStringView prefix, QStringView name, qreal devicePixelRatio);

} // namespace vellacor
