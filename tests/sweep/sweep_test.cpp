// Every registered page, whatever is typed or chosen: no crash, no computed
// non-finite number in any text the page shows (its lists, labels, boxes,
// frame and button captions, and message boxes), and every results list
// keeps the rows grammar, departing from it only as the page's registry entry
// allows. One test per page, so that ctest runs the pages side by side and a
// failure names its page.

#include "calculatorpage.h"
#include "choicelist.h"
#include "entrylist.h"
#include "listbox.h"
#include "numbers.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "resultrows.h"
#include "water/reuserate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace sweep_test {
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

// What every other box holds while one takes the hostile texts: ordinary
// figures, and a figure so large that one more large one overflows with it.
const QStringList baselines = {QStringLiteral("1"),   QStringLiteral("3"),  QStringLiteral("0.5"),
                               QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("1e308")};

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

// Runs one page through the sweep's steps and checks every text it shows
// after each. A fault is kept with the control and the step that showed it.
class PageSweep {
public:
    explicit PageSweep(const PageInfo& page)
        : allowances_(page.rowAllowances), harness_(page)
    {
        CalculatorPage& p = harness_.page();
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
    }

    PageHarness& harness() { return harness_; }

    void run()
    {
        check(QStringLiteral("load"));
        sweepChoices();
        // Each box alone, the others as the page opened.
        sweepEachBox();
        for (const QString& baseline : baselines) {
            fillBoxes(baseline);
            check(QStringLiteral("all boxes = ") + baseline);
            sweepChoices();
            sweepEachBox(baseline);
        }
        for (const QString& baseline : pairBaselines)
            sweepPairs(baseline);
        sweepModes();
        // Real key events, one character at a time, into the first box.
        const QList<QLineEdit*> boxes = enabledBoxes();
        if (!boxes.isEmpty()) {
            harness_.type(boxes.first()->objectName(), QStringLiteral("-1.5e3x,9"));
            typed_[boxes.first()] = boxes.first()->text();
            check(QStringLiteral("typing"));
        }
    }

    // Writes a box's text at once, as a paste does; the page may echo it.
    void write(QLineEdit* box, const QString& text)
    {
        typed_[box] = text;
        box->setText(text);
    }

    void check(const QString& step)
    {
        for (const ResultList* list : std::as_const(resultLists_)) {
            if (const auto error = rowGrammarError(list->rows(), allowances_))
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
        const QList<test::FakeDesktop::MessageBox>& messages = harness_.desktop().messages;
        for (; messagesChecked_ < messages.size(); ++messagesChecked_) {
            const test::FakeDesktop::MessageBox& box = messages[messagesChecked_];
            look(nullptr, box.title + u' ' + box.text);
        }
    }

    int faultCount() const { return faultCount_; }
    // The first faults of each kind, with the step that showed them.
    const QStringList& faults() const { return faults_; }

private:
    // The texts the boxes hold as the sweep typed them.
    QStringList typedTexts() const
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

    void fault(const QString& where, const QString& step, const QString& what)
    {
        ++faultCount_;
        constexpr qsizetype shown = 10;
        if (faults_.size() < shown && !seen_.contains(where + what)) {
            seen_.insert(where + what);
            faults_.append(where + QStringLiteral(" after ") + step + QStringLiteral(": ") + what);
        }
    }

    QList<QLineEdit*> enabledBoxes() const
    {
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : boxes_) {
            if (box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(&harness_.page()))
                boxes.append(box);
        }
        return boxes;
    }

    void fillBoxes(const QString& text)
    {
        for (QLineEdit* box : enabledBoxes())
            write(box, text);
    }

