/*
 * Tests the units-of-measurement page Form14 and the conversion functions behind it: gas molar
 * volume and ppm-to-mg/m3, density conversion of the fuel pairs, the energy-unit table and
 * concentrations by medium, unit and reference state. The functions are first checked without a
 * window, each returning an empty optional where nothing should show. The page tests then drive
 * Form14 through PageHarness, where each density pair shows its result in a ListBox overlay laid
 * over the other box of the pair, and clicking that overlay empties the pair. The fixture wraps
 * lookups by object name, and pairs lists the boxes, overlays and expected results for each
 * density pair.
 */
#include "choicelist.h"
#include "conversions/fueldensity.h"
#include "conversions/gasconcentration.h"
#include "conversions/unitsofmeasurement.h"
#include "listbox.h"
#include "notespanel.h"
#include "pageoperations.h"
#include "pageharness.h"
#include "systemcolour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using namespace Qt::StringLiterals;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form14_test {
namespace {

QString str(const char16_t* s) { return QString::fromUtf16(s); }

// --- The shared gas conversions and the light diesel density -------------------

TEST(GasConcentration, MolarVolumeAtTheReferenceStatesIsTheTabulatedValue)
{
    // EXPECT_EQ compares doubles exactly, so the program must multiply by the absolute temperature
    // before dividing by 273.15, as the expected expressions do.
    EXPECT_EQ(gasMolarVolume(0, 101325), 22.4);
    EXPECT_EQ(gasMolarVolume(20, 101325), (22.4 * 293.15) / 273.15);
    EXPECT_EQ(gasMolarVolume(25, 101325), (22.4 * 298.15) / 273.15);
    // Half the pressure, twice the volume.
    EXPECT_DOUBLE_EQ(gasMolarVolume(0, 101325.0 / 2), 44.8);
    EXPECT_DOUBLE_EQ(gasMolarVolume(273.15, 101325), 44.8);
}

TEST(GasConcentration, PpmAndMassConcentrationAreInverses)
{
    // Sulphur dioxide, 64.06 g/mol, at 0 ℃.
    EXPECT_DOUBLE_EQ(mgPerM3FromPpm(1, 64.06, 0, 101325), 64.06 / 22.4);
    EXPECT_DOUBLE_EQ(ppmFromMgPerM3(1, 64.06, 0, 101325), 22.4 / 64.06);
    // A round trip at every temperature and pressure tried must return the starting 37.5 ppm.
    for (const double celsius : {-40.0, 0.0, 25.0, 150.0}) {
        for (const double pascals : {50000.0, 101325.0, 200000.0}) {
            const double mg = mgPerM3FromPpm(37.5, 17.031, celsius, pascals);
            EXPECT_DOUBLE_EQ(ppmFromMgPerM3(mg, 17.031, celsius, pascals), 37.5);
        }
    }
}

TEST(FuelDensity, LightDieselIs086KgPerLitre) { EXPECT_EQ(lightDieselDensity, 0.86); }

// --- Conversions without a window ----------------------------------------------

TEST(DensityConversion, IsSilentOnWhatIsNoPositiveNumberAndOnOverflow)
{
    struct Case {
        const char16_t* text;
        DensitySide side;
        const char16_t* shown; // nullptr: nothing
    };
    // The Volume side multiplies by the density: 1000 × 0.0899 = 89.9000. The Mass side divides:
    // 100 / 0.0899 = 1112.3471. The smallest subnormal input still converts and shows as 0.0000,
    // while 1e308 / 0.0899 overflows and shows nothing.
    const Case cases[] = {
        {u"1000", DensitySide::Volume, u"89.9000"},
        {u" 1000 ", DensitySide::Volume, u"89.9000"},
        {u"1e3", DensitySide::Volume, u"89.9000"},
        {u"1,000", DensitySide::Volume, u"89.9000"}, // digit groups read as the number shown
        {u"100", DensitySide::Mass, u"1112.3471"},
        {u"4.9e-324", DensitySide::Mass, u"0.0000"},
        {u"", DensitySide::Volume, nullptr},
        {u" ", DensitySide::Volume, nullptr},
        {u"0", DensitySide::Volume, nullptr},
        {u"-0", DensitySide::Mass, nullptr},
        {u"-5", DensitySide::Volume, nullptr},
        {u"abc", DensitySide::Volume, nullptr},
        {u"1e", DensitySide::Volume, nullptr},
        {u"1 2", DensitySide::Volume, nullptr},
        {u"1e999", DensitySide::Volume, nullptr},
        {u"1e308", DensitySide::Mass, nullptr}, // the volume exceeds a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text).toStdString());
        const std::optional<QString> shown = convertByDensity(str(c.text), 0.0899, c.side);
        if (c.shown)
            EXPECT_EQ(shown, str(c.shown));
        else
            EXPECT_FALSE(shown.has_value());
    }
}

// Each row is a source unit and each column a target. The pairs are not reciprocal: 1 TJ gives
// 947.8 of unit 1, yet 1 of unit 1 gives 0.0010551 TJ, not 1 / 947.8.
TEST(EnergyUnits, EveryPairUsesItsOwnStoredFactor)
{
    // One million of each unit, so that the smallest factors keep their digits.
    const char* expected[6][6] = {
        {"1000000.0000", "947800000.0000", "238840000.0000", "277700.0000", "23880.0000", "34110.0000"},
        {"1055.1000", "1000000.0000", "252000.0000", "293.0700", "25.2000", "36.0000"},
        {"4186.8000", "3968000.0000", "1000000.0000", "1163.0000", "100.0000", "142.9000"},
        {"3600000.0000", "3412000000.0000", "860000000.0000", "1000000.0000", "86000.0000", "122900.0000"},
        {"41868000.0000", "39680000000.0000", "10000000000.0000", "11630000.0000", "1000000.0000", "1429000.0000"},
        {"29308000.0000", "27780000000.0000", "7000000000.0000", "8140000.0000", "700000.0000", "1000000.0000"},
    };
    for (int from = 0; from < 6; ++from) {
        for (int to = 0; to < 6; ++to) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            EXPECT_EQ(convertEnergyUnit(u"1000000", from, to), QString::fromLatin1(expected[from][to]));
        }
    }
}

