/*
 * Checks the boiler flue-gas volume page (Form45) and the row builder behind its empirical
 * estimate. A table-driven test calls empiricalFlueGasRows with a kind index, a heat value and a
 * volatile-matter text. It compares the rows returned with those that empiricalRows rebuilds line
 * by line. The Form45Page fixture opens the page through PageHarness and reaches every control by
 * object name. It checks which boxes and labels are shown, greyed or preset as the method option
 * and Combo1 change, and what the result list and clipboard receive. gtest builds a new fixture
 * for each test, so every test starts on a freshly opened page.
 */
#include "air/empiricalfluegas.h"
#include "choicelist.h"
#include "listbox.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form45_test {
namespace {

// Notes expected on the theoretical page for kinds 0 to 2 and on the empirical page. Tests compare
// them verbatim, including the \r\n\r\n paragraph break.
const QString standardNotes = QStringLiteral("1、本模块遵循《排污许可证申请与核发技术规范  锅炉》（HJ 953-2018）编制。\r\n\r\n"
                                             "2、计算结果保留 3 位小数。");
// Expected only while the theoretical gas boiler (Combo1 index 3) is chosen. Picking a solid fuel
// again brings standardNotes back.
const QString correctedNotes =
    QStringLiteral("1、《排污许可证申请与核发技术规范  锅炉》（HJ 953-2018）有误，本模块遵循修正后的公式编制。\r\n\r\n"
                   "2、计算结果保留 3 位小数。");

// Rebuilds the expected result rows from the shown texts. An empty vdaf drops the volatile-matter
// line, and the heat line then closes with " 。" instead of " ；". For example, coal with heat 20
// and vdaf 25 gives the eight rows spelled out at the empirical-example test. With vdaf empty
// there are seven rows.
QStringList empiricalRows(const QString& kind, const QString& heat, const QString& heatUnit, const QString& vdaf,
                          const QString& volume, const QString& volumeUnit)
{
    // Heading and kind line are the same for every kind; the kind line ends in a full-width
    // semicolon.
    QStringList rows = {QStringLiteral("〔基本信息〕"), QStringLiteral("工业锅炉类别：") + kind + u'；'};
    if (vdaf.isEmpty()) {
        rows.append(QStringLiteral("收到基低位发热量：") + heat + u' ' + heatUnit + QStringLiteral(" 。"));
    } else {
        rows.append(QStringLiteral("收到基低位发热量：") + heat + u' ' + heatUnit + QStringLiteral(" ；"));
        rows.append(QStringLiteral("燃料干燥无灰基挥发分：") + vdaf + QStringLiteral(" % 。"));
    }
    // Blank separator row, result heading and method line, then the volume line built from 该, the
    // kind name, the number and its unit.
    rows.append({QString(), QStringLiteral("〔核算结果〕"), QStringLiteral("本次核算采用经验公式估算法。"),
                 u'该' + kind + QStringLiteral("的基准烟气量为：") + volume + u' ' + volumeUnit + QStringLiteral(" 。")});
    return rows;
}

// Every line of the coefficients, with both splits from either side; "" for
// no volatile-matter line, a null result for no rows at all.
TEST(EmpiricalFlueGasRows, TakeTheLineOfTheKindAndItsSplits)
{
    // A null volume means the builder must return no rows. vdafLine says whether the expected rows
    // keep the volatile-matter line, independent of whether vdaf text was typed.
    struct Case {
        int kind;
        const char16_t* heat;
        const char16_t* vdaf;
        const char* volume;
        bool vdafLine;
    };
    // Coal splits at a heat value of 12.54: 12.53 needs no volatile matter, while 12.54 without it
    // fails. At or above the split, the line also changes with volatile matter: 12.54 × 0.406 +
    // 1.157 = 6.248 below 15 %, 12.54 × 0.411 + 0.918 = 6.072 from 15 on. The failing cases cover
    // empty, zero, negative, non-numeric and unit-suffixed heat values, a missing or invalid
    // volatile matter, and kind indexes outside 0 to 6.
    const Case cases[] = {
        {0, u"10", u"", "4.842", false},      // 10 × 0.402 + 0.822
        {0, u"12.53", u"", "5.859", false},
        {0, u"10", u"abc", "4.842", false},   // below the split the volatile matter is not read
        {0, u"20", u"10", "9.277", true},     // 20 × 0.406 + 1.157
        {0, u"12.54", u"10", "6.248", true},
        {0, u"12.54", u"14.99", "6.248", true},
        {0, u"12.54", u"15", "6.072", true},  // 12.54 × 0.411 + 0.918
        {0, u"20", u"25", "9.138", true},
        {1, u"10", u"", "4.638", false},      // 10 × 0.385 + 0.788
        {1, u"15", u"10", "6.870", true},     // 15 × 0.385 + 1.095
        {1, u"16", u"70", "7.164", true},     // 16 × 0.393 + 0.876
        {1, u"12.54", u"15", "5.804", true},
        {2, u"42", u"", "12.559", false},     // 42 × 0.29 + 0.379
        {2, u"20", u"25", "6.179", false},    // oil reads no volatile matter
        {2, u"1,000", u"", "290.379", false}, // digit groups count
        {2, u"20.0", u"", "6.179", false},    // echoed as typed
        {3, u"36", u"", "10.603", false},     // 36 × 0.285 + 0.343
        {4, u"3.3", u"", "1.586", false},     // 3.3 × 0.194 + 0.946
        {5, u"8", u"", "2.446", false},       // 8 × 0.19 + 0.926
        {6, u"17", u"", "4.619", false},      // 17 × 0.265 + 0.114
        {0, u"", u"25", nullptr, false},
        {0, u"0", u"25", nullptr, false},
        {3, u"-5", u"", nullptr, false},
        {3, u"abc", u"", nullptr, false},
        {3, u"5 MJ", u"", nullptr, false},
        {0, u"12.54", u"", nullptr, false},
        {0, u"20", u"0", nullptr, false},
        {1, u"20", u"-1", nullptr, false},
        {1, u"20", u"x", nullptr, false},
        {7, u"10", u"", nullptr, false},
        {-1, u"10", u"", nullptr, false},
    };
    for (const Case& c : cases) {
        const QString heat = QString::fromUtf16(c.heat), vdaf = QString::fromUtf16(c.vdaf);
        // Tags each failure with kind|heat|vdaf so the failing case can be found in the table.
        SCOPED_TRACE((QString::number(c.kind) + u'|' + heat + u'|' + vdaf).toStdString());
        // Kinds 7 and -1 have no table entry, so name and unit are passed empty. The raw index
        // still reaches the builder, which must reject it by itself.
        const EmpiricalBoilerKind* kind = c.kind >= 0 && c.kind < 7 ? &empiricalBoilerKinds[c.kind] : nullptr;
        const QString name = kind ? kind->name.toString() : QString();
        const QString heatUnit = kind ? kind->heatValueUnit.toString() : QString();
        const QStringList rows =
            empiricalFlueGasRows({.kind = c.kind,
                                  .kindCaption = QStringLiteral("工业锅炉类别："),
                                  .kindName = name,
                                  .heatValueCaption = QStringLiteral("收到基低位发热量："),
                                  .heatValueText = heat,
                                  .heatValueUnit = heatUnit,
                                  .volatileCaption = QStringLiteral("燃料干燥无灰基挥发分："),
                                  .volatileText = vdaf,
                                  .volatileUnit = QStringLiteral("%")})
                .rows();
        // On failure the rows that came back anyway are printed joined with |.
        if (!c.volume) {
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'|').toStdString();
            continue;
        }
        // kind is non-null here because every case with a volume uses an index from 0 to 6. The
        // volume unit comes from the same table entry.
        EXPECT_EQ(rows, empiricalRows(name, heat, heatUnit, c.vdafLine ? vdaf : QString(),
                                      QString::fromLatin1(c.volume), kind->volumeUnit.toString()));
    }
}