    void sweepChoices()
    {
        for (ChoiceList* list : std::as_const(choiceLists_)) {
            if (!list->isEnabled())
                continue;
            const int chosen = list->currentIndex();
            for (int i = 0; i < list->count(); ++i) {
                harness_.pick(list->objectName(), i);
                check(list->objectName() + QStringLiteral(" entry ") + QString::number(i));
            }
            // Back to the entry it had, so that boxes a later entry locks are swept too.
            if (chosen >= 0 && list->isEnabled()) {
                harness_.pick(list->objectName(), chosen);
                check(list->objectName() + QStringLiteral(" entry ") + QString::number(chosen));
            }
        }
        for (OptionButton* option : std::as_const(options_)) {
            if (!option->isEnabled())
                continue;
            clickOption(option);
            check(option->objectName());
        }
        for (QCheckBox* box : std::as_const(checkBoxes_)) {
            if (!box->isEnabled())
                continue;
            for (int i = 0; i < 2; ++i) {
                QTest::mouseClick(box, Qt::LeftButton);
                check(box->objectName());
            }
        }
        for (QPushButton* button : std::as_const(buttons_)) {
            if (!button->isEnabled() || !button->isVisibleTo(&harness_.page()))
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            check(button->objectName());
        }
    }

    // A click on the option's round mark, as a user chooses it: its middle may
    // lie beyond the end of a short caption, where a click chooses nothing.
    static void clickOption(OptionButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }

    // The boxes swept again in each mode of the page: after each option is
    // chosen, and after each entry of every short list (a mode or kind list;
    // a long list of fuels or regions only sets figures, which the other
    // steps reach). Boxes that only a mode opens are swept so too.
    void sweepModes()
    {
        constexpr int modeListLength = 12;
        const QString baseline = QStringLiteral("1");
        for (OptionButton* option : std::as_const(options_)) {
            if (!inUse(option))
                continue;
            clickOption(option);
            check(option->objectName());
            fillBoxes(baseline);
            sweepEachBox(baseline, QStringLiteral(" with ") + option->objectName());
        }
        for (ChoiceList* list : std::as_const(choiceLists_)) {
            if (!inUse(list) || list->count() > modeListLength)
                continue;
            const int chosen = list->currentIndex();
            for (int i = 0; i < list->count() && inUse(list); ++i) {
                const QString mode = list->objectName() + QStringLiteral(" entry ") + QString::number(i);
                harness_.pick(list->objectName(), i);
                check(mode);
                fillBoxes(baseline);
                sweepEachBox(baseline, QStringLiteral(" with ") + mode);
            }
            if (chosen >= 0 && inUse(list))
                harness_.pick(list->objectName(), chosen);
        }
    }

    // Each hostile text into each box in turn; with a baseline, the box gets it back afterwards.
    void sweepEachBox(const QString& baseline = QString(), const QString& mode = QString())
    {
        const QString against = (baseline.isEmpty() ? QString() : QStringLiteral(" against ") + baseline) + mode;
        for (QLineEdit* box : enabledBoxes()) {
            standEntries(baseline, box);
            for (const QString& text : hostileTexts()) {
                if (!box->isEnabled())
                    break;
                write(box, text);
                const QString step = box->objectName() + QStringLiteral(" = ") + shortened(text) + against;
                check(step);
                pressEnter(box, step);
            }
            chooseEntryLines(box->objectName() + QStringLiteral(" swept") + against);
            if (!baseline.isEmpty() && box->isEnabled())
                write(box, baseline);
        }
    }

    bool inUse(const QWidget* control) const
    {
        return control->isEnabled() && control->isVisibleTo(&harness_.page());
    }

    bool isEntryBox(const QLineEdit* box) const
    {
        return std::any_of(entryLists_.cbegin(), entryLists_.cend(),
                           [box](const EntryList* entries) { return entries->box() == box; });
    }

    // Enter in an entry box: the text it holds goes into its list, or the
    // list is cleared when the box is empty or the page rejects the text.
    void pressEnter(QLineEdit* box, const QString& step)
    {
        if (!isEntryBox(box) || !inUse(box))
            return;
        QTest::keyClick(box, Qt::Key_Return);
        check(step + QStringLiteral(", Enter in ") + box->objectName());
    }

