#include "picturefiles.h"

#include <QResource>

#include <cstring>
#include <utility>

namespace vellacor {

QByteArray pictureFileData(const QImage& picture)
{
    const QImage image = picture.convertToFormat(pictureFileFormat);
    const PictureFileHeader header{quint32(image.width()), quint32(image.height())};
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray file(qsizetype(sizeof header) + row * image.height(), Qt::Uninitialized);
    std::memcpy(file.data(), &header, sizeof header);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(file.data() + sizeof header + row * y, image.constScanLine(y), size_t(row));
    return file;
}

namespace {

// The size of the picture a file holds, or an empty size for bytes that are
// not a picture file.
QSize pictureFileSize(const QByteArray& file)
{
    PictureFileHeader header{};
    if (file.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, file.constData(), sizeof header);
    if (header.width == 0 || header.width > 4096 || header.height > 4096 ||
        file.size() != qsizetype(sizeof header) + qsizetype(header.width) * 4 * qsizetype(header.height))
        return {};
    return QSize(int(header.width), int(header.height));
}

// The picture of a file: its pixels the file's own bytes, freed with the
// picture. They are the array's own (one that only points at a resource
// carried whole copies it here), so they start on an allocation's boundary
// and the rows, past the header, are aligned as the picture needs.
QImage pictureFromBytes(QByteArray file)
{
    const QSize picture = pictureFileSize(file);
    if (picture.isEmpty())
        return {};
    auto* kept = new QByteArray(std::move(file));
    auto* pixels = reinterpret_cast<uchar*>(kept->data() + sizeof(PictureFileHeader));
    return QImage(
        pixels, picture.width(), picture.height(), picture.width() * 4, pictureFileFormat,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

} // namespace

QImage resourcePicture(const QString& path)
{
    const QResource file(path);
    return file.isValid() ? pictureFromBytes(file.uncompressedData()) : QImage();
}

QString pictureFileName(QStringView name, int scale)
{
    return name.toString() + QStringLiteral("@%1x.argb").arg(scale);
}

QPixmap builtPicture(QStringView prefix, QStringView name, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    QImage picture = resourcePicture(prefix.toString() + u'/' + pictureFileName(name, scale));
    picture.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(picture));
}

} // namespace vellacor
