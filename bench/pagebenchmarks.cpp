#include "pagebenchmarks.h"

#include "calculatorpage.h"
#include "figures.h"
#include "listbox.h"
#include "listingfigures.h"
#include "mdiform1.h"
#include "pagearea.h"
#include "registry.h"
#include "sweeptable.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace vellacor::bench {

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Rounds through every page: each round opens every page once and types a
// run of keystrokes into each, so that a passing load on the machine meets
// all pages alike. Enough for steady medians on a busy machine.
constexpr int openRounds = 150;
constexpr int recomputeRounds = 100;
constexpr int keystrokesPerRound = 20;
constexpr int drawnRounds = 30;

// Notes any paint of a page while it lives.
class PagePaintWatch final : public QObject {
public:
    PagePaintWatch() { qApp->installEventFilter(this); }
    ~PagePaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<CalculatorPage*>(watched))
            painted = true;
        return false;
    }
};

// The lines of every list of the page.
QList<QStringList> listedRows(const CalculatorPage& page)
{
    QList<QStringList> rows;
    for (const ListBox* list : page.findChildren<ListBox*>())
        rows.append(list->lines());
    return rows;
}

// Notes a paint of the page's lists (their viewports), where a keystroke's
// rows are drawn; once told that no list changed, any paint of the page.
class ListPaintWatch final : public QObject {
public:
    explicit ListPaintWatch(CalculatorPage& page) : page_(page)
    {
        for (ListBox* list : page.findChildren<ListBox*>())
            viewports_.append(list->viewport());
        qApp->installEventFilter(this);
    }
    ~ListPaintWatch() override { qApp->removeEventFilter(this); }
    void watchWholePage() { viewports_.clear(); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (viewports_.isEmpty() ? widget && page_.isAncestorOf(widget) : viewports_.contains(widget))
            painted = true;
        return false;
    }

private:
    CalculatorPage& page_;
    QList<QWidget*> viewports_;
};

// Runs what the event loop has pending, deferred deletions and paints included.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// From the page area emptied to the page drawn: built, loaded, shown, caret
// placed (openPage), then the event loop until the page's first paint.
std::optional<Clock::duration> openOnce(MDIForm1& window, const PageInfo& info, Figures& figures, QString& error)
{
    unloadPages(*window.pageArea());
    settle();
    PagePaintWatch watch;
    const auto start = Clock::now();
    CalculatorPage* page = window.openPage(info);
    const auto opened = Clock::now();
    const QDeadlineTimer deadline(1000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const auto painted = Clock::now();
    if (!page || !watch.painted) {
        error = info.windowName + QStringLiteral(" did not open and paint");
        return std::nullopt;
    }
    figures.record("open", info.windowName.toStdString(), microseconds(painted - start));
    figures.record("openPage", info.windowName.toStdString(), microseconds(opened - start));
    return painted - start;
}

// The box the caret is in once the page is open, else its first text box.
QLineEdit* firstInput(CalculatorPage& page)
{
    if (auto* focused = qobject_cast<QLineEdit*>(page.focusWidget()); focused && !focused->isReadOnly())
        return focused;
    const QList<QLineEdit*> boxes = inputsInTabOrder(page);
    return boxes.isEmpty() ? nullptr : boxes.first();
}

void sendKey(QLineEdit* box, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &release);
}

// The page open with every input filled and the caret at the end of its
// first input, ready for keystrokes; null, with the error, where it has none.
QLineEdit* openForTyping(MDIForm1& window, const PageInfo& info, QString& error)
{
    CalculatorPage* page = window.openPage(info);
    settle();
    QLineEdit* box = page ? firstInput(*page) : nullptr;
    if (!box) {
        error = info.windowName + QStringLiteral(" has no text box");
        return nullptr;
    }
    fillWithListingFigures(*page, sweepEntry(info.windowName).typicalFigures);
    box->setFocus(Qt::MouseFocusReason);
    return box;
}

