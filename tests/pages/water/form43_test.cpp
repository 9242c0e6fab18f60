#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form43_test {
namespace {

const QString factorList = QStringLiteral("Combo1");
const QString locationList = QStringLiteral("Combo2");
const QString classList = QStringLiteral("Combo3");

QStringList entries(const ChoiceList* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

const QStringList surfaceWaterEntries = {u"Ⅰ 类标准"_qs, u"Ⅱ 类标准"_qs, u"Ⅲ 类标准"_qs, u"Ⅳ 类标准"_qs, u"Ⅴ 类标准"_qs};
const QStringList seawaterEntries = {u"第一类标准"_qs, u"第二类标准"_qs, u"第三类标准"_qs, u"第四类标准"_qs};

TEST(Form43, OpensOnTheDissolvedOxygenOfARiverWithTheCaretInTheMeasuredValue)
{
    PageHarness h(QStringLiteral("Form43"));
    EXPECT_EQ(h.page().windowTitle(), u"水质指数");
    const auto* factor = h.control<ChoiceList>(factorList);
    const auto* location = h.control<ChoiceList>(locationList);
    const auto* standard = h.control<ChoiceList>(classList);
    EXPECT_EQ(entries(factor), QStringList({u"溶解氧（DO）"_qs, u"pH 值"_qs}));
    EXPECT_EQ(entries(location),
              QStringList({u"河流"_qs, u"盐度较高的湖泊、水库"_qs, u"入海河口"_qs, u"近岸海域"_qs}));
    EXPECT_EQ(entries(standard), surfaceWaterEntries);
    EXPECT_EQ(factor->currentIndex(), 0);
    EXPECT_EQ(location->currentIndex(), 0);
    EXPECT_EQ(standard->currentIndex(), 0);
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label5"))->text(), u"mg/L");
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label7"))->text(), u"℃");
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_FALSE(h.box(QStringLiteral("Text3"))->isEnabled());
    EXPECT_FALSE(h.control<QLabel>(QStringLiteral("Label8"))->isEnabled());
    for (const char* name : {"Text1", "Text2", "Text3"})
        EXPECT_EQ(h.box(QString::fromLatin1(name))->text(), u"") << name;
    EXPECT_TRUE(h.rows().isEmpty());
    // The second note keeps its blank before "。".
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label9"))->notes(),
              u"1、本模块适用于溶解氧（DO）、pH 值超标情况判断。\r\n\r\n"
              u"2、不考虑盐度影响的湖泊、水库，可按河道类别进行核算 。\r\n\r\n"
              u"3、计算结果保留 3 位小数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

TEST(Form43, TabGoesThroughTheListsTheBoxesAndTheResults)
{
    PageHarness h(QStringLiteral("Form43"));
    h.pick(locationList, 1); // the salinity box takes the caret only when enabled
    h.focus(factorList);
    for (const char* next : {"Combo2", "Combo3", "Text1", "Text2", "Text3", "List1", "Combo1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(next))) << next;
    }
}

TEST(Form43, EachSurfaceLocationListsTheFiveClassesAndTheCoastalSeaTheFourSeawaterClasses)
{
    // The Roman numerals are U+2160 to U+2164, each followed by one blank.
    for (int i = 0; i < surfaceWaterEntries.size(); ++i) {
        EXPECT_EQ(surfaceWaterEntries[i][0], QChar(0x2160 + i));
        EXPECT_EQ(surfaceWaterEntries[i][1], u' ');
    }
    PageHarness h(QStringLiteral("Form43"));
    const auto* location = h.control<ChoiceList>(locationList);
    const auto* standard = h.control<ChoiceList>(classList);
    for (int chosen : {3, 1, 2, 0, 3}) {
        SCOPED_TRACE(chosen);
        h.pick(classList, 2);
        h.pick(locationList, chosen);
        EXPECT_EQ(entries(standard), chosen == 3 ? seawaterEntries : surfaceWaterEntries);
        EXPECT_EQ(standard->currentIndex(), 0);
    }
    // A factor starts again from the river and its first class.
    h.pick(classList, 2);
    h.pick(factorList, 1);
    EXPECT_EQ(location->currentIndex(), 0);
    EXPECT_EQ(entries(standard), surfaceWaterEntries);
    EXPECT_EQ(standard->currentIndex(), 0);
}

// A click in a table of cases: the list, by its number, and the entry.
enum ListNumber { Factor = 1, Location = 2, Class = 3 };
struct Pick {
    ListNumber list;
    int index;
};

QString listName(ListNumber list) { return QStringLiteral("Combo") + QString::number(list); }
void pick(PageHarness& h, const Pick& p) { h.pick(listName(p.list), p.index); }

struct StateCase {
    const char* what;
    std::vector<Pick> picks;
    bool temperatureOn;
    bool salinityOn;
    const char16_t* unit;
};

const StateCase stateCases[] = {
    {"opened", {}, true, false, u"mg/L"},
    {"a saline lake", {{Location, 1}}, true, true, u"mg/L"},
    {"an estuary", {{Location, 2}}, true, true, u"mg/L"},
    {"the coastal sea", {{Location, 3}}, true, true, u"mg/L"},
    {"back to the river", {{Location, 3}, {Location, 0}}, true, false, u"mg/L"},
    {"pH", {{Factor, 1}}, false, false, u""},
    {"pH from the coastal sea", {{Location, 3}, {Factor, 1}}, false, false, u""},
    {"pH, then an estuary", {{Factor, 1}, {Location, 2}}, false, true, u""},
    {"pH, then its class", {{Factor, 1}, {Location, 2}, {Class, 3}}, false, true, u""},
    {"pH, then the oxygen", {{Factor, 1}, {Factor, 0}}, true, false, u"mg/L"},
    {"the oxygen again", {{Location, 2}, {Factor, 0}}, true, false, u"mg/L"},
};

TEST(Form43, TheFactorAndTheLocationEnableTheTemperatureAndTheSalinity)
{
    for (const StateCase& c : stateCases) {
        SCOPED_TRACE(c.what);
        PageHarness h(QStringLiteral("Form43"));
        for (const Pick& p : c.picks)
            pick(h, p);
        const QLineEdit* temperature = h.box(QStringLiteral("Text2"));
        const QLineEdit* salinity = h.box(QStringLiteral("Text3"));
        EXPECT_EQ(temperature->isEnabled(), c.temperatureOn);
        EXPECT_EQ(h.control(QStringLiteral("Label6"))->isEnabled(), c.temperatureOn);
        EXPECT_EQ(h.control(QStringLiteral("Label7"))->isEnabled(), c.temperatureOn);
        EXPECT_EQ(salinity->isEnabled(), c.salinityOn);
        EXPECT_EQ(h.control(QStringLiteral("Label8"))->isEnabled(), c.salinityOn);
        const QColor greyed = systemColour(SystemColour::Menu);
        EXPECT_EQ(inputBackground(temperature) == greyed, !c.temperatureOn);
        EXPECT_EQ(inputBackground(salinity) == greyed, !c.salinityOn);
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label5"))->text(), QString::fromUtf16(c.unit));
        EXPECT_TRUE(h.control(QStringLiteral("Label4"))->isEnabled());
    }
}

TEST(Form43, OnlyThePHChoiceEmptiesTheTemperatureAndTheSalinity)
{
    PageHarness h(QStringLiteral("Form43"));
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    h.pick(locationList, 2);
    h.write(QStringLiteral("Text3"), QStringLiteral("10"));
    // Greyed out by the river, the salinity keeps its text.
    h.pick(locationList, 0);
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"10");
    h.pick(locationList, 1);
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"10");
    h.pick(factorList, 0);
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"20");
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"10");

