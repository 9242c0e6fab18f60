// Build step: draws the About page's pictures once, at the densities of
// ordinary and high-density screens, into PNG files the program carries as
// resources. The program then only decodes them, with no font loaded and
// no text fitted for them at start-up.
// Usage: vellacor_picture_writer DIRECTORY

#include "aboutpictures.h"
#include "fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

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
        const QString suffix = QStringLiteral("@%1x.png").arg(scale);
        if (!vellacor::publisherLogo(scale).save(directory.filePath(QStringLiteral("logo") + suffix), "PNG") ||
            !vellacor::searchBanner(scale).save(directory.filePath(QStringLiteral("banner") + suffix), "PNG")) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
