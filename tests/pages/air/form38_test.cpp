/*
 * Tests for the cooking-fume page: the pure helpers that turn a power or hood area into a count of
 * standard heads and turn the typed figures into result rows, then the Form38 page as a user
 * drives it through a PageHarness. The helper tests compare each output with rows built by
 * fumeRows and typedEcho, so one layout serves every expected result. The page tests type into
 * boxes, pick modes in Combo1 and click options. They then check visibility, colours, focus, the
 * heads box Text3 and the result rows, in the order a user would act.
 */
#include "air/cookingfume.h"
#include "choicelist.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form38_test {
namespace {

// Only mode 1 (both boxes) and mode 2 (first box only) yield a count; mode 0 and mode 2's second
// box never do. Zero, negatives, text that does not parse, empty text, an underflow to zero and an
// overflow all give no value. The area cases fit a division by 1.1: 3.3 gives a quotient just
// under 3, shown as 3.000, and 1 gives 0.909. On the kJ/h box, 167000 gives exactly 1.000.
TEST(StandardHeadsText, ConvertsHeatPowerAndHoodAreaToThreeDecimals)
{
    using enum HeatInputBox;
    struct Case {
        int mode;
        HeatInputBox box;
        const char16_t* text;
        // The expected text is always three decimals, so 6.6 is written as 6.000, never 6.
        const char* heads; // nullptr: nothing written
    };
    const Case cases[] = {
        {1, First, u"100", "2.156"},
        {1, First, u"1", "0.022"},
        {1, First, u"139.15", "3.000"},
        {1, First, u"1,000", "21.557"},
        {1, Second, u"167000", "1.000"},
        {1, Second, u"1.67e5", "1.000"},
        // The quotient lies just below 3; the text reads 3.000.
        {2, First, u"3.3", "3.000"},
        {2, First, u"6.6", "6.000"},
        {2, First, u"1", "0.909"},
        // No rounding to one decimal.
        {2, First, u"3.256", "2.960"},
        {2, First, u"1.056", "0.960"},
        {2, First, u"0", nullptr},
        {2, First, u"-1", nullptr},
        {2, First, u"abc", nullptr},
        {2, First, u"", nullptr},
        {2, First, u"1e-400", nullptr},
        {0, First, u"5", nullptr},
        {2, Second, u"167000", nullptr},
        {0, Second, u"167000", nullptr},
        // Beyond the range of a double: no count.
        {1, First, u"1e305", nullptr},
    };
    // The trace carries the mode and the typed text, so a failing row names its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.mode).toStdString() + ' ' + QString::fromUtf16(c.text).toStdString());
        // An empty optional stands for "leave the heads box untouched", which is what the page
        // relies on for bad input.
        const std::optional<QString> heads = standardHeadsText(c.mode, c.box, c.text);
        if (c.heads)
            EXPECT_EQ(heads, QString::fromLatin1(c.heads));
        else
            EXPECT_FALSE(heads);
    }
}

// The rows cookingFumeRows gives for any input it rejects. This includes a head count below one,
// which the second line calls out.
const QStringList fumeWarning =
    warningRows({QStringLiteral("请核实参数后重新输入；"), QStringLiteral("尤其需注意标准灶头个数不应少于 1 个。")});

// Builds a mode-0 input, in which the heads are typed rather than converted. The captions and
// units set here are the ones echoed into the basic-information rows.
CookingFumeInput typedHeads(const QString& concentration, const QString& exhaust, const QString& heads,
                            HeadsBasis basis = HeadsBasis::AsTyped)
{
    CookingFumeInput input;
    // Mode 0 leaves every conversion field at its default, so only concentration, exhaust and
    // heads take part.
    input.mode = 0;
    input.basis = basis;
    input.concentrationCaption = QStringLiteral("实测排放浓度：");
    input.concentrationText = concentration;
    input.concentrationUnit = QStringLiteral("mg/m3");
    input.exhaustCaption = QStringLiteral("实测排风量：");
    input.exhaustText = exhaust;
    input.exhaustUnit = QStringLiteral("m3/h");
    input.headsCaption = QStringLiteral("标准灶头个数：");
    input.headsText = heads;
    return input;
}

