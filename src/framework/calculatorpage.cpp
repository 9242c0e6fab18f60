/*
 * Provides what every calculator page shares: placing controls in twips, the tab sequence, the
 * one-time open sequence, and wiring for result copying and recomputation. Every add method except
 * addLine creates its widget under the given parent and passes it through placeControl, which
 * names it, sets its geometry and appends it to tabSequence_, so the build order is the default
 * tab order. setTabPositions rearranges that sequence and derives tabOrder_, which
 * focusFirstControl walks once open has run load and present. showAndFocus sets caretPlaced_, so a
 * caret placed during load survives the open sequence.
 */
#include "calculatorpage.h"

#include "choicelist.h"
#include "fonts.h"
#include "frame.h"
#include "lineshape.h"
#include "listbox.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageoperations.h"
#include "picturebox.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vellacor {

// Only the name, title, font and size are set here; the size is pageSize in twips converted to
// pixels, and the controls are added by the page itself.
CalculatorPage::CalculatorPage(Desktop& desktop, const QString& windowName, const QString& caption, QWidget* parent)
    : QWidget(parent), desktop_(desktop)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    setFont(pageFont());
    resize(toPixels(pageSize).size());
}

void CalculatorPage::open(Presenter presenter)
{
    // A second open returns at once, so load never runs twice and any later presenter is ignored.
    if (opened_)
        return;
    opened_ = true;
    // The presenter is stored before load, so a showAndFocus call inside load already shows the
    // page through the host.
    presenter_ = std::move(presenter);
    load();
    present();
    focusFirstControl();
}

void CalculatorPage::present()
{
    // With no presenter the page shows itself as a plain window, and only if it is hidden.
    if (presenter_)
        presenter_(*this);
    else if (!isVisible())
        show();
}

void CalculatorPage::focusFirstControl()
{
    // The page area may already have put the focus on the page while showing
    // it; only a caret the load step placed itself stays where it is.
    if (caretPlaced_)
        return;
    // tabOrder_ is filled only by setTabPositions, so a page that never sets a tab order gets no
    // first caret here; disabled, hidden and non-Tab controls are skipped.
    for (QWidget* control : tabOrder_) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(this)) {
            putCaret(control, Qt::TabFocusReason);
            return;
        }
    }
}

void CalculatorPage::putCaret(QWidget* control, Qt::FocusReason reason)
{
    control->setFocus(reason);
    // An option that takes the caret is chosen with it. Only the program's
    // own placements do this: the page area moves the focus through a page's
    // first controls while it shows the page, which must choose nothing.
    if (auto* option = qobject_cast<OptionButton*>(control); option && !option->isChecked())
        option->setValue(true);
}

// A control placed after the last setTabPositions call is in tabSequence_ but not in tabOrder_
// until the next call.
void CalculatorPage::placeControl(QWidget* widget, const char* name, Twips at)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(toPixels(at));
    tabSequence_.append(widget);
}

Frame* CalculatorPage::addInputFrame(QWidget* parent, const char* name, const QString& caption, Twips at)
{
    return addControl(new Frame(caption, inputFrameColour, parent), name, at);
}

Frame* CalculatorPage::addNotesFrame(QWidget* parent, const char* name, Twips at)
{
    return addControl(new Frame(QStringLiteral("说明"), inputFrameColour, parent), name, at);
}

Frame* CalculatorPage::addResultsFrame(QWidget* parent, const char* name, Twips at, const QString& caption)
{
    return addControl(new Frame(caption, resultsFrameColour, parent), name, at);
}

Frame* CalculatorPage::addPlainFrame(QWidget* parent, const char* name, const QString& caption, Twips at)
{
    return addControl(new Frame(caption, systemColour(SystemColour::WindowText), parent), name, at);
}

QLabel* CalculatorPage::addLabel(QWidget* parent, const char* name, const QString& text, Twips at)
{
    auto* label = addControl(new QLabel(text, parent), name, at);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* CalculatorPage::addTextBox(QWidget* parent, const char* name, Twips at)
{
    return addControl(new QLineEdit(parent), name, at);
}

PlaceholderBox* CalculatorPage::addPlaceholderBox(QWidget* parent, const char* name, const QString& hint, Twips at)
{
    return addControl(new PlaceholderBox(hint, parent), name, at);
}

ChoiceList* CalculatorPage::addChoiceList(QWidget* parent, const char* name, Twips at)
{
    return addControl(new ChoiceList(parent), name, at);
}

OptionButton* CalculatorPage::addOption(QWidget* parent, const char* name, const QString& caption, Twips at)
{
    return addControl(new OptionButton(caption, parent), name, at);
}

QCheckBox* CalculatorPage::addCheckBox(QWidget* parent, const char* name, const QString& caption, Twips at)
{
    return addControl(new QCheckBox(caption, parent), name, at);
}

NotesPanel* CalculatorPage::addNotes(QWidget* parent, const char* name, Twips at)
{
    return addControl(new NotesPanel(parent), name, at);
}

ResultList* CalculatorPage::addResultList(QWidget* parent, const char* name, Twips at)
{
    return addControl(new ResultList(parent), name, at);
}

ListBox* CalculatorPage::addListBox(QWidget* parent, const char* name, Twips at)
{
    return addControl(new ListBox(parent), name, at);
}

PictureBox* CalculatorPage::addPictureBox(QWidget* parent, const char* name, Twips at)
{
    auto* box = addControl(new PictureBox(parent), name, at);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, systemColour(SystemColour::Menu));
    box->setPalette(palette);
    return box;
}