TEST(EnergyUnits, ConvertTheWorkedValuesAndStaySilentOtherwise)
{
    struct Case {
        const char16_t* text;
        int from;
        int to;
        const char16_t* shown;
    };
    // 1 of unit 1 gives 25.2e-6 of unit 4, which shows as 0.0000 instead of being refused. A
    // target index of −1 and an overflowing product show nothing.
    const Case cases[] = {
        {u"12.5", 0, 0, u"12.5000"}, {u"100", 0, 3, u"27.7700"},   {u"1", 4, 1, u"39680.0000"},
        {u"1", 1, 4, u"0.0000"},     {u"1", 0, 1, u"947.8000"},    {u"1", 1, 0, u"0.0011"},
        {u"", 0, 1, nullptr},        {u"0", 0, 1, nullptr},        {u"-1", 0, 1, nullptr},
        {u"x", 0, 1, nullptr},       {u"1e308", 4, 1, nullptr},    {u"1", 0, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.text).toStdString() + " " + std::to_string(c.from) + " to " + std::to_string(c.to));
        const std::optional<QString> shown = convertEnergyUnit(str(c.text), c.from, c.to);
        if (c.shown)
            EXPECT_EQ(shown, str(c.shown));
        else
            EXPECT_FALSE(shown.has_value());
    }
}