    // One line in each entry list but the swept box's, from the baseline as
    // one, two or three figures, whichever the page takes first, so that the
    // other boxes are swept against an entry standing in each list.
    void standEntries(const QString& baseline, const QLineEdit* swept)
    {
        if (baseline.isEmpty())
            return;
        for (const EntryList* entries : std::as_const(entryLists_)) {
            PlaceholderBox* box = entries->box();
            if (box == swept || !inUse(box) || entries->count() > 0)
                continue;
            for (int figures = 1; figures <= 3 && entries->count() == 0; ++figures) {
                const QString entry = QStringList(figures, baseline).join(u' ');
                write(box, entry);
                QTest::keyClick(box, Qt::Key_Return);
                check(QStringLiteral("entry ") + entry + QStringLiteral(" in ") + box->objectName());
            }
        }
    }

    // A line of each entry list chosen with the mouse (the last), then one
    // with the arrow key (the first); each goes from its list.
    void chooseEntryLines(const QString& step)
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

    // Every pair of boxes takes every pair of extremes, the other boxes the baseline.
    void sweepPairs(const QString& baseline)
    {
        fillBoxes(baseline);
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
                              second->objectName() + QStringLiteral(" = ") + b + QStringLiteral(" against ") +
                              baseline);
                    }
                }
                for (QLineEdit* box : {first, second}) {
                    if (box->isEnabled())
                        write(box, baseline);
                }
            }
        }
    }

    RowGrammarAllowances allowances_;
    PageHarness harness_;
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
    qsizetype messagesChecked_ = 0;
    int faultCount_ = 0;
    QStringList faults_;
    QSet<QString> seen_;
};

void expectNoFaults(const PageSweep& sweep, const QString& page)
{
    if (sweep.faultCount() == 0)
        return;
    ADD_FAILURE() << page.toStdString() << ": " << sweep.faultCount() << " faults, among them:\n  "
                  << sweep.faults().join(QStringLiteral("\n  ")).toStdString();
}

std::vector<QString> registeredWindowNames()
{
    const PageRegistry registry = buildPageRegistry();
    std::vector<QString> names;
    for (const PageInfo& page : registry.pages())
        names.push_back(page.windowName);
    return names;
}

class EveryRegisteredPage : public testing::TestWithParam<QString> {};

TEST_P(EveryRegisteredPage, SurvivesHostileInput)
{
    const PageRegistry registry = buildPageRegistry();
    const PageInfo* page = registry.byWindowName(GetParam());
    ASSERT_TRUE(page);
    PageSweep sweep(*page);
    sweep.run();
    expectNoFaults(sweep, page->windowName);
}

INSTANTIATE_TEST_SUITE_P(RobustnessSweep, EveryRegisteredPage, testing::ValuesIn(registeredWindowNames()),
                         [](const testing::TestParamInfo<QString>& page) { return page.param.toStdString(); });

// What the fixture page shows once its box holds a text; "{typed}" stands
// for that text, as an echo shows it.
struct Shown {
    QStringList rows = {};
    QString ownLine = {}; // the line of a list of its own
    QString label = {};
    QString box = {};     // written by the page into its second box
    QString message = {}; // a message box at each change
};

class FixturePage final : public CalculatorPage {
public:
    FixturePage(Desktop& desktop, Shown shown)
        : CalculatorPage(desktop, QStringLiteral("Fixture"), QString()), shown_(std::move(shown))
    {
        Text1 = addTextBox(this, "Text1", {0, 0, 900, 300});
        Text2 = addTextBox(this, "Text2", {0, 400, 900, 300});
        Label1 = addLabel(this, "Label1", QString(), {0, 800, 900, 300});
        List1 = addResultList(this, "List1", {0, 1200, 900, 900});
        List2 = addListBox(this, "List2", {0, 2200, 900, 300});
        connect(Text1, &QLineEdit::textChanged, this, &FixturePage::showTyped);
    }

private:
    void showTyped()
    {
        auto filled = [this](QString text) { return text.replace(QStringLiteral("{typed}"), Text1->text()); };
        List1->clearRows();
        for (const QString& row : std::as_const(shown_.rows))
            List1->addRow(filled(row));
        List2->clear();
        if (!shown_.ownLine.isEmpty())
            List2->addItem(filled(shown_.ownLine));
        Label1->setText(filled(shown_.label));
        Text2->setText(filled(shown_.box));
        if (!shown_.message.isEmpty())
            desktop().messageBox(filled(shown_.message), QStringLiteral("提示"));
    }

