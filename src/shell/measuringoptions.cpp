/*
 * Carries out the benchmark command-line options once the About page has first painted. It can
 * write "shown", then open every registered page in turn. Each page must paint before the next one
 * opens. The page names sit in a shared list, so every pending callback keeps that list alive.
 */
#include "measuringoptions.h"

#include "calculatorpage.h"
#include "mdiform1.h"
#include "registry.h"
#include "shownprobe.h"

#include <QStringList>

#include <memory>

namespace vellacor {

namespace {

// Opens the page at `index`, and the next once it is on screen.
void openFrom(MDIForm1& window, std::shared_ptr<const QStringList> names, qsizetype index)
{
    // Reaching the end stops the chain. With three names, the paint of index 2 leads to a call
    // with index 3, which writes "opened 3".
    if (index == names->size()) {
        writeMeasurementLine(QStringLiteral("opened %1").arg(names->size()));
        return;
    }
    CalculatorPage* page = window.openPage(names->at(index));
    // A name with no page is skipped at once, but it is still counted in the final line.
    if (!page) {
        openFrom(window, std::move(names), index + 1);
        return;
    }
    // The next page opens from the paint callback, so each page is on screen before it is
    // replaced.
    afterFirstPaint(*page, [&window, names, index] { openFrom(window, names, index + 1); });
}

} // namespace

void applyMeasuringOptions(MDIForm1& window, const PageRegistry& pages, const QStringList& arguments)
{
    const bool reportShown = arguments.contains(QStringLiteral("--report-shown"));
    const bool openEveryPage = arguments.contains(QStringLiteral("--open-every-page"));
    // This is the page that start() opened. Without it, there is nothing to wait for, so no option
    // takes effect.
    CalculatorPage* about = window.currentPage();
    if (!about || (!reportShown && !openEveryPage))
        return;
    auto names = std::make_shared<QStringList>();
    for (const PageInfo& page : pages.pages())
        names->append(page.windowName);
    afterFirstPaint(*about, [&window, names, reportShown, openEveryPage] {
        if (reportShown)
            writeMeasurementLine(QStringLiteral("shown"));
        if (openEveryPage)
            openFrom(window, names, 0);
    });
}

} // namespace vellacor
