#pragma once

#include "calculatorpage.h"
#include "fakedesktop.h"
#include "registry.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

class QLineEdit;
class QListWidget;

namespace vellacor::test {

// Opens a registered page in a window of its own, offscreen, through the
// sequence the main window runs (CalculatorPage::open): built, load step run,
// shown and active, the caret placed. Controls are found by their names, as a
// user finds them by their place.
class PageHarness {
public:
    explicit PageHarness(const QString& windowName);
    // A page given by its entry, registered or not (a test's own page).
    explicit PageHarness(const PageInfo& page);
    ~PageHarness();

    CalculatorPage& page() const { return *page_; }
    FakeDesktop& desktop() { return desktop_; }

    template <class W = QWidget>
    W* control(const QString& name) const
    {
        return findControl<W>(*page_, name);
    }
    QLineEdit* box(const QString& name) const;

    // Types into a box with real key events, after putting the caret at its end.
    void type(const QString& name, const QString& text);
    // Writes a box's text at once, as a paste or the program does.
    void write(const QString& name, const QString& text);
    // Picks a list entry as the user does.
    void pick(const QString& name, int index);
    // Moves the focus to a control as the Tab key or a click does.
    void focus(const QString& name);

    QStringList rows(const QString& list = QStringLiteral("List1")) const;
    // Empties a results list, or another list box the page writes, from the
    // program, running no recompute.
    void clearRows(const QString& list = QStringLiteral("List1"));
    // The lines that an edit leaving an input as it was writes into the
    // emptied list: a box's last character deleted with Backspace and typed
    // again, a choice list's chosen entry picked again. None when the edit
    // runs no recompute, as with an input its page forgot to bind.
    QStringList rowsAfterReentering(const QString& input, const QString& list = QStringLiteral("List1"));
    // Clicks a row of a results list with the mouse.
    void clickRow(int row, const QString& list = QStringLiteral("List1"));

    template <class W>
    static W* findControl(const QWidget& page, const QString& name);

private:
    void open(const PageInfo& page);

    FakeDesktop desktop_;
    std::unique_ptr<QWidget> window_;
    CalculatorPage* page_ = nullptr;
};

// Each input re-entered in turn (rowsAfterReentering) writes the rows given.
void expectEachReentryRewrites(PageHarness& h, std::initializer_list<const char*> inputs, const QStringList& rows,
                               const QString& list = QStringLiteral("List1"));

[[noreturn]] void failMissingControl(const QWidget& page, const QString& name);

// The middle of a line of a list box, in its viewport, where the user aims a click.
QPoint listLineCentre(const QListWidget* list, int row);
// Clicks a line of a list box (a results list, an entry list) with the mouse.
void clickListLine(QListWidget* list, int row);

// The names of the controls the focus chain visits from the given one round
// to it, in order, each once: what the Tab key could reach and in what turn.
QStringList focusChainNames(QWidget* first);
// Of those, the controls the Tab key stops at as the page stands now: shown,
// enabled and taking the focus by Tab (of a group of options, the chosen one).
// A stop without a name shows as its class in angle brackets.
QStringList tabStopNames(QWidget* first);

template <class W>
W* PageHarness::findControl(const QWidget& page, const QString& name)
{
    W* w = page.findChild<W*>(name);
    if (!w)
        failMissingControl(page, name);
    return w;
}

} // namespace vellacor::test