// Keystrokes into the page's first input, with every input filled: the key
// event, the box's change event, the recompute and the results list
// rewritten. Each keystroke starts from the same texts.
std::optional<Clock::duration> typeInto(MDIForm1& window, const PageInfo& info, Figures& figures, QString& error)
{
    QLineEdit* box = openForTyping(window, info, error);
    if (!box)
        return std::nullopt;
    const QString baseline = box->text();
    Clock::duration total{};
    for (int i = 0; i < keystrokesPerRound; ++i) {
        box->setText(baseline);
        box->end(false);
        const auto start = Clock::now();
        sendKey(box, Qt::Key_1, QStringLiteral("1"));
        const auto done = Clock::now();
        if (box->text() != baseline + u'1') {
            error = QStringLiteral("the keystroke did not reach ") + info.windowName + u' ' + box->objectName();
            return std::nullopt;
        }
        figures.record("recompute", info.windowName.toStdString(), microseconds(done - start));
        total += done - start;
    }
    settle();
    return total;
}

// A "1" typed into the box until the page shows what it changed: its
// lists painted, or where no row changed, the page.
[[gnu::noinline]] std::optional<Clock::duration> keystrokeUntilDrawn(CalculatorPage& page, QLineEdit* box)
{
    ListPaintWatch watch(page);
    const QList<QStringList> before = listedRows(page);
    const auto start = Clock::now();
    sendKey(box, Qt::Key_1, QStringLiteral("1"));
    if (listedRows(page) == before)
        watch.watchWholePage();
    const QDeadlineTimer deadline(1000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!watch.painted)
        return std::nullopt;
    return Clock::now() - start;
}

// A keystroke into the page's first input until its rows are on the
// screen: the key pressed and released, then the event loop until the
// page's list has been painted (the paint and the flush included). Each
// keystroke starts from the same texts, drawn.
std::optional<Clock::duration> typeUntilDrawn(MDIForm1& window, const PageInfo& info, Figures& figures,
                                              QString& error)
{
    QLineEdit* box = openForTyping(window, info, error);
    if (!box)
        return std::nullopt;
    auto& page = *window.currentPage();
    const QString baseline = box->text();
    Clock::duration total{};
    for (int i = 0; i < keystrokesPerRound; ++i) {
        box->setText(baseline);
        box->end(false);
        settle();
        const auto took = keystrokeUntilDrawn(page, box);
        if (!took) {
            error = QStringLiteral("the keystroke into ") + info.windowName + QStringLiteral(" drew nothing");
            return std::nullopt;
        }
        figures.record("drawn", info.windowName.toStdString(), microseconds(*took));
        total += *took;
    }
    settle();
    return total;
}

using PageRound = std::optional<Clock::duration> (*)(MDIForm1&, const PageInfo&, Figures&, QString&);

// Rounds of one measure over every registered page, each round timed as the
// sum of the pages' times.
void everyPage(benchmark::State& state, MDIForm1& window, const PageRegistry& pages, Figures& figures,
               PageRound measure)
{
    for (auto _ : state) {
        Clock::duration round{};
        for (const PageInfo& info : pages.pages()) {
            QString error;
            const auto took = measure(window, info, figures, error);
            if (!took) {
                state.SkipWithError(error.toStdString().c_str());
                return;
            }
            round += *took;
        }
        state.SetIterationTime(std::chrono::duration<double>(round).count());
    }
}

} // namespace

void registerPageBenchmarks(MDIForm1& window, const PageRegistry& pages, Figures& figures)
{
    benchmark::RegisterBenchmark("open every page",
                                 [&window, &pages, &figures](benchmark::State& state) {
                                     everyPage(state, window, pages, figures, openOnce);
                                 })
        ->UseManualTime()
        ->Iterations(openRounds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("keystroke into every page",
                                 [&window, &pages, &figures](benchmark::State& state) {
                                     everyPage(state, window, pages, figures, typeInto);
                                 })
        ->UseManualTime()
        ->Iterations(recomputeRounds)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("keystroke drawn on every page",
                                 [&window, &pages, &figures](benchmark::State& state) {
                                     everyPage(state, window, pages, figures, typeUntilDrawn);
                                 })
        ->UseManualTime()
        ->Iterations(drawnRounds)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace vellacor::bench