class Form45Page : public testing::Test {
protected:
    // Opens the Form45 page for this test; every helper below looks controls up through it.
    PageHarness h{QStringLiteral("Form45")};

    // Finds a control by its object name, cast to W.
    template <class W = QWidget>
    W* control(const char* name)
    {
        return h.control<W>(QString::fromLatin1(name));
    }
    QLineEdit* box(int n) { return h.box(QStringLiteral("Text") + QString::number(n)); }
    QLabel* label(int n) { return h.control<QLabel>(QStringLiteral("Label") + QString::number(n)); }
    // isVisibleTo asks whether the widget would show along with the page, so the checks hold even
    // though the page window itself may never be shown.
    bool shown(QWidget* w) { return w->isVisibleTo(&h.page()); }
    // The numbers of the shown labels among Label2 to Label16 and of the shown boxes.
    QList<int> shownLabels()
    {
        // Label17 is the notes panel and Label1 is never checked, so the scan covers Label2 to
        // Label16.
        QList<int> numbers;
        for (int n = 2; n <= 16; ++n) {
            if (shown(label(n)))
                numbers.append(n);
        }
        return numbers;
    }
    QList<int> shownBoxes()
    {
        QList<int> numbers;
        for (int n = 1; n <= 8; ++n) {
            if (shown(box(n)))
                numbers.append(n);
        }
        return numbers;
    }
    // Item texts of Combo1 in list order, used to check each method's kind list.
    QStringList kinds()
    {
        QStringList texts;
        auto* list = control<ChoiceList>("Combo1");
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    }
    // A real mouse click, so the page reacts as it would to the user choosing the method.
    void chooseEmpirical() { QTest::mouseClick(control("Option2"), Qt::LeftButton); }
    void chooseTheoretical() { QTest::mouseClick(control("Option1"), Qt::LeftButton); }
    // Puts "7" into Text1 up to Text<last>, so a later kind change can be seen emptying them.
    void fillBoxes(int last)
    {
        for (int n = 1; n <= last; ++n)
            h.write(QStringLiteral("Text") + QString::number(n), QStringLiteral("7"));
    }
    void expectCaretInFirstBox() { EXPECT_EQ(QApplication::focusWidget(), box(1)); }
    // A greyed box is disabled and painted in the menu colour; an open box is enabled with the
    // window background colour.
    void expectGreyed(int n, bool greyed)
    {
        EXPECT_EQ(box(n)->isEnabled(), !greyed);
        EXPECT_EQ(inputBackground(box(n)), systemColour(greyed ? SystemColour::Menu : SystemColour::WindowBackground));
    }
};

