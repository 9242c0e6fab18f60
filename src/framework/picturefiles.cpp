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

QImage pictureFromFile(QByteArray file)
{
    PictureFileHeader header{};
    if (file.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, file.constData(), sizeof header);
    const qsizetype row = qsizetype(header.width) * 4;
    if (header.width == 0 || header.width > 4096 || header.height > 4096 ||
        file.size() != qsizetype(sizeof header) + row * qsizetype(header.height))
        return {};
    // The picture keeps the file's bytes as its pixels and frees them with
    // itself. The bytes are the file's own (a resource carried whole is
    // copied here), so its rows start where an array's allocation starts
    // them, past the header: on a four-byte boundary, as a picture needs.
    auto* kept = new QByteArray(std::move(file));
    auto* pixels = reinterpret_cast<uchar*>(kept->data() + sizeof header);
    return QImage(
        pixels, int(header.width), int(header.height), row, pictureFileFormat,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

QString pictureFileName(QStringView name, int scale)
{
    return name.toString() + QStringLiteral("@%1x.argb").arg(scale);
}

QPixmap builtPicture(QStringView prefix, QStringView name, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    const QResource file(prefix.toString() + u'/' + pictureFileName(name, scale));
    QImage picture = pictureFromFile(file.uncompressedData());
    picture.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(picture));
}

} // namespace vellacor
