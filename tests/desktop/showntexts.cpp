/*
 * Finds the texts a widget tree shows, which fonts draw them, and where each character lands, for
 * desktop tests. textControls picks the widgets that carry text, textsOf and fontOf read their
 * strings and font, and shownTexts keeps those visible to the root. inklessCharacters renders each
 * new character once per font key and caches whether it leaves dark pixels, in a static table
 * shared by all calls. placedCharacters rebuilds a control's text layout with QTextLayout: layOut
 * for labels and captions, boxLine plus a caret scroll for line edits. placedInLayout then turns
 * each layout line into per-character ink rectangles in the parent's coordinates, while textArea,
 * overflows and coveringSiblings tell where that text is clipped or hidden.
 */
#include "showntexts.h"

#include "frame.h"
#include "picturebox.h"
#include "wrappedlabel.h"
#include "formulalabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace vellacor::test {

namespace {

// Spaces, control and format characters draw nothing by design, so both the ink check and the
// placing skip them.
bool isBlank(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
}

// The glyph drawn alone, in a picture as large as its font, and the pixels it darkens.
int inkOf(const QRawFont& face, quint32 glyph)
{
    // The side is three pixel sizes plus 8, with the pen a third in and two thirds down, leaving
    // room for ascent, descenders and overhang; a 16-pixel face gives a 56-pixel square and an
    // origin at about (18.67, 37.33).
    const int side = int(face.pixelSize() * 3) + 8;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(side / 3.0, side * 2 / 3.0)});
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.end();
    int dark = 0;
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // A pixel counts as ink only when its gray is below 224, so faint antialiased fringes are
        // ignored; 0 means the glyph left no visible mark.
        dark += int(std::count_if(line, line + side, [](QRgb pixel) { return qGray(pixel) < 224; }));
    }
    return dark;
}

// A label's text as it lays it out (as QPainter::drawText does): each line's
// layout and the offset of the lines in the control.
struct LaidOut {
    // Held by pointer so the struct can be moved out of layOut with its layout intact.
    std::unique_ptr<QTextLayout> layout;
    // Where the layout's origin falls in the control; every line position is taken relative to it.
    QPointF offset;
};

LaidOut layOut(const QWidget& control, const QFont& font, const QString& text, const QRectF& area, int flags)
{
    QString shown = text;
    // Line separators keep the text one paragraph, so explicit breaks become lines of the same
    // layout.
    shown.replace(u'\n', QChar::LineSeparator);
    LaidOut out{std::make_unique<QTextLayout>(shown, font, const_cast<QWidget*>(&control)), {}};
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    out.layout->setTextOption(option);
    const qreal leading = QFontMetricsF(font, &control).leading();
    // Without word wrap a width of 1e6 lets each line run as long as its text; with it, lines
    // break at the area's width.
    const qreal width = (flags & Qt::TextWordWrap) ? area.width() : 1e6;
    qreal height = 0;
    out.layout->beginLayout();
    for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
        line.setLineWidth(width);
        // Leading goes above every line, the first included, so the total height is leading plus
        // line height, line by line.
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    out.layout->endLayout();
    qreal top = area.top();
    // Example: lines totalling 36 in an area 30 high with AlignVCenter start 3 above the area's
    // top; with no vertical flag they start at the top.
    if (flags & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top += area.height() - height;
    out.offset = QPointF(area.left(), top);
    for (int i = 0; i < out.layout->lineCount(); ++i) {
        QTextLine line = out.layout->lineAt(i);
        qreal left = 0;
        if (flags & Qt::AlignHCenter)
            left = (area.width() - line.naturalTextWidth()) / 2;
        else if (flags & Qt::AlignRight)
            left = area.width() - line.naturalTextWidth();
        // Only x changes here; the y set in the first pass stays.
        line.setPosition(QPointF(left, line.position().y()));
    }
    return out;
}

// The characters of a laid-out text where its lines stand, moved by the offset.
QList<PlacedCharacter> placedInLayout(const QWidget& control, const QFont& font, const QTextLayout& layout,
                                      QPointF offset)
{
    const QFontMetricsF metrics(font, &control);
    const QString& shown = layout.text();
    QList<PlacedCharacter> characters;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The baseline is the offset plus the line's top plus its ascent, in control coordinates.
        const qreal baseline = offset.y() + line.y() + line.ascent();
        for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at) {
            const QChar c = shown[at];
            // The loop goes one QChar at a time, so characters stored as surrogate pairs are left
            // out.
            if (isBlank(c.unicode()) || c.isSurrogate())
                continue;
            // A line's x positions count from the layout's left, its own offset included.
            const qreal x = offset.x() + line.cursorToX(at);
            // The rectangle is the character's own bounding box, so an overhanging glyph may reach
            // left of its cursor x.
            const QRectF ink = metrics.boundingRect(c).translated(x, baseline);
            // Adding the control's position turns control coordinates into the parent's.
            characters.append({c, ink.translated(control.pos())});
        }
    }
    return characters;
}

