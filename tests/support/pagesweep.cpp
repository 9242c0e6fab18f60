#include "pagesweep.h"

#include "calculatorpage.h"
#include "choicelist.h"
#include "entrylist.h"
#include "listingfigures.h"
#include "numbers.h"
#include "listbox.h"
#include "optionbutton.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "resultrows.h"
#include "sweeptable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace vellacor::test {

namespace {

// Typed into each box in turn.
const QStringList& hostileTexts()
{
    static const QStringList texts = {
        QString(), QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("."), QStringLiteral("1e"), QStringLiteral("1e-"), QStringLiteral("1e999"),
        QStringLiteral("-1e999"), QStringLiteral("-1e-400"), QStringLiteral("1e308"), QStringLiteral("-1e308"),
        QStringLiteral("1.7976931348623157e308"), QStringLiteral("4.9e-324"), QStringLiteral("1e-308"),
        QStringLiteral("1,000"), QStringLiteral("1,,0"), QStringLiteral("１２"), QStringLiteral("NaN"),
        QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("Infinity"),
        QString(5000, u'9'), QStringLiteral("0.") + QString(5000, u'0') + u'1', QStringLiteral("\t"),
        QStringLiteral("1\t2"), QStringLiteral("\n"), QStringLiteral("3\n"), QStringLiteral("\r\n"),
        QStringLiteral("😀"), QStringLiteral("\u200F12"), QStringLiteral("12\u200F"), QStringLiteral("0"),
        QStringLiteral("-0"), QStringLiteral("-5"), QStringLiteral("0.5"), QStringLiteral("1 2"),
        QStringLiteral("0x1F"), QStringLiteral("9999999999999999999"), QStringLiteral("录入框"),
        QStringLiteral("暴雨重现期（年）"), QStringLiteral("降雨历时（分钟）"), QStringLiteral("昼间"),
        QStringLiteral("夜间"), QStringLiteral("%s%n"), QStringLiteral("<b>1</b>"), QString(QChar(0)),
    };
    return texts;
}

// One text of each kind a page answers differently: empty, blank, not yet a
// number, no number, negative, zero, a fraction, an overflow.
const QStringList& kindsOfText()
{
    static const QStringList texts = {QString(),          QStringLiteral(" "),   QStringLiteral("-"),
                                      QStringLiteral("x"), QStringLiteral("-5"), QStringLiteral("0"),
                                      QStringLiteral("0.5"), QStringLiteral("1e999")};
    return texts;
}

// What every other box holds while one takes the hostile texts: ordinary
// figures, and a figure so large that one more large one overflows with it.
// ("2" passes the gates that refuse 1, such as an excess air ratio above 1.)
const QStringList baselines = {QStringLiteral("1"),  QStringLiteral("2"),   QStringLiteral("3"),
                               QStringLiteral("0.5"), QStringLiteral("100"), QStringLiteral("60"),
                               QStringLiteral("1e308")};

// Taken by two boxes together, every pair of boxes with every pair of these:
// an overflow or underflow that needs two large or small figures. (Pairs of
// boxes times a few figures keeps a page of twenty boxes well under a second.)
const QStringList extremes = {QStringLiteral("1e308"), QStringLiteral("-1e308"),
                              QStringLiteral("1.7976931348623157e308"), QStringLiteral("1e-308"),
                              QStringLiteral("0"), QStringLiteral("-1")};
// What the other boxes hold meanwhile.
const QStringList pairBaselines = {QStringLiteral("1"), QStringLiteral("100")};

// A number word (not part of a longer word).
const QRegularExpression nonFinite(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])"),
                                   QRegularExpression::CaseInsensitiveOption);

// Most texts hold no "n" at all, which both number words need.
bool mayShowNonFinite(const QString& text) { return text.contains(u'n', Qt::CaseInsensitive); }

// Whether a text shows a non-finite number the page computed. The texts typed
// into the boxes, which a page may echo as they stand, are taken out first;
// what they leave cannot join into a word.
bool showsComputedNonFinite(QString text, const QStringList& typed)
{
    if (!mayShowNonFinite(text))
        return false;
    for (const QString& echo : typed)
        text.replace(echo, QStringLiteral("\u0001"));
    return text.contains(nonFinite);
}