// The full row list of a valid run: the info header, the echo rows, a blank, the results header,
// the reference concentration, the verdict against the 2.0 limit, a blank, the tips header, the
// size class and the required removal efficiency. The scale must be 0, 1 or 2, because it indexes
// both tables. With a three-row echo, row 3 is the heads row and row 6 the reference.
QStringList fumeRows(const QStringList& echo, const QString& reference, bool exceeds, int scale)
{
    static const char16_t* const classes[] = {u"小型", u"中型", u"大型"};
    static const char16_t* const efficiencies[] = {u"60", u"75", u"85"};
    QStringList rows = {QStringLiteral("〔基本信息〕")};
    rows += echo;
    rows += {QString(), QStringLiteral("〔核算结果〕"),
             QStringLiteral("油烟基准排放浓度：") + reference + QStringLiteral(" mg/m3；"),
             exceeds ? QStringLiteral("油烟排放浓度超标（排放限值 ≤ 2.0 mg/m3）。")
                     : QStringLiteral("油烟排放浓度达标（排放限值 ≤ 2.0 mg/m3）。"),
             QString(), QStringLiteral("〔提示〕"),
             QStringLiteral("该饮食业单位的规模为") + QString::fromUtf16(classes[scale]) + u'；',
             QStringLiteral("油烟净化设施去除效率需 ≥ ") + QString::fromUtf16(efficiencies[scale]) +
                 QStringLiteral("% 。")};
    return rows;
}

// Echo rows for a typed count, with a blank before each trailing mark. Callers pass the heads
// already formatted the way the page echoes them.
QStringList typedEcho(const QString& concentration, const QString& exhaust, const QString& heads)
{
    return {QStringLiteral("实测排放浓度：") + concentration + QStringLiteral(" mg/m3 ；"),
            QStringLiteral("实测排风量：") + exhaust + QStringLiteral(" m3/h ；"),
            QStringLiteral("标准灶头个数：") + heads + QStringLiteral(" 个。")};
}

// The expected references fit concentration × exhaust ÷ (heads × 2000). For example, 10 × 4000 ÷
// (2 × 2000) = 10.000, and 1 × 1000 ÷ (3 × 2000) = 0.167. The verdict uses the unrounded value:
// 1.0001 gives 2.0002, which shows as 2.000 yet still exceeds. The class follows the typed heads:
// below 3 is small, 3 to below 6 is medium, 6 and up is large. So 2.9996 stays small, although it
// echoes as 3.000.
TEST(CookingFumeRows, JudgeTheReferenceConcentrationAndClassTheUnit)
{
    struct Case {
        const char16_t* concentration;
        const char16_t* exhaust;
        const char16_t* heads;
        const char* echoedHeads; // nullptr: the warning; "": nothing at all
        const char* reference;
        bool exceeds;
        int scale;
    };
    const Case cases[] = {
        {u"10", u"4000", u"2", "2.000", "10.000", true, 0},
        {u"1", u"4000", u"1", "1.000", "2.000", false, 0},
        {u"1.0001", u"4000", u"1", "1.000", "2.000", true, 0},
        {u"1", u"1000", u"2.9996", "3.000", "0.167", false, 0},
        {u"1", u"1000", u"3", "3.000", "0.167", false, 1},
        {u"1", u"1000", u"5.99", "5.990", "0.083", false, 1},
        {u"1", u"1000", u"6", "6.000", "0.083", false, 2},
        {u"1", u"1000", u"2.5", "2.500", "0.200", false, 0},
        // Digit groups read as the number they show: a thousand heads.
        {u"1000", u"4000", u"1,000", "1000.000", "2.000", false, 2},
        {u"10", u"4000", u"0.5", nullptr, "", false, 0},
        {u"10", u"4000", u"0", nullptr, "", false, 0},
        {u"10", u"4000", u"0.999", nullptr, "", false, 0},
        {u"0", u"4000", u"2", nullptr, "", false, 0},
        {u"10", u"-1", u"2", nullptr, "", false, 0},
        {u"abc", u"4000", u"2", nullptr, "", false, 0},
        {u"10", u"4000", u"2x", nullptr, "", false, 0},
        {u"", u"abc", u"2", "", "", false, 0},
        {u"10", u"", u"2", "", "", false, 0},
        {u"10", u"4000", u"", "", "", false, 0},
        // A product beyond the double range: the warning in place of an inf.
        {u"1e200", u"1e200", u"2", nullptr, "", false, 0},
    };
    for (const Case& c : cases) {
        const QString concentration = QString::fromUtf16(c.concentration), exhaust = QString::fromUtf16(c.exhaust),
                      heads = QString::fromUtf16(c.heads);
        SCOPED_TRACE((concentration + u'|' + exhaust + u'|' + heads).toStdString());
        // Both bases must agree on every case here, because the typed heads either have at most
        // three decimals or, like 2.9996, shift the reference by less than 0.0005.
        for (const HeadsBasis basis : {HeadsBasis::AsTyped, HeadsBasis::Rounded}) {
            const QStringList rows = cookingFumeRows(typedHeads(concentration, exhaust, heads, basis)).rows();
            if (!c.echoedHeads)
                EXPECT_EQ(rows, fumeWarning);
            else if (*c.echoedHeads == '\0')
                EXPECT_TRUE(rows.isEmpty());
            else
                EXPECT_EQ(rows, fumeRows(typedEcho(concentration, exhaust, QString::fromLatin1(c.echoedHeads)),
                                         QString::fromLatin1(c.reference), c.exceeds, c.scale));
        }
    }
}

