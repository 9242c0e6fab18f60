#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

namespace vellacor {

// Draws the text rows of a list as the style's own item delegate draws them,
// but lays out each row's text once and keeps it until the row's text
// changes: a keystroke rewrites a few rows, and every paint of the list
// would otherwise shape and lay out the text of every row it shows again.
class RowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RowDelegate(QObject* parent = nullptr);
    ~RowDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The size the style gives a row of the text the option holds.
    QSize rowSize(const QStyleOptionViewItem& option) const { return laidOut(option).hint; }

    // Lets go of every laid-out text: the list's font or style changed.
    void forget() const;

private:
    struct LaidOut {
        std::shared_ptr<QTextLayout> layout;
        int height; // of its one line, as the style rounds it to place the line
        QSize hint; // the size the style gives the row
    };
    const LaidOut& laidOut(const QStyleOptionViewItem& option) const;

    mutable QHash<QString, LaidOut> rows_;
};

} // namespace vellacor
