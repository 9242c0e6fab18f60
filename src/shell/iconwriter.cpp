// Build step: writes the program icon as a PNG file for the desktop entry.
// Usage: vellacor_icon_writer FILE SIDE

#include "programicon.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE SIDE\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int side = std::atoi(argv[2]);
    if (side <= 0 || !vellacor::programIconImage(side).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
