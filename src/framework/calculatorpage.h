#pragma once

#include "resultrows.h"
#include "twips.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>

// The controls a page is built from, declared here for the page headers.
class QCheckBox;
class QLabel;
class QLineEdit;

namespace vellacor {

class ChoiceList;
class Desktop;
class Frame;
class LineShape;
class ListBox;
class NotesPanel;
class OptionButton;
class PictureBox;
class PlaceholderBox;
class ResultList;

// The results frame of a page: where it and its list stand, its caption, and
// the confirmation of the copy its list's Click makes. The defaults are those
// of the standard page.
struct ResultsArea {
    Twips frame{4320, 240, 5295, 8175};
    Twips list{120, 375, 5055, 7710};
    QString caption = heading::results;
    QString confirmation = message::copyConfirmation;
};

// One page of the workbench: built with its design-time controls in the
// constructor, its load step run once by the host that shows it, then driven
// by its controls' events. The page owns all its state; closing it discards it.
class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    CalculatorPage(Desktop& desktop, const QString& windowName, const QString& caption,
                   QWidget* parent = nullptr);

    // How the host shows the page (a maximised child window, a plain window in tests).
    using Presenter = std::function<void(CalculatorPage&)>;

    // Opens the page in its host, the one sequence every host runs: the load
    // step (a page that shows itself there is shown through the presenter),
    // the page shown if it is not yet, then the caret put into the first
    // control of the tab order unless the load step placed it. Once only.
    void open(Presenter presenter);

    Desktop& desktop() const { return desktop_; }

protected:
    virtual void load() {}

    // Shows the page through its host; nothing changes when it is shown already.
    void present();
    // Puts the caret into the first enabled control of the tab order, unless
    // the load step already put it somewhere on the page. An option that
    // takes the caret so becomes chosen, as with showAndFocus.
    void focusFirstControl();

    Frame* addInputFrame(QWidget* parent, const char* name, const QString& caption, Twips at);
    Frame* addNotesFrame(QWidget* parent, const char* name, Twips at);
    Frame* addResultsFrame(QWidget* parent, const char* name, Twips at,
                           const QString& caption = heading::results);
    Frame* addPlainFrame(QWidget* parent, const char* name, const QString& caption, Twips at);
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, Twips at);
    QLineEdit* addTextBox(QWidget* parent, const char* name, Twips at);
    PlaceholderBox* addPlaceholderBox(QWidget* parent, const char* name, const QString& hint, Twips at);
    ChoiceList* addChoiceList(QWidget* parent, const char* name, Twips at);
    OptionButton* addOption(QWidget* parent, const char* name, const QString& caption, Twips at);
    QCheckBox* addCheckBox(QWidget* parent, const char* name, const QString& caption, Twips at);
    NotesPanel* addNotes(QWidget* parent, const char* name, Twips at);
    ResultList* addResultList(QWidget* parent, const char* name, Twips at);
    // A list box of the page's own, outside the results grammar.
    ListBox* addListBox(QWidget* parent, const char* name, Twips at);
    LineShape* addLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2);
    // A borderless picture box on the menu-colour background; the page draws its picture.
    PictureBox* addPictureBox(QWidget* parent, const char* name, Twips at);

    // Tab positions from 0 in the given order, as setTabPositions gives them;
    // controls left out follow in their built order.
    void setTabOrder(const QList<QWidget*>& controls);
    // A control and the tab position a step gives it.
    struct TabPosition {
        QWidget* control;
        int position;
    };
    // Gives each control its position in turn. The page's controls, labels and
    // frames included, form one sequence in the order they were built; a
    // position moves its control to that place (the last place at most) and
    // those from there on back by one. So a position given twice ends with the
    // later control in it and the earlier one after it, and controls given no
    // position keep their order among themselves.
    void setTabPositions(const QList<TabPosition>& positions);
    // Shows the page, then puts the caret into the input. An option button
    // that takes the caret while not chosen becomes chosen and runs its Click.
    void showAndFocus(QWidget* input);
    // The copy of a results list, confirmed with the page's text.
    void copyResults(const ResultList* list, const QString& confirmation = message::copyConfirmation);

    // A control of the page's own kind, placed as the framework's controls
    // are: named, at its twips in its parent, and next in the tab sequence.
    template <class W>
    W* addControl(W* widget, const char* name, Twips at)
    {
        placeControl(widget, name, at);
        return widget;
    }
    void placeControl(QWidget* widget, const char* name, Twips at);

    // The standard shape of a page, one call each.
    // The notes frame "说明" on the page and its notes panel inside, inset as on every standard page.
    NotesPanel* addNotesArea(const char* frameName, const char* panelName, Twips frameAt);
    // The results frame on the page and its results list, whose Click copies the rows.
    ResultList* addResultsArea(const char* frameName, const char* listName, const ResultsArea& area = {});
    // A results list whose Click copies all its rows and confirms with the text given.
    void copyOnClick(const ResultList* list, const QString& confirmation = message::copyConfirmation);
    // Runs the recompute on every change of the text boxes given and on every
    // Click of the choice lists and option buttons given; a check box's runs
    // whenever its tick changes, by the user or the program.
    void bindRecompute(std::initializer_list<QWidget*> inputs, const std::function<void()>& recompute);
    template <class Page>
    void bindRecompute(std::initializer_list<QWidget*> inputs, void (Page::*recompute)())
    {
        auto* page = static_cast<Page*>(this);
        bindRecompute(inputs, [page, recompute] { (page->*recompute)(); });
    }

private:
    void putCaret(QWidget* control, Qt::FocusReason reason);

    Desktop& desktop_;
    Presenter presenter_;
    QList<QWidget*> tabSequence_; // every placed control, in tab position order
    QList<QWidget*> tabOrder_;    // those of them that take the focus
    bool opened_ = false;
    bool caretPlaced_ = false;
};

} // namespace vellacor
