/*
 * Drives the Form25 protection-distance page through PageHarness. Two choice lists pick the wind
 * class and the source type, and Text1 and Text2 take the emission and the allowed concentration.
 * The radius is either typed into Text3 or, with Check1 ticked, derived from the floor area in
 * Text4. Each input change recomputes a fourteen-row result, and an empty or bad figure in any of
 * the three figure boxes empties it. Ticking the box swaps which radius input is enabled, clears
 * the radius and moves focus, and expectRadiusTyped checks each side of that switch. Expected rows
 * come from protectionDistanceResultRows and protectionDistanceWarningRows.
 */
#include "choicelist.h"
#include "lineshape.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "protectiondistancerows.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form25_test {
namespace {

// Turns a UTF-16 case literal into a QString.
QString text(const char16_t* s) { return QString::fromUtf16(s); }

// The tick box that switches between typing the radius and deriving it from the area.
QCheckBox* check1(const PageHarness& h) { return h.control<QCheckBox>(QStringLiteral("Check1")); }

// Types the three figures, as a user does, key by key.
void typeFigures(PageHarness& h, const QString& qc, const QString& cm, const QString& r)
{
    h.type(QStringLiteral("Text1"), qc);
    h.type(QStringLiteral("Text2"), cm);
    // An empty radius is left untyped, so a case can stop before the radius and check that no rows
    // appear yet.
    if (!r.isEmpty())
        h.type(QStringLiteral("Text3"), r);
}

// Which of the two radius inputs is open: the box, its background, its
// captions, and the bracket of the area input.
void expectRadiusTyped(const PageHarness& h, bool typed)
{
    // When typed is true, the radius box and its two captions are enabled and the area box and its
    // captions are greyed; false is the mirror image.
    for (const char* name : {"Text3", "Label7", "Label8"})
        EXPECT_EQ(h.control(QString::fromLatin1(name))->isEnabled(), typed) << name;
    for (const char* name : {"Text4", "Label9", "Label10"})
        EXPECT_EQ(h.control(QString::fromLatin1(name))->isEnabled(), !typed) << name;
    // The enabled box takes the window background and the greyed one the menu colour.
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text3"))),
              systemColour(typed ? SystemColour::WindowBackground : SystemColour::Menu));
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text4"))),
              systemColour(typed ? SystemColour::Menu : SystemColour::WindowBackground));
    // Both bracket lines use the button-shadow colour while the radius is typed and the
    // window-text colour while the area is used.
    for (const char* name : {"Line1", "Line2"})
        EXPECT_EQ(h.control<LineShape>(QString::fromLatin1(name))->colour(),
                  systemColour(typed ? SystemColour::ButtonShadow : SystemColour::WindowText))
            << name;
}

// Fresh state: the first entry in both lists, all boxes empty, the tick box clear and bold, the
// radius typed, an empty list and focus in Text1.
TEST(Form25, OpensOnTheFirstEntriesWithTheAreaInputGreyed)
{
    PageHarness h(QStringLiteral("Form25"));
    EXPECT_EQ(h.page().windowTitle(), u"卫生防护距离");
    auto* wind = h.control<ChoiceList>(QStringLiteral("Combo1"));
    auto* type = h.control<ChoiceList>(QStringLiteral("Combo2"));
    ASSERT_EQ(wind->count(), 3);
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(QStringList({wind->itemText(0), wind->itemText(1), wind->itemText(2)}),
              QStringList({u"<2 m/s"_s, u"2～4 m/s"_s, u">4 m/s"_s}));
    EXPECT_EQ(QStringList({type->itemText(0), type->itemText(1), type->itemText(2)}),
              QStringList({u"Ⅰ 类"_s, u"Ⅱ 类"_s, u"Ⅲ 类"_s}));
    EXPECT_EQ(wind->currentIndex(), 0);
    EXPECT_EQ(type->currentIndex(), 0);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_FALSE(check1(h)->isChecked());
    EXPECT_TRUE(check1(h)->font().bold());
    EXPECT_EQ(check1(h)->text(), u"按生产单元占地面积换算等效半径");
    expectRadiusTyped(h, true);
    EXPECT_EQ(h.control(QStringLiteral("Label9"))->geometry(), toPixels(Twips{510, 2660, 1695, 255}));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label11"))->notes(),
              u"1、遵循《大气有害物质无组织排放卫生防护距离推导技术导则》（GB/T 39499-2020）编制；初值计算结果保留 3 位小数。"
              u"\r\n\r\n2、工业企业大气污染源构成类型：\r\n"
              u"      〔Ⅰ类〕与无组织排放源共存的排放同种有害气体的排气筒的排放量，大于或等于标准规定的允许排放量的 1/3 者。\r\n"
              u"      〔Ⅱ类〕与无组织排放源共存的排放同种有害气体的排气筒的排放量，小于标准规定的允许排放量的 1/3 "
              u"或虽无排放同种大气污染物之排气筒共存，但无组织排放的有害物质的容许浓度指标是按急性反应指标确定者。\r\n"
              u"      〔Ⅲ类〕无排放同种有害物质的排气筒与无组织排放源共存，但无组织排放的有害物质的容许浓度是按慢性反应指标确定者。");

    // The Tab key passes over the greyed area box.
    QStringList order;
    // Seven presses cover all six stops and wrap back to Text1, with Text4 never among them.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, QStringList({u"Text2"_s, u"Text3"_s, u"Check1"_s, u"List1"_s, u"Combo1"_s, u"Combo2"_s,
                                  u"Text1"_s}));
}

