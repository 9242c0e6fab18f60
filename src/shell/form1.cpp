/*
 * Builds the About page: a clickable logo, two titled frames holding notes, and a banner picture.
 * The constructor places the controls and draws both pictures. The later load step fills in the
 * note texts and the frame titles. Clicking the logo asks the desktop to open the home page
 * address, with a warning if it cannot.
 */
#include "form1.h"

#include "aboutpictures.h"
#include "desktop.h"
#include "frame.h"
#include "notespanel.h"
#include "pageoperations.h"
#include "picturebox.h"
#include "picturefiles.h"
#include "settings.h"


namespace vellacor {

Form1::Form1(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Picture1 = addPictureBox(this, "Picture1", {2300, 120, 5220, 1350});
    Picture1->setCursor(Qt::PointingHandCursor);
    Frame1 = addPlainFrame(this, "Frame1", QString(), {240, 1560, 9375, 2415});
    // The note panel is created inside Frame1, which is passed as its parent, so it sits within
    // that frame.
    Label1 = addNotes(Frame1, "Label1", {480, 480, 8415, 1815});
    Frame2 = addPlainFrame(this, "Frame2", QString(), {240, 4200, 9375, 2655});
    Label2 = addNotes(Frame2, "Label2", {480, 480, 8415, 2055});
    Picture2 = addPictureBox(this, "Picture2", {4560, 7080, 5055, 1335});
    // The pictures are drawn here because they depend on this widget's device pixel ratio.
    drawPictures();

    // The desktop is fetched when the logo is clicked, through the page's own accessor.
    connect(Picture1, &PictureBox::clicked, this,
            [this] { openInExplorerOrWarn(this->desktop(), settings::homePageAddress); });
}

void Form1::load()
{
    // The support address from the settings is spliced between two fixed texts. Each "\r\n\r\n"
    // leaves a blank line between the numbered items.
    Label1->setNotes(QStringLiteral("1、本程序由Quillmarsh网站发布，并提供技术支持。\r\n\r\n"
                                    "2、倘若您在使用过程中发现任何问题，烦请 Email 至 ") +
                     settings::supportEmailAddress +
                     QStringLiteral(" 。\r\n\r\n"
                                    "3、若需获取更多资源，请访问Quillmarsh网站。"));
    Label2->setNotes(QStringLiteral("2023-09-01，“Brannoch”程序更名为“Vellacor”。\r\n\r\n"
                                    "2023-05-31，“Brannoch”程序首次发布。\r\n\r\n"
                                    "2023-02-24，“Brannoch”项目启动。"));
    Frame1->setTitle(QStringLiteral(" 相关说明 "));
    Frame2->setTitle(QStringLiteral(" 发展历程 "));
}

void Form1::drawPictures()
{
    // builtPicture chooses the prebuilt picture by prefix and name at the current pixel ratio, so
    // the logo stays sharp on high-density screens.
    Picture1->setPixmap(builtPicture(aboutPicturesPrefix, publisherLogoName, devicePixelRatioF()));
    Picture2->setPixmap(builtPicture(aboutPicturesPrefix, searchBannerName, devicePixelRatioF()));
}

} // namespace vellacor
