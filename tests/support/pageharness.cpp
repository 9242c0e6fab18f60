/*
 * Opens a registered or hand-made page in a window of its own and drives it as a user would,
 * through QTest key, mouse and focus events. Controls are found by object name, and a missing one
 * throws so the test fails with the page's name. rowsAfterReentering combines type, clearRows and
 * pick to check that editing an input runs a recompute into a list. The focus-chain helpers walk
 * Qt's circular focus chain once.
 */
#include "pageharness.h"

#include "calculatorpage.h"
#include "choicelist.h"
#include "hungtest.h"
#include "listbox.h"
#include "qtprinters.h"
#include "resultlist.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace vellacor::test {

// Throws rather than returning null, so a test that uses the control never dereferences nothing.
void failMissingControl(const QWidget& page, const QString& name)
{
    throw std::runtime_error((QStringLiteral("no control ") + name + QStringLiteral(" on ") + page.objectName()).toStdString());
}

PageHarness::PageHarness(const QString& windowName)
{
    // A fresh registry is built on each call; an unknown window name throws before any window is
    // made.
    const PageRegistry registry = buildPageRegistry();
    const PageInfo* info = registry.byWindowName(windowName);
    if (!info)
        throw std::runtime_error((QStringLiteral("no page ") + windowName).toStdString());
    open(*info);
}

PageHarness::PageHarness(const PageInfo& page) { open(page); }

void PageHarness::open(const PageInfo& info)
{
    window_ = std::make_unique<QWidget>();
    // The zero-margin layout makes the window's size equal to the page's, and the window, as
    // parent, owns the page.
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = info.create(desktop_);
    layout->addWidget(page_);
    window_->resize(page_->size());
    QWidget* window = window_.get();
    // Shared with the page, which keeps the call for its later shows.
    auto active = std::make_shared<bool>(true);
    // The window is shown only while hidden, so the later shows the page runs do not show it
    // again.
    page_->open([window, active](CalculatorPage&) {
        if (!window->isVisible()) {
            window->show();
            window->activateWindow();
            *active = QTest::qWaitForWindowActive(window, hungTestDeadline);
        }
    });
    if (!*active)
        throw std::runtime_error((info.windowName + QStringLiteral(": the window did not become active")).toStdString());
}

PageHarness::~PageHarness() = default;

QLineEdit* PageHarness::box(const QString& name) const { return control<QLineEdit>(name); }

void PageHarness::type(const QString& name, const QString& text)
{
    QLineEdit* b = box(name);
    b->setFocus(Qt::MouseFocusReason);
    // end(false) moves the caret to the end without selecting; with empty text, type only places
    // the caret.
    b->end(false);
    QTest::keyClicks(b, text);
}

void PageHarness::write(const QString& name, const QString& text) { box(name)->setText(text); }

void PageHarness::pick(const QString& name, int index)
{
    auto* list = control<ChoiceList>(name);
    list->setCurrentIndex(index);
    // activated is emitted by hand after the index is set, so steps bound to it run as they would
    // on a user's pick.
    Q_EMIT list->activated(index);
}

void PageHarness::focus(const QString& name) { control(name)->setFocus(Qt::TabFocusReason); }

QStringList PageHarness::rows(const QString& list) const { return control<ResultList>(list)->rows(); }

void PageHarness::clearRows(const QString& list) { control<ListBox>(list)->clear(); }

// For a box holding "12", the caret goes to its end, the list is emptied, Backspace leaves "1" and
// typing "2" restores "12"; a choice list has its current entry picked again.
QStringList PageHarness::rowsAfterReentering(const QString& input, const QString& list)
{
    QWidget* widget = control(input);
    auto refuse = [&](const char* why) {
        throw std::runtime_error((input + QStringLiteral(": ") + QString::fromLatin1(why)).toStdString());
    };
    if (auto* choices = qobject_cast<ChoiceList*>(widget)) {
        if (choices->currentIndex() < 0)
            refuse("no entry chosen to pick again");
        clearRows(list);
        pick(input, choices->currentIndex());
    } else if (auto* b = qobject_cast<QLineEdit*>(widget)) {
        const QString text = b->text();
        if (text.isEmpty())
            refuse("no character to type again");
        // The caret first: a focus move may run steps of its own, which are
        // not the edit's.
        type(input, QString());
        clearRows(list);
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text.right(1));
    } else {
        refuse("neither a box nor a choice list");
    }
    return control<ListBox>(list)->lines();
}

void expectEachReentryRewrites(PageHarness& h, std::initializer_list<const char*> inputs, const QStringList& rows,
                               const QString& list)
{
    // An empty expectation would match the empty list that an unbound input leaves, so it is
    // refused.
    ASSERT_FALSE(rows.isEmpty()) << "no rows to expect back: an unbound input would pass";
    for (const char* input : inputs)
        EXPECT_EQ(h.rowsAfterReentering(QString::fromLatin1(input), list), rows) << input;
}

void PageHarness::clickRow(int row, const QString& list) { clickListLine(control<ResultList>(list), row); }

// Uses viewport coordinates, as the click in clickListLine needs.
QPoint listLineCentre(const QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

void clickListLine(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, listLineCentre(list, row));
}

namespace {

// The names nameOf gives the widgets of the focus chain, from the given one
// round to it, each once; a widget it gives no name is left out.
QStringList chainNames(QWidget* first, const std::function<QString(const QWidget&)>& nameOf)
{
    QStringList names;
    QWidget* w = first;
    // The do-while visits the first widget before the test; the walk ends on returning to it, and
    // a name met again is kept only at its first place.
    do {
        const QString name = nameOf(*w);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

} // namespace

QStringList focusChainNames(QWidget* first)
{
    return chainNames(first, [](const QWidget& w) { return w.objectName(); });
}

QStringList tabStopNames(QWidget* first)
{
    // Visibility is judged against the page's own window, so an offscreen or not yet shown window
    // still counts its shown controls.
    const QWidget* window = first->window();
    return chainNames(first, [window](const QWidget& w) {
        // What Qt's own Tab handling asks of a widget before it moves the focus there.
        if (!(w.focusPolicy() & Qt::TabFocus) || !w.isEnabled() || !w.isVisibleTo(window) || w.focusProxy())
            return QString();
        if (!w.objectName().isEmpty())
            return w.objectName();
        // An unnamed stop shows as its class name in angle brackets.
        return u'<' + QString::fromLatin1(w.metaObject()->className()) + u'>';
    });
}

} // namespace vellacor::test