TEST(CookingFumeRows, DivideByTheHeadsOfTheirBasis)
{
    const QStringList asTyped =
        cookingFumeRows(typedHeads(QStringLiteral("10"), QStringLiteral("6000"), QStringLiteral("2.9996"))).rows();
    const QStringList rounded = cookingFumeRows(typedHeads(QStringLiteral("10"), QStringLiteral("6000"),
                                                           QStringLiteral("2.9996"), HeadsBasis::Rounded))
                                    .rows();
    const QStringList echo = typedEcho(QStringLiteral("10"), QStringLiteral("6000"), QStringLiteral("3.000"));
    EXPECT_EQ(asTyped, fumeRows(echo, QStringLiteral("10.001"), true, 0));
    EXPECT_EQ(rounded, fumeRows(echo, QStringLiteral("10.000"), true, 0));
}

// In a converted mode the echo gains a source row before the heads row, and the heads row takes
// the "converted value" caption. Rows 3 and 4 are therefore the source and the heads.
TEST(CookingFumeRows, EchoTheSourceOfConvertedHeads)
{
    // typedHeads supplies concentration, exhaust and the already converted heads. The fields set
    // below add the mode-1 source.
    CookingFumeInput power = typedHeads(QStringLiteral("10"), QStringLiteral("4000"), QStringLiteral("2.156"));
    power.mode = 1;
    power.secondOptionCaption = QStringLiteral("总功率：");
    power.firstInputText = QStringLiteral("100");
    power.firstInputUnit = QStringLiteral("kW");
    power.secondInputUnit = QStringLiteral("kJ/h");
    const QStringList concentrationAndExhaust = {QStringLiteral("实测排放浓度：10 mg/m3 ；"),
                                                 QStringLiteral("实测排风量：4000 m3/h ；")};
    EXPECT_EQ(cookingFumeRows(power).rows(),
              fumeRows(concentrationAndExhaust + QStringList{QStringLiteral("灶头总发热功率100 kW ；"),
                                                             QStringLiteral("标准灶头个数折算值：2.156 个。")},
                       QStringLiteral("9.276"), true, 0));

    // With the second option chosen the kJ/h text is echoed under the caption held in
    // secondOptionCaption, and the kW text is not used.
    CookingFumeInput kilojoules = power;
    kilojoules.secondOptionChosen = true;
    kilojoules.firstInputText.clear();
    kilojoules.secondInputText = QStringLiteral("167000");
    kilojoules.headsText = QStringLiteral("1.000");
    EXPECT_EQ(cookingFumeRows(kilojoules).rows()[3], u"灶头总功率：167000 kJ/h ；");
    EXPECT_EQ(cookingFumeRows(kilojoules).rows()[4], u"标准灶头个数折算值：1.000 个。");

    // The mode-2 source row has its own caption, and no option caption. 3.000 heads make the unit
    // medium, and 10 × 4000 ÷ (3 × 2000) = 6.667.
    CookingFumeInput area = power;
    area.mode = 2;
    area.firstInputText = QStringLiteral("3.3");
    area.firstInputUnit = QStringLiteral("m2");
    area.headsText = QStringLiteral("3.000");
    EXPECT_EQ(cookingFumeRows(area).rows(),
              fumeRows(concentrationAndExhaust + QStringList{QStringLiteral("排气罩灶面总投影面积：3.3 m2 ；"),
                                                             QStringLiteral("标准灶头个数折算值：3.000 个。")},
                       QStringLiteral("6.667"), true, 1));

    // Heads typed over the converted ones, the source emptied: both as they stand.
    CookingFumeInput typedOver = power;
    typedOver.firstInputText.clear();
    typedOver.headsText = QStringLiteral(" 4");
    // The emptied source leaves nothing between the caption and the unit, and the leading blank in
    // the heads text is kept in the echo.
    EXPECT_EQ(cookingFumeRows(typedOver).rows()[3], u"灶头总发热功率 kW ；");
    EXPECT_EQ(cookingFumeRows(typedOver).rows()[4], u"标准灶头个数折算值： 4 个。");
}