QString shortened(const QString& text) { return text.size() > 24 ? text.left(20) + QStringLiteral("…") : text; }

// A click on the option's round mark, as a user chooses it: its middle may
// lie beyond the end of a short caption, where a click chooses nothing.
void clickOption(OptionButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

PageSweep::PageSweep(const PageInfo& page, Extent extent) : PageSweep(page, sweepEntry(page.windowName), extent) {}

PageSweep::PageSweep(const PageInfo& page, SweepEntry declared, Extent extent)
    : info_(page), declared_(std::move(declared)), extent_(extent)
{
    open();
    // A figure for a box the page lacks would leave that box to the trying,
    // and the sweep would quietly test less.
    for (const TypicalFigure& figure : declared_.typicalFigures) {
        if (!harness_->page().findChild<QLineEdit*>(QLatin1StringView(figure.box)))
            fault(QString::fromLatin1(figure.box), QStringLiteral("load"),
                  QStringLiteral("a typical figure for a box the page does not have"));
    }
}

void PageSweep::open()
{
    harness_ = std::make_unique<PageHarness>(info_);
    CalculatorPage& p = harness_->page();
    boxes_ = p.findChildren<QLineEdit*>();
    labels_ = p.findChildren<QLabel*>();
    listBoxes_ = p.findChildren<ListBox*>();
    resultLists_ = p.findChildren<ResultList*>();
    choiceLists_ = p.findChildren<ChoiceList*>();
    frames_ = p.findChildren<QGroupBox*>();
    captioned_ = p.findChildren<QAbstractButton*>();
    options_ = p.findChildren<OptionButton*>();
    checkBoxes_ = p.findChildren<QCheckBox*>();
    buttons_ = p.findChildren<QPushButton*>();
    entryLists_ = p.findChildren<EntryList*>();
    typed_.clear();
    messagesChecked_ = 0;
}

// The page as it opens is its first mode. Each step that sets a mode from
// there (an option chosen, a check box ticked or cleared, an entry of a
// short list picked) gives one more, on a page opened afresh; and so does
// each such step that the mode itself makes possible (an option a check
// box makes choosable), taken after the steps of its mode. Every mode gets
// every pass.
void PageSweep::run()
{
    QList<Mode> modes{Mode{}};
    for (qsizetype i = 0; i < modes.size(); ++i) {
        const Mode mode = modes[i];
        if (i > 0)
            open();
        modeName_.clear();
        QList<ModeStep> before;
        for (qsizetype s = 0; s < mode.size(); ++s) {
            if (s + 1 == mode.size())
                before = modeSteps();
            take(mode[s]);
            modeName_ += (s == 0 ? QStringLiteral(" in ") : QStringLiteral(", ")) + mode[s].name;
        }
        check(i == 0 ? QStringLiteral("load") : QStringLiteral("mode set"));
        if (mode.size() < maxModeDepth) {
            for (const ModeStep& next : modeSteps()) {
                const bool opened = std::none_of(before.cbegin(), before.cend(), [&next](const ModeStep& old) {
                    return old.control == next.control;
                });
                if (mode.isEmpty() || opened)
                    modes.append(mode + Mode{next});
            }
        }
        sweepMode();
    }
}

// The steps that set another mode from the page as it stands.
QList<PageSweep::ModeStep> PageSweep::modeSteps() const
{
    QList<ModeStep> steps;
    for (OptionButton* option : options_) {
        if (inUse(option) && !option->isChecked())
            steps.append({option->objectName(), -1, option->objectName()});
    }
    for (QCheckBox* box : checkBoxes_) {
        if (inUse(box))
            steps.append({box->objectName(), -1, box->objectName() + (box->isChecked() ? QStringLiteral(" cleared") : QStringLiteral(" ticked"))});
    }
    for (ChoiceList* list : choiceLists_) {
        if (!inUse(list) || list->count() > modeListLength)
            continue;
        for (int i = 0; i < list->count(); ++i) {
            if (i != list->currentIndex())
                steps.append({list->objectName(), i, list->objectName() + QStringLiteral(" entry ") + QString::number(i)});
        }
    }
    return steps;
}

void PageSweep::take(const ModeStep& step)
{
    QWidget* control = harness_->control(step.control);
    if (auto* option = qobject_cast<OptionButton*>(control))
        clickOption(option);
    else if (qobject_cast<ChoiceList*>(control))
        harness_->pick(control->objectName(), step.entry);
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

// Every pass, in the mode the page stands in.
void PageSweep::sweepMode()
{
    sweepChoices();
    // Each box alone, the others as the mode left them.
    sweepEachBox(QString(), {});
    for (const QString& baseline : baselines) {
        fillBoxes(baseline);
        check(QStringLiteral("all boxes = ") + baseline);
        sweepChoices();
        sweepEachBox(QStringLiteral(" against ") + baseline, standing());
    }
    // Figures each box takes on its own where one figure in every box fails
    // a gate of the page (an order of heights, shares of a whole): the page
    // computes, and each box is swept against the others computing.
    fillWithListingFigures(harness_->page(), declared_.typicalFigures);
    const Figures listing = standing();
    for (auto it = listing.cbegin(); it != listing.cend(); ++it)
        typed_[it.key()] = it.value();
    const QString againstListing = QStringLiteral(" against the listing figures");
    check(QStringLiteral("listing figures"));
    sweepChoices();
    fill(listing);
    sweepEachBox(againstListing, listing);
    if (extent_ == Extent::Robustness) {
        for (const QString& baseline : pairBaselines) {
            fillBoxes(baseline);
            sweepPairs(QStringLiteral(" against ") + baseline, standing());
        }
        fill(listing);
        sweepPairs(againstListing, listing);
    }
    // Real key events, one character at a time, into the first box.
    const QList<QLineEdit*> boxes = enabledBoxes();
    if (!boxes.isEmpty()) {
        harness_->type(boxes.first()->objectName(), QStringLiteral("-1.5e3x,9"));
        typed_[boxes.first()] = boxes.first()->text();
        check(QStringLiteral("typing"));
    }
}

// Writes a box's text at once, as a paste does; the page may echo it.
void PageSweep::write(QLineEdit* box, const QString& text)
{
    typed_[box] = text;
    box->setText(text);
}

void PageSweep::check(const QString& stepInMode)
{
    const QString step = stepInMode + modeName_;
    for (const ResultList* list : std::as_const(resultLists_)) {
        if (const auto error = rowGrammarError(list->rows(), declared_.rowAllowances))
            fault(list->objectName(), step, *error);
    }
    // The typed texts are gathered only for a text that may show a number word.
    std::optional<QStringList> typed;
    auto look = [&](const QObject* where, const QString& text) {
        if (!mayShowNonFinite(text))
            return;
        if (!typed)
            typed = typedTexts();
        if (showsComputedNonFinite(text, *typed))
            fault(where ? where->objectName() : QStringLiteral("a message box"), step,
                  QStringLiteral("shows ") + text);
    };
    for (const ListBox* list : std::as_const(listBoxes_)) {
        for (int i = 0; i < list->count(); ++i)
            look(list, list->item(i)->text());
    }
    for (const QLabel* label : std::as_const(labels_))
        look(label, label->text());
    for (const QLineEdit* box : std::as_const(boxes_))
        look(box, box->text());
    for (const ChoiceList* list : std::as_const(choiceLists_)) {
        for (int i = 0; i < list->count(); ++i)
            look(list, list->itemText(i));
    }
    for (const QGroupBox* frame : std::as_const(frames_))
        look(frame, frame->title());
    for (const QAbstractButton* button : std::as_const(captioned_))
        look(button, button->text());
    const QList<FakeDesktop::MessageBox>& messages = harness_->desktop().messages;
    for (; messagesChecked_ < messages.size(); ++messagesChecked_) {
        const FakeDesktop::MessageBox& box = messages[messagesChecked_];
        look(nullptr, box.title + u' ' + box.text);
    }
    checkOptionGroups(step);
    for (const StepCheck& stepCheck : stepChecks_)
        stepCheck(step);
}

// The options with one parent form one group, of which one at most is chosen.
void PageSweep::checkOptionGroups(const QString& step)
{
    QHash<const QObject*, QStringList> chosen;
    for (const OptionButton* option : std::as_const(options_)) {
        if (option->isChecked())
            chosen[option->parent()].append(option->objectName());
    }
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        if (it.value().size() > 1)
            fault(it.key()->objectName(), step, QStringLiteral("holds the chosen options ") + it.value().join(u", "));
    }
}

// The texts the boxes hold as the sweep typed them.
QStringList PageSweep::typedTexts() const
{
    QStringList typed;
    for (auto it = typed_.cbegin(); it != typed_.cend(); ++it) {
        if (!it.value().isEmpty() && it.key()->text() == it.value())
            typed.append(it.value());
    }
    // The longer first, so that a text holding another is taken out whole.
    std::sort(typed.begin(), typed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return typed;
}

void PageSweep::fault(const QString& where, const QString& step, const QString& what)
{
    ++faultCount_;
    constexpr qsizetype shown = 10;
    if (faults_.size() < shown && !seen_.contains(where + what)) {
        seen_.insert(where + what);
        faults_.append(where + QStringLiteral(" after ") + step + QStringLiteral(": ") + what);
    }
}

QList<QLineEdit*> PageSweep::enabledBoxes() const
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : boxes_) {
        if (box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(&harness_->page()))
            boxes.append(box);
    }
    return boxes;
}