    Shown shown_;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label1;
    ResultList* List1;
    ListBox* List2;
};

PageInfo fixturePage(const Shown& shown, RowGrammarAllowances allowances = {})
{
    return {QStringLiteral("Fixture"), QString(), QString(),
            [shown](Desktop& desktop) -> CalculatorPage* { return new FixturePage(desktop, shown); }, allowances};
}

// The faults one step finds on the fixture page after a text is typed.
QStringList faultsAfterTyping(const PageInfo& page, const QString& typed)
{
    PageSweep sweep(page);
    sweep.write(sweep.harness().box(QStringLiteral("Text1")), typed);
    sweep.check(QStringLiteral("typing"));
    return sweep.faults();
}

const QString basicInfo = QStringLiteral("〔基本信息〕");
const QString echo = QStringLiteral("值：{typed} ；");

TEST(RobustnessSweepChecks, FlagNonFiniteNumbersAnywhereButNotTheTextsTypedIntoBoxes)
{
    struct Case {
        const char* name;
        QString typed;
        Shown shown;
        QString fault; // part of the only fault found; none when empty
    };
    const Case cases[] = {
        {"a typed text echoed everywhere",
         QStringLiteral("Infinity"),
         {{basicInfo, echo, QStringLiteral("结果：12.50 。")}, QStringLiteral("{typed}"), QStringLiteral("值：{typed}"),
          QStringLiteral("{typed}"), QStringLiteral("已输入 {typed}。")},
         {}},
        {"a computed inf in a row", QStringLiteral("1e999"), {{basicInfo, echo, QStringLiteral("结果：-inf 。")}},
         QStringLiteral("List1 after typing: shows 结果：-inf 。")},
        {"a computed nan beside an echoed inf", QStringLiteral("inf"),
         {{basicInfo, echo, QStringLiteral("结果：nan % 。")}}, QStringLiteral("List1 after typing: shows 结果：nan %")},
        {"an inf in a list of the page's own", QStringLiteral("3"), {{}, QStringLiteral("inf")},
         QStringLiteral("List2 after typing: shows inf")},
        {"an inf in a label", QStringLiteral("3"), {{}, {}, QStringLiteral("比值：inf")},
         QStringLiteral("Label1 after typing: shows 比值：inf")},
        {"a nan the page writes into a box", QStringLiteral("3"), {{}, {}, {}, QStringLiteral("nan")},
         QStringLiteral("Text2 after typing: shows nan")},
        {"a nan in a message box", QStringLiteral("3"), {{}, {}, {}, {}, QStringLiteral("结果为 NaN。")},
         QStringLiteral("a message box after typing: shows 提示 结果为 NaN。")},
        {"words that hold the letters", QStringLiteral("3"),
         {{basicInfo, QStringLiteral("Infinite nano info：3 。")}, QStringLiteral("Nancy")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = faultsAfterTyping(fixturePage(c.shown), c.typed);
        if (c.fault.isEmpty()) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
        }
    }
}

TEST(RobustnessSweepChecks, HoldTheRowsToTheGrammarWithThePagesOwnAllowancesOnly)
{
    const QString result = QStringLiteral("结果：12.50 。");
    const QStringList headless = {basicInfo, echo, QString(), QStringLiteral("低氮燃烧技术水平：国际领先。")};
    const QStringList endingEmpty = {basicInfo, echo, result, QString()};
    struct Case {
        const char* name;
        QStringList rows;
        RowGrammarAllowances allowances;
        QString fault;
    };
    const Case cases[] = {
        {"a row without its ending", {basicInfo, echo, QStringLiteral("结果：12.50")}, {},
         QStringLiteral("row 2 has no row ending: 结果：12.50")},
        {"a headless last block", headless, {}, QStringLiteral("row 3 follows an empty row but is no heading")},
        {"a headless last block the page declares", headless, {.headlessLastBlock = true}, {}},
        {"an ending empty row", endingEmpty, {.headlessLastBlock = true}, QStringLiteral("an empty row ends the list")},
        {"an ending empty row the page declares", endingEmpty, {.endingEmptyRow = true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = faultsAfterTyping(fixturePage({c.rows}, c.allowances), QStringLiteral("3"));
        if (c.fault.isEmpty()) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
        }
    }
}

// Faults planted on the wastewater reuse rate page from outside it: a step
// that runs after the page's own recompute at every change of its boxes.
enum class Planted {
    UncheckedRate,    // the rate's finite check taken out of its formula
    RowWithoutEnding, // the rate row loses its " 。"
    InfInLabel,       // a label shows the product of the two volumes
};

void plant(CalculatorPage& page, Planted fault)
{
    auto* treated = PageHarness::findControl<QLineEdit>(page, QStringLiteral("Text1"));
    auto* discharged = PageHarness::findControl<QLineEdit>(page, QStringLiteral("Text2"));
    auto* list = PageHarness::findControl<ResultList>(page, QStringLiteral("List1"));
    auto* product = new QLabel(&page);
    product->setObjectName(QStringLiteral("Label6"));
    auto label = [&page](const char* name) { return PageHarness::findControl<QLabel>(page, QString::fromLatin1(name)); };
    const ReuseRateInput captions{.treatedCaption = label("Label1")->text(),
                                  .treatedText = {},
                                  .treatedUnit = label("Label2")->text(),
                                  .dischargedCaption = label("Label3")->text(),
                                  .dischargedText = {},
                                  .dischargedUnit = label("Label4")->text()};
    auto afterRecompute = [=] {
        const bool numeric = isNumericText(treated->text()) && isNumericText(discharged->text());
        const double t = parseValue(treated->text());
        const double d = parseValue(discharged->text());
        switch (fault) {
        case Planted::UncheckedRate: {
            // Where the check refused an overflowed rate, the formula's own figure.
            const double percent = 100 - (d * 100) / t;
            if (!numeric || !(t > d && d > 0) || std::isfinite(percent))
                return;
            ResultRows rows;
            rows.section(heading::basicInfo);
            rows.labeledValue(captions.treatedCaption, treated->text(), captions.treatedUnit, End::Semicolon);
            rows.labeledValue(captions.dischargedCaption, discharged->text(), captions.dischargedUnit, End::FullStop);
            rows.section(heading::results);
            rows.row(QStringLiteral("废水回用率：") + formatFixed(percent, "0.00") + QStringLiteral(" % 。"));
            list->clearRows();
            list->addRows(rows);
            return;
        }
        case Planted::RowWithoutEnding: {
            QStringList rows = list->rows();
            if (rows.isEmpty() || !rows.last().startsWith(QStringLiteral("废水回用率：")))
                return;
            rows.last().chop(endText(End::FullStop).size());
            list->clearRows();
            for (const QString& row : rows)
                list->addRow(row);
            return;
        }
        case Planted::InfInLabel:
            product->setText(numeric ? formatGeneral(t * d) : QString());
            return;
        }
    };
    for (QLineEdit* box : {treated, discharged})
        QObject::connect(box, &QLineEdit::textChanged, &page, afterRecompute);
}

PageInfo form33With(Planted fault)
{
    const PageRegistry registry = buildPageRegistry();
    PageInfo page = *registry.byWindowName(u"Form33");
    page.create = [create = page.create, fault](Desktop& desktop) {
        CalculatorPage* built = create(desktop);
        plant(*built, fault);
        return built;
    };
    return page;
}

// Runs the whole sweep over the page and looks for a fault that names the text.
void expectSweepFinds(const PageInfo& page, const QString& found)
{
    PageSweep sweep(page);
    sweep.run();
    const QStringList faults = sweep.faults();
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.contains(found); }))
        << faults.join(u'\n').toStdString();
}