// ---------------------------------------------------------------- the page

struct RowsState {
    // Expected visibility of the two option buttons and of the two box-and-unit pairs, as each
    // mode leaves them.
    bool firstOption, firstBox, secondOption, secondBox;
};

// Visibility is judged against the page itself, so the checks hold whether or not the window is
// shown. Text3 must stay enabled in every mode, so that converted heads can still be typed over.
void expectRows(const PageHarness& h, const RowsState& s)
{
    const QWidget& page = h.page();
    EXPECT_EQ(h.control(QStringLiteral("Option1"))->isVisibleTo(&page), s.firstOption);
    EXPECT_EQ(h.control(QStringLiteral("Text4"))->isVisibleTo(&page), s.firstBox);
    EXPECT_EQ(h.control(QStringLiteral("Label7"))->isVisibleTo(&page), s.firstBox);
    EXPECT_EQ(h.control(QStringLiteral("Option2"))->isVisibleTo(&page), s.secondOption);
    EXPECT_EQ(h.control(QStringLiteral("Text5"))->isVisibleTo(&page), s.secondBox);
    EXPECT_EQ(h.control(QStringLiteral("Label8"))->isVisibleTo(&page), s.secondBox);
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->isEnabled());
}

QString caption(const PageHarness& h, const char* name) { return h.control<QLabel>(QString::fromLatin1(name))->text(); }

// The caption colour is read from the active WindowText role, which is where the page greys the
// option that is not chosen.
QColor captionColour(const PageHarness& h, const char* name)
{
    return h.control(QString::fromLatin1(name))->palette().color(QPalette::Active, QPalette::WindowText);
}

// The option not chosen is greyed only by colour: both buttons stay enabled, so either can still
// be clicked.
void expectOptionColours(const PageHarness& h, bool firstChosen)
{
    EXPECT_EQ(captionColour(h, "Option1"),
              systemColour(firstChosen ? SystemColour::ButtonText : SystemColour::GreyText));
    EXPECT_EQ(captionColour(h, "Option2"),
              systemColour(firstChosen ? SystemColour::GreyText : SystemColour::ButtonText));
    EXPECT_TRUE(h.control(QStringLiteral("Option1"))->isEnabled());
    EXPECT_TRUE(h.control(QStringLiteral("Option2"))->isEnabled());
}

// A conversion box that is off is both disabled and painted in the menu colour, and its unit label
// is disabled with it.
void expectConversionBox(const PageHarness& h, const char* box, const char* unit, bool on)
{
    QLineEdit* b = h.box(QString::fromLatin1(box));
    EXPECT_EQ(b->isEnabled(), on) << box;
    EXPECT_EQ(h.control(QString::fromLatin1(unit))->isEnabled(), on) << unit;
    EXPECT_EQ(inputBackground(b), systemColour(on ? SystemColour::WindowBackground : SystemColour::Menu)) << box;
}

QWidget* focused() { return QApplication::focusWidget(); }

// On opening, no mode is chosen, every conversion row is hidden, all five boxes are empty and no
// result is shown.
TEST(Form38, OpensWithTheConversionRowsHiddenAndTheCaretInTheConcentration)
{
    PageHarness h(QStringLiteral("Form38"));
    EXPECT_EQ(h.page().windowTitle(), u"饮食业油烟");
    auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), u"--请选择折算方式--");
    EXPECT_EQ(combo->itemText(2), u"按排气罩灶面总投影面积");
    expectRows(h, {false, false, false, false});
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text1")));
    const QString notes = h.control<NotesPanel>(QStringLiteral("Label9"))->notes();
    // The notes are split on blank lines, so each numbered paragraph is compared on its own.
    EXPECT_EQ(notes.split(QStringLiteral("\r\n\r\n")),
              QStringList({QStringLiteral("1、本模块遵循《饮食业油烟排放标准（试行）》（GB 18483-2001）编制。"),
                           QStringLiteral("2、根据《饮食业油烟排放标准（试行）》（GB 18483-2001）中饮食业的规模划分条件，"
                                          "本模块限定标准灶头个数应 ≥ 1 个，且本模块在运算前会自动将标准灶头个数修约到 1 "
                                          "位小数。请诸位在输入参数及查看结果时多加注意。"),
                           QStringLiteral("3、计算结果保留 3 位小数。")}));
    // The Tab key: the three boxes, the mode list, the results list.
    QStringList reached;
    // Five Tab presses cover the three visible boxes, the mode list and the results list, and the
    // last press wraps back to Text1.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        reached.append(focused()->objectName());
    }
    EXPECT_EQ(reached, QStringList({QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Combo1"),
                                    QStringLiteral("List1"), QStringLiteral("Text1")}));
}

