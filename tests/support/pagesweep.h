#pragma once

// Runs one page through the sweep's steps: hostile texts into every box
// against ordinary and extreme figures in the others, pairs of extreme
// figures, every list entry, option, check box and button, entries made and
// chosen in every entry list, and real typing. After each step it checks
// every text the page shows: no computed inf or nan, every results list in
// the rows grammar (as far as the page's entry of the sweep table allows),
// and no parent with two chosen options; then the checks a caller adds. A
// fault is kept with the control and the step that showed it.

#include "pageharness.h"
#include "registry.h"
#include "sweeptable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vellacor {
class ChoiceList;
class EntryList;
class ListBox;
class OptionButton;
class ResultList;
} // namespace vellacor

namespace vellacor::test {

class PageSweep {
public:
    enum class Extent {
        Robustness, // every hostile text into every box, every pair of boxes with every pair of extremes
        Shown,      // one text of each kind into every box, no pairs: every state the page shows, more cheaply
    };
    // With what the sweep table declares of the page, or with the given declarations.
    explicit PageSweep(const PageInfo& page, Extent extent = Extent::Robustness);
    PageSweep(const PageInfo& page, SweepEntry declared, Extent extent = Extent::Robustness);

    PageHarness& harness() { return *harness_; }
    CalculatorPage& page() const { return harness_->page(); }

    // A check run after every step, with the step's name, once the sweep's own have run.
    using StepCheck = std::function<void(const QString& step)>;
    void addStepCheck(StepCheck check) { stepChecks_.push_back(std::move(check)); }

    void run();

    // Writes a box's text at once, as a paste does; the page may echo it.
    void write(QLineEdit* box, const QString& text);
    void check(const QString& step);
    void fault(const QString& where, const QString& step, const QString& what);

    // The texts the boxes hold as the sweep typed them, the longer first.
    QStringList typedTexts() const;
    // The text the sweep last typed into each box.
    const QHash<const QLineEdit*, QString>& typedBoxes() const { return typed_; }

    int faultCount() const { return faultCount_; }
    // The first faults of each kind, with the step that showed them.
    const QStringList& faults() const { return faults_; }

private:
    // A step that sets a mode: an option chosen, a check box ticked or
    // cleared, an entry of a short list picked. Its name ends every step
    // name in the mode.
    struct ModeStep {
        QString control; // the control's name: the step is taken on the page opened afresh
        int entry;       // of a list; -1 for an option or a check box
        QString name;
    };
    using Mode = QList<ModeStep>;
    // A list of this many entries at most sets a mode (a kind or a method);
    // a longer one (fuels, regions) only sets figures.
    static constexpr int modeListLength = 12;
    // Steps a mode is reached by, at most.
    static constexpr qsizetype maxModeDepth = 3;

    // What each box holds, as a pass fills them and puts them back.
    using Figures = QHash<QLineEdit*, QString>;

    void open();
    QList<ModeStep> modeSteps() const;
    void take(const ModeStep& step);
    void sweepMode();
    void checkOptionGroups(const QString& step);
    QList<QLineEdit*> enabledBoxes() const;
    void fillBoxes(const QString& text);
    Figures standing() const;
    void fill(const Figures& figures);
    void sweepChoices();
    void sweepEachBox(const QString& against, const Figures& figures);
    bool inUse(const QWidget* control) const;
    bool isEntryBox(const QLineEdit* box) const;
    void pressEnter(QLineEdit* box, const QString& step);
    void standEntries(const Figures& figures, const QLineEdit* swept);
    void chooseEntryLines(const QString& step);
    void sweepPairs(const QString& against, const Figures& figures);

    PageInfo info_;
    SweepEntry declared_;
    Extent extent_;
    std::unique_ptr<PageHarness> harness_;
    QString modeName_; // " in " and the steps of the mode the page stands in
    QList<QLineEdit*> boxes_;
    QList<QLabel*> labels_;
    QList<ListBox*> listBoxes_;
    QList<ResultList*> resultLists_;
    QList<ChoiceList*> choiceLists_;
    QList<QGroupBox*> frames_;
    QList<QAbstractButton*> captioned_; // options, check boxes and buttons
    QList<OptionButton*> options_;
    QList<QCheckBox*> checkBoxes_;
    QList<QPushButton*> buttons_;
    QList<EntryList*> entryLists_;
    QHash<const QLineEdit*, QString> typed_;
    std::vector<StepCheck> stepChecks_;
    qsizetype messagesChecked_ = 0;
    int faultCount_ = 0;
    QStringList faults_;
    QSet<QString> seen_;
};

// Fails the running test with the sweep's faults, if it found any.
void expectNoFaults(const PageSweep& sweep, const QString& page);

} // namespace vellacor::test