TEST(ConcentrationConversion, FollowsTheMediumTheUnitAndTheReferenceState)
{
    enum Direction { ToMass, ToDimensionless };
    struct Case {
        int medium; // 0 水体, 1 气体, 2 固体
        int unit;   // 0 ppm, 1 ppb, 2 ppt
        int state;
        const char16_t* molecularWeight;
        Direction direction;
        const char16_t* text;
        const char16_t* shown; // nullptr: nothing
    };
    // For water and solids, ppm passes through as typed, while ppb and ppt divide or multiply by
    // 1000 and 1e6. The molecular weight is ignored there, so "abc" still converts. For gases, 1
    // mg/m3 of ppt at the third state gives 1e6 / 2.620024 = 381675.86.
    const Case cases[] = {
        // Water and solids: ppm is shown as typed, the reverse side in general form.
        {0, 0, -1, u"", ToMass, u"2.50", u"2.50"},
        {0, 0, -1, u"", ToDimensionless, u" 7 ", u" 7 "},
        {0, 1, -1, u"", ToMass, u"2.5", u"0.002500"},
        {0, 1, -1, u"", ToDimensionless, u"0.0025", u"2.5"},
        {0, 2, -1, u"", ToDimensionless, u"0.0025", u"2500"},
        {0, 2, -1, u"", ToMass, u"5", u"0.000005"},
        {2, 0, -1, u"abc", ToMass, u"1,000", u"1,000"},
        {2, 1, -1, u"", ToMass, u"1,000", u"1.000000"},
        {2, 2, -1, u"", ToDimensionless, u"1.5", u"1500000"},
        // Gases: molecular weight 64.06 at the three reference states.
        {1, 0, 0, u"64.06", ToMass, u"1", u"2.859821"},
        {1, 0, 1, u"64.06", ToMass, u"1", u"2.664712"},
        {1, 0, 2, u"64.06", ToMass, u"1", u"2.620024"},
        {1, 0, 0, u"64.06", ToDimensionless, u"1", u"0.349672"},
        {1, 1, 0, u"64.06", ToMass, u"1000", u"2.859821"},
        {1, 1, 0, u"64.06", ToMass, u"1", u"0.002860"},
        {1, 1, 0, u"64.06", ToDimensionless, u"1", u"349.672182"},
        {1, 2, 2, u"64.06", ToDimensionless, u"1", u"381675.860009"},
        // Silent on a bad value or molecular weight, on a gas without a reference state ...
        {0, 1, -1, u"", ToMass, u"0", nullptr},
        {0, 0, -1, u"", ToDimensionless, u"-2", nullptr},
        {0, 0, -1, u"", ToMass, u"2x", nullptr},
        {1, 0, 0, u"", ToMass, u"1", nullptr},
        {1, 0, 0, u"0", ToDimensionless, u"1", nullptr},
        {1, 0, 0, u"-64", ToMass, u"1", nullptr},
        {1, 0, 0, u"six", ToMass, u"1", nullptr},
        {1, 0, -1, u"64.06", ToMass, u"1", nullptr},
        // ... and on a result a double cannot hold.
        {0, 2, -1, u"", ToDimensionless, u"1e303", nullptr},
        {1, 0, 0, u"1e308", ToMass, u"1e308", nullptr},
        {1, 2, 0, u"1e-303", ToDimensionless, u"1", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = str(c.text);
        SCOPED_TRACE(std::to_string(c.medium) + " " + std::to_string(c.unit) + " " + std::to_string(c.state) +
                     " " + text.toStdString());
        // A state of −1 means no reference state is chosen, which a gas refuses.
        const ConcentrationSetting setting{c.medium, c.unit, c.state, QString::fromUtf16(c.molecularWeight)};
        const std::optional<QString> shown =
            c.direction == ToMass ? massFromDimensionless(text, setting) : dimensionlessFromMass(text, setting);
        if (c.shown)
            EXPECT_EQ(shown, str(c.shown));
        else
            EXPECT_FALSE(shown.has_value());
    }
}

// --- The page ------------------------------------------------------------------

class Form14Test : public testing::Test {
protected:
    PageHarness h{QStringLiteral("Form14")};

    static QString q(const char* s) { return QString::fromUtf8(s); }
    template <class W = QWidget>
    W* widget(const char* name) const { return h.control<W>(q(name)); }
    QLineEdit* box(const char* name) const { return h.box(q(name)); }
    ListBox* list(const char* name) const { return widget<ListBox>(name); }
    ChoiceList* combo(const char* name) const { return widget<ChoiceList>(name); }
    QString label(const char* name) const { return widget<QLabel>(name)->text(); }
    QString text(const char* name) const { return box(name)->text(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void type(const char* name, const char* keys) { h.type(q(name), q(keys)); }
    void write(const char* name, const char* value) { h.write(q(name), q(value)); }
    void pick(const char* name, int index) { h.pick(q(name), index); }
    void focusOn(const char* name) { h.focus(q(name)); }

    // The line an overlay shows, or "hidden" when it is not visible (or not
    // made yet: an overlay is made the first time it has a line).
    QString shown(const char* overlay) const
    {
        // Overlays are created lazily, so findChild can return null for one that has never shown a
        // line.
        const auto* l = h.page().findChild<ListBox*>(q(overlay));
        if (!l)
            return QStringLiteral("hidden");
        // "hidden but filled" separates an overlay that was hidden with lines left in it from one
        // that is truly empty.
        if (!l->isVisible())
            return l->count() == 0 ? QStringLiteral("hidden") : QStringLiteral("hidden but filled");
        return l->lines().join(u'|');
    }

    // Asserting one visible line first keeps a click on row 0 from landing on an empty or hidden
    // overlay.
    void clickLine(const char* name)
    {
        ListBox* l = list(name);
        ASSERT_TRUE(l->isVisible());
        ASSERT_EQ(l->count(), 1);
        test::clickListLine(l, 0);
    }
    void clickInto(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton); }
    void backspace(const char* name, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box(name), Qt::Key_Backspace);
    }
};

// overMass covers the mass box and shows the result of the volume box, and overVolume does the
// reverse.
struct PairControls {
    const char* volume;
    const char* mass;
    const char* overMass;
    const char* overVolume;
    const char* toMass;   // 100 typed into the volume box
    const char* toVolume; // 100 typed into the mass box
};

// The first pair converts with density 0.0899, so 100 gives 8.99 and 1112.3471. Text15 to Text18
// are the energy and concentration boxes, which are tested by themselves below.
const PairControls pairs[] = {
    {"Text1", "Text2", "List1", "List2", "8.9900", "1112.3471"},
    {"Text3", "Text4", "List3", "List4", "73.0000", "136.9863"},
    {"Text5", "Text6", "List5", "List6", "92.0000", "108.6957"},
    {"Text7", "Text8", "List7", "List8", "86.0000", "116.2791"},
    {"Text9", "Text10", "List9", "List10", "82.0000", "121.9512"},
    {"Text11", "Text12", "List11", "List12", "91.0000", "109.8901"},
    {"Text13", "Text14", "List13", "List14", "72.5600", "137.8170"},
    {"Text19", "Text20", "List19", "List20", "203.3000", "49.1884"},
};

TEST_F(Form14Test, OpensWithEmptyBoxesHiddenOverlaysAndTheStartingChoices)
{
    EXPECT_EQ(h.page().windowTitle(), u"计量单位");
    for (const QLineEdit* box : h.page().findChildren<QLineEdit*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->text(), u"");
    }
    for (const ListBox* l : h.page().findChildren<ListBox*>()) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->count(), 0);
        // Only List15, the energy result, is visible at start. The other overlays stay hidden
        // until they have a line.
        EXPECT_EQ(l->isVisible(), l->objectName() == u"List15");
    }
    EXPECT_EQ(combo("Combo1")->currentText(), u"太焦");
    EXPECT_EQ(combo("Combo2")->currentText(), u"百万英热单位");
    EXPECT_EQ(label("Label23"), u"TJ");
    EXPECT_EQ(label("Label24"), u"MMBtu");
    EXPECT_EQ(combo("Combo3")->currentText(), u"水体");
    EXPECT_EQ(combo("Combo4")->currentIndex(), -1);
    EXPECT_FALSE(combo("Combo4")->isVisible());
    EXPECT_FALSE(widget("Label25")->isVisible());
    EXPECT_FALSE(box("Text18")->isVisible());
    EXPECT_EQ(combo("Combo5")->currentText(), u"ppm");
    EXPECT_EQ(label("Label26"), u"mg/L");
    EXPECT_EQ(inputBackground(list("List15")), systemColour(SystemColour::Menu));
    EXPECT_EQ(focus(), box("Text1"));

    const QStringList energy = {u"太焦"_s, u"百万英热单位"_s, u"吉卡"_s, u"吉瓦时"_s, u"千吨油当量"_s, u"千吨标准煤"_s};
    for (const char* name : {"Combo1", "Combo2"}) {
        QStringList items;
        for (int i = 0; i < combo(name)->count(); ++i)
            items.append(combo(name)->itemText(i));
        EXPECT_EQ(items, energy) << name;
    }
    EXPECT_EQ(combo("Combo4")->itemText(1), u"20 ℃，101.325 kPa");

    EXPECT_EQ(widget<NotesPanel>("Label19")->notes(),
              u"1、能源产品、天然气计量单位转换遵循《一套表统计调查制度（ 2022 年统计年报和 2023 年定期统计报表）》。\r\n\r\n"
              u"2、能量当量转换遵循《国际能源统计建议》（联合国秘书处经济和社会事务部统计司，2019 年），"
              u"本程序已对其中明显错误的系数予以修正。\r\n\r\n"
              u"3、燃料油：包括船用燃料油、重油或其他燃料油。\r\n\r\n"
              u"4、无量纲量与有量纲量的转换模块根据《工业企业环境保护手册》（北京环境科学学会编，1990 年 3 月第一版）"
              u"相关内容编制。\r\n\r\n"
              u"5、单位转换，以 J 为例：1 TJ = 1000 GJ ，1 GJ =1000 MJ ，1 MJ = 1000 kJ ，1 kJ = 1000 J 。〔太>吉>兆>千〕");
}