TEST(RobustnessSweep, CatchesEachFaultPlantedOnTheReuseRatePage)
{
    struct Case {
        const char* name;
        Planted fault;
        QString found;
    };
    const Case cases[] = {
        {"the finite check taken out", Planted::UncheckedRate, QStringLiteral(": shows 废水回用率：-inf % 。")},
        {"a row without its ending", Planted::RowWithoutEnding, QStringLiteral("has no row ending: 废水回用率：")},
        {"an inf in a label", Planted::InfInLabel, QStringLiteral("Label6 after ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSweepFinds(form33With(c.fault), c.found);
    }
}

// An entry list whose results go wrong only once entries are made or chosen:
// faults that typing alone never shows.
enum class EntryFault {
    InfOnceTwoEntries,       // the result of two entries or more is an infinity
    RowWithoutEndingOnceRemoved, // the result after a chosen line has lost its ending
};

class EntryFixturePage final : public CalculatorPage {
public:
    EntryFixturePage(Desktop& desktop, EntryFault fault)
        : CalculatorPage(desktop, QStringLiteral("EntryFixture"), QString()), fault_(fault)
    {
        Text1 = addPlaceholderBox(this, "Text1", QStringLiteral("录入框"), {0, 0, 900, 300});
        List1 = addListBox(this, "List1", {0, 400, 900, 1500});
        List2 = addResultList(this, "List2", {1000, 0, 3000, 1500});
        // Ahead of the entry list's own step, so that the update knows a line was chosen.
        connect(List1, &ListBox::clicked, this, [this] { removing_ = true; });
        entries_ = new EntryList(Text1, List1,
                                 {.makeEntryLine = [](const QString& text) -> std::optional<QString> {
                                      return isNumericText(text) ? std::optional<QString>(text) : std::nullopt;
                                  },
                                  .entriesUpdated = [this] { showEntries(); }});
    }

private:
    void load() override { Text1->showHint(); }

    void showEntries()
    {
        const qsizetype n = entries_->count();
        QString result = QStringLiteral("条数：") + QString::number(n) + QStringLiteral(" 。");
        if (fault_ == EntryFault::InfOnceTwoEntries && n >= 2)
            result = QStringLiteral("和：inf 。");
        if (fault_ == EntryFault::RowWithoutEndingOnceRemoved && removing_)
            result.chop(2);
        removing_ = false;
        List2->clearRows();
        List2->addRow(sectionHeading(heading::results));
        List2->addRow(result);
    }

    EntryFault fault_;
    bool removing_ = false;
    PlaceholderBox* Text1;
    ListBox* List1;
    ResultList* List2;
    EntryList* entries_;
};

TEST(RobustnessSweep, MakesAndChoosesEntriesInEveryEntryList)
{
    struct Case {
        const char* name;
        EntryFault fault;
        QString found;
    };
    const Case cases[] = {
        {"an inf once two entries stand", EntryFault::InfOnceTwoEntries,
         QStringLiteral(", Enter in Text1: shows 和：inf 。")},
        {"a row without its ending once a line goes", EntryFault::RowWithoutEndingOnceRemoved,
         QStringLiteral(" of List1 clicked: row 1 has no row ending")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryFault fault = c.fault;
        expectSweepFinds({QStringLiteral("EntryFixture"), QString(), QString(),
                          [fault](Desktop& desktop) -> CalculatorPage* { return new EntryFixturePage(desktop, fault); }},
                         c.found);
    }
}

} // namespace
} // namespace sweep_test
