/*
 * Checks the two noise-source pictures. For each name and each scale in pictureScales, the picture
 * that builtPicture returns under noisePicturesPrefix must carry that scale as its device pixel
 * ratio and match the drawing function pixel for pixel. The picture boxes of Form20 and Form27
 * must show the scale-1 picture. A ratio between the scales gets the sharper picture, and an
 * unknown name gets a null one.
 */
#include "noise/noisepictures.h"
#include "pageharness.h"
#include "picturebox.h"
#include "picturefiles.h"
#include "pictureimage.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <utility>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::pictureImage;

// Named after the file, so that its local names stay apart in a unity batch.
namespace noisepictures_test {
namespace {

TEST(NoisePictures, ThePagesShowWhatTheDrawingCodeDrawsAtEachDensity)
{
    const std::pair<QStringView, QPixmap (*)(qreal)> pictures[] = {{finiteLineSourceName, finiteLineSourcePicture},
                                                                   {areaSourceName, areaSourcePicture}};
    for (const auto& [name, draw] : pictures) {
        for (const int scale : pictureScales) {
            // The trace joins the name and the scale, so a failure tells which picture and density
            // broke.
            SCOPED_TRACE((name.toString() + QString::number(scale)).toStdString());
            const QPixmap built = builtPicture(noisePicturesPrefix, name, scale);
            EXPECT_EQ(built.devicePixelRatio(), scale);
            EXPECT_EQ(pictureImage(built), pictureImage(draw(scale)));
        }
    }
    for (const auto& [page, name] : {std::pair{"Form20", finiteLineSourceName}, {"Form27", areaSourceName}}) {
        SCOPED_TRACE(page);
        PageHarness h(QString::fromLatin1(page));
        EXPECT_EQ(pictureImage(h.control<PictureBox>(QStringLiteral("Picture1"))->pixmap()),
                  pictureImage(builtPicture(noisePicturesPrefix, name, 1)));
    }
}

TEST(NoisePictures, AScreenBetweenTheDensitiesTakesTheSharperPictureAndAMissingOneIsNull)
{
    const QPixmap picture = builtPicture(noisePicturesPrefix, areaSourceName, 1.5);
    // At 1.5 the picture built for ratio 2 is chosen, and its logical size stays 360 by 266.
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(360, 266));
    EXPECT_TRUE(builtPicture(noisePicturesPrefix, u"no-such-picture", 1).isNull());
}

} // namespace
} // namespace noisepictures_test
