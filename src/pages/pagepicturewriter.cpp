// Build step: draws the pages' illustrations once, at the densities of
// ordinary and high-density screens, into the files the pages show.
// Usage: vellacor_page_picture_writer DIRECTORY

#include "noisepictures.h"
#include "picturefiles.h"
#include "picturewriter.h"

int main(int argc, char* argv[])
{
    using namespace vellacor;
    return writePictureFiles(argc, argv, [] {
        DrawnPictures pictures;
        for (const int scale : pictureScales) {
            pictures.emplace_back(finiteLineSourcePicture(scale).toImage(),
                                  pictureFileName(finiteLineSourceName, scale));
            pictures.emplace_back(areaSourcePicture(scale).toImage(), pictureFileName(areaSourceName, scale));
        }
        return pictures;
    });
}