// Each case uses a fresh page and picks the wind and type by index. No rows appear until the
// radius is typed, and coefficients joins A, B, C and D with spaces.
TEST(Form25, TypesOneCaseOfEachWindClass)
{
    struct Case {
        int wind;
        int type;
        const char16_t* qc;
        const char16_t* cm;
        const char16_t* r;
        const char16_t* coefficients;
        const char16_t* initial;
        const char16_t* final;
    };
    const Case cases[] = {
        {0, 1, u"10", u"0.05", u"50", u"80 0.015 1.79 0.57", u"3081.253", u"3200"},
        {1, 0, u"5", u"0.1", u"40", u"700 0.036 1.77 0.84", u"1114.748", u"1200"},
        {2, 2, u"0.03", u"0.2", u"8", u"260 0.021 1.85 0.84", u"13.725", u"50"},
    };
    for (const Case& c : cases) {
        PageHarness h(QStringLiteral("Form25"));
        h.pick(QStringLiteral("Combo1"), c.wind);
        h.pick(QStringLiteral("Combo2"), c.type);
        typeFigures(h, text(c.qc), text(c.cm), QString());
        EXPECT_TRUE(h.rows().isEmpty());
        h.type(QStringLiteral("Text3"), text(c.r));
        // The expected echo uses each list's current text for the chosen index.
        const QString wind = h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText();
        const QString type = h.control<ChoiceList>(QStringLiteral("Combo2"))->currentText();
        EXPECT_EQ(h.rows(), test::protectionDistanceResultRows(wind, type, text(c.qc), text(c.cm), text(c.r),
                                                               text(c.coefficients), text(c.initial), text(c.final)));
    }
}

TEST(Form25, EveryChoiceRecomputes)
{
    PageHarness h(QStringLiteral("Form25"));
    typeFigures(h, u"1"_s, u"1"_s, u"10"_s);
    const QStringList first = h.rows();
    // The fourteen rows are the heading, wind, type, emission, concentration, radius, A to D, a
    // blank, the results heading, and the initial and final distance.
    ASSERT_EQ(first.size(), 14);
    // Below 2 m/s the source type changes the echo alone.
    h.pick(QStringLiteral("Combo2"), 2);
    QStringList third = first;
    third[2] = QStringLiteral("大气污染源构成类型：Ⅲ 类 ；");
    EXPECT_EQ(h.rows(), third);
    // With 2 to 4 m/s and the third type, coefficient A at row 6 becomes 350.
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(h.rows().value(1), u"区域近 5 年平均风速：2～4 m/s ；");
    EXPECT_EQ(h.rows().value(6), u"系数 A = 350 ；");
    // A distance beyond 25 km: the warning alone.
    h.write(QStringLiteral("Text1"), QStringLiteral("500"));
    h.write(QStringLiteral("Text2"), QStringLiteral("0.01"));
    h.write(QStringLiteral("Text3"), QStringLiteral("100"));
    EXPECT_EQ(h.rows(), test::protectionDistanceWarningRows);
}

// Each box in turn gets an empty, zero, negative, unparsable, doubled-point or lone-sign text.
// Every one empties the list, and restoring the good text brings back the fourteen rows.
TEST(Form25, StaysSilentOnAnyBadFigure)
{
    PageHarness h(QStringLiteral("Form25"));
    typeFigures(h, u"5"_s, u"0.1"_s, u"40"_s);
    ASSERT_EQ(h.rows().size(), 14);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const QString box = QString::fromLatin1(name);
        const QString good = h.box(box)->text();
        for (const QString& bad : {QString(), u"0"_s, u"-1"_s, u"abc"_s, u"1.2.3"_s, u"-"_s}) {
            h.write(box, bad);
            EXPECT_TRUE(h.rows().isEmpty()) << name << ' ' << bad.toStdString();
        }
        h.write(box, good);
        EXPECT_EQ(h.rows().size(), 14);
    }
}