// The default is the theoretical method with coal: six boxes, the caption on the even labels and
// the unit on the odd ones.
TEST_F(Form45Page, OpensOnTheTheoreticalMethodForTheCoalBoiler)
{
    EXPECT_EQ(h.page().windowTitle(), u"工业锅炉基准烟气量");
    EXPECT_TRUE(control<OptionButton>("Option1")->isChecked());
    EXPECT_FALSE(control<OptionButton>("Option2")->isChecked());
    EXPECT_EQ(kinds(), QStringList({QStringLiteral("燃煤锅炉"), QStringLiteral("燃生物质锅炉"), QStringLiteral("燃油锅炉"),
                                    QStringLiteral("燃气锅炉")}));
    EXPECT_EQ(control<ChoiceList>("Combo1")->currentText(), u"燃煤锅炉");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(box(n)->text(), u"") << n;
    // Box 6 holds the excess-air coefficient, preset to 1.75 for coal.
    EXPECT_EQ(box(6)->text(), u"1.75");
    EXPECT_EQ(shownBoxes(), QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shownLabels(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(shown(control("List2")));
    const QStringList captions = {QStringLiteral("收到基碳含量："), QStringLiteral("收到基硫含量："),
                                  QStringLiteral("收到基氮含量："), QStringLiteral("收到基氢含量："),
                                  QStringLiteral("收到基氧含量："), QStringLiteral("过量空气系数：")};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(label(2 + 2 * row)->text(), captions[row]);
    // Labels 3 to 11 carry % for the five content rows; Label12 is the excess-air caption and has
    // no unit.
    for (int unit = 3; unit <= 11; unit += 2)
        EXPECT_EQ(label(unit)->text(), u"%");
    EXPECT_EQ(control<NotesPanel>("Label17")->notes(), standardNotes);
    EXPECT_TRUE(h.rows().isEmpty());
    expectCaretInFirstBox();
}

// The order 2, 1, 0, 2 makes every pick a real change, and it returns to oil after coal. Oil
// presets 1.2, while biomass and coal preset 1.75.
TEST_F(Form45Page, EachTheoreticalKindEmptiesTheContentsAndPresetsItsExcessAir)
{
    struct Case {
        int kind;
        const char16_t* excessAir;
    };
    for (const Case& c : {Case{2, u"1.2"}, Case{1, u"1.75"}, Case{0, u"1.75"}, Case{2, u"1.2"}}) {
        SCOPED_TRACE(c.kind);
        // Filling first shows that each pick empties boxes 1 to 5 and replaces box 6 with the
        // preset.
        fillBoxes(6);
        h.pick(QStringLiteral("Combo1"), c.kind);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(box(n)->text(), u"") << n;
        EXPECT_EQ(box(6)->text(), QString::fromUtf16(c.excessAir));
        EXPECT_EQ(shownBoxes(), QList<int>({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(control<NotesPanel>("Label17")->notes(), standardNotes);
        EXPECT_TRUE(h.rows().isEmpty());
        expectCaretInFirstBox();
    }
}

// The gas boiler shows eight boxes, seven captions on labels 2 to 14, and box 7 as excess air
// preset to 1.2.
TEST_F(Form45Page, TheGasBoilerShowsEveryBoxAndTheHydrocarbonList)
{
    fillBoxes(6);
    h.pick(QStringLiteral("Combo1"), 3);
    EXPECT_EQ(shownBoxes(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(shownLabels(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_TRUE(shown(control("List2")));
    EXPECT_EQ(control<ListBox>("List2")->count(), 0);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(box(n)->text(), u"") << n;
    EXPECT_EQ(box(7)->text(), u"1.2");
    // Text8 is the hydrocarbon entry box and shows grey hint text while empty.
    auto* entry = control<PlaceholderBox>("Text8");
    EXPECT_EQ(entry->text(), u"录入框");
    EXPECT_EQ(entry->textColour(), systemColour(SystemColour::GreyText));
    const QStringList captions = {QStringLiteral("二氧化碳体积百分数："), QStringLiteral("氮气体积百分数："),
                                  QStringLiteral("一氧化碳体积百分数："), QStringLiteral("氢气体积百分数："),
                                  QStringLiteral("硫化氢体积百分数："),   QStringLiteral("氧气体积百分数："),
                                  QStringLiteral("过量空气系数：")};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(label(2 + 2 * row)->text(), captions[row]);
    for (int unit = 3; unit <= 13; unit += 2)
        EXPECT_EQ(label(unit)->text(), u"%");
    EXPECT_EQ(label(15)->text(), u"烃类成分信息录入：");
    EXPECT_EQ(label(16)->text(), u"循 CmHn；v% 序以空格隔，依次录入\u201Dm n v\u201C，按 Enter 提交。"
                                 u"错误项可点击删除；录入框留空可按 Enter 重置数据。");
    // The instruction line under the entry box is painted red.
    EXPECT_EQ(label(16)->palette().color(QPalette::Active, QPalette::WindowText), colour::red);
    EXPECT_EQ(control<NotesPanel>("Label17")->notes(), correctedNotes);
    EXPECT_TRUE(h.rows().isEmpty());
    expectCaretInFirstBox();

    // Back to a solid fuel: the list and the gas boxes go.
    control<ListBox>("List2")->addItem(QStringLiteral("C1H4；97 %"));
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_FALSE(shown(control("List2")));
    EXPECT_EQ(control<ListBox>("List2")->count(), 0);
    EXPECT_EQ(shownLabels(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(label(12)->text(), u"过量空气系数：");
    EXPECT_EQ(control<NotesPanel>("Label17")->notes(), standardNotes);
}

// The empirical method offers seven kinds, starts on coal and lays out only the heat value and
// volatile-matter rows. Box 2 and its labels stay greyed until the heat value reaches the split.
TEST_F(Form45Page, TheEmpiricalMethodOffersSevenKindsAndLaysOutTheHeatValue)
{
    chooseEmpirical();
    EXPECT_EQ(kinds(), QStringList({QStringLiteral("燃煤锅炉"), QStringLiteral("燃生物质锅炉"), QStringLiteral("燃油锅炉"),
                                    QStringLiteral("燃天然气锅炉"), QStringLiteral("燃高炉煤气锅炉"),
                                    QStringLiteral("燃转炉煤气锅炉"), QStringLiteral("燃焦炉煤气锅炉")}));
    EXPECT_EQ(control<ChoiceList>("Combo1")->currentIndex(), 0);
    EXPECT_EQ(shownBoxes(), QList<int>({1, 2}));
    EXPECT_EQ(shownLabels(), QList<int>({2, 3, 4, 5}));
    EXPECT_EQ(label(2)->text(), u"收到基低位发热量：");
    EXPECT_EQ(label(3)->text(), u"MJ/kg");
    EXPECT_EQ(label(4)->text(), u"燃料干燥无灰基挥发分：");
    EXPECT_EQ(label(5)->text(), u"%");
    expectGreyed(2, true);
    EXPECT_FALSE(label(4)->isEnabled());
    EXPECT_FALSE(label(5)->isEnabled());
    EXPECT_EQ(control<NotesPanel>("Label17")->notes(), standardNotes);
    EXPECT_TRUE(h.rows().isEmpty());
    expectCaretInFirstBox();

    struct Case {
        int kind;
        const char16_t* unit;
    };
    // Text1 is written before each pick, so every pick must empty it. Kinds 0 and 1 keep the
    // volatile-matter row, and the gas kinds 3 to 6 use MJ/m3.
    for (const Case& c : {Case{2, u"MJ/kg"}, Case{3, u"MJ/m3"}, Case{4, u"MJ/m3"}, Case{5, u"MJ/m3"},
                          Case{6, u"MJ/m3"}, Case{1, u"MJ/kg"}}) {
        SCOPED_TRACE(c.kind);
        h.write(QStringLiteral("Text1"), QStringLiteral("20"));
        h.pick(QStringLiteral("Combo1"), c.kind);
        EXPECT_EQ(box(1)->text(), u"");
        EXPECT_EQ(label(3)->text(), QString::fromUtf16(c.unit));
        EXPECT_EQ(shownBoxes(), c.kind < 2 ? QList<int>({1, 2}) : QList<int>({1}));
        EXPECT_EQ(shownLabels(), c.kind < 2 ? QList<int>({2, 3, 4, 5}) : QList<int>({2, 3}));
        EXPECT_FALSE(shown(control("List2")));
        EXPECT_TRUE(h.rows().isEmpty());
        expectCaretInFirstBox();
    }
}

// Typing 12.54 reaches the coal split, which opens box 2 and its labels.
TEST_F(Form45Page, TheHeatValueOpensTheVolatileMatterFromTheSplitOn)
{
    chooseEmpirical();
    h.type(QStringLiteral("Text1"), QStringLiteral("12.54"));
    expectGreyed(2, false);
    EXPECT_TRUE(label(4)->isEnabled());
    EXPECT_TRUE(h.rows().isEmpty()); // the volatile matter is needed now
    h.type(QStringLiteral("Text2"), QStringLiteral("10"));
    // 12.54 with 10 % falls on the lower line of the split: 12.54 × 0.406 + 1.157 = 6.248.
    EXPECT_EQ(h.rows(), empiricalRows(QStringLiteral("燃煤锅炉"), QStringLiteral("12.54"), QStringLiteral("MJ/kg"),
                                      QStringLiteral("10"), QStringLiteral("6.248"), QStringLiteral("Nm3/kg")));
    // One digit less greys it out again, its text kept and no longer read.
    QTest::keyClick(box(1), Qt::Key_Backspace);
    expectGreyed(2, true);
    EXPECT_EQ(box(2)->text(), u"10");
    // 12.5 × 0.402 + 0.822 = 5.847, with no volatile-matter line.
    EXPECT_EQ(h.rows(), empiricalRows(QStringLiteral("燃煤锅炉"), QStringLiteral("12.5"), QStringLiteral("MJ/kg"),
                                      QString(), QStringLiteral("5.847"), QStringLiteral("Nm3/kg")));
    // The split is compared by value, so digit groups and a trailing zero ("12.540") still open
    // the box.
    for (const char16_t* heat : {u"20", u"1,000", u"12.540"}) {
        h.write(QStringLiteral("Text1"), QString::fromUtf16(heat));
        expectGreyed(2, false);
    }
    // Empty, non-numeric, negative and just-below-split values all grey the box again.
    for (const char16_t* heat : {u"", u"abc", u"-20", u"12.5399"}) {
        h.write(QStringLiteral("Text1"), QString::fromUtf16(heat));
        expectGreyed(2, true);
    }
}

TEST_F(Form45Page, FollowsTheExamplesOfTheEmpiricalEstimate)
{
    chooseEmpirical();
    h.type(QStringLiteral("Text1"), QStringLiteral("20"));
    h.type(QStringLiteral("Text2"), QStringLiteral("25"));
    // Coal at 20 MJ/kg with 25 % uses the upper line: 20 × 0.411 + 0.918 = 9.138.
    EXPECT_EQ(h.rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("工业锅炉类别：燃煤锅炉；"),
                           QStringLiteral("收到基低位发热量：20 MJ/kg ；"),
                           QStringLiteral("燃料干燥无灰基挥发分：25 % 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("本次核算采用经验公式估算法。"),
                           QStringLiteral("该燃煤锅炉的基准烟气量为：9.138 Nm3/kg 。")}));
    // Below the split the greyed box is not read, whatever it holds.
    h.write(QStringLiteral("Text1"), QStringLiteral("10"));
    // 10 × 0.402 + 0.822 = 4.842, and the volatile-matter line is gone, leaving seven rows.
    EXPECT_EQ(h.rows().last(), u"该燃煤锅炉的基准烟气量为：4.842 Nm3/kg 。");
    EXPECT_EQ(h.rows().size(), 7);

    h.pick(QStringLiteral("Combo1"), 3);
    h.type(QStringLiteral("Text1"), QStringLiteral("36"));
    // value(2) returns an empty string when there are too few rows, so the check fails without
    // indexing out of range. Without a volatile-matter row the heat line closes the block with "
    // 。".
    EXPECT_EQ(h.rows().value(2), u"收到基低位发热量：36 MJ/m3 。");
    EXPECT_EQ(h.rows().last(), u"该燃天然气锅炉的基准烟气量为：10.603 Nm3/m3 。");
}

// Switching back resets the kind to coal, reopens box 2 with its labels, empties the hydrocarbon
// list, presets 1.75 and restores the % unit label.
TEST_F(Form45Page, BackToTheTheoreticalMethodReopensTheSecondBoxAndEmptiesTheList)
{
    h.pick(QStringLiteral("Combo1"), 3);
    control<ListBox>("List2")->addItem(QStringLiteral("C1H4；97 %"));
    chooseEmpirical();
    // Hidden with its lines kept.
    EXPECT_FALSE(shown(control("List2")));
    // The empirical switch only hides the list; its item survives until the theoretical method
    // comes back.
    EXPECT_EQ(control<ListBox>("List2")->count(), 1);
    expectGreyed(2, true);
    h.pick(QStringLiteral("Combo1"), 2);
    expectGreyed(2, true); // the heat-value layout leaves it as it was, hidden
    chooseTheoretical();
    EXPECT_EQ(control<ChoiceList>("Combo1")->currentText(), u"燃煤锅炉");
    expectGreyed(2, false);
    EXPECT_TRUE(label(4)->isEnabled());
    EXPECT_TRUE(label(5)->isEnabled());
    EXPECT_EQ(control<ListBox>("List2")->count(), 0);
    EXPECT_EQ(box(6)->text(), u"1.75");
    EXPECT_EQ(label(3)->text(), u"%");
    expectCaretInFirstBox();
}

// Each click on a row copies the whole result once. The text is the rows joined by \r\n with a
// trailing \r\n, so two clicks give two identical clipboard writes and two messages.
TEST_F(Form45Page, EachCopyTakesTheRowsOnce)
{
    chooseEmpirical();
    h.pick(QStringLiteral("Combo1"), 2);
    h.type(QStringLiteral("Text1"), QStringLiteral("42"));
    h.clickRow(0);
    h.clickRow(1);
    const QString expected = QStringLiteral("〔基本信息〕\r\n工业锅炉类别：燃油锅炉；\r\n收到基低位发热量：42 MJ/kg 。\r\n\r\n"
                                            "〔核算结果〕\r\n本次核算采用经验公式估算法。\r\n"
                                            "该燃油锅炉的基准烟气量为：12.559 Nm3/kg 。\r\n");
    EXPECT_EQ(h.desktop().clipboardWrites, QStringList({expected, expected}));
    // ASSERT stops the test before messages[1] is read if fewer than two messages came.
    ASSERT_EQ(h.desktop().messages.size(), 2);
    EXPECT_EQ(h.desktop().messages[1].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[1].title, u"提示");
}

} // namespace
} // namespace form45_test
