/*
 * Runs a build tool that takes one directory argument. It starts an offscreen Qt application with
 * the page fonts, calls draw, and writes each picture's file data under its name into the
 * directory.
 */
#include "picturewriter.h"

#include "fonts.h"
#include "picturefiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace vellacor {

int writePictureFiles(int argc, char* argv[], const std::function<DrawnPictures()>& draw)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return EXIT_FAILURE;
    }
    // Drawing text needs a running application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    usePageFaces();
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    for (const auto& [picture, name] : draw()) {
        QFile file(directory.filePath(name));
        const QByteArray data = pictureFileData(picture);
        // The first file that cannot be opened or written in full stops the step. Files written
        // before it stay in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace vellacor