// Each overlay, once it shows its line, lies exactly over the box it covers
// and above it, in the box's frame.
TEST_F(Form14Test, EveryOverlayLiesExactlyOverAndAboveTheBoxItCovers)
{
    struct Cover {
        const char* overlay;
        const char* covered;
        const char* typedInto;
    };
    QList<Cover> covers = {{"List16", "Text17", "Text16"}, {"List17", "Text16", "Text17"}};
    for (const PairControls& p : pairs) {
        covers.append({p.overMass, p.mass, p.volume});
        covers.append({p.overVolume, p.volume, p.mass});
    }
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.overlay);
        write(c.typedInto, "100");
        EXPECT_TRUE(list(c.overlay)->isVisible());
        // The overlay must share the covered box's parent and geometry. Being later in the
        // children list puts it above the box, so the hit test at the box's centre finds the
        // overlay's viewport.
        QWidget* frame = box(c.covered)->parentWidget();
        EXPECT_EQ(list(c.overlay)->parentWidget(), frame);
        EXPECT_EQ(list(c.overlay)->geometry(), box(c.covered)->geometry());
        const QObjectList stack = frame->children();
        EXPECT_GT(stack.indexOf(list(c.overlay)), stack.indexOf(box(c.covered))) << "the overlay lies beneath";
        EXPECT_EQ(frame->childAt(box(c.covered)->geometry().center()), list(c.overlay)->viewport());
        // Emptying the source box again means each cover starts from a blank page state.
        write(c.typedInto, "");
    }
}