void PageSweep::fillBoxes(const QString& text)
{
    for (QLineEdit* box : enabledBoxes())
        write(box, text);
}

PageSweep::Figures PageSweep::standing() const
{
    Figures figures;
    for (QLineEdit* box : enabledBoxes())
        figures.insert(box, box->text());
    return figures;
}

void PageSweep::fill(const Figures& figures)
{
    for (QLineEdit* box : enabledBoxes()) {
        if (figures.contains(box))
            write(box, figures[box]);
    }
}

// Every entry of every list and every button, with the figures standing;
// every option too, after which the mode's options are chosen again; and
// every check box twice over, choosing between the two clicks each option
// the first made choosable.
void PageSweep::sweepChoices()
{
    for (ChoiceList* list : std::as_const(choiceLists_)) {
        if (!list->isEnabled())
            continue;
        const int chosen = list->currentIndex();
        for (int i = 0; i < list->count(); ++i) {
            harness_->pick(list->objectName(), i);
            check(list->objectName() + QStringLiteral(" entry ") + QString::number(i));
        }
        // Back to the entry it had, so that boxes a later entry locks are swept too.
        if (chosen >= 0 && list->isEnabled()) {
            harness_->pick(list->objectName(), chosen);
            check(list->objectName() + QStringLiteral(" entry ") + QString::number(chosen));
        }
    }
    QList<OptionButton*> chosen;
    for (OptionButton* option : std::as_const(options_)) {
        if (option->isChecked())
            chosen.append(option);
    }
    for (OptionButton* option : std::as_const(options_)) {
        if (!inUse(option))
            continue;
        clickOption(option);
        check(option->objectName());
    }
    // The options of the mode, chosen again where a step cleared them.
    auto chooseAgain = [this, &chosen] {
        for (OptionButton* option : std::as_const(chosen)) {
            if (inUse(option) && !option->isChecked()) {
                clickOption(option);
                check(option->objectName());
            }
        }
    };
    chooseAgain();
    for (QCheckBox* box : std::as_const(checkBoxes_)) {
        if (!inUse(box))
            continue;
        QList<OptionButton*> closed;
        for (OptionButton* option : std::as_const(options_)) {
            if (!inUse(option))
                closed.append(option);
        }
        QTest::mouseClick(box, Qt::LeftButton);
        check(box->objectName());
        for (OptionButton* option : std::as_const(closed)) {
            if (inUse(option)) {
                clickOption(option);
                check(box->objectName() + QStringLiteral(", ") + option->objectName());
            }
        }
        QTest::mouseClick(box, Qt::LeftButton);
        check(box->objectName());
        chooseAgain();
    }
    for (QPushButton* button : std::as_const(buttons_)) {
        if (!inUse(button))
            continue;
        QTest::mouseClick(button, Qt::LeftButton);
        check(button->objectName());
    }
}

