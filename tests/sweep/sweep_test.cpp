// Every registered page, whatever is typed or chosen: no crash, no computed
// non-finite number in any text the page shows (its lists, labels, boxes,
// frame and button captions, and message boxes), and every results list
// keeps the rows grammar, departing from it only as the page's entry of the
// sweep table allows. One test per page, so that ctest runs the pages side by
// side and a failure names its page.

#include "calculatorpage.h"
#include "choicelist.h"
#include "entrylist.h"
#include "listbox.h"
#include "numbers.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pagesweep.h"
#include "placeholderbox.h"
#include "qtprinters.h"
#include "registeredpages.h"
#include "resultlist.h"
#include "resultrows.h"
#include "sweeptable.h"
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
using vellacor::test::PageSweep;
using vellacor::test::expectNoFaults;

// Named after the file, so that its local names stay apart in a unity batch.
namespace sweep_test {
namespace {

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

// Each option the user can reach, clicked in turn on its round mark, on the
// page as it opens and with every check box ticked: it alone is chosen among
// the options of its parent, and the choice of every other parent stays as
// it was.
TEST_P(EveryRegisteredPage, ChoosesOneOptionOfAGroupAtATime)
{
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "every check box ticked" : "as the page opens");
        PageHarness h(GetParam());
        QWidget& page = h.page();
        auto inUse = [&page](const QWidget* control) { return control->isEnabled() && control->isVisibleTo(&page); };
        if (ticked) {
            for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
                if (inUse(box) && !box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton);
            }
        }
        const QList<OptionButton*> options = page.findChildren<OptionButton*>();
        auto chosenOf = [&options](const QObject* parent) {
            QStringList chosen;
            for (const OptionButton* option : options) {
                if (option->parent() == parent && option->isChecked())
                    chosen.append(option->objectName());
            }
            return chosen;
        };
        for (OptionButton* option : options) {
            if (!inUse(option))
                continue;
            SCOPED_TRACE(option->objectName().toStdString());
            QHash<const QObject*, QStringList> before;
            for (const OptionButton* other : options)
                before[other->parent()] = chosenOf(other->parent());
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.key() == option->parent())
                    EXPECT_EQ(chosenOf(it.key()), QStringList{option->objectName()});
                else
                    EXPECT_EQ(chosenOf(it.key()), it.value())
                        << "the options of " << it.key()->objectName().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RobustnessSweep, EveryRegisteredPage, testing::ValuesIn(test::registeredWindowNames()),
                         test::windowNameOf);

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

PageInfo fixturePage(const Shown& shown)
{
    return {QStringLiteral("Fixture"), QString(),
            [shown](Desktop& desktop) -> CalculatorPage* { return new FixturePage(desktop, shown); }};
}

// The faults one step finds on the fixture page after a text is typed.
QStringList faultsAfterTyping(const PageInfo& page, const QString& typed, RowGrammarAllowances allowances = {})
{
    PageSweep sweep(page, {.windowName = page.windowName, .rowAllowances = allowances});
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
        const QStringList faults = faultsAfterTyping(fixturePage({c.rows}), QStringLiteral("3"), c.allowances);
        if (c.fault.isEmpty()) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
        }
    }
}

TEST(RobustnessSweepChecks, FaultATypicalFigureForABoxThePageDoesNotHave)
{
    const PageSweep sweep(fixturePage({}),
                          {.windowName = u"Fixture", .typicalFigures = {{"Text1", u"1"}, {"TextOne", u"1"}}});
    ASSERT_EQ(sweep.faults().size(), 1) << sweep.faults().join(u'\n').toStdString();
    EXPECT_TRUE(sweep.faults()[0].startsWith(QStringLiteral("TextOne after load: "))) << sweep.faults()[0].toStdString();
}

TEST(SweepTable, DeclaresRegisteredPagesOnlyEachOnce)
{
    const PageRegistry registry = buildPageRegistry();
    QSet<QStringView> declared;
    for (const SweepEntry& entry : sweepTable()) {
        SCOPED_TRACE(entry.windowName.toString().toStdString());
        EXPECT_TRUE(registry.byWindowName(entry.windowName)) << "no page has this window name";
        EXPECT_FALSE(declared.contains(entry.windowName)) << "declared twice";
        declared.insert(entry.windowName);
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
        expectSweepFinds({QStringLiteral("EntryFixture"), QString(),
                          [fault](Desktop& desktop) -> CalculatorPage* { return new EntryFixturePage(desktop, fault); }},
                         c.found);
    }
}

} // namespace
} // namespace sweep_test