    h.pick(factorList, 1);
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"8");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"");
}

struct CaretCase {
    const char* what;
    const char16_t* measured;
    const char16_t* temperature;
    std::vector<Pick> before;
    Pick click;
    const char* caret; // nullptr: the list clicked keeps it
};

const CaretCase caretCases[] = {
    {"the measured value is empty", u"", u"20", {}, {Class, 1}, "Text1"},
    {"the temperature is empty", u"8", u"", {}, {Class, 1}, "Text2"},
    {"every enabled box is filled", u"8", u"20", {}, {Class, 1}, nullptr},
    {"a temperature of blanks is not empty", u"8", u"  ", {}, {Location, 0}, nullptr},
    {"the salinity is empty", u"8", u"20", {}, {Location, 2}, "Text3"},
    {"pH greys out both empty boxes", u"7", u"20", {}, {Factor, 1}, nullptr},
    {"pH, then a saline location", u"7", u"", {{Factor, 1}}, {Location, 2}, "Text3"},
    {"the oxygen again, with the temperature emptied", u"7", u"20", {{Factor, 1}}, {Factor, 0}, "Text2"},
};

TEST(Form43, AClickPutsTheCaretIntoTheFirstEnabledEmptyBox)
{
    for (const CaretCase& c : caretCases) {
        SCOPED_TRACE(c.what);
        PageHarness h(QStringLiteral("Form43"));
        for (const Pick& p : c.before)
            pick(h, p);
        h.write(QStringLiteral("Text1"), QString::fromUtf16(c.measured));
        if (h.box(QStringLiteral("Text2"))->isEnabled())
            h.write(QStringLiteral("Text2"), QString::fromUtf16(c.temperature));
        h.focus(listName(c.click.list));
        pick(h, c.click);
        EXPECT_EQ(QApplication::focusWidget(), h.control(c.caret ? QString::fromLatin1(c.caret) : listName(c.click.list)));
    }
}

TEST(Form43, ClickingTheEmptyResultsListCopiesAnEmptyText)
{
    PageHarness h(QStringLiteral("Form43"));
    ASSERT_TRUE(h.rows().isEmpty());
    Q_EMIT h.control<ResultList>(QStringLiteral("List1"))->clicked();
    EXPECT_EQ(h.desktop().clipboardWrites, QStringList{QString()});
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, u"核算结果已经复制至剪贴板。");
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form43_test