QList<PlacedCharacter> placed(const QWidget& control, const QFont& font, const QString& text, const QRectF& area,
                              int flags)
{
    // The layout lives in laidOut until the call returns; the characters are read out before it
    // goes.
    const LaidOut laidOut = layOut(control, font, text, area, flags);
    return placedInLayout(control, font, *laidOut.layout, laidOut.offset);
}

// QLineEdit starts its text this far into its text field, and scrolls the
// text once it passes the same distance from the far side.
constexpr int boxTextMargin = 2;

// The part of a box its text is drawn in (clipped to): the contents its
// style leaves inside the frame, less the box's text margins.
QRect boxTextField(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    // A frameless box gets line width 0, which changes the contents rectangle the style returns.
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    // The box's own text margins come off after the style's contents rectangle.
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
}

// The part of a pick-only drop-down its chosen entry is drawn in, beside the arrow.
QRect dropDownField(const QComboBox& list)
{
    // The option is filled as for painting, so the style computes the same edit field beside the
    // arrow.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.currentText = list.currentText();
    option.subControls = QStyle::SC_All;
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
}

// A box's text on one line, as the box lays it out.
struct BoxLine {
    // The layout is kept with its line, since a QTextLine refers into the layout that made it.
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
    int width; // of the text field less the box's own margins
};

BoxLine boxLine(const QLineEdit& box)
{
    // displayText is laid out, so a password box is measured by its echo characters; a field 100
    // wide leaves a width of 96.
    BoxLine out{std::make_unique<QTextLayout>(box.displayText(), box.font(), const_cast<QLineEdit*>(&box)), {},
                boxTextField(box).width() - 2 * boxTextMargin};
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Trailing spaces count toward the width and the caret's x, as typing spaces at the end moves
    // the caret.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    out.layout->setTextOption(option);
    out.layout->beginLayout();
    out.line = out.layout->createLine();
    out.layout->endLayout();
    return out;
}

// A left-aligned box (as every page's is) draws its text from the left of
// its field until the caret would pass the far side, then scrolls it just
// enough to show the caret; upright, the font's line is centred in the field.
QList<PlacedCharacter> placedInBox(const QLineEdit& box)
{
    const BoxLine shown = boxLine(box);
    // Without a line there is nothing to place.
    if (!shown.line.isValid())
        return {};
    const QRect field = boxTextField(box);
    const QFontMetrics metrics(box.font(), &box);
    const int caret = qRound(shown.line.cursorToX(box.cursorPosition()));
    // Example: a caret at x 130 in a width of 96 scrolls by 35, putting the caret on the last
    // usable pixel, 95; a caret short of the width scrolls nothing.
    const int scroll = caret >= shown.width ? caret - shown.width + 1 : 0;
    // Tall glyphs in the text can make the line taller than the font's height.
    const int lineHeight = std::max(metrics.boundingRect(box.displayText()).height(), metrics.height());
    const int top = field.top() + (field.height() - lineHeight + 1) / 2;
    // placedInLayout adds the line's ascent back, so subtracting it here puts the baseline at top
    // plus the font's ascent.
    const QPointF offset(field.left() + boxTextMargin - scroll, top + metrics.ascent() - shown.line.ascent());
    return placedInLayout(box, box.font(), *shown.layout, offset);
}

} // namespace

