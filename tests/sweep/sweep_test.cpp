// Every registered page, whatever is typed or chosen: no crash, no list line
// with a non-finite number, and every results list keeps its section grammar.

#include "calculatorpage.h"
#include "choicelist.h"
#include "listbox.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "resultrows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace sweep_test {
namespace {

QStringList hostileTexts()
{
    return {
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
}

const QStringList baselines = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0.5"),
                               QStringLiteral("100"), QStringLiteral("60")};

// A number word the page wrote itself (not one typed into a box and echoed).
const QRegularExpression nonFinite(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])"),
                                   QRegularExpression::CaseInsensitiveOption);

void checkResults(const CalculatorPage& page, const QString& action)
{
    // A box holding such a word may be echoed as typed; the number check waits for the other texts.
    bool typedNonFiniteWord = false;
    for (const QLineEdit* box : page.findChildren<QLineEdit*>())
        typedNonFiniteWord = typedNonFiniteWord || box->text().contains(nonFinite);
    for (const ResultList* list : page.findChildren<ResultList*>()) {
        const QStringList rows = list->rows();
        if (const auto error = rowGrammarError(rows))
            ADD_FAILURE() << page.objectName().toStdString() << " " << list->objectName().toStdString()
                          << " after " << action.toStdString() << ": " << error->toStdString();
    }
    // Every list shows only finite numbers, results lists and a page's own lists alike.
    for (const ListBox* list : page.findChildren<ListBox*>()) {
        for (const QString& line : list->lines()) {
            if (!typedNonFiniteWord && line.contains(nonFinite))
                ADD_FAILURE() << page.objectName().toStdString() << " " << list->objectName().toStdString()
                              << " after " << action.toStdString() << " shows " << line.toStdString();
        }
    }
}

QList<QLineEdit*> enabledBoxes(const CalculatorPage& page)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : page.findChildren<QLineEdit*>()) {
        if (box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(&page))
            boxes.append(box);
    }
    return boxes;
}

void sweepChoices(PageHarness& h)
{
    CalculatorPage& page = h.page();
    for (ChoiceList* list : page.findChildren<ChoiceList*>()) {
        if (!list->isEnabled())
            continue;
        const int chosen = list->currentIndex();
        for (int i = 0; i < list->count(); ++i) {
            h.pick(list->objectName(), i);
            checkResults(page, list->objectName() + QStringLiteral(" entry ") + QString::number(i));
        }
        // Back to the entry it had, so that boxes a later entry locks are swept too.
        if (chosen >= 0 && list->isEnabled()) {
            h.pick(list->objectName(), chosen);
            checkResults(page, list->objectName() + QStringLiteral(" entry ") + QString::number(chosen));
        }
    }
    for (OptionButton* option : page.findChildren<OptionButton*>()) {
        if (!option->isEnabled())
            continue;
        QTest::mouseClick(option, Qt::LeftButton);
        checkResults(page, option->objectName());
    }
    for (QCheckBox* check : page.findChildren<QCheckBox*>()) {
        if (!check->isEnabled())
            continue;
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(check, Qt::LeftButton);
            checkResults(page, check->objectName());
        }
    }
}

// Writes each hostile text into each box in turn; with a baseline, the box gets it back afterwards.
void sweepBoxes(CalculatorPage& page, const QStringList& hostile, const QString& baseline = QString())
{
    for (QLineEdit* box : enabledBoxes(page)) {
        for (const QString& text : hostile) {
            if (!box->isEnabled())
                break;
            box->setText(text);
            checkResults(page, box->objectName() + QStringLiteral(" = ") + text.left(20) +
                                   QStringLiteral(" against ") + baseline);
        }
        if (!baseline.isEmpty() && box->isEnabled())
            box->setText(baseline);
    }
}

void sweepPage(const QString& windowName)
{
    const QStringList hostile = hostileTexts();
    PageHarness h(windowName);
    CalculatorPage& page = h.page();
    checkResults(page, QStringLiteral("load"));
    sweepChoices(h);
    // Each box alone, the others as the page opened.
    sweepBoxes(page, hostile);
    // Each box against every other one filled with an ordinary number.
    for (const QString& baseline : baselines) {
        for (QLineEdit* box : enabledBoxes(page))
            box->setText(baseline);
        checkResults(page, QStringLiteral("all boxes = ") + baseline);
        sweepChoices(h);
        sweepBoxes(page, hostile, baseline);
    }
    // Real key events, one character at a time, into the first box.
    const QList<QLineEdit*> boxes = enabledBoxes(page);
    if (!boxes.isEmpty()) {
        h.type(boxes.first()->objectName(), QStringLiteral("-1.5e3x,9"));
        checkResults(page, QStringLiteral("typing"));
    }
}

// A page with one box whose text it echoes, and a number of its own; with a
// line of its own list besides, where one is given.
class FixturePage final : public CalculatorPage {
public:
    FixturePage(Desktop& desktop, const QString& typed, const QString& shown, const QString& ownLine)
        : CalculatorPage(desktop, QStringLiteral("Fixture"), QString())
    {
        auto* box = addTextBox(this, "Text1", {0, 0, 900, 300});
        box->setText(typed);
        auto* list = addResultList(this, "List1", {0, 400, 900, 900});
        for (const QString& row : {QStringLiteral("〔基本信息〕"), QStringLiteral("值：") + typed, shown})
            list->addRow(row);
        if (!ownLine.isEmpty())
            addListBox(this, "List2", {0, 1400, 900, 300})->addItem(ownLine);
    }
};

void checkFixture(const QString& typed, const QString& shown, const QString& ownLine = QString())
{
    test::FakeDesktop desktop;
    FixturePage page(desktop, typed, shown, ownLine);
    checkResults(page, QStringLiteral("fixture"));
}

TEST(RobustnessSweep, FlagsNonFiniteNumbersButNotTheTextsTypedIntoBoxes)
{
    checkFixture(QStringLiteral("Infinity"), QStringLiteral("结果：12.50 。"));
    EXPECT_NONFATAL_FAILURE(checkFixture(QStringLiteral("1e999"), QStringLiteral("结果：-inf 。")), "shows");
    EXPECT_NONFATAL_FAILURE(checkFixture(QStringLiteral("3"), QStringLiteral("结果：nan %")), "shows");
    EXPECT_NONFATAL_FAILURE(checkFixture(QStringLiteral("3"), QString()), "empty row ends");
    checkFixture(QStringLiteral("3"), QStringLiteral("结果：12.50 。"), QStringLiteral("0.0011"));
    EXPECT_NONFATAL_FAILURE(checkFixture(QStringLiteral("3"), QStringLiteral("结果：12.50 。"), QStringLiteral("inf")),
                            "List2 after fixture shows inf");
}

TEST(RobustnessSweep, EveryRegisteredPageSurvivesHostileInput)
{
    const PageRegistry registry = buildPageRegistry();
    ASSERT_FALSE(registry.pages().empty());
    for (const PageInfo& info : registry.pages()) {
        SCOPED_TRACE(info.windowName.toStdString());
        sweepPage(info.windowName);
    }
}

} // namespace
} // namespace sweep_test
