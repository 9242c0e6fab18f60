// Build step: draws the About page's pictures once, at the densities of
// ordinary and high-density screens, and the window icon at the sizes the
// window offers, into files the program carries as resources: the pixels as
// they stand in memory, so that at start-up the program loads no font, fits
// no text, draws no shape and decodes no picture for them.
// Usage: vellacor_picture_writer DIRECTORY

#include "aboutpictures.h"
#include "fonts.h"
#include "picturefiles.h"
#include "programicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool write(const QImage& picture, const QString& path)
{
    QFile file(path);
    const QByteArray data = vellacor::pictureFileData(picture);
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
    std::vector<std::pair<QImage, QString>> pictures;
    for (const int scale : vellacor::aboutPictureScales) {
        pictures.emplace_back(vellacor::publisherLogo(scale).toImage(), vellacor::aboutPictureFile(u"logo", scale));
        pictures.emplace_back(vellacor::searchBanner(scale).toImage(), vellacor::aboutPictureFile(u"banner", scale));
    }
    for (const int side : vellacor::programIconSides)
        pictures.emplace_back(vellacor::programIconImage(side), vellacor::programIconFile(side));
    for (const auto& [picture, name] : pictures) {
        if (!write(picture, directory.filePath(name))) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
