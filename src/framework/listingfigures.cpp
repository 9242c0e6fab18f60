/*
 * Searches plain figures for a calculator page's editable boxes by writing each figure and scoring
 * what the page's ListBox children then hold. inputsInTabOrder walks the focus chain to find the
 * boxes. fillWithListingFigures first seeds them, then writes the typical figures, then runs two
 * passes in which each box tries every candidate while the others stay as they are. A score is
 * read right after each setText, so it changes only as far as the page's lists have changed by
 * then.
 */
#include "listingfigures.h"

#include "calculatorpage.h"
#include "listbox.h"
#include "resultrows.h"

#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace vellacor {

namespace {

// How well the page lists: a full set of results outweighs any warning, then the more lines the better.
qsizetype listingScore(const CalculatorPage& page)
{
    // With this bonus, any unwarned listing under a million lines beats every warned one. For
    // example, 12 unwarned lines score 1,000,012, while 40 lines with a warning score 40. An empty
    // listing gets no bonus.
    constexpr qsizetype unwarned = 1'000'000;
    qsizetype lines = 0;
    bool warned = false;
    for (const ListBox* list : page.findChildren<ListBox*>()) {
        const QStringList rows = list->lines();
        lines += rows.size();
        warned = warned || rows.contains(sectionHeading(heading::warning));
    }
    return lines + (warned || lines == 0 ? 0 : unwarned);
}

} // namespace

QList<QLineEdit*> inputsInTabOrder(CalculatorPage& page)
{
    QList<QLineEdit*> boxes;
    // The chain is circular, so the walk ends when it comes back to the page; a null link also
    // ends it.
    for (QWidget* w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain()) {
        auto* box = qobject_cast<QLineEdit*>(w);
        // The contains check keeps a box that the chain visits twice from being listed twice.
        if (box && page.isAncestorOf(box) && box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(&page) &&
            !boxes.contains(box))
            boxes.append(box);
    }
    return boxes;
}

void fillWithListingFigures(CalculatorPage& page, const TypicalFigures& typical)
{
    // Figures of the sizes the pages deal in: shares and percentages, heights
    // and distances, hours, flows and volumes.
    const QStringList candidates = {QStringLiteral("100"),  QStringLiteral("60"),  QStringLiteral("20"),
                                    QStringLiteral("10"),   QStringLiteral("8"),   QStringLiteral("3"),
                                    QStringLiteral("2"),    QStringLiteral("1"),   QStringLiteral("0.5"),
                                    QStringLiteral("0.4"),  QStringLiteral("98"),  QStringLiteral("1000"),
                                    QStringLiteral("8000")};
    auto isTypical = [&typical](const QLineEdit* box) {
        return std::any_of(typical.cbegin(), typical.cend(), [box](const TypicalFigure& figure) {
            return box->objectName() == QLatin1StringView(figure.box);
        });
    };
    for (QLineEdit* box : inputsInTabOrder(page)) {
        // Every other box starts at "100", the first candidate, so a page that waits for all its
        // boxes can list something.
        if (!isTypical(box))
            box->setText(candidates.first());
    }
    // A named box that is missing, disabled or read-only is skipped.
    for (const TypicalFigure& figure : typical) {
        auto* box = page.findChild<QLineEdit*>(QLatin1StringView(figure.box));
        if (box && box->isEnabled() && !box->isReadOnly())
            box->setText(figure.figure.toString());
    }
    // The second pass lets each box adjust to the figures that later boxes took in the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (QLineEdit* box : inputsInTabOrder(page)) {
            if (isTypical(box))
                continue;
            // The text in place is kept unless a candidate scores strictly higher, so on a tie the
            // earlier figure stays.
            QString best = box->text();
            qsizetype bestScore = listingScore(page);
            for (const QString& text : candidates) {
                box->setText(text);
                if (const qsizetype score = listingScore(page); score > bestScore) {
                    bestScore = score;
                    best = text;
                }
            }
            box->setText(best);
        }
    }
}

} // namespace vellacor