// The first matching type wins; a drop-down or list gives every entry, not only the chosen one.
QStringList textsOf(const QWidget& control)
{
    QStringList texts;
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        texts.append(group->title());
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        texts.append(label->text());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        texts.append(button->text());
    else if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        texts.append(box->text());
    else if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
    } else if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(&control)) {
        for (const QAction* action : bar->actions())
            texts.append(action->text());
    }
    // Empty strings are dropped, so a control with no text adds nothing.
    texts.removeAll(QString());
    return texts;
}

// A Frame draws its caption in its caption font, not in the widget's font.
QFont fontOf(const QWidget& control)
{
    if (const auto* frame = qobject_cast<const Frame*>(&control))
        return frame->captionFont();
    return control.font();
}

// findChildren searches the whole tree, hidden widgets included; a line edit inside a drop-down is
// skipped, since the drop-down's entries already stand for it.
QList<const QWidget*> textControls(const QWidget& root)
{
    QList<const QWidget*> controls;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLabel*>(w) ||
            qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QListWidget*>(w) || qobject_cast<const QMenuBar*>(w) ||
            (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parent())))
            controls.append(w);
    }
    return controls;
}

QList<ShownText> shownTexts(const QWidget& root)
{
    QList<ShownText> shown;
    for (const QWidget* control : textControls(root)) {
        // isVisibleTo counts a control that would show with the root, even while the root itself
        // is hidden.
        if (control->isVisibleTo(&root)) {
            for (const QString& text : textsOf(*control))
                shown.append({control, fontOf(*control), text});
        }
    }
    return shown;
}

// Each typed text becomes a space, in the order given, so the text on either side cannot run
// together into a new word; a typed text that contains another must come before it.
QString withoutTyped(QString text, const QStringList& typed)
{
    for (const QString& echo : typed)
        text.replace(echo, QStringLiteral(" "));
    return text;
}

QString inklessCharacters(const QFont& font, const QString& text)
{
    // Fonts and characters repeat from step to step; each pair is drawn once.
    static QHash<QString, QHash<char32_t, bool>> inked;
    // The cache is keyed by the font's key and is static, so it lasts for the whole run across
    // tests.
    QHash<char32_t, bool>& ofFont = inked[font.key()];
    // The raw font is made only on the first cache miss.
    QRawFont face;
    QString inkless;
    for (const char32_t c : text.toUcs4()) {
        if (isBlank(c))
            continue;
        auto found = ofFont.constFind(c);
        if (found == ofFont.cend()) {
            if (!face.isValid())
                face = QRawFont::fromFont(font);
            // A character that maps to several glyphs, or to glyph 0, counts as undrawn without
            // being rendered.
            const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&c, 1));
            const bool drawn = glyphs.size() == 1 && glyphs[0] != 0 && inkOf(face, glyphs[0]) > 0;
            found = ofFont.insert(c, drawn);
        }
        // Each inkless character appears once, in the order first met.
        if (!found.value() && !inkless.contains(QString::fromUcs4(&c, 1)))
            inkless += QString::fromUcs4(&c, 1);
    }
    return inkless;
}

