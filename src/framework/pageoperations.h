#pragma once

// Small operations the pages share on their controls.

#include "labeledbox.h"
#include "resultrows.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QWidget;

namespace vellacor {

class ChoiceList;
class Desktop;
class LineShape;

// Enables or greys out an input: its background in the window colour (or the
// page's tint) when on, in the menu colour when off; its labels enabled or
// disabled with it; the bracket lines of its group in the window-text or the
// button-shadow colour. Its text never changes.
void setInputEnabled(QWidget* input, bool on, const QList<QWidget*>& labels = {},
                     std::initializer_list<LineShape*> lines = {}, QColor tint = QColor());

// The background of an input or of a line the page writes, in every state;
// whether it is enabled stays as it is.
void setInputBackground(QWidget* input, const QColor& background);

// The colour a label's, an option's or a check box's caption is drawn in while
// enabled; disabled, it greys as any other.
void setTextColour(QWidget* control, const QColor& colour);

// The background an input shows.
QColor inputBackground(const QWidget* input);

// Writes a list's entries by position from 0, then selects one (the first
// unless the page says otherwise), which runs the list's Click once.
void fillChoiceList(ChoiceList* list, const QStringList& entries, int selected = 0);

// Puts every row on the clipboard, each followed by CR LF, and confirms with an
// OK-only box titled "提示".
void copyResultsToClipboard(Desktop& desktop, const QStringList& rows,
                            const QString& confirmation = message::copyConfirmation);

// Hands an address to the desktop's browser, or to its explorer. When the
// desktop cannot open it, a warning box titled "提示" says "无法打开：" and
// the address, so that the user can type it into a browser.
void openWebLinkOrWarn(Desktop& desktop, const QString& address);
void openInExplorerOrWarn(Desktop& desktop, const QString& address);

// What a page shows of a box when a row is written: the texts of its caption
// label, of the box and of its unit label (none without one).
LabeledBox labeledBox(const QLabel* caption, const QLineEdit* box, const QLabel* unit);

} // namespace vellacor
