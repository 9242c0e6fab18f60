/*
 * Draws and sizes list rows from a cache of laid-out text keyed by the row's text. laidOut lays
 * out a row once as a single unwrapped line and stores the style's size hint with it. sizeHint and
 * rowSize read that hint, and paint draws the kept layout in place of the style's text drawing,
 * while the style still draws the panel and focus frame. Because the key holds only the text,
 * forget must empty the cache when the font or style changes.
 */
#include "rowdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace vellacor {

namespace {

// Rows kept at most; past them the cache starts afresh. A page lists a few
// dozen rows, and each keystroke changes only some of them.
constexpr qsizetype keptRows = 512;

// Falls back to the application style when the option names no widget.
QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

RowDelegate::RowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

RowDelegate::~RowDelegate() = default;

void RowDelegate::forget() const { rows_.clear(); }

const RowDelegate::LaidOut& RowDelegate::laidOut(const QStyleOptionViewItem& option) const
{
    // A hit returns the entry without checking font, direction or alignment, so entries laid out
    // with an older font stay until forget is called.
    auto it = rows_.constFind(option.text);
    if (it != rows_.cend())
        return *it;
    // Emptying the whole cache at the limit keeps it bounded without tracking use. The returned
    // reference stays valid only until the next insert or clear.
    if (rows_.size() >= keptRows)
        rows_.clear();
    // One line, as the style lays out a row that does not wrap.
    auto layout = std::make_shared<QTextLayout>(option.text, option.font);
    QTextOption textOption;
    // ManualWrap breaks only at explicit separators, and the maximal line width set below keeps
    // each line from wrapping.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout->setTextOption(textOption);
    layout->setCacheEnabled(true);
    qreal height = 0;
    layout->beginLayout();
    // Lines are stacked one below another; their heights are summed and rounded when stored.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(QWIDGETSIZE_MAX);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    // The hint comes from the style for the same option, so rowSize agrees with sizeHint for the
    // same text.
    const QSize hint = styleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), option.widget);
    return *rows_.insert(option.text, {std::move(layout), qRound(height), hint});
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    return laidOut(opt).hint;
}

// What the style's item drawing does for a row of text alone, with the
// row's laid-out text drawn where the style would lay it out again.
void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = styleOf(opt);
    const QWidget* widget = opt.widget;
    painter->save();
    // Clipping to the row keeps text wider than the row from drawing into its neighbours.
    painter->setClipRegion(painter->hasClipping() ? (painter->clipRegion() & opt.rect) : QRegion(opt.rect));
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (!opt.text.isEmpty()) {
        // An enabled row in an inactive window takes the inactive colours.
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                        : QPalette::Text));
        const LaidOut& row = laidOut(opt);
        // The text is inset on each side by the focus frame margin plus one pixel.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect text = opt.rect.adjusted(margin, 0, -margin, 0);
        // Only the vertical alignment is applied here, placing a box of the laid-out height within
        // the row; horizontal placement comes from the layout's own text option.
        const QRect line = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask,
                                               QSize(text.width(), row.height), text);
        row.layout->draw(painter, QPointF(text.x(), line.top()));
    }

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base option fields, then adds state so the style draws the frame as it
        // does for keyboard focus.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup = (opt.state & QStyle::State_Enabled) ? QPalette::Normal
                                                                                      : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            focusGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace vellacor