// The radius is √(area ÷ π) to two decimals: √(100 ÷ π) = 5.642 shows as 5.64, and 1,000 reads as
// a thousand, giving √(1000 ÷ π) = 17.84.
TEST(Form25, DerivesTheRadiusFromTheFloorArea)
{
    struct Case {
        const char16_t* area;
        const char16_t* radius;
    };
    const Case cases[] = {
        {u"100", u"5.64"}, {u"1000", u"17.84"}, {u"1,000", u"17.84"}, {u"10000", u"56.42"},
        {u"0.00007", u"0.00"}, {u"0", u""}, {u"-100", u""}, {u"abc", u""}, {u"100m", u""},
    };
    PageHarness h(QStringLiteral("Form25"));
    // The radius is left empty, so the derived one is the only radius source.
    typeFigures(h, u"5"_s, u"0.1"_s, QString());
    check1(h)->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.area).toStdString());
        h.write(QStringLiteral("Text4"), text(c.area));
        EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), text(c.radius));
        const bool listed = !h.rows().isEmpty();
        // Rows appear only for a radius that shows non-zero. 0.00007 m² derives 0.0047 m, shown as
        // 0.00, and lists nothing; a bad area leaves the radius box empty.
        EXPECT_EQ(listed, !text(c.radius).isEmpty() && text(c.radius) != u"0.00");
        // The search takes the radius as shown.
        if (listed) {
            EXPECT_EQ(h.rows().value(5), u"无组织排放源等效半径："_s + text(c.radius) + u" m ；"_s);
        }
    }
    h.write(QStringLiteral("Text4"), QStringLiteral("100"));
    const QStringList fromArea = h.rows();
    // Emptying the area clears the derived radius as well, so no rows remain.
    h.write(QStringLiteral("Text4"), QString());
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    // The derived radius computes as the same radius typed.
    check1(h)->click();
    // Unticking clears both boxes, so typing 5.64 enters exactly the radius shown for 100 m².
    h.type(QStringLiteral("Text3"), QStringLiteral("5.64"));
    EXPECT_EQ(h.rows(), fromArea);
}

// Ticking discards a typed radius and its rows and sends focus to the area box. Unticking clears
// the area and the radius and sends focus back to the radius box.
TEST(Form25, TickingAndUntickingSwitchTheRadiusInput)
{
    PageHarness h(QStringLiteral("Form25"));
    typeFigures(h, u"5"_s, u"0.1"_s, u"40"_s);
    ASSERT_EQ(h.rows().size(), 14);

    check1(h)->click();
    EXPECT_TRUE(check1(h)->isChecked());
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    expectRadiusTyped(h, false);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text4")));

    // 1000 m² derives 17.84 m, which fills the fourteen rows again.
    h.type(QStringLiteral("Text4"), QStringLiteral("1000"));
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"17.84");
    ASSERT_EQ(h.rows().size(), 14);
    // With the box ticked, every other input recomputes on the derived radius.
    h.write(QStringLiteral("Text1"), QStringLiteral("6"));
    EXPECT_EQ(h.rows().value(3), u"污染物无组织排放量：6 kg/h ；");
    EXPECT_EQ(h.rows().value(5), u"无组织排放源等效半径：17.84 m ；");
    // Changing the wind class keeps the derived radius.
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(h.rows().value(5), u"无组织排放源等效半径：17.84 m ；");

    check1(h)->click();
    EXPECT_FALSE(check1(h)->isChecked());
    EXPECT_TRUE(h.box(QStringLiteral("Text4"))->text().isEmpty());
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    expectRadiusTyped(h, true);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text3")));

    // The program's tick runs the same step; ticking it again as it stands runs nothing.
    check1(h)->setChecked(true);
    expectRadiusTyped(h, false);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text4")));
    // With focus moved to Text1, running the tick step again would pull focus to Text4, so focus
    // staying put shows that it did not run.
    h.focus(QStringLiteral("Text1"));
    check1(h)->setChecked(true);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

// Wind 2 to 4 m/s, the first type, 0.1 kg/h, 1 mg/m³ and a 5 m radius give an initial 29.125 m and
// a final 50 m. The clipboard holds all fourteen rows, each ending in CRLF, and exactly one prompt
// follows.
TEST(Form25, ClickingARowCopiesEveryRow)
{
    PageHarness h(QStringLiteral("Form25"));
    h.pick(QStringLiteral("Combo1"), 1);
    typeFigures(h, u"0.1"_s, u"1"_s, u"5"_s);
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard,
              u"〔基本情况〕\r\n区域近 5 年平均风速：2～4 m/s ；\r\n大气污染源构成类型：Ⅰ 类 ；\r\n"
              u"污染物无组织排放量：0.1 kg/h ；\r\n有害污染物容许浓度：1 mg/m3 ；\r\n无组织排放源等效半径：5 m ；\r\n"
              u"系数 A = 700 ；\r\n系数 B = 0.021 ；\r\n系数 C = 1.85 ；\r\n系数 D = 0.84 。\r\n\r\n"
              u"〔核算结果〕\r\n卫生防护距离初值：29.125 m ；\r\n卫生防护距离终值：50 m 。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form25_test