// The line bypasses placeControl: it keeps the given coordinates, gets no twips geometry and never
// enters the tab sequence.
LineShape* CalculatorPage::addLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
{
    auto* line = new LineShape(x1, y1, x2, y2, parent);
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

void CalculatorPage::setTabOrder(const QList<QWidget*>& controls)
{
    QList<TabPosition> positions;
    positions.reserve(controls.size());
    // For example, with a sequence of x,a,y,b,c, giving {a,b,c} yields a,x,y,b,c, then a,b,x,y,c,
    // and finally a,b,c,x,y.
    for (qsizetype i = 0; i < controls.size(); ++i)
        positions.append({controls[i], static_cast<int>(i)});
    setTabPositions(positions);
}

void CalculatorPage::setTabPositions(const QList<TabPosition>& positions)
{
    for (const TabPosition& given : positions) {
        tabSequence_.removeOne(given.control);
        // The clamp uses the size after removal, so a position past the end puts the control last
        // and a negative one puts it first. A control that was never placed is simply inserted.
        tabSequence_.insert(std::clamp<qsizetype>(given.position, 0, tabSequence_.size()), given.control);
    }
    // Every control that can take the focus has its place, a Tab stop or not
    // at the moment: an option of a group is one only while it is chosen.
    tabOrder_.clear();
    // tabOrder_ is rebuilt on every call, so it reflects the focus policies at the time of the
    // last call.
    for (QWidget* control : std::as_const(tabSequence_)) {
        if (control->focusPolicy() != Qt::NoFocus)
            tabOrder_.append(control);
    }
    // Each neighbouring pair is chained; with fewer than two focusable controls, no Qt tab order
    // is set.
    for (qsizetype i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void CalculatorPage::showAndFocus(QWidget* input)
{
    present();
    // The flag is set before the caret moves and is never cleared, so the focusFirstControl step
    // in open leaves this caret where it is.
    caretPlaced_ = true;
    putCaret(input, Qt::OtherFocusReason);
}

void CalculatorPage::copyResults(const ResultList* list, const QString& confirmation)
{
    copyResultsToClipboard(desktop_, list->rows(), confirmation);
}

// For a frame 5295 twips wide and 3000 high, the panel stands at 120,360 in the frame and measures
// 5055 by 2520 twips.
NotesPanel* CalculatorPage::addNotesArea(const char* frameName, const char* panelName, Twips frameAt)
{
    // The panel fills the frame but for 120 twips at the sides and 360 above and 120 below.
    return addNotes(addNotesFrame(this, frameName, frameAt), panelName,
                    {120, 360, frameAt.width - 240, frameAt.height - 480});
}

ResultList* CalculatorPage::addResultsArea(const char* frameName, const char* listName, const ResultsArea& area)
{
    // The list's parent is the frame, so area.list is measured from the frame's corner, not the
    // page's.
    ResultList* list = addResultList(addResultsFrame(this, frameName, area.frame, area.caption), listName, area.list);
    copyOnClick(list, area.confirmation);
    return list;
}

void CalculatorPage::copyOnClick(const ResultList* list, const QString& confirmation)
{
    // The page is the connection's context, so the copy stops when the page is destroyed; the
    // confirmation text is copied into the lambda.
    connect(list, &ResultList::clicked, this, [this, list, confirmation] { copyResults(list, confirmation); });
}

void CalculatorPage::bindRecompute(std::initializer_list<QWidget*> inputs, const std::function<void()>& recompute)
{
    for (QWidget* input : inputs) {
        // textChanged also fires when the program sets the text. An input of any other kind aborts
        // the program, naming the page and the control.
        if (auto* box = qobject_cast<QLineEdit*>(input))
            connect(box, &QLineEdit::textChanged, this, recompute);
        else if (auto* choices = qobject_cast<ChoiceList*>(input))
            connect(choices, &ChoiceList::clicked, this, recompute);
        else if (auto* option = qobject_cast<OptionButton*>(input))
            connect(option, &OptionButton::clicked, this, recompute);
        else if (auto* check = qobject_cast<QCheckBox*>(input))
            connect(check, &QCheckBox::toggled, this, recompute);
        else
            qFatal("%s: %s has no change or Click to recompute on", qPrintable(objectName()),
                   qPrintable(input->objectName()));
    }
}

} // namespace vellacor
