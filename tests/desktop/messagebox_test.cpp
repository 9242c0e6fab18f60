// Message boxes on a real X server: each stands over the main window, and
// once the last is closed the main window is active again, so that the keys
// the user types reach the page without a click first.

#include "calculatorpage.h"
#include "hungtest.h"
#include "mdiform1.h"
#include "qtdesktop.h"
#include "registry.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vellacor;
using vellacor::test::hungTestDeadline;
using vellacor::test::millisecondsLeft;

// Named after the file, so that its local names stay apart in a unity batch.
namespace messagebox_test {
namespace {

// A box as the user saw it: its text, the window it stood over and whether it stood centred on it.
struct SeenBox {
    QString text;
    QWidget* parent;
    bool centred;
};

// Answers every message box that comes up with its default button, as a user
// does with Enter, once the box is on the screen and active. A box that never
// reaches the screen by the deadline is closed unanswered, unseen, rather
// than holding the test in its loop for ever.
class BoxAnswerer {
public:
    BoxAnswerer(const QWidget& window, const QDeadlineTimer& deadline) : window_(window), deadline_(deadline)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }

    QList<SeenBox> seen;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_)
            return;
        if (!box->windowHandle() || !box->windowHandle()->isExposed()) {
            if (deadline_.hasExpired()) {
                answered_ = box;
                box->reject();
            }
            return;
        }
        answered_ = box;
        const QPoint offset = box->frameGeometry().center() - window_.frameGeometry().center();
        // Qt centres a box on its parent but for the frame it guesses for the box.
        seen.append({box->text(), box->parentWidget(),
                     std::abs(offset.x()) <= window_.width() / 8 && std::abs(offset.y()) <= window_.height() / 8});
        box->defaultButton()->click();
    }

    const QWidget& window_;
    const QDeadlineTimer deadline_;
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

TEST(MessageBoxes, StandOverTheMainWindowAndGiveItBackTheKeyboard)
{
    // One deadline for every wait of the test.
    const QDeadlineTimer deadline(hungTestDeadline);
    QtDesktop desktop;
    MDIForm1 window(desktop, buildPageRegistry());
    desktop.setOwner(&window);
    window.start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, millisecondsLeft(deadline)));
    window.findChild<QAction*>(QStringLiteral("latitude_and_longitude"))->trigger();
    CalculatorPage* page = window.currentPage();
    ASSERT_TRUE(page);
    auto box = [page](const char* name) { return page->findChild<QLineEdit*>(QString::fromLatin1(name)); };

    BoxAnswerer answerer(window, deadline);
    // Degrees of longitude out of bounds, then minutes of 60 in the latitude:
    // two warnings in a row.
    box("Text2")->setText(QStringLiteral("0"));
    box("Text3")->setText(QStringLiteral("0"));
    box("Text1")->setText(QStringLiteral("200"));
    box("Text4")->setText(QStringLiteral("23"));
    box("Text6")->setText(QStringLiteral("0"));
    box("Text5")->setText(QStringLiteral("60"));
    ASSERT_EQ(answerer.seen.size(), 2);
    for (const SeenBox& seen : std::as_const(answerer.seen)) {
        SCOPED_TRACE(seen.text.toStdString());
        EXPECT_EQ(seen.parent, &window);
        EXPECT_TRUE(seen.centred);
    }

    // 重置数据 empties the boxes and puts the caret into the first.
    auto* reset = page->findChild<QLabel*>(QStringLiteral("Label18"));
    QTest::mouseClick(reset, Qt::LeftButton, {}, QPoint(8, reset->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); },
                                millisecondsLeft(deadline)))
        << "no window has the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box("Text1"); }, millisecondsLeft(deadline)));
    // A key typed now, sent where the keyboard's keys go, reaches the first box.
    if (QWindow* focus = QGuiApplication::focusWindow())
        QTest::keyClick(focus, Qt::Key_1);
    EXPECT_EQ(box("Text1")->text(), u"1");
}

} // namespace
} // namespace messagebox_test