// Picking a mode shows its rows, chooses the first option, opens only that option's box, empties
// the heads and clears the results, with the caret in the open box. Mode 1 shows the same caption
// on both options, so they differ only in unit.
TEST(Form38, EachModeSetsItsConversionRowsAndEmptiesTheHeads)
{
    PageHarness h(QStringLiteral("Form38"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("4000"));
    h.type(QStringLiteral("Text3"), QStringLiteral("2"));
    // Results must exist before the first pick, so that the emptied rows below are shown to come
    // from the mode change.
    ASSERT_FALSE(h.rows().isEmpty());

    h.pick(QStringLiteral("Combo1"), 1);
    expectRows(h, {true, true, true, true});
    EXPECT_EQ(caption(h, "Label7"), u"kW");
    EXPECT_EQ(caption(h, "Label8"), u"kJ/h");
    EXPECT_EQ(h.control<OptionButton>(QStringLiteral("Option1"))->text(), u"总功率：");
    EXPECT_EQ(h.control<OptionButton>(QStringLiteral("Option2"))->text(), u"总功率：");
    EXPECT_TRUE(h.control<OptionButton>(QStringLiteral("Option1"))->isChecked());
    expectOptionColours(h, true);
    expectConversionBox(h, "Text4", "Label7", true);
    expectConversionBox(h, "Text5", "Label8", false);
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text4")));

    // 100 kW converts to 2.156 heads, and the row at index 3 is then the power source.
    h.type(QStringLiteral("Text4"), QStringLiteral("100"));
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"2.156");
    EXPECT_EQ(h.rows()[3], u"灶头总发热功率100 kW ；");

    // Switching options empties the old source and the heads, greys the old option and moves the
    // caret into the kJ/h box.
    h.control<OptionButton>(QStringLiteral("Option2"))->click();
    expectOptionColours(h, false);
    expectConversionBox(h, "Text4", "Label7", false);
    expectConversionBox(h, "Text5", "Label8", true);
    EXPECT_TRUE(h.box(QStringLiteral("Text4"))->text().isEmpty());
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text5")));
    h.type(QStringLiteral("Text5"), QStringLiteral("167000"));
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"1.000");
    EXPECT_EQ(h.rows()[3], u"灶头总功率：167000 kJ/h ；");

    // Mode 2 from the kJ/h option: the first option chosen again, one row.
    h.pick(QStringLiteral("Combo1"), 2);
    // Mode 2 hides the second option and its box, so the kJ/h text has no visible place left.
    expectRows(h, {true, true, false, false});
    EXPECT_EQ(h.control<OptionButton>(QStringLiteral("Option1"))->text(), u"总投影：");
    EXPECT_EQ(caption(h, "Label7"), u"m2");
    EXPECT_TRUE(h.control<OptionButton>(QStringLiteral("Option1"))->isChecked());
    expectConversionBox(h, "Text4", "Label7", true);
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text4")));
    h.type(QStringLiteral("Text4"), QStringLiteral("3.3"));
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"3.000");
    EXPECT_EQ(h.rows().mid(3, 2), QStringList({QStringLiteral("排气罩灶面总投影面积：3.3 m2 ；"),
                                               QStringLiteral("标准灶头个数折算值：3.000 个。")}));
    // 3.000 heads put the unit in the medium class, so the last row asks for 75%.
    EXPECT_EQ(h.rows().last(), u"油烟净化设施去除效率需 ≥ 75% 。");

    // Mode 1 again while its first option is chosen: its step runs all the same.
    h.pick(QStringLiteral("Combo1"), 1);
    expectOptionColours(h, true);
    expectConversionBox(h, "Text5", "Label8", false);
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text4")));

    // Back to mode 0: the figures stay, the heads and the results go.
    h.type(QStringLiteral("Text4"), QStringLiteral("100"));
    // Only the three conversion-related boxes are emptied; the caret lands in the heads box, the
    // one box left to type the count into.
    h.pick(QStringLiteral("Combo1"), 0);
    expectRows(h, {false, false, false, false});
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"10");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"4000");
    for (const char* name : {"Text3", "Text4", "Text5"})
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(focused(), h.box(QStringLiteral("Text3")));
}

