// Build step: draws the About page's pictures once, at the densities of
// ordinary and high-density screens, and the window icon at the sizes the
// window offers, into the files the program carries as resources.
// Usage: vellacor_picture_writer DIRECTORY

#include "aboutpictures.h"
#include "picturefiles.h"
#include "picturewriter.h"
#include "programicon.h"

int main(int argc, char* argv[])
{
    using namespace vellacor;
    return writePictureFiles(argc, argv, [] {
        DrawnPictures pictures;
        for (const int scale : pictureScales) {
            pictures.emplace_back(publisherLogo(scale).toImage(), pictureFileName(publisherLogoName, scale));
            pictures.emplace_back(searchBanner(scale).toImage(), pictureFileName(searchBannerName, scale));
        }
        for (const int side : programIconSides)
            pictures.emplace_back(programIconImage(side), programIconFile(side));
        return pictures;
    });
}
