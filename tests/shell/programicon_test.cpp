#include "picturefiles.h"
#include "pictureimage.h"
#include "programicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::pictureImage;

// Named after the file, so that its local names stay apart in a unity batch.
namespace programicon_test {
namespace {

TEST(ProgramIcon, ShowsTheIconPictureAtEverySizeAskedFor)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), std::ssize(programIconSides));
    // Offered sizes and others alike, each drawn afresh for its size, and the same when asked again.
    for (const int side : {16, 48, 256, 100}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(pictureImage(icon.pixmap(side)), programIconImage(side));
        EXPECT_EQ(pictureImage(icon.pixmap(side)), programIconImage(side));
    }
    // A square picture inside any box; nothing for an empty one.
    EXPECT_EQ(icon.pixmap(QSize(64, 32)).size(), QSize(32, 32));
    EXPECT_TRUE(icon.pixmap(QSize(0, 16)).isNull());
}

TEST(ProgramIcon, TheBuildDrewEveryOfferedSizeWithTheDrawingCode)
{
    for (const int side : programIconSides) {
        SCOPED_TRACE(side);
        EXPECT_EQ(resourcePicture(QStringLiteral(":/icon/") + programIconFile(side)), programIconImage(side));
    }
}

} // namespace
} // namespace programicon_test