// Each keystroke in a conversion box first empties Text3 and then writes the new count. Empty to
// empty raises no signal, so typing "1.1" yields 0.909 for "1", then "" and 0.909 for "1.", then
// "" and 1.000 for "1.1".
TEST(Form38, EachKeystrokeOfAConversionBoxEmptiesTheHeadsBeforeWritingThem)
{
    PageHarness h(QStringLiteral("Form38"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("4000"));
    h.pick(QStringLiteral("Combo1"), 2);
    QStringList heads;
    // The handler records every text Text3 takes, including the empty ones between writes.
    QObject::connect(h.box(QStringLiteral("Text3")), &QLineEdit::textChanged,
                     [&heads](const QString& text) { heads.append(text); });
    h.type(QStringLiteral("Text4"), QStringLiteral("1.1"));
    EXPECT_EQ(heads, QStringList({QStringLiteral("0.909"), QString(), QStringLiteral("0.909"), QString(),
                                  QStringLiteral("1.000")}));
    EXPECT_EQ(h.rows()[4], u"标准灶头个数折算值：1.000 个。");
    // Letters leave the heads and the results empty, without a warning.
    h.type(QStringLiteral("Text4"), QStringLiteral("x"));
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    // Heads typed over a converted count stand until the conversion box changes.
    h.write(QStringLiteral("Text4"), QStringLiteral("3.3"));
    h.write(QStringLiteral("Text3"), QStringLiteral("4"));
    // The heads written by hand are echoed as typed, with no rounding to three decimals.
    EXPECT_EQ(h.rows()[3], u"排气罩灶面总投影面积：3.3 m2 ；");
    EXPECT_EQ(h.rows()[4], u"标准灶头个数折算值：4 个。");
    // A power near the top of the double range writes no count.
    h.pick(QStringLiteral("Combo1"), 1);
    // 1e305 kW overflows on conversion, so Text3 is emptied and no count follows.
    h.write(QStringLiteral("Text4"), QStringLiteral("1e305"));
    EXPECT_TRUE(h.box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
}

// The same texts, two results: the heads box's own change divides by its text,
// a change of the volume by the heads rounded to three decimals.
TEST(Form38, TheHeadsBoxDividesByItsTextAndTheOtherBoxesByTheRoundedHeads)
{
    PageHarness h(QStringLiteral("Form38"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("6000"));
    h.type(QStringLiteral("Text3"), QStringLiteral("2.9996"));
    // At this point the last change came from the heads box, so the rows divide by the typed
    // 2.9996.
    const QStringList asTyped = h.rows();
    ASSERT_GT(asTyped.size(), 6);
    EXPECT_EQ(asTyped[6], u"油烟基准排放浓度：10.001 mg/m3；");
    // Removing and retyping the final 0 leaves the exhaust at 6000, but the new result comes from
    // the exhaust box, whose handler divides by the rounded 3.000.
    QTest::keyClick(h.box(QStringLiteral("Text2")), Qt::Key_Backspace);
    h.type(QStringLiteral("Text2"), QStringLiteral("0"));
    const QStringList rounded = h.rows();
    ASSERT_GT(rounded.size(), 6);
    EXPECT_EQ(rounded[6], u"油烟基准排放浓度：10.000 mg/m3；");
    EXPECT_EQ(rounded[3], u"标准灶头个数：3.000 个。");
    // The class still follows the typed heads below 3, so the unit stays small and the tip asks
    // for 60%.
    EXPECT_EQ(rounded.last(), u"油烟净化设施去除效率需 ≥ 60% 。");
    // Each box, retyped into an emptied list, divides as its own recompute does.
    test::expectEachReentryRewrites(h, {"Text1", "Text2"}, rounded);
    test::expectEachReentryRewrites(h, {"Text3"}, asTyped);
}

// A click on any row copies all rows, each ending in CRLF, and shows one confirmation message.
TEST(Form38, ClickingARowCopiesTheResults)
{
    PageHarness h(QStringLiteral("Form38"));
    h.type(QStringLiteral("Text1"), QStringLiteral("1"));
    h.type(QStringLiteral("Text2"), QStringLiteral("4000"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1"));
    h.clickRow(1);
    EXPECT_EQ(h.desktop().clipboard, h.rows().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form38_test