TEST_F(Form14Test, EveryDensityPairConvertsBothWaysIntoTheOtherBoxsOverlay)
{
    for (const PairControls& p : pairs) {
        SCOPED_TRACE(p.volume);
        // Typing into one box of a pair must leave the other box empty and show only the overlay
        // over it.
        type(p.volume, "100");
        EXPECT_EQ(shown(p.overMass), QString::fromLatin1(p.toMass));
        EXPECT_EQ(shown(p.overVolume), u"hidden");
        EXPECT_EQ(text(p.mass), u"");
        // The click empties the pair, so the mass box can then be typed into from scratch.
        clickLine(p.overMass);
        type(p.mass, "100");
        EXPECT_EQ(shown(p.overVolume), QString::fromLatin1(p.toVolume));
        EXPECT_EQ(shown(p.overMass), u"hidden");
        EXPECT_EQ(text(p.volume), u"");
        clickLine(p.overVolume);
    }
}

TEST_F(Form14Test, AnOverlayFollowsItsSourceBoxAndAClickEmptiesThePair)
{
    type("Text1", "1000");
    EXPECT_EQ(shown("List1"), u"89.9000");
    // Three backspaces leave "1", which gives 1 × 0.0899.
    backspace("Text1", 3); // "1"
    EXPECT_EQ(shown("List1"), u"0.0899");
    type("Text1", "x");
    EXPECT_EQ(shown("List1"), u"hidden");
    backspace("Text1", 2);
    EXPECT_EQ(shown("List1"), u"hidden");
    type("Text1", "-5");
    EXPECT_EQ(shown("List1"), u"hidden");
    write("Text1", "1000");

    clickLine("List1");
    EXPECT_EQ(text("Text1"), u"");
    EXPECT_EQ(text("Text2"), u"");
    EXPECT_EQ(shown("List1"), u"hidden");
    // After the click, the caret goes to the covered box, Text2.
    EXPECT_EQ(focus(), box("Text2"));
    type("Text2", "100");
    EXPECT_EQ(shown("List2"), u"1112.3471");

    // Light diesel: its density is the shared one.
    type("Text7", "1");
    EXPECT_EQ(shown("List7"), u"0.8600");
    write("Text7", "");
    type("Text8", "1");
    EXPECT_EQ(shown("List8"), u"1.1628");
}

