// Build step: draws the About page's pictures once, at the densities of
// ordinary and high-density screens, into files the program carries as
// resources: the pixels as they stand in memory, so that at start-up the
// program loads no font, fits no text and decodes no picture for them.
// Usage: vellacor_picture_writer DIRECTORY

#include "aboutpicturefiles.h"
#include "aboutpictures.h"
#include "fonts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

bool write(const QPixmap& picture, const QString& path)
{
    QFile file(path);
    const QByteArray data = vellacor::aboutPictureFileData(picture.toImage());
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return EXIT_FAILURE;
    }
    // Drawing text needs a running application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vellacor::installFontFallbacks();
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    for (const int scale : vellacor::aboutPictureScales) {
        if (!write(vellacor::publisherLogo(scale), directory.filePath(vellacor::aboutPictureFile(u"logo", scale))) ||
            !write(vellacor::searchBanner(scale), directory.filePath(vellacor::aboutPictureFile(u"banner", scale)))) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
