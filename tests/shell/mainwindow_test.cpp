/*
 * Tests the main window through the shared shell fixture: each test calls start(), sometimes with
 * a page registry of its own, then drives the menus with choose() and checks the single page in
 * the MDI page area, where the focus is, and what the desktop object recorded (web links, explorer
 * addresses, warning messages). The MainWindow helpers give a one-window lookup and a reuse-rate
 * page with typed figures and a filled result list. OptionsFirstPage and optionsFirstRegistry let
 * two tests see where the caret lands when a page's tab order begins with an option group. The
 * Settings test checks how the addresses are built, and the AboutPage tests check the first page's
 * notes, pictures and logo clicks.
 */
#include "aboutpictures.h"
#include "application.h"
#include "form1.h"
#include "frame.h"
#include "helplinks.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "picturebox.h"
#include "picturefiles.h"
#include "pictureimage.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "settings.h"
#include "shellfixture.h"
#include "systemcolour.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>

using namespace vellacor;
using vellacor::test::pictureImage;
using vellacor::test::ShellTest;
using vellacor::test::standInRegistry;

// Named after the file, so that its local names stay apart in a unity batch.
namespace mainwindow_test {
namespace {

// Records every widget shown while it lives.
class ShowWatch : public QObject {
public:
    // Installs the filter on the application object, so a Show on any widget between construction
    // and destruction is recorded; the destructor removes it so that later steps and tests are no
    // longer watched.
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    // Each shown widget as its class name, a space and its object name, in the order shown; the
    // help test prints the list joined by commas when a step shows anything.
    QStringList shown;

protected:
    // Only Show events on widgets are recorded.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            shown.append(QString::fromLatin1(watched->metaObject()->className()) + u' ' + watched->objectName());
        // Returning false lets every event go on to its target, so watching changes nothing the
        // window does.
        return false;
    }
};

// Adds to the shell fixture two helpers that several tests share.
class MainWindow : public ShellTest {
protected:
    QMdiSubWindow* pageWindow() const
    {
        const QList<QMdiSubWindow*> windows = window().pageArea()->subWindowList();
        // Null unless the page area holds exactly one subwindow, so an assertion on this also
        // checks that opening a page closed the one before it.
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    // Opens the reuse-rate page and types 3 into Text1 and 1 into Text2.
    void typeReuseRateFigures()
    {
        choose("Wastewater_reuse_rate");
        QTest::keyClicks(box("Text1"), QStringLiteral("3"));
        QTest::keyClicks(box("Text2"), QStringLiteral("1"));
        // These two figures must already fill List1; tests that start from here rely on non-empty
        // rows to see whether a page kept or lost its state.
        ASSERT_FALSE(page()->findChild<ResultList*>(QStringLiteral("List1"))->rows().isEmpty());
    }
};

// prepareApplication is called before start only in this test; the window's title, size, status
// bar and position are checked before any menu item is chosen.
TEST_F(MainWindow, StartsCentredWithTheAboutPageInItsPageArea)
{
    prepareApplication();
    start();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Vellacor | Quillmarsh"));
    EXPECT_FALSE(window().windowIcon().isNull());
    EXPECT_FALSE(window().isMaximized());
    EXPECT_EQ(window().pageArea()->size(), QSize(659, 597));
    EXPECT_EQ(window().statusBar()->height(), 25);
    EXPECT_EQ(window().pageArea()->background().color(), systemColour(SystemColour::AppWorkspace));
    // Offset of the frame's centre from the screen's available centre; a Manhattan length of at
    // most 2 allows, for example, an offset of (1, 1) or (2, 0).
    const QPoint offCentre = window().frameGeometry().center() - window().screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);