TEST_F(Form14Test, TheTabKeyReachesACoveredBoxAndBothOverlaysMayShow)
{
    type("Text1", "1000");
    focusOn("Text2");
    // 5 / 0.0899 = 55.6174. Typing into the covered box keeps Text1 and its overlay, so both
    // overlays show.
    QTest::keyClicks(box("Text2"), QStringLiteral("5"));
    EXPECT_EQ(shown("List1"), u"89.9000");
    EXPECT_EQ(shown("List2"), u"55.6174");
    EXPECT_EQ(text("Text1"), u"1000");
    clickLine("List2");
    EXPECT_EQ(text("Text1"), u"");
    EXPECT_EQ(text("Text2"), u"");
    EXPECT_EQ(shown("List1"), u"hidden");
    EXPECT_EQ(shown("List2"), u"hidden");
    EXPECT_EQ(focus(), box("Text1"));
}

TEST_F(Form14Test, EnergyUnitsConvertAndAClickOnTheResultSwapsThem)
{
    type("Text15", "1");
    EXPECT_EQ(list("List15")->lines(), QStringList{QStringLiteral("947.8000")});
    // The click swaps the two unit choices and their labels, then converts again: 1 of the new
    // source unit gives 0.0011 TJ.
    clickLine("List15");
    EXPECT_EQ(combo("Combo1")->currentText(), u"百万英热单位");
    EXPECT_EQ(combo("Combo2")->currentText(), u"太焦");
    EXPECT_EQ(label("Label23"), u"MMBtu");
    EXPECT_EQ(label("Label24"), u"TJ");
    EXPECT_EQ(list("List15")->lines(), QStringList{QStringLiteral("0.0011")});
    EXPECT_EQ(focus(), box("Text15"));

    // A pick writes the unit label, takes the caret to the value and converts.
    focusOn("Text1");
    // Index 3 gives GWh. 1 MMBtu gives 293.07e-6 GWh, which shows as 0.0003.
    pick("Combo2", 3);
    EXPECT_EQ(label("Label24"), u"GWh");
    EXPECT_EQ(list("List15")->lines(), QStringList{QStringLiteral("0.0003")});
    EXPECT_EQ(focus(), box("Text15"));
    pick("Combo1", 3);
    EXPECT_EQ(label("Label23"), u"GWh");
    EXPECT_EQ(list("List15")->lines(), QStringList{QStringLiteral("1.0000")});
    // Equal units: the swap still runs both picks, which take the caret back to the value.
    clickLine("List15");
    EXPECT_EQ(label("Label23"), u"GWh");
    EXPECT_EQ(label("Label24"), u"GWh");
    EXPECT_EQ(list("List15")->lines(), QStringList{QStringLiteral("1.0000")});
    EXPECT_EQ(focus(), box("Text15"));

    // "0" is refused, so List15 empties but stays visible, unlike the density overlays.
    write("Text15", "0");
    EXPECT_TRUE(list("List15")->lines().isEmpty());
    EXPECT_TRUE(list("List15")->isVisible());
    // The page copies nothing and says nothing.
    EXPECT_TRUE(h.desktop().clipboardWrites.isEmpty());
    EXPECT_TRUE(h.desktop().messages.isEmpty());
}

