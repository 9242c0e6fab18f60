#include "resultlist.h"

#include "resultrows.h"
#include "rowdelegate.h"

#include <QEvent>
#include <QScrollBar>

namespace vellacor {

ResultList::ResultList(QWidget* parent) : ListBox(parent), rowDelegate_(new RowDelegate(this))
{
    // Rows differ in width: with uniform sizes the list would take every row
    // to be as wide as its last and cut the wider ones short, with no scroll
    // bar. A row wider than the list shows whole behind the scroll bar.
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(rowDelegate_);
}

void ResultList::clearRows() { clear(); }

void ResultList::addRow(const QString& row) { addItem(row); }

void ResultList::addRows(const ResultRows& rows) { addItems(rows.rows()); }

void ResultList::showRows(const ResultRows& rows) { showRows(rows.rows()); }

// The list as a fresh one shows the rows, nothing chosen and scrolled to its
// start, but only the rows whose text changed are written again; where the
// rows keep the list's layout, only they are drawn again.
void ResultList::showRows(const QStringList& shown)
{
    setCurrentRow(-1);
    clearSelection();
    const int kept = std::min<int>(count(), int(shown.size()));
    const std::optional<int> width = count() == shown.size() ? widthInPlace(shown) : std::nullopt;
    if (width && *width != contentsSize().width()) {
        resizeContents(*width, contentsSize().height());
        updateGeometries();
    }
    rewritingInPlace_ = width.has_value();
    for (int i = 0; i < kept; ++i) {
        if (item(i)->text() != shown[i])
            item(i)->setText(shown[i]);
    }
    rewritingInPlace_ = false;
    while (count() > shown.size())
        delete takeItem(count() - 1);
    for (qsizetype i = kept; i < shown.size(); ++i)
        addItem(shown[i]);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

std::optional<int> ResultList::widthInPlace(const QStringList& rows) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    auto sizeOf = [&](const QString& text) {
        option.text = text;
        return rowDelegate_->rowSize(option);
    };
    int widestBefore = 0;
    int widestAfter = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize before = sizeOf(item(i)->text());
        const QSize after = sizeOf(rows[i]);
        if (before.height() != after.height())
            return std::nullopt;
        widestBefore = std::max(widestBefore, before.width());
        widestAfter = std::max(widestAfter, after.width());
    }
    // The list is as wide as its widest row, and every row as wide as the
    // list or its viewport, whichever is wider: where the widest row stays
    // within the viewport, or beyond it, no row's place or visible extent
    // changes, and the scroll bar keeps its place.
    const int fits = viewport()->width();
    const int width = contentsSize().width();
    if (widestBefore == widestAfter || (widestBefore <= fits && widestAfter <= fits))
        return width;
    if (widestBefore > fits && widestAfter > fits)
        return width - widestBefore + widestAfter;
    return std::nullopt;
}

// A row rewritten in place within a layout that stands is drawn again alone;
// the list would otherwise lay out and draw all its rows again.
void ResultList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (rewritingInPlace_)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        ListBox::dataChanged(topLeft, bottomRight, roles);
}

void ResultList::changeEvent(QEvent* event)
{
    const bool relaid = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    if (relaid)
        rowDelegate_->forget();
    ListBox::changeEvent(event);
    // A style sheet lays the rows out before its change reaches the list, with
    // the sizes the rows had; they are measured again in the new look.
    if (relaid)
        scheduleDelayedItemsLayout();
}

} // namespace vellacor