// Each hostile text into each box in turn; a box the figures hold gets its
// figure back afterwards.
void PageSweep::sweepEachBox(const QString& against, const Figures& figures)
{
    for (QLineEdit* box : enabledBoxes()) {
        standEntries(figures, box);
        for (const QString& text : extent_ == Extent::Robustness ? hostileTexts() : kindsOfText()) {
            if (!box->isEnabled())
                break;
            write(box, text);
            const QString step = box->objectName() + QStringLiteral(" = ") + shortened(text) + against;
            check(step);
            pressEnter(box, step);
        }
        chooseEntryLines(box->objectName() + QStringLiteral(" swept") + against);
        if (figures.contains(box) && box->isEnabled())
            write(box, figures[box]);
    }
}

bool PageSweep::inUse(const QWidget* control) const
{
    return control->isEnabled() && control->isVisibleTo(&harness_->page());
}

bool PageSweep::isEntryBox(const QLineEdit* box) const
{
    return std::any_of(entryLists_.cbegin(), entryLists_.cend(),
                       [box](const EntryList* entries) { return entries->box() == box; });
}

// Enter in an entry box: the text it holds goes into its list, or the
// list is cleared when the box is empty or the page rejects the text.
void PageSweep::pressEnter(QLineEdit* box, const QString& step)
{
    if (!isEntryBox(box) || !inUse(box))
        return;
    QTest::keyClick(box, Qt::Key_Return);
    check(step + QStringLiteral(", Enter in ") + box->objectName());
}

