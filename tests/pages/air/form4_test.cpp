/*
 * Tests the natural-gas boiler page in two layers: the row builder gasBoilerRows, fed text inputs
 * and a NOx factor level, and the Form4 page driven through PageHarness by typing, writing and
 * clicking captions. The helpers passedRows and ratioFiveRows build the expected result lists that
 * both layers compare against. The page tests check the opening state, the tab order,
 * recomputation on every box and level, the unit-conversion group (Check1 opening Option4/Option5
 * and their boxes Text4/Text5, which write Text1) and copying rows to the clipboard. Each TEST_F
 * gets a fresh page from the Form4Page fixture.
 */
#include "air/gasboiler.h"
#include "airpagetest.h"
#include "lineshape.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::airpage::clickCaption;
using vellacor::test::verifyAndRetypeRows;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form4_test {
namespace {

// Turns the UTF-16 literals of the case tables into QString so they can be compared with and
// joined to the rows.
QString str(const char16_t* text) { return QString::fromUtf16(text); }

// Builds the nine rows of a passing check: the pass header and verdict, a blank, the emissions
// heading, the three figures with their units, a blank and the level line. Figures are passed as
// formatted text, so every case also pins the rounding to three decimals for amounts and one for
// concentration.
QStringList passedRows(const char* flueGas, const char* nox, const char* concentration, const char16_t* level)
{
    return {QStringLiteral("〔恭喜〕"),
            QStringLiteral("锅炉参数匹配性检验结果：通过。"),
            QString(),
            QStringLiteral("〔氮氧化物产排状况〕"),
            QStringLiteral("工业废气排放量：") + QString::fromLatin1(flueGas) + QStringLiteral(" 万Nm3 ；"),
            QStringLiteral("氮氧化物排放量：") + QString::fromLatin1(nox) + QStringLiteral(" t ；"),
            QStringLiteral("氮氧化物排放浓度：") + QString::fromLatin1(concentration) + QStringLiteral(" mg/m3 。"),
            QString(),
            str(level)};
}

// Rows for T = 10, G = 5, H = 1000. 5 万m3 is 50 000 m3 over 1000 h, which is 50 m3/h, or 5 per
// t/h, below the bound 25. Each hint solves for one input with the other two held. Tonnes run from
// 50/100 = 0.5 to 50/25 = 2.0. Gas runs from 25 × 10 × 1000 m3 = 25 万m3 to 100 万m3. Hours run from
// 50 000/(10 × 100) = 50 to 50 000/(10 × 25) = 200.
const QStringList ratioFiveRows =
    warningRows({QStringLiteral("锅炉参数匹配性检验结果：不通过。"), QStringLiteral("核实锅炉参数的匹配性后重新输入。")}) +
    QStringList{
        QString(),
        QStringLiteral("〔提示〕"),
        QStringLiteral("1、假定天然气用量、运行时间无误："),
        QStringLiteral("锅炉蒸吨数的合理区间为：[0.5 , 2.0] t/h ；"),
        QStringLiteral("2、假定蒸吨数、运行时间无误："),
        QStringLiteral("锅炉天然气用量的合理区间为：[25 , 100] 万m3 ；"),
        QStringLiteral("3、假定蒸吨数、天然气用量无误："),
        QStringLiteral("锅炉运行时间的合理区间为：[50 , 200] h 。"),
    };

TEST(GasBoilerRows, ComputeTheLevelsEmissionsOncePassedAndStaySilentOnIncompleteInput)
{
    // The factor entries are taken by index; the expected level lines show entry 0 as the general
    // domestic level, 1 as the leading domestic one and 2 as the international one.
    const GasBoilerNoxFactor* general = &gasBoilerNoxFactors[0];
    const GasBoilerNoxFactor* leading = &gasBoilerNoxFactors[1];
    const GasBoilerNoxFactor* international = &gasBoilerNoxFactors[2];
    struct Case {
        const char16_t* t;
        const char16_t* g;
        const char16_t* h;
        const GasBoilerNoxFactor* level;
        QStringList rows;
    };
    // T = 10, G = 40, H = 1000 passes: 400 000 m3 over 1000 h is 400 m3/h, 40 per t/h, inside [25,
    // 100]. Only the level changes the NOx figures; the flue gas stays 431.012. "10.00", "4e1" and
    // "1,000" parse to the same numbers. A null level, an empty, blank or non-numeric box, or a
    // zero rated output gives no rows. Negative inputs and an overflowing result give the
    // verify-and-retype rows instead.
    const Case cases[] = {
        {u"10", u"40", u"1000", international, passedRows("431.012", "0.121", "28.1", u"低氮燃烧技术水平：国际领先。")},
        {u"10", u"40", u"1000", general, passedRows("431.012", "0.635", "147.3", u"低氮燃烧技术水平：国内一般。")},
        {u"10", u"40", u"1000", leading, passedRows("431.012", "0.279", "64.7", u"低氮燃烧技术水平：国内领先。")},
        {u"10.00", u"4e1", u"1,000", international,
         passedRows("431.012", "0.121", "28.1", u"低氮燃烧技术水平：国际领先。")},
        {u"10", u"5", u"1000", international, ratioFiveRows},
        {u"10", u"40", u"1000", nullptr, {}},
        {u"", u"40", u"1000", international, {}},
        {u"10", u"40", u"", international, {}},
        {u"10", u"40x", u"1000", international, {}},
        {u"10", u"40", u" ", international, {}},
        {u"0", u"40", u"1000", international, {}},
        {u"10", u"-40", u"-1000", international, verifyAndRetypeRows},
        // The ratio passes, the flue gas does not fit a double.
        {u"2.5e303", u"1e304", u"1000", international, verifyAndRetypeRows},
    };
    for (const Case& c : cases) {
        // Names each case as T|G|H so a failing comparison shows its inputs.
        SCOPED_TRACE((str(c.t) + u'|' + str(c.g) + u'|' + str(c.h)).toStdString());
        // Compares the whole list, so an extra or missing blank row fails too. In the last case
        // 1e304 万m3 is 1e308 m3, and 1e308 / 1000 / 2.5e303 = 40 passes the ratio.
        EXPECT_EQ(gasBoilerRows({.ratedOutputText = str(c.t),
                                 .gasAmountText = str(c.g),
                                 .operatingHoursText = str(c.h),
                                 .level = c.level})
                      .rows(),
                  c.rows);
    }
}

// Opens a fresh Form4 page per test; the helpers look controls up by object name, and writes
// collects what recordWrites records.
class Form4Page : public testing::Test {
protected:
    QLineEdit* box(const char* name) { return h.box(QString::fromLatin1(name)); }
    OptionButton* option(const char* name) { return h.control<OptionButton>(QString::fromLatin1(name)); }
    QCheckBox* check() { return h.control<QCheckBox>(QStringLiteral("Check1")); }
    // Every write of the three boxes the group writes. A write nested in
    // another's change is recorded before it, so each write of Text1 records
    // what the unit boxes held then.
    void recordWrites()
    {
        for (const char* name : {"Text4", "Text5", "Text1"}) {
            QLineEdit* b = box(name);
            // Qt runs slots in connection order, so this slot, connected after the page is built,
            // runs after any slot the page connected earlier to the same signal. That is why a
            // nested write lands in the list first.
            QObject::connect(b, &QLineEdit::textChanged, b, [this, b](const QString& text) {
                QString write = b->objectName() + u'=' + text;
                // Only Text1 also records the unit boxes, so a test can tell whether Text1 was
                // written before or after Text4 and Text5 were emptied.
                if (b == box("Text1"))
                    write += QStringLiteral(" after Text4=") + box("Text4")->text() + QStringLiteral(", Text5=") +
                             box("Text5")->text();
                writes.append(write);
            });
        }
    }

    PageHarness h{QStringLiteral("Form4")};
    QStringList writes;
};

TEST_F(Form4Page, OpensAtTheInternationalLevelWithTheConversionOffAndItsNotes)
{
    EXPECT_EQ(h.page().windowTitle(), u"燃天然气工业锅炉");
    EXPECT_TRUE(option("Option3")->isChecked());
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_FALSE(check()->isChecked());
    // Unticked, the conversion group shows the menu background and button-shadow text.
    test::airpage::expectConversionLook(h, false, SystemColour::Menu, SystemColour::ButtonShadow);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、1 t/h 燃气锅炉的小时天然气用量的合理区间为：[ 25 , 100 ] m3 ；\r\n\r\n"
              u"2、本模块产污系数采用《排放源统计调查产排污核算方法和系数手册》中的《锅炉产排污量核算系数手册》；\r\n\r\n"
              u"3、计算结果中，排放量保留 3 位小数，排放浓度保留 1 位小数。");
    EXPECT_EQ(option("Option1")->palette().color(QPalette::Active, QPalette::WindowText), colour::red);
    EXPECT_EQ(option("Option2")->palette().color(QPalette::Active, QPalette::WindowText), colour::green);
    EXPECT_EQ(option("Option3")->palette().color(QPalette::Active, QPalette::WindowText), colour::blue);
    // The caret starts in the rated-output box, the first stop of the tab order.
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
}

TEST_F(Form4Page, TabsThroughTheInputsTheLevelsAndTheConversionBeforeTheResults)
{
    // The focus chain runs through the three inputs, the three levels, the check box, then each
    // unit option before its box, ending at the result list.
    const QStringList order = {QStringLiteral("Text1"),   QStringLiteral("Text2"),   QStringLiteral("Text3"),
                               QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
                               QStringLiteral("Check1"),  QStringLiteral("Option4"), QStringLiteral("Text4"),
                               QStringLiteral("Option5"), QStringLiteral("Text5"),   QStringLiteral("List1")};
    EXPECT_EQ(test::airpage::focusChain(h, order), order);
}

TEST_F(Form4Page, RecomputesOnEveryBoxAndLevel)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("40"));
    // With two boxes of three filled there are no rows yet, since an empty box stays silent.
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text3"), QStringLiteral("1000"));
    const QStringList international = passedRows("431.012", "0.121", "28.1", u"低氮燃烧技术水平：国际领先。");
    EXPECT_EQ(h.rows(), international);
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, international);
    // Each level, chosen with the list emptied, writes its rows.
    const struct {
        const char* option;
        QStringList rows;
    } levels[] = {
        {"Option1", passedRows("431.012", "0.635", "147.3", u"低氮燃烧技术水平：国内一般。")},
        {"Option2", passedRows("431.012", "0.279", "64.7", u"低氮燃烧技术水平：国内领先。")},
        {"Option3", international},
        {"Option2", passedRows("431.012", "0.279", "64.7", u"低氮燃烧技术水平：国内领先。")},
    };
    for (const auto& level : levels) {
        // Emptying the list first shows that the click itself writes the rows. Going back to
        // Option3 and choosing Option2 again check that returning to a level also recomputes.
        h.clearRows();
        clickCaption(option(level.option));
        EXPECT_EQ(h.rows(), level.rows) << level.option;
    }
    // Changing only the gas to 5 gives the failing rows traced at ratioFiveRows; a gas of 0 then
    // gives no rows at all.
    h.write(QStringLiteral("Text2"), QStringLiteral("5"));
    EXPECT_EQ(h.rows(), ratioFiveRows);
    h.write(QStringLiteral("Text2"), QStringLiteral("0"));
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form4Page, TickingOpensTheUnitsAndColoursTheBoxesThatStayClosed)
{
    clickCaption(check());
    ASSERT_TRUE(check()->isChecked());
    // Ticked, the group takes the window background and window-text colours.
    test::airpage::expectConversionLook(h, true, SystemColour::WindowBackground, SystemColour::WindowText);
    // The level group is another group: the unit options leave it alone.
    clickCaption(option("Option4"));
    EXPECT_TRUE(option("Option3")->isChecked());
}