    ASSERT_TRUE(page());
    EXPECT_EQ(page()->objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(pageWindow()->isMaximized());
    EXPECT_EQ(window().panelText(3), QStringLiteral("Version 2.2.7"));
    EXPECT_EQ(window().panelText(4), settings::publisherNotice);
}

// Walks the menu table itself rather than a fixed list, so every entry of kind Page in it is
// covered; other kinds are skipped.
TEST_F(MainWindow, EveryRegisteredPageOpensMaximisedAndActiveFromItsItem)
{
    start();
    for (const MenuEntry& item : menuTable()) {
        if (item.kind != MenuEntryKind::Page)
            continue;
        const PageInfo info = item.page();
        SCOPED_TRACE(info.windowName.toStdString());
        choose(item.control);
        // Checked after every choice, so a page the previous item left open makes this assertion
        // fail.
        ASSERT_TRUE(pageWindow()) << "one page open at a time";
        ASSERT_TRUE(page());
        EXPECT_EQ(page()->objectName(), info.windowName);
        EXPECT_EQ(page()->windowTitle(), info.caption);
        EXPECT_TRUE(pageWindow()->isMaximized());
        EXPECT_EQ(window().pageArea()->activeSubWindow(), pageWindow());
        // Together with the maximised state, a page as large as the viewport shows that the
        // subwindow adds no frame around it.
        EXPECT_EQ(page()->size(), window().pageArea()->viewport()->size());
        EXPECT_TRUE(pageWindow()->windowFlags() & Qt::FramelessWindowHint) << "no control box";
        EXPECT_FALSE(pageWindow()->systemMenu());
        EXPECT_FALSE(window().menuBar()->cornerWidget(Qt::TopRightCorner)) << "no window buttons in the menu bar";
        // Whatever page is open, the main window keeps the MDI form's caption as its title.
        EXPECT_EQ(window().windowTitle(), MDIForm1::caption);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && page()->isAncestorOf(focus)) << "the caret is on the page";
    }
}

// Choosing the item of the page already open must delete the typed-into page and show a new one:
// the QPointer becomes null only once the old object is destroyed, and the empty boxes and rows
// show that nothing carried over.
TEST_F(MainWindow, ChoosingTheOpenPagesItemOpensItAfresh)
{
    start();
    typeReuseRateFigures();
    // QPointer rather than a raw pointer, so the old page's deletion can be checked without
    // touching freed memory.
    const QPointer<CalculatorPage> typedInto = page();
    choose("Wastewater_reuse_rate");
    EXPECT_TRUE(typedInto.isNull()) << "the old page is unloaded";
    ASSERT_TRUE(pageWindow());
    EXPECT_EQ(box("Text1")->text(), QString());
    EXPECT_EQ(box("Text2")->text(), QString());
    EXPECT_TRUE(page()->findChild<ResultList*>(QStringLiteral("List1"))->rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
}

// The About item is handled like any page item: the calculator object is deleted and Form1 fills
// the page area maximised.
TEST_F(MainWindow, TheAboutItemReplacesTheOpenCalculator)
{
    start();
    typeReuseRateFigures();
    const QPointer<CalculatorPage> calculator = page();
    choose("about");
    EXPECT_TRUE(calculator.isNull());
    ASSERT_TRUE(pageWindow());
    EXPECT_EQ(page()->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(page()->windowTitle(), QStringLiteral("关于Vellacor"));
    EXPECT_TRUE(pageWindow()->isMaximized());
}

TEST_F(MainWindow, APageCannotBeClosedFromTheKeyboard)
{
    start();
    choose("Wastewater_reuse_rate");
    const QPointer<CalculatorPage> open = page();
    // Sends every platform binding of the standard Close key, then Ctrl+F4 as well, to the text
    // box; processEvents lets any queued close run before the page's survival is checked.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        QTest::keySequence(box("Text1"), keys);
    QTest::keySequence(box("Text1"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    QApplication::processEvents();
    EXPECT_FALSE(open.isNull());
    EXPECT_TRUE(pageWindow() && pageWindow()->isVisible());
}

// Help items must hand their address to the desktop and leave the open page, its typed figures,
// its rows, the focus and the active subwindow untouched.
TEST_F(MainWindow, HelpItemsOpenTheirAddressAndLeaveTheOpenPageAsItWas)
{
    struct Case {
        const char* control;
        QString address;
    };
    // Each help item's control name with the address it must pass to the desktop.
    const Case cases[] = {
        {"index", settings::homePageAddress},
        {"Documents", settings::documentLibraryAddress},
        {"bing", settings::siteSearchAddress},
        {"update", settings::newVersionArticleAddress},
    };
    start();
    typeReuseRateFigures();
    CalculatorPage* open = page();
    const QPointer<CalculatorPage> alive = open;
    const QStringList rows = open->findChild<ResultList*>(QStringLiteral("List1"))->rows();
    QWidget* focus = QApplication::focusWidget();
    // Counts subwindow activations over the whole loop; it must stay at zero, so no help item may
    // activate a window even briefly.
    QSignalSpy activations(window().pageArea(), &QMdiArea::subWindowActivated);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Cleared for each case, so the check below sees only this case's links.
        desktop.webLinks.clear();
        // A new watch for each case, so any widget shown is reported under that item's trace.
        ShowWatch watch;
        choose(c.control);
        // Chosen twice: the second choice must open the address again, giving exactly two copies
        // in webLinks.
        choose(c.control);
        EXPECT_EQ(desktop.webLinks, QStringList({c.address, c.address})) << "each choice opens the address";
        EXPECT_TRUE(watch.shown.isEmpty()) << watch.shown.join(u',').toStdString();
        ASSERT_FALSE(alive.isNull());
        EXPECT_EQ(page(), open);
        EXPECT_EQ(window().pageArea()->subWindowList().size(), 1);
        EXPECT_EQ(box("Text1")->text(), QStringLiteral("3"));
        EXPECT_EQ(box("Text2")->text(), QStringLiteral("1"));
        EXPECT_EQ(open->findChild<ResultList*>(QStringLiteral("List1"))->rows(), rows);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        // Any LinkWindow the item used must already be gone when choose returns.
        EXPECT_FALSE(window().findChild<LinkWindow*>()) << "unloaded within the step";
    }
    EXPECT_EQ(activations.count(), 0);
    // Help items go through webLinks; explorerAddresses, which the About logo uses, stays empty.
    EXPECT_TRUE(desktop.explorerAddresses.isEmpty());
}

TEST_F(MainWindow, AnAddressTheDesktopCannotOpenIsNamedInAWarning)
{
    start();
    typeReuseRateFigures();
    const QStringList rows = page()->findChild<ResultList*>(QStringLiteral("List1"))->rows();
    // With opensAddresses false the desktop refuses every address; each of the four items must
    // still record its link and add one warning, in the same order.
    desktop.opensAddresses = false;
    desktop.messages.clear();
    for (const char* control : {"index", "Documents", "bing", "update"})
        choose(control);
    const QStringList addresses = {settings::homePageAddress, settings::documentLibraryAddress,
                                   settings::siteSearchAddress, settings::newVersionArticleAddress};
    EXPECT_EQ(desktop.webLinks, addresses);
    // Asserted before indexing, so the loop below never reads past the recorded messages.
    ASSERT_EQ(desktop.messages.size(), addresses.size());
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(addresses[i].toStdString());
        // The warning text is a fixed prefix followed by the refused address.
        EXPECT_EQ(desktop.messages[i].text, QStringLiteral("无法打开：") + addresses[i]);
        EXPECT_EQ(desktop.messages[i].title, QStringLiteral("提示"));
        EXPECT_EQ(desktop.messages[i].buttons, Desktop::Buttons::Ok);
        EXPECT_EQ(desktop.messages[i].icon, Desktop::Icon::Exclamation);
    }
    EXPECT_FALSE(window().findChild<LinkWindow*>()) << "unloaded all the same";
    EXPECT_EQ(page()->findChild<ResultList*>(QStringLiteral("List1"))->rows(), rows);
}

// A page whose tab order opens with an option group, and a hint box; its load
// step puts the caret into Text1 or leaves the caret to the page area.
class OptionsFirstPage final : public CalculatorPage {
public:
    // Each option's click appends its object name to clicks, so a test can see whether and which
    // option was chosen.
    OptionsFirstPage(Desktop& desktop, bool placesCaret)
        : CalculatorPage(desktop, QStringLiteral("Form3"), QStringLiteral("冷却循环水")), placesCaret_(placesCaret)
    {
        Option1 = addOption(this, "Option1", QStringLiteral("开式系统"), {240, 240, 1500, 315});
        Option2 = addOption(this, "Option2", QStringLiteral("闭式系统"), {1800, 240, 1500, 315});
        Text1 = addTextBox(this, "Text1", {240, 720, 1500, 315});
        Text2 = addPlaceholderBox(this, "Text2", QStringLiteral("录入框"), {240, 1200, 1500, 315});
        for (OptionButton* option : {Option1, Option2})
            connect(option, &OptionButton::clicked, this, [this, option] { clicks.append(option->objectName()); });
    }
    QStringList clicks;

protected:
    void load() override
    {
        // Options come first in the tab order, so when load places no caret the focus ends on
        // Option1.
        setTabOrder({Option1, Option2, Text1, Text2});
        Text2->showHint();
        // placesCaret_ alone decides whether the page moves the caret into Text1 itself.
        if (placesCaret_)
            showAndFocus(Text1);
    }

private:
    bool placesCaret_;
    OptionButton* Option1;
    OptionButton* Option2;
    QLineEdit* Text1;
    PlaceholderBox* Text2;
};

// A template so that each value of placesCaret yields a separate function, which can be passed to
// the registry builder as a template argument.
template <bool placesCaret>
PageInfo optionsFirstPage()
{
    return {QStringLiteral("Form3"), QStringLiteral("冷却循环水"),
            [](Desktop& desktop) -> CalculatorPage* { return new OptionsFirstPage(desktop, placesCaret); }};
}

PageRegistry optionsFirstRegistry(bool placesCaret)
{
    // Picks one of the two instantiations at run time; they differ only in the flag given to each
    // new page.
    return placesCaret ? standInRegistry<optionsFirstPage<true>>() : standInRegistry<optionsFirstPage<false>>();
}

// The page area moves the focus through a page's first controls while it shows
// it: that chooses no option. Only the caret the page itself lands on an option
// chooses it, with one Click.
TEST_F(MainWindow, AnOptionIsChosenOnlyWhenThePagesCaretLandsOnIt)
{
    // The window is started once for each value within one test, each time from a registry whose
    // page behaves as that value says.
    for (const bool placesCaret : {false, true}) {
        SCOPED_TRACE(placesCaret ? "caret put into Text1" : "caret left to the first control");
        start(optionsFirstRegistry(placesCaret));
        choose("cooling_water");
        const auto* shown = dynamic_cast<OptionsFirstPage*>(page());
        ASSERT_TRUE(shown);
        const char* expectedFocus = placesCaret ? "Text1" : "Option1";
        // With no caret placed by the page, focus ends on Option1; with the caret placed, it is in
        // Text1.
        EXPECT_EQ(QApplication::focusWidget(), page()->findChild<QWidget*>(QString::fromLatin1(expectedFocus)));
        // One click on Option1 when focus lands there, none when the page puts the caret in Text1,
        // although the page area moved the focus through the options while showing the page.
        EXPECT_EQ(shown->clicks, placesCaret ? QStringList() : QStringList({QStringLiteral("Option1")}));
    }
}

// Types an incomplete figure into the hint box, presses Alt to reach the menus and Escape to leave
// them; the text must survive both, and focus must return to the box.
TEST_F(MainWindow, ReachingTheMenusWithAltKeepsAHalfTypedTextInAHintBox)
{
    start(optionsFirstRegistry(true));
    choose("cooling_water");
    QLineEdit* hinted = box("Text2");
    // Mouse focus, as a click on the box would give, before typing.
    hinted->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(hinted, QStringLiteral("1e"));
    QTest::keyClick(hinted, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(hinted->text(), QStringLiteral("1e"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(hinted->text(), QStringLiteral("1e"));
    EXPECT_EQ(QApplication::focusWidget(), hinted);
}

TEST(Settings, AddressesAreBuiltOnThePublishersSite)
{
    const QUrl home(settings::homePageAddress);
    ASSERT_TRUE(home.isValid());
    EXPECT_EQ(home.host(), settings::publisherSiteDomain);
    EXPECT_EQ(settings::documentLibraryAddress, settings::homePageAddress + QStringLiteral("/documents/"));
    EXPECT_EQ(settings::newVersionArticleAddress, settings::homePageAddress + QStringLiteral("/?p=7883"));
    const QUrl search(settings::siteSearchAddress);
    EXPECT_EQ(search.path(), QStringLiteral("/search"));
    // For a home host h the search address must end with /search?q=site%3a followed by h.
    EXPECT_TRUE(settings::siteSearchAddress.endsWith(QStringLiteral("/search?q=site%3a") + home.host()));
    EXPECT_TRUE(settings::supportEmailAddress.endsWith(QStringLiteral(".example")));
    // Addresses stay under the reserved top-level domain, so none reaches a real site.
    for (const QString& address : {settings::homePageAddress, settings::documentLibraryAddress,
                                   settings::siteSearchAddress, settings::newVersionArticleAddress,
                                   settings::zoningPlatformAddress})
        EXPECT_TRUE(QUrl(address).host().endsWith(QStringLiteral(".example"))) << address.toStdString();
}

// The same fixture under its own name, so the About page tests group apart.
class AboutPage : public MainWindow {};

TEST_F(AboutPage, ShowsTheNotesTheHistoryAndFrameCaptionsWithTheirBlanks)
{
    start();
    ASSERT_EQ(page()->objectName(), QStringLiteral("Form1"));
    // Paragraphs of the notes are separated by two CRLF pairs.
    EXPECT_EQ(page()->findChild<NotesPanel*>(QStringLiteral("Label1"))->notes(),
              QStringLiteral("1、本程序由Quillmarsh网站发布，并提供技术支持。\r\n\r\n"
                             "2、倘若您在使用过程中发现任何问题，烦请 Email 至 support@quillmarsh.example 。\r\n\r\n"
                             "3、若需获取更多资源，请访问Quillmarsh网站。"));
    EXPECT_EQ(page()->findChild<NotesPanel*>(QStringLiteral("Label2"))->notes(),
              QStringLiteral("2023-09-01，“Brannoch”程序更名为“Vellacor”。\r\n\r\n"
                             "2023-05-31，“Brannoch”程序首次发布。\r\n\r\n"
                             "2023-02-24，“Brannoch”项目启动。"));
    const auto* frame1 = page()->findChild<Frame*>(QStringLiteral("Frame1"));
    // The frame titles keep a space on each side, which the test name calls their blanks.
    EXPECT_EQ(frame1->title(), QStringLiteral(" 相关说明 "));
    EXPECT_EQ(frame1->captionColour(), systemColour(SystemColour::WindowText));
    EXPECT_EQ(page()->findChild<Frame*>(QStringLiteral("Frame2"))->title(), QStringLiteral(" 发展历程 "));
    const auto* logo = page()->findChild<PictureBox*>(QStringLiteral("Picture1"));
    EXPECT_EQ(logo->geometry(), QRect(153, 8, 348, 90));
    // The logo's rectangle and its pixmap's device-independent size agree at 348 by 90, so the
    // picture is shown unscaled.
    EXPECT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(348, 90));
    EXPECT_EQ(page()->findChild<PictureBox*>(QStringLiteral("Picture2"))->pixmap().deviceIndependentSize(),
              QSizeF(330, 90));
}

TEST_F(AboutPage, ShowsThePicturesTheBuildDrewWithTheDrawingCode)
{
    start();
    // Compares pixels through pictureImage, so the picture the build made and the drawing code
    // must give the same image at scale 1.
    EXPECT_EQ(pictureImage(page()->findChild<PictureBox*>(QStringLiteral("Picture1"))->pixmap()),
              pictureImage(publisherLogo(1)));
    EXPECT_EQ(pictureImage(page()->findChild<PictureBox*>(QStringLiteral("Picture2"))->pixmap()),
              pictureImage(searchBanner(1)));
    // And the pictures for a screen of twice the density.
    for (const int scale : pictureScales) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(pictureImage(builtPicture(aboutPicturesPrefix, publisherLogoName, scale)),
                  pictureImage(publisherLogo(scale)));
        EXPECT_EQ(pictureImage(builtPicture(aboutPicturesPrefix, searchBannerName, scale)),
                  pictureImage(searchBanner(scale)));
    }
}

TEST_F(AboutPage, OnlyTheLogoReactsToAClickAndOpensTheHomePageEachTime)
{
    start();
    // A click on any other control of the About page must open nothing.
    for (const char* name : {"Picture2", "Frame1", "Label1", "Frame2", "Label2"})
        QTest::mouseClick(page()->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
    EXPECT_TRUE(desktop.explorerAddresses.isEmpty());
    auto* logo = page()->findChild<PictureBox*>(QStringLiteral("Picture1"));
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::mouseClick(logo, Qt::LeftButton);
    // Two clicks give two explorer addresses: each click opens the home page again.
    EXPECT_EQ(desktop.explorerAddresses, QStringList({settings::homePageAddress, settings::homePageAddress}));
    // A press that leaves the logo before its release is no click.
    QTest::mousePress(logo, Qt::LeftButton);
    // The release comes at (-5, -5), outside the logo, after a press inside it, so the count must
    // stay at 2.
    QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(desktop.explorerAddresses.size(), 2);
    // The logo goes through explorerAddresses, never through webLinks as the help items do.
    EXPECT_TRUE(desktop.webLinks.isEmpty());
    EXPECT_EQ(page()->objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(desktop.messages.isEmpty());

    desktop.opensAddresses = false;
    // With the desktop refusing addresses, a logo click warns with the same prefix, title and icon
    // as the help items.
    QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("无法打开：") + settings::homePageAddress);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
}

} // namespace
} // namespace mainwindow_test
