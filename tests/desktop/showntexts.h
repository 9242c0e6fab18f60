#pragma once

// What the user sees of the texts a window shows: each text with the font it
// is drawn in, where each of its characters stands, and whether the font
// draws them.

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace vellacor::test {

struct ShownText {
    const QWidget* where;
    QFont font;
    QString text;
};

// Every text the visible controls below the root show (labels, captions,
// frame captions, boxes, every entry of a list or drop-down list, menus),
// with the font each is drawn in.
QList<ShownText> shownTexts(const QWidget& root);

// The controls below the root that show texts of their own, visible or not.
QList<const QWidget*> textControls(const QWidget& root);
// The texts a control shows (a list its entries), and the font it draws them in.
QStringList textsOf(const QWidget& control);
QFont fontOf(const QWidget& control);

// The text with every typed text taken out (the longer first), so that
// only what the program wrote is left.
QString withoutTyped(QString text, const QStringList& typed);

// The characters of the text that the font draws as nothing: those its face
// has no glyph for (a fallback face or a box would stand in) and those whose
// glyph leaves no ink. Blanks and line breaks are not looked at.
QString inklessCharacters(const QFont& font, const QString& text);

// A character of a caption, a box's text or a drop-down's chosen entry where
// it is drawn: its ink, in the coordinates of the control's parent.
struct PlacedCharacter {
    QChar character;
    QRectF ink;
};

// The non-blank characters of a plain-text label, a frame's caption, a check
// box, an option button, a box or a drop-down's chosen entry, where the
// control draws them; none for another control. A box's text stands where the
// box scrolls it to keep the caret in view, as a box scrolls a text it shows
// afresh (an earlier scroll of a text since gone is not known).
QList<PlacedCharacter> placedCharacters(const QWidget& control);

// Where a control draws its text, in the coordinates of its parent: past it
// the text is cut. A box's text field, a drop-down's entry field, the whole
// of any other control.
QRectF textArea(const QWidget& control);

// Whether a box's text is too wide for its text field, so that the box shows
// only the part of it around the caret.
bool overflows(const QLineEdit& box);

// The controls below the root that the user types into or picks from, visible
// or not: boxes, lists and drop-down lists (not the list a drop-down pops up).
QList<const QWidget*> inputControls(const QWidget& root);

// The controls that lie above the given one among its siblings and paint
// their own ground (boxes, lists, buttons, pictures), so hiding what lies
// under them.
QList<const QWidget*> coveringSiblings(const QWidget& control);

} // namespace vellacor::test
