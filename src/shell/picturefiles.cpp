/*
 * Turns images into picture files and back. A file is the width and height as two 32-bit values in
 * host byte order, followed by the pixel rows. Each row is four bytes a pixel, with no padding.
 * Writing first converts the image to the file's pixel format. Reading rejects any file whose size
 * does not match its header.
 */
#include "picturefiles.h"

#include <cstring>

namespace vellacor {

QByteArray pictureFileData(const QImage& picture)
{
    const QImage image = picture.convertToFormat(pictureFileFormat);
    const PictureFileHeader header{quint32(image.width()), quint32(image.height())};
    // A row is copied using only width × 4 bytes, not the image's padded line length.
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray file(qsizetype(sizeof header) + row * image.height(), Qt::Uninitialized);
    std::memcpy(file.data(), &header, sizeof header);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(file.data() + sizeof header + row * y, image.constScanLine(y), size_t(row));
    return file;
}

QImage pictureFromFile(const QByteArray& file)
{
    PictureFileHeader header{};
    if (file.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, file.constData(), sizeof header);
    const qsizetype row = qsizetype(header.width) * 4;
    // The size must match exactly. For a 2×3 picture, that is 8 header bytes plus 8 × 3 pixel
    // bytes, or 32 bytes in all.
    if (header.width == 0 || header.width > 4096 || header.height > 4096 ||
        file.size() != qsizetype(sizeof header) + row * qsizetype(header.height))
        return {};
    QImage image(int(header.width), int(header.height), pictureFileFormat);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), file.constData() + sizeof header + row * y, size_t(row));
    return image;
}

} // namespace vellacor