// Each case returns, so the order of the checks decides which handling a control gets.
QList<PlacedCharacter> placedCharacters(const QWidget& control)
{
    if (const auto* formula = qobject_cast<const FormulaLabel*>(&control)) {
        QList<PlacedCharacter> characters;
        // Each symbol is laid out in its own span with its own font and alignment, and the results
        // are joined.
        for (const FormulaLabel::DrawnSymbol& symbol : formula->drawnSymbols())
            characters += placed(*formula, symbol.font, symbol.text, symbol.span, int(symbol.alignment));
        return characters;
    }
    if (const auto* wrapped = qobject_cast<const WrappedLabel*>(&control))
        return placedInLayout(*wrapped, wrapped->font(), *wrapped->textLayout(), QPointF(0, 0));
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // Empty labels, pictures and rich text give no characters.
        if (label->text().isEmpty() || qobject_cast<const PictureBox*>(label) || label->textFormat() == Qt::RichText)
            return {};
        QRectF area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                     -label->margin());
        // A negative indent on a framed label becomes half the advance of 'x' less the margin: 'x'
        // 8 wide with margin 0 gives 4.
        const int indent = label->indent() < 0 && label->frameWidth()
                               ? int(QFontMetricsF(label->font(), label).horizontalAdvance(u'x') / 2) - label->margin()
                               : label->indent();
        const Qt::Alignment align = label->alignment();
        // The indent applies only on the sides the alignment names; a centred label keeps its full
        // area.
        if (indent > 0) {
            if (align & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (align & Qt::AlignRight)
                area.setRight(area.right() - indent);
            if (align & Qt::AlignTop)
                area.setTop(area.top() + indent);
            if (align & Qt::AlignBottom)
                area.setBottom(area.bottom() - indent);
        }
        return placed(*label, label->font(), label->text(), area, int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0));
    }
    if (const auto* frame = qobject_cast<const Frame*>(&control)) {
        // Its caption stands on the top edge, a little in from the left (Frame::paintEvent).
        const QFontMetrics metrics(frame->captionFont());
        // The caption box is as tall as the font, so vertical centring within it starts the text
        // at the top edge.
        const QRect caption(8, 0, metrics.horizontalAdvance(frame->title()), metrics.height());
        return placed(*frame, frame->captionFont(), frame->title(), caption, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return placedInBox(*box);
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        // An editable drop-down or an empty choice gives no characters.
        if (list->isEditable() || list->currentText().isEmpty())
            return {};
        // The style draws the entry a pixel in from either side of its field.
        return placed(*list, list->font(), list->currentText(), QRectF(dropDownField(*list)).adjusted(1, 0, -1, 0),
                      Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Of the other controls, only radio buttons and check boxes place characters; push buttons and
    // the rest give none.
    const bool radio = qobject_cast<const QRadioButton*>(&control);
    if (!radio && !qobject_cast<const QCheckBox*>(&control))
        return {};
    const auto& button = static_cast<const QAbstractButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The style's contents rectangle is the part beside the indicator, in which the text is drawn
    // left-aligned and vertically centred.
    const QRect contents = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    return placed(button, button.font(), button.text(), contents, Qt::AlignLeft | Qt::AlignVCenter);
}

QRectF textArea(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return boxTextField(*box).translated(box->pos());
    // An editable drop-down falls through to its whole geometry.
    if (const auto* list = qobject_cast<const QComboBox*>(&control); list && !list->isEditable())
        return dropDownField(*list).translated(list->pos());
    return control.geometry();
}

bool overflows(const QLineEdit& box)
{
    const BoxLine shown = boxLine(box);
    // With a width of 96, text exactly 96 wide overflows, matching the one-pixel scroll a caret at
    // its end gets.
    return shown.line.isValid() && shown.line.naturalTextWidth() >= shown.width;
}

QList<const QWidget*> inputControls(const QWidget& root)
{
    QList<const QWidget*> inputs;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // A drop-down's pop-up list is a window of its own; an editable drop-down's box is the drop-down's.
        if (w->window() != root.window() || qobject_cast<const QComboBox*>(w->parent()))
            continue;
        // Item views cover list widgets and any other list-like control.
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractItemView*>(w))
            inputs.append(w);
    }
    return inputs;
}

QList<const QWidget*> coveringSiblings(const QWidget& control)
{
    QList<const QWidget*> covering;
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return covering;
    // children() also holds non-widget objects, which the cast below filters out.
    const QObjectList& siblings = parent->children();
    // Siblings are stacked in the order of the parent's children, the last on top.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; i < siblings.size(); ++i) {
        const auto* w = qobject_cast<const QWidget*>(siblings[i]);
        // Separate windows and hidden siblings cover nothing.
        if (!w || w->isWindow() || !w->isVisibleTo(parent))
            continue;
        const auto* picture = qobject_cast<const PictureBox*>(w);
        // Only siblings that paint a background count; a picture without a pixmap, or a plain
        // label, lets what lies under it show through.
        const bool ground = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                            qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QPushButton*>(w) ||
                            (picture && !picture->pixmap().isNull()) || w->autoFillBackground();
        if (ground)
            covering.append(w);
    }
    return covering;
}

} // namespace vellacor::test
