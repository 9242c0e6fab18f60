#pragma once

#include "calculatorpage.h"
#include "fakedesktop.h"
#include "registry.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace vellacor::test {

// Opens a registered page in a window of its own, offscreen, as the main
// window would: built, load step run, shown and active. Controls are found by
// their names, as a user finds them by their place.
class PageHarness {
public:
    explicit PageHarness(const QString& windowName);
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
    // Clicks a row of a results list with the mouse.
    void clickRow(int row, const QString& list = QStringLiteral("List1"));

    template <class W>
    static W* findControl(const QWidget& page, const QString& name);

private:
    FakeDesktop desktop_;
    PageRegistry registry_;
    std::unique_ptr<QWidget> window_;
    CalculatorPage* page_ = nullptr;
};

[[noreturn]] void failMissingControl(const QWidget& page, const QString& name);

template <class W>
W* PageHarness::findControl(const QWidget& page, const QString& name)
{
    W* w = page.findChild<W*>(name);
    if (!w)
        failMissingControl(page, name);
    return w;
}

} // namespace vellacor::test
