/*
 * Checks the water-quality index page. Three linked lists choose the factor (dissolved oxygen or
 * pH), the monitoring location and the class, and three boxes hold the measured value, the water
 * temperature and the salinity. Picks on the lists enable, grey out or empty boxes, reset the
 * dependent lists and move the caret, and each change recomputes the rows. The tests compare those
 * rows with rows rebuilt from the class limits by expectedRows and pHRows. waterQualityIndexRows
 * is also called directly to show that inputs without a finite saturation or index end in the
 * verify-and-retype warning under each wording and entry tried.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "numbers.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"
#include "water/waterqualityindex.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form43_test {
namespace {

// Object names of the three lists; listName rebuilds them from a ListNumber, so the digits must
// match.
const QString factorList = QStringLiteral("Combo1");
const QString locationList = QStringLiteral("Combo2");
const QString classList = QStringLiteral("Combo3");

// Reads the entries of a list in order, for comparison with the expected entry lists.
QStringList entries(const ChoiceList* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Five surface-water classes serve the first three locations, four seawater classes the coastal
// sea at index 3.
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
    // Opening on dissolved oxygen in a river enables the temperature but greys out the salinity
    // and its label.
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
    // Class 2 is picked before each location change so the reset to index 0 shows; the order also
    // moves from seawater to surface and back.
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
// One list pick; ListNumber values equal the digit in the list's object name, 1 to 3.
struct Pick {
    ListNumber list;
    int index;
};

QString listName(ListNumber list) { return QStringLiteral("Combo") + QString::number(list); }
void pick(PageHarness& h, const Pick& p) { h.pick(listName(p.list), p.index); }

// What a sequence of picks on a fresh page should leave: whether the temperature and salinity
// boxes and labels are enabled, and the unit label text.
struct StateCase {
    const char* what;
    std::vector<Pick> picks;
    bool temperatureOn;
    bool salinityOn;
    const char16_t* unit;
};

// The temperature follows the factor alone and is on only for dissolved oxygen. The salinity
// follows the location alone and is on for every location but the river, whatever the factor. The
// unit is mg/L for oxygen and empty for pH.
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
        // A disabled box is painted in the system menu colour, an enabled one in some other
        // colour.
        const QColor greyed = systemColour(SystemColour::Menu);
        EXPECT_EQ(inputBackground(temperature) == greyed, !c.temperatureOn);
        EXPECT_EQ(inputBackground(salinity) == greyed, !c.salinityOn);
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label5"))->text(), QString::fromUtf16(c.unit));
        // Label4 stays enabled in every state.
        EXPECT_TRUE(h.control(QStringLiteral("Label4"))->isEnabled());
    }
}

TEST(Form43, OnlyThePHChoiceEmptiesTheTemperatureAndTheSalinity)
{
    PageHarness h(QStringLiteral("Form43"));
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    // An estuary enables the salinity so it can be filled.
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

    // pH empties the temperature and salinity but keeps the measured value.
    h.pick(factorList, 1);
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"8");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"");
}

// A pick made after earlier picks and two filled boxes, and where the caret should land.
struct CaretCase {
    const char* what;
    const char16_t* measured;
    const char16_t* temperature;
    std::vector<Pick> before;
    Pick click;
    const char* caret; // nullptr: the list clicked keeps it
};

// The boxes are tried in the order measured value, temperature, salinity. The first one that is
// enabled and empty takes the caret; otherwise the clicked list keeps it. Blanks count as text,
// and boxes greyed out by pH are passed over.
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
        // Text2 is written only while enabled, so after pH the temperature stays as pH left it,
        // empty.
        if (h.box(QStringLiteral("Text2"))->isEnabled())
            h.write(QStringLiteral("Text2"), QString::fromUtf16(c.temperature));
        // Focus goes to the list first, so a caret still there shows the pick moved nothing.
        h.focus(listName(c.click.list));
        pick(h, c.click);
        EXPECT_EQ(QApplication::focusWidget(), h.control(c.caret ? QString::fromLatin1(c.caret) : listName(c.click.list)));
    }
}

TEST(Form43, ClickingTheEmptyResultsListCopiesAnEmptyText)
{
    PageHarness h(QStringLiteral("Form43"));
    ASSERT_TRUE(h.rows().isEmpty());
    // The signal is emitted directly because the empty list has no row to click; one empty text is
    // copied and the confirmation appears under its title.
    Q_EMIT h.control<ResultList>(QStringLiteral("List1"))->clicked();
    EXPECT_EQ(h.desktop().clipboardWrites, QStringList{QString()});
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

// Location names in list order, echoed in the location row.
const QString locationNames[] = {u"河流"_qs, u"盐度较高的湖泊、水库"_qs, u"入海河口"_qs, u"近岸海域"_qs};

// Index 3, the coastal sea, takes its class name from the seawater list; the class index must lie
// within the chosen list.
QString className(int location, int standard)
{
    return (location == 3 ? seawaterEntries : surfaceWaterEntries).at(standard);
}

// Shorthand for the UTF-16 literals in the case tables.
QString str(const char16_t* text) { return QString::fromUtf16(text); }

// The dissolved-oxygen rows as the list shows them: the choices, the limit, the
// inputs (the salinity only at a saline location), the saturation and the
// index, then the verdict.
struct OxygenRows {
    int location;
    int standard;
    QString limit;
    QString measured;
    QString temperature;
    QString salinity; // empty: a river
    QString saturated;
    QString index;
    QString verdict;
    // Ending of the limit and saturation rows; the factor-choice wording drops the blank before
    // the semicolon.
    QString unitEnd = QStringLiteral(" mg/L ；");
    QString factor = QStringLiteral("溶解氧（DO）");
    // Empty when the factor is pH while oxygen rows are still computed, as the last page test
    // shows.
    QString unit = QStringLiteral("mg/L");
};

QStringList expectedRows(const OxygenRows& r)
{
    // The measured row always joins value and unit with one blank, so an empty unit leaves two
    // blanks before the semicolon.
    QStringList rows = {u"〔基本情况〕"_qs,
                        u"水质因子："_qs + r.factor + u"；"_qs,
                        u"监测断面位置："_qs + locationNames[r.location] + u"；"_qs,
                        u"水质标准："_qs + className(r.location, r.standard) + u"；"_qs,
                        u"评价标准限值：≥ "_qs + r.limit + r.unitEnd,
                        u"实测数值："_qs + r.measured + u' ' + r.unit + u" ；"_qs};
    // A river echoes no salinity, so the temperature row closes the block with a full stop; saline
    // locations close it on the salinity row instead.
    if (r.salinity.isEmpty()) {
        rows.append(u"水温："_qs + r.temperature + u" ℃ 。"_qs);
    } else {
        rows.append(u"水温："_qs + r.temperature + u" ℃ ；"_qs);
        rows.append(u"实用盐度："_qs + r.salinity + u" 。"_qs);
    }
    // The index row ends with two blanks before its stop.
    rows << QString() << u"〔核算结果〕"_qs << u"饱和溶解氧浓度："_qs + r.saturated + r.unitEnd
         << u"溶解氧的标准指数："_qs + r.index + u"  。"_qs << QString() << u"〔提示〕"_qs << r.verdict;
    return rows;
}

const QString met = QStringLiteral("计算结果显示，溶解氧达标。");
const QString exceeded = QStringLiteral("计算结果显示，溶解氧存在超标现象。");
// Verdict asking to check the measured value; the cases use it when the DO lies above saturation
// and the index is over 1.
const QString checkInput = QStringLiteral("请核实溶解氧监测浓度值是否输入有误。");

struct OxygenCase {
    int location;
    int standard;
    const char16_t* measured;
    const char16_t* temperature;
    const char16_t* salinity;
    const char* saturated; // nullptr: the warning; "": nothing at all
    const char* index;
    const QString* verdict;
};

const OxygenCase oxygenCases[] = {
    // A river with the limit 5 mg/L at 20 ℃.
    {0, 2, u"6", u"20", u"", "9.070", "0.833", &met},
    {0, 2, u"4", u"20", u"", "9.070", "1.250", &exceeded},
    {0, 2, u"12", u"20", u"", "9.070", "0.720", &met},
    {0, 2, u"14", u"20", u"", "9.070", "1.211", &checkInput},
    // The verdict reads the index as shown: 1.000 is met, 1.001 is not.
    {0, 2, u"5", u"20", u"", "9.070", "1.000", &met},
    {0, 2, u"4.999", u"20", u"", "9.070", "1.000", &met},
    {0, 2, u"4.995", u"20", u"", "9.070", "1.001", &exceeded},
    {0, 2, u"1,000", u"20", u"", "9.070", "243.486", &checkInput},
    // At 62 ℃ the saturation is exactly 5: a DO of 5 takes DOs / DO.
    {0, 0, u"5", u"62", u"", "5.000", "1.500", &exceeded},
    // A saturation below the limit and a DO above it: a negative index.
    {0, 0, u"8", u"35", u"", "7.027", "-2.057", &met},
    {0, 0, u"8", u"0", u"", "14.810", "0.938", &met},
    // Saline water bodies.
    {1, 1, u"7", u"25", u"10", "7.940", "0.857", &met},
    {3, 0, u"7", u"0", u"10", "13.866", "0.857", &met},
    {2, 0, u"5", u"20", u"10", "8.682", "1.500", &exceeded},
    {2, 0, u"10", u"20", u"10", "8.682", "1.115", &checkInput},
    {2, 0, u"1", u"20", u"185", "0.014", "-0.132", &met},
    // A river never looks at the salinity box.
    {0, 2, u"6", u"20", u"abc", "9.070", "0.833", &met},
    // Empty boxes, and the checks.
    {0, 2, u"", u"20", u"", "", nullptr, nullptr},
    {0, 2, u"6", u"", u"", "", nullptr, nullptr},
    {1, 2, u"6", u"20", u"", "", nullptr, nullptr},
    {0, 2, u"  ", u"20", u"", nullptr, nullptr, nullptr},
    {0, 2, u"6", u" ", u"", nullptr, nullptr, nullptr},
    {0, 2, u"0", u"20", u"", nullptr, nullptr, nullptr},
    {0, 2, u"-1", u"20", u"", nullptr, nullptr, nullptr},
    {0, 2, u"6", u"-0.1", u"", nullptr, nullptr, nullptr},
    {1, 2, u"6", u"20", u"0", nullptr, nullptr, nullptr},
    {1, 2, u"6", u"20", u"-3", nullptr, nullptr, nullptr},
    {1, 2, u"6", u"20", u"x", nullptr, nullptr, nullptr},
    // A saturation equal to the limit with a DO above it has no finite index.
    {0, 2, u"6", u"62", u"", nullptr, nullptr, nullptr},
    // From 491 / 2.65 on the salinity leaves no oxygen to saturate.
    {2, 0, u"8", u"20", u"200", nullptr, nullptr, nullptr},
    {2, 0, u"8", u"20", u"185.29", nullptr, nullptr, nullptr},
};

TEST(Form43, TypingTheMeasuredDissolvedOxygenJudgesItAgainstTheClass)
{
    PageHarness h(QStringLiteral("Form43"));
    for (const OxygenCase& c : oxygenCases) {
        const QString measured = str(c.measured), temperature = str(c.temperature), salinity = str(c.salinity);
        SCOPED_TRACE((QString::number(c.location) + u'|' + QString::number(c.standard) + u'|' + measured + u'|' +
                      temperature + u'|' + salinity)
                         .toStdString());
        // One page serves every case: Text1 is cleared before the other boxes are set, and the
        // measured value is typed last, so the rows checked come from typing it.
        h.pick(locationList, c.location);
        h.pick(classList, c.standard);
        h.write(QStringLiteral("Text1"), QString());
        h.write(QStringLiteral("Text2"), temperature);
        h.write(QStringLiteral("Text3"), salinity);
        h.type(QStringLiteral("Text1"), measured);
        if (!c.saturated)
            EXPECT_EQ(h.rows(), verifyAndRetypeRows);
        else if (*c.saturated == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), expectedRows({c.location, c.standard,
                                              formatGeneral(waterQualityClasses(c.location)[c.standard]
                                                                .limits.dissolvedOxygenLimit),
                                              measured, temperature, c.location == 0 ? QString() : salinity,
                                              QString::fromLatin1(c.saturated), QString::fromLatin1(c.index),
                                              *c.verdict}));
    }
}

// Twelve rows for pH: the limits as lower～upper, the index, and a verdict chosen by outside rather
// than by the index.
QStringList pHRows(int location, int standard, const QString& limits, const QString& measured, const QString& index,
                   bool outside)
{
    return {u"〔基本情况〕"_qs,
            u"水质因子：pH 值；"_qs,
            u"监测断面位置："_qs + locationNames[location] + u"；"_qs,
            u"水质标准："_qs + className(location, standard) + u"；"_qs,
            u"评价标准限值： "_qs + limits + u" ；"_qs,
            u"实测数值："_qs + measured + u" 。"_qs,
            QString(),
            u"〔核算结果〕"_qs,
            u"pH 值的指数："_qs + index + u"  。"_qs,
            QString(),
            u"〔提示〕"_qs,
            outside ? u"计算结果显示，pH 值存在超标现象。"_qs : u"计算结果显示，pH 值达标。"_qs};
}

struct PHCase {
    int location;
    int standard;
    const char16_t* measured;
    const char* index; // nullptr: the warning; "": nothing at all
    bool outside;
};

// The index is (7 − pH) / (7 − lower) at or below 7 and (pH − 7) / (upper − 7) above, so 8.5 in
// 6～9 gives 0.750. A coastal lower limit of 7.8 makes the first denominator negative, so 6 gives
// −1.250. A pH between 7 and 7.8 gets a small index yet is outside. An empty box gives nothing,
// while blanks or letters warn.
const PHCase pHCases[] = {
    {0, 0, u"8.5", "0.750", false},
    {0, 0, u"5.5", "1.500", true},
    {0, 4, u"7", "0.000", false},
    {1, 2, u"9", "1.000", false},
    {2, 3, u"9.002", "1.001", true},
    {0, 0, u"0", "7.000", true},
    {0, 0, u"-3", "10.000", true},
    // With the lower limit above 7, a pH below it lies outside whatever its index.
    {3, 0, u"7.5", "0.333", true},
    {3, 1, u"6", "-1.250", true},
    {3, 0, u"7.8", "0.533", false},
    {3, 0, u"8", "0.667", false},
    {3, 0, u"9", "1.333", true},
    {3, 2, u"6.9", "0.500", false},
    {3, 3, u"6.5", "2.500", true},
    {0, 0, u"", "", false},
    {0, 0, u" ", nullptr, false},
    {0, 0, u"pH7", nullptr, false},
};

TEST(Form43, TypingTheMeasuredPHJudgesItAgainstTheClass)
{
    PageHarness h(QStringLiteral("Form43"));
    // The factor is set to pH once; the later location and class picks keep it.
    h.pick(factorList, 1);
    for (const PHCase& c : pHCases) {
        const QString measured = str(c.measured);
        SCOPED_TRACE((QString::number(c.location) + u'|' + QString::number(c.standard) + u'|' + measured).toStdString());
        h.pick(locationList, c.location);
        h.pick(classList, c.standard);
        h.write(QStringLiteral("Text1"), QString());
        h.type(QStringLiteral("Text1"), measured);
        // The limits shown come from the same table the page reads, lower then upper.
        const WaterQualityLimits& limits = waterQualityClasses(c.location)[c.standard].limits;
        if (!c.index)
            EXPECT_EQ(h.rows(), verifyAndRetypeRows);
        else if (*c.index == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), pHRows(c.location, c.standard,
                                       formatGeneral(limits.pHLowerLimit) + u'～' + formatGeneral(limits.pHUpperLimit),
                                       measured, QString::fromLatin1(c.index), c.outside));
    }
}

struct LimitCase {
    int location;
    int standard;
    const char16_t* pHLimits;
    const char16_t* oxygenLimit;
};

// Every surface class shares the pH range 6～9 while its oxygen limit falls from 7.5 to 2; the
// seawater classes pair two pH ranges with limits from 6 down to 3.
const LimitCase limitCases[] = {
    {0, 0, u"6～9", u"7.5"}, {0, 1, u"6～9", u"6"}, {0, 2, u"6～9", u"5"}, {0, 3, u"6～9", u"3"},
    {0, 4, u"6～9", u"2"},   {1, 0, u"6～9", u"7.5"}, {1, 3, u"6～9", u"3"}, {2, 0, u"6～9", u"7.5"},
    {2, 4, u"6～9", u"2"},   {3, 0, u"7.8～8.5", u"6"}, {3, 1, u"7.8～8.5", u"5"}, {3, 2, u"6.8～8.8", u"4"},
    {3, 3, u"6.8～8.8", u"3"},
};

TEST(Form43, EachClassShowsItsLimits)
{
    PageHarness h(QStringLiteral("Form43"));
    // All three boxes are filled so both factors produce full rows and row 4, the limit, exists.
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    h.write(QStringLiteral("Text3"), QStringLiteral("10"));
    h.write(QStringLiteral("Text1"), QStringLiteral("7"));
    for (const int factor : {0, 1}) {
        h.pick(factorList, factor);
        for (const LimitCase& c : limitCases) {
            SCOPED_TRACE((QString::number(factor) + u'|' + QString::number(c.location) + u'|' +
                          QString::number(c.standard))
                             .toStdString());
            h.pick(locationList, c.location);
            h.pick(classList, c.standard);
            const QStringList rows = h.rows();
            ASSERT_GT(rows.size(), 4);
            EXPECT_EQ(rows[4], factor == 1 ? u"评价标准限值： "_qs + str(c.pHLimits) + u" ；"_qs
                                           : u"评价标准限值：≥ "_qs + str(c.oxygenLimit) + u" mg/L ；"_qs);
        }
        // Back to the dissolved oxygen: the temperature the pH choice emptied.
        h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    }
    // A factor goes back to the river's first class, from wherever it was.
    h.pick(locationList, 3);
    // After a factor pick, row 4 shows the river's first class whatever location and class came
    // before.
    h.pick(classList, 2);
    h.pick(factorList, 1);
    EXPECT_EQ(h.rows()[4], u"评价标准限值： 6～9 ；");
}

TEST(Form43, TheFactorListWritesTheDissolvedOxygenLimitAndSaturationWithoutTheBlank)
{
    PageHarness h(QStringLiteral("Form43"));
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    h.pick(locationList, 3);
    h.pick(factorList, 0);
    // Right after a factor pick, the rows end the limit and saturation with " mg/L；" without the
    // blank; the pick also reset the location from the coastal sea to the river.
    OxygenRows r{0, 0, u"7.5"_qs, u"8"_qs, u"20"_qs, {}, u"9.070"_qs, u"0.938"_qs, met, u" mg/L；"_qs};
    EXPECT_EQ(h.rows(), expectedRows(r));
    // A class pick restores the standard wording with the blank.
    h.pick(classList, 0);
    r.unitEnd = u" mg/L ；"_qs;
    EXPECT_EQ(h.rows(), expectedRows(r));
    // The pH choice words nothing of its own.
    h.pick(factorList, 1);
    EXPECT_EQ(h.rows(), pHRows(0, 0, u"6～9"_qs, u"8"_qs, u"0.500"_qs, false));
}

TEST(Form43, TheLocationListSaysTheSalineDissolvedOxygenValueIsMet)
{
    PageHarness h(QStringLiteral("Form43"));
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    h.write(QStringLiteral("Text3"), QStringLiteral("10"));
    h.pick(locationList, 2);
    // After a location pick, a met saline DO reads with an extra 值 in its verdict; a class pick
    // returns to the standard verdict.
    OxygenRows r{2, 0, u"7.5"_qs, u"8"_qs, u"20"_qs, u"10"_qs, u"8.682"_qs, u"0.938"_qs, u"计算结果显示，溶解氧值达标。"_qs};
    EXPECT_EQ(h.rows(), expectedRows(r));
    h.pick(classList, 0);
    r.verdict = met;
    EXPECT_EQ(h.rows(), expectedRows(r));

    // Only a met DO at or below saturation is worded so.
    h.write(QStringLiteral("Text1"), QStringLiteral("9"));
    // A DO of 9 lies above the saline saturation 8.682, so the standard met verdict stays; a DO of
    // 5 under the limit 7.5 reads exceeded.
    h.pick(locationList, 1);
    EXPECT_EQ(h.rows().last(), met);
    h.write(QStringLiteral("Text1"), QStringLiteral("5"));
    h.pick(locationList, 1);
    EXPECT_EQ(h.rows().last(), exceeded);
    // Nor is a river's.
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.pick(locationList, 0);
    EXPECT_EQ(h.rows().last(), met);
}

TEST(Form43, TheTemperatureAndTheSalinityRecomputeTheDissolvedOxygenWhateverTheFactor)
{
    PageHarness h(QStringLiteral("Form43"));
    h.pick(factorList, 1);
    h.pick(locationList, 2);
    // Under pH at an estuary, a measured 7 gives index 0.
    h.type(QStringLiteral("Text1"), QStringLiteral("7"));
    const QStringList pH = pHRows(2, 0, u"6～9"_qs, u"7"_qs, u"0.000"_qs, false);
    EXPECT_EQ(h.rows(), pH);
    // The salinity's own recompute needs the temperature, which pH emptied.
    h.type(QStringLiteral("Text3"), QStringLiteral("10"));
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text1"), QStringLiteral("7"));
    // Typing a stop leaves 7., echoed as typed while the index stays 0.
    h.type(QStringLiteral("Text1"), QStringLiteral("."));
    EXPECT_EQ(h.rows(), pHRows(2, 0, u"6～9"_qs, u"7."_qs, u"0.000"_qs, false));
    h.pick(classList, 0);
    EXPECT_EQ(h.rows(), pH.mid(0, 5) + QStringList{u"实测数值：7. 。"_qs} + pH.mid(6));

    // A temperature the program writes computes the dissolved oxygen of the
    // location, with the pH's empty unit; a salinity that of a saline body.
    h.pick(locationList, 0);
    h.write(QStringLiteral("Text1"), QStringLiteral("8"));
    h.write(QStringLiteral("Text2"), QStringLiteral("20"));
    OxygenRows r{0, 0, u"7.5"_qs, u"8"_qs, u"20"_qs, {}, u"9.070"_qs, u"0.938"_qs, met};
    r.factor = u"pH 值"_qs;
    r.unit = QString();
    EXPECT_EQ(h.rows(), expectedRows(r));
    // At the river a written salinity of 12 still switches to the saline saturation, (491 − 31.8)
    // / 53.5 = 8.583.
    h.write(QStringLiteral("Text3"), QStringLiteral("12"));
    r.salinity = u"12"_qs;
    r.saturated = u"8.583"_qs;
    EXPECT_EQ(h.rows(), expectedRows(r));
}

// Every wording warns alone where no finite index or saturation exists.
TEST(WaterQualityIndexRows, WarnAloneWithoutAFiniteIndexOrSaturationInEveryWording)
{
    // Estuary inputs with salinity 200, past 491 / 2.65, so no saturation exists.
    WaterQualityIndexInput input{.factor = dissolvedOxygenFactor,
                                 .location = 2,
                                 .factorCaption = u"水质因子："_qs,
                                 .factorEntry = u"溶解氧（DO）"_qs,
                                 .locationCaption = u"监测断面位置："_qs,
                                 .locationEntry = u"入海河口"_qs,
                                 .classCaption = u"水质标准："_qs,
                                 .classEntry = u"Ⅰ 类标准"_qs,
                                 .measuredCaption = u"实测数值："_qs,
                                 .measuredText = u"8"_qs,
                                 .measuredUnit = u"mg/L"_qs,
                                 .temperatureCaption = u"水温："_qs,
                                 .temperatureText = u"20"_qs,
                                 .temperatureUnit = u"℃"_qs,
                                 .salinityCaption = u"实用盐度："_qs,
                                 .salinityText = u"200"_qs,
                                 .limits = surfaceWaterClasses[0].limits};
    // Each wording and entry is tried, and the input is restored at the end of each pass because
    // the steps inside change it.
    for (const auto wording :
         {WaterQualityWording::Standard, WaterQualityWording::FactorChoice, WaterQualityWording::LocationChoice}) {
        SCOPED_TRACE(static_cast<int>(wording));
        for (const auto entry : {WaterQualityEntry::WaterQualityIndex, WaterQualityEntry::DissolvedOxygenIndex,
                                 WaterQualityEntry::SalineDissolvedOxygenIndex}) {
            input.location = 2;
            input.salinityText = u"200"_qs;
            EXPECT_EQ(waterQualityIndexRows(input, entry, wording).rows(), verifyAndRetypeRows);
            // A saturation of exactly the limit 5 at 62 ℃, with a DO above it.
            input.location = 0;
            input.limits = surfaceWaterClasses[2].limits;
            input.temperatureText = u"62"_qs;
            input.measuredText = u"6"_qs;
            if (entry != WaterQualityEntry::SalineDissolvedOxygenIndex) {
                EXPECT_EQ(waterQualityIndexRows(input, entry, wording).rows(), verifyAndRetypeRows);
            }
            input.limits = surfaceWaterClasses[0].limits;
            input.temperatureText = u"20"_qs;
            input.measuredText = u"8"_qs;
        }
    }
    // A DO too small for its index to stay finite.
    ASSERT_GT(parseValue(u"1e-320"), 0);
    input.location = 0;
    input.measuredText = u"1e-320"_qs;
    EXPECT_EQ(waterQualityIndexRows(input, WaterQualityEntry::WaterQualityIndex).rows(), verifyAndRetypeRows);
}

} // namespace
} // namespace form43_test