TEST_F(Form14Test, AClickOnAnyOverlayEmptiesItsPairAndLeavesTheCaretInTheCoveredBox)
{
    struct Overlay {
        const char* list;
        const char* source;
        const char* covered;
        const char* other;
    };
    // For the concentration overlays the source box is also the other box, since each pair has
    // only two boxes.
    QList<Overlay> overlays = {{"List16", "Text16", "Text17", "Text16"}, {"List17", "Text17", "Text16", "Text17"}};
    for (const PairControls& p : pairs) {
        overlays.append(Overlay{p.overMass, p.volume, p.mass, p.volume});
        overlays.append(Overlay{p.overVolume, p.mass, p.volume, p.mass});
    }
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.list);
        type(o.source, "2");
        clickLine(o.list);
        EXPECT_EQ(shown(o.list), u"hidden");
        EXPECT_EQ(text(o.covered), u"");
        EXPECT_EQ(text(o.other), u"");
        EXPECT_EQ(focus(), box(o.covered));
    }
    EXPECT_TRUE(h.desktop().clipboardWrites.isEmpty());
    EXPECT_TRUE(h.desktop().messages.isEmpty());
}

TEST_F(Form14Test, WaterAndSolidConcentrationsConvertInTheChosenUnit)
{
    type("Text16", "2.50");
    EXPECT_EQ(shown("List16"), u"2.50");
    // Changing the unit converts the filled box again: 2.50 ppb divided by 1000 gives 0.002500.
    pick("Combo5", 1); // ppb: the filled box converts again
    EXPECT_EQ(shown("List16"), u"0.002500");
    clickLine("List16");
    EXPECT_EQ(focus(), box("Text17"));
    type("Text17", "0.0025");
    EXPECT_EQ(shown("List17"), u"2.5");
    pick("Combo5", 2);
    EXPECT_EQ(shown("List17"), u"2500");

    // Changing the medium empties both boxes and moves the caret back to Text16.
    pick("Combo3", 2); // 固体 empties both boxes
    EXPECT_EQ(text("Text16"), u"");
    EXPECT_EQ(text("Text17"), u"");
    EXPECT_EQ(shown("List17"), u"hidden");
    EXPECT_EQ(label("Label26"), u"mg/kg");
    EXPECT_EQ(focus(), box("Text16"));
    pick("Combo5", 0); // both boxes empty: nothing to show
    EXPECT_EQ(shown("List16"), u"hidden");
    EXPECT_EQ(shown("List17"), u"hidden");
}