// One line in each entry list but the swept box's, from the baseline as
// one, two or three figures, whichever the page takes first, so that the
// other boxes are swept against an entry standing in each list.
void PageSweep::standEntries(const Figures& figures, const QLineEdit* swept)
{
    for (const EntryList* entries : std::as_const(entryLists_)) {
        PlaceholderBox* box = entries->box();
        if (box == swept || !inUse(box) || entries->count() > 0 || !figures.contains(box))
            continue;
        // The figure the box was given, or a plain one where it holds its hint.
        const QString figure = isNumericText(figures[box]) ? figures[box] : QStringLiteral("1");
        for (int count = 1; count <= 3 && entries->count() == 0; ++count) {
            const QString entry = QStringList(count, figure).join(u' ');
            write(box, entry);
            QTest::keyClick(box, Qt::Key_Return);
            check(QStringLiteral("entry ") + entry + QStringLiteral(" in ") + box->objectName());
        }
    }
}

// A line of each entry list chosen with the mouse (the last), then one
// with the arrow key (the first); each goes from its list.
void PageSweep::chooseEntryLines(const QString& step)
{
    for (const EntryList* entries : std::as_const(entryLists_)) {
        ListBox* list = entries->list();
        if (!inUse(list) || list->count() == 0)
            continue;
        const QString last = QString::number(list->count() - 1);
        list->scrollToBottom();
        test::clickListLine(list, list->count() - 1);
        check(step + QStringLiteral(", line ") + last + QStringLiteral(" of ") + list->objectName() +
              QStringLiteral(" clicked"));
        if (!inUse(list) || list->count() == 0)
            continue;
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        check(step + QStringLiteral(", Down in ") + list->objectName());
    }
}

// Every pair of boxes takes every pair of extremes, the other boxes their figures.
void PageSweep::sweepPairs(const QString& against, const Figures& figures)
{
    const QList<QLineEdit*> boxes = enabledBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            QLineEdit* first = boxes[i];
            QLineEdit* second = boxes[j];
            for (const QString& a : extremes) {
                for (const QString& b : extremes) {
                    if (!first->isEnabled() || !second->isEnabled())
                        break;
                    write(first, a);
                    write(second, b);
                    check(first->objectName() + QStringLiteral(" = ") + a + QStringLiteral(", ") +
                          second->objectName() + QStringLiteral(" = ") + b + against);
                }
            }
            for (QLineEdit* box : {first, second}) {
                if (box->isEnabled() && figures.contains(box))
                    write(box, figures[box]);
            }
        }
    }
}

void expectNoFaults(const PageSweep& sweep, const QString& page)
{
    if (sweep.faultCount() == 0)
        return;
    ADD_FAILURE() << page.toStdString() << ": " << sweep.faultCount() << " faults, among them:\n  "
                  << sweep.faults().join(QStringLiteral("\n  ")).toStdString();
}

} // namespace vellacor::test