TEST_F(Form4Page, AUnitOpensItsBoxWithTheCaretAndEmptiesTheOtherAndTheSteamTonnes)
{
    clickCaption(check());
    // Option4 enables only Text4 and moves the caret into it.
    clickCaption(option("Option4"));
    EXPECT_TRUE(box("Text4")->isEnabled());
    EXPECT_FALSE(box("Text5")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box("Text4"));
    h.type(QStringLiteral("Text2"), QStringLiteral("40"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1000"));
    h.type(QStringLiteral("Text4"), QStringLiteral("600"));
    // 600 in Text4 writes 10.00 into Text1, with two decimals, and that write recomputes the rows
    // as typing would.
    EXPECT_EQ(box("Text1")->text(), u"10.00");
    EXPECT_EQ(h.rows(), passedRows("431.012", "0.121", "28.1", u"低氮燃烧技术水平：国际领先。"));
    // Typing the steam tonnes is still open, and the last write wins.
    h.write(QStringLiteral("Text1"), QStringLiteral("5"));
    // With T = 5 the ratio is 400/5 = 80, still inside [25, 100], so the rows stay and the flue
    // gas is unchanged.
    EXPECT_EQ(h.rows().value(4), u"工业废气排放量：431.012 万Nm3 ；");

    recordWrites();
    // Choosing Option5 empties Text4, and nested in that, Text1 while both unit boxes are already
    // empty; the rows go too.
    clickCaption(option("Option5"));
    EXPECT_EQ(writes, QStringList({QStringLiteral("Text1= after Text4=, Text5="), QStringLiteral("Text4=")}));
    EXPECT_EQ(box("Text4")->text(), u"");
    EXPECT_FALSE(box("Text4")->isEnabled());
    // Closed but not greyed: no colour changes on a unit's choice.
    EXPECT_EQ(inputBackground(box("Text4")), systemColour(SystemColour::WindowBackground));
    EXPECT_TRUE(box("Text5")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box("Text5"));
    EXPECT_TRUE(h.rows().isEmpty());

    // 1 in Text5 writes 1.43 into Text1. The check now fails, and the tonnes hint reads 400/100 =
    // 4.0 to 400/25 = 16.0.
    h.type(QStringLiteral("Text5"), QStringLiteral("1"));
    EXPECT_EQ(box("Text1")->text(), u"1.43");
    // 40 万m3 over 1000 h and 1.43 t/h: a ratio near 280, computed from the rounded figure.
    EXPECT_EQ(h.rows()[6], u"锅炉蒸吨数的合理区间为：[4.0 , 16.0] t/h ；");
    // Text in a unit box that is no number empties Text1 and with it the rows.
    h.type(QStringLiteral("Text5"), QStringLiteral("x"));
    EXPECT_EQ(box("Text1")->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form4Page, AClickIntoAUnitBoxDoesNotChooseTheUnitBeneathIt)
{
    clickCaption(check());
    // After Option5, Text4 is disabled yet still lies over part of the Option4 area.
    clickCaption(option("Option5"));
    // Through the window, so that the click lands on whatever lies on top there.
    QWidget* window = h.page().window();
    QLineEdit* text4 = box("Text4");
    const QPoint inText4 = text4->mapTo(window, text4->rect().center());
    // Makes sure the point really hits Text4, not the option beneath, before clicking.
    EXPECT_EQ(window->childAt(inText4), text4);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inText4);
    EXPECT_TRUE(option("Option5")->isChecked());
    EXPECT_FALSE(option("Option4")->isChecked());
    // Where only the option lies, the same click chooses it.
    QWidget* option4 = option("Option4");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      option4->mapTo(window, QPoint(8, option4->height() / 2)));
    EXPECT_TRUE(option("Option4")->isChecked());
}

TEST_F(Form4Page, UntickingEmptiesTheUnitBoxesThenTheSteamTonnesAndGreysTheGroup)
{
    clickCaption(check());
    clickCaption(option("Option4"));
    h.type(QStringLiteral("Text4"), QStringLiteral("120"));
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    h.type(QStringLiteral("Text3"), QStringLiteral("100"));
    // 120 in Text4 gives 2.00. 10 000 m3 over 100 h is 100 m3/h, 50 per t/h, so the rows pass and
    // the untick has something to clear.
    ASSERT_EQ(box("Text1")->text(), u"2.00");
    ASSERT_FALSE(h.rows().isEmpty());

    recordWrites();
    clickCaption(check());
    // Unticking clears in the same order as a unit switch. Focus then returns to Text1 and the
    // group takes the unticked look again.
    EXPECT_EQ(writes, QStringList({QStringLiteral("Text1= after Text4=, Text5="), QStringLiteral("Text4=")}));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    test::airpage::expectConversionLook(h, false, SystemColour::Menu, SystemColour::ButtonShadow);

    // Ticked again: both boxes empty and closed until a unit is chosen.
    clickCaption(check());
    EXPECT_EQ(box("Text4")->text(), u"");
    EXPECT_FALSE(box("Text4")->isEnabled());
    EXPECT_FALSE(box("Text5")->isEnabled());
}

TEST_F(Form4Page, ClickingARowCopiesEveryRowAndConfirms)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("40"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1000"));
    h.clickRow(0);
    // The clipboard gets every row joined with CRLF plus a trailing CRLF, though only row 0 was
    // clicked, and one message box confirms the copy.
    EXPECT_EQ(h.desktop().clipboard,
              passedRows("431.012", "0.121", "28.1", u"低氮燃烧技术水平：国际领先。").join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form4_test