TEST_F(Form14Test, GasConcentrationsWaitForTheMolecularWeightAndFollowTheReferenceState)
{
    pick("Combo3", 2);
    type("Text16", "3");
    // Switching to gas empties Text16, shows the reference state and the molecular weight box set
    // to the first state, and puts the caret in Text18.
    pick("Combo3", 1);
    EXPECT_EQ(combo("Combo4")->currentText(), u"0 ℃，101.325 kPa");
    EXPECT_TRUE(combo("Combo4")->isVisible());
    EXPECT_TRUE(widget("Label25")->isVisible());
    EXPECT_TRUE(box("Text18")->isVisible());
    EXPECT_EQ(label("Label26"), u"mg/m3");
    EXPECT_EQ(text("Text16"), u"");
    EXPECT_EQ(focus(), box("Text18"));

    type("Text16", "1");
    EXPECT_EQ(shown("List16"), u"hidden");
    type("Text18", "64.06");
    // 64.06 / 22.4 = 2.859821 at the first state. The next two states use larger molar volumes.
    EXPECT_EQ(shown("List16"), u"2.859821");
    pick("Combo4", 1);
    EXPECT_EQ(shown("List16"), u"2.664712");
    pick("Combo4", 2);
    EXPECT_EQ(shown("List16"), u"2.620024");
    pick("Combo5", 1);
    EXPECT_EQ(shown("List16"), u"0.002620");
    for (const char* weight : {"", "0", "-1", "abc"}) {
        SCOPED_TRACE(weight);
        write("Text18", weight);
        EXPECT_EQ(shown("List16"), u"hidden");
    }

    write("Text18", "64.06");
    pick("Combo5", 0);
    pick("Combo4", 0);
    clickLine("List16");
    type("Text17", "1");
    // The reverse direction gives 22.4 / 64.06 = 0.349672. At the second state, 24.0401 / 64.06
    // gives 0.375275.
    EXPECT_EQ(shown("List17"), u"0.349672");
    // The mass side follows the molecular weight and the reference state as well.
    write("Text18", "");
    EXPECT_EQ(shown("List17"), u"hidden");
    type("Text18", "64.06");
    EXPECT_EQ(shown("List17"), u"0.349672");
    pick("Combo4", 1);
    EXPECT_EQ(shown("List17"), u"0.375275");
    // Typing into Text17 has emptied Text16, so its overlay shows nothing.
    EXPECT_EQ(shown("List16"), u"hidden");

    // Water keeps the molecular weight out of sight; the gas starts afresh.
    pick("Combo3", 0);
    EXPECT_FALSE(box("Text18")->isVisible());
    EXPECT_EQ(text("Text18"), u"64.06");
    EXPECT_EQ(text("Text17"), u"");
    pick("Combo3", 1);
    EXPECT_EQ(text("Text18"), u"");
    EXPECT_EQ(combo("Combo4")->currentIndex(), 0);
}

// Text17 holds a mass concentration shown over Text16; the Tab key reaches
// Text16 without emptying Text17. The first keystroke there empties Text17,
// whose change empties Text16 again: both boxes end empty, and only the next
// keystroke converts. A step that kept its box's text from before its write
// would convert at once.
TEST_F(Form14Test, TheTwoConcentrationBoxesEmptyEachOtherReentrantly)
{
    type("Text17", "5");
    EXPECT_EQ(shown("List17"), u"5");
    focusOn("Text16");
    // The first keystroke in Text16 sets off the chain that empties both boxes, as the comment
    // above describes.
    QTest::keyClicks(box("Text16"), QStringLiteral("3"));
    EXPECT_EQ(text("Text16"), u"");
    EXPECT_EQ(text("Text17"), u"");
    EXPECT_EQ(shown("List16"), u"hidden");
    EXPECT_EQ(shown("List17"), u"hidden");
    QTest::keyClicks(box("Text16"), QStringLiteral("4"));
    EXPECT_EQ(text("Text16"), u"4");
    EXPECT_EQ(shown("List16"), u"4");
    EXPECT_EQ(text("Text17"), u"");
}

TEST_F(Form14Test, AClickIntoAConcentrationBoxEmptiesTheOtherOne)
{
    // Without a molecular weight no overlay covers the boxes, so the mouse reaches each box
    // directly.
    pick("Combo3", 1); // no molecular weight yet: nothing covers the boxes
    type("Text16", "1");
    clickInto("Text17");
    EXPECT_EQ(text("Text16"), u"");
    EXPECT_EQ(focus(), box("Text17"));
    type("Text17", "2");
    clickInto("Text16");
    EXPECT_EQ(text("Text17"), u"");
    EXPECT_EQ(focus(), box("Text16"));
    type("Text16", "7");
    // Clicking into the box that already has the caret leaves its text unchanged, because the
    // other box is already empty.
    clickInto("Text16"); // the other box is empty already: nothing changes
    EXPECT_EQ(text("Text16"), u"7");
}

} // namespace
} // namespace form14_test
