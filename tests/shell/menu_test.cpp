/*
 * Checks the main window's menu bar against a written copy of it: expectedMenus holds one line per
 * action, indented two spaces per nesting level, and expectedEntries splits it into the shown line
 * and, for page items, the window name and caption. describe walks a menu bar's actions
 * recursively into lines of the same form, so the two compare as string lists. Other tests open
 * each page item, match the page registry's order to the menus, and build the window from a
 * one-page table of the test's own.
 */
#include "resultlist.h"
#include "shellfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using namespace vellacor;
using vellacor::test::ShellTest;
using vellacor::test::standInRegistry;

// Named after the file, so that its local names stay apart in a unity batch.
namespace menu_test {
namespace {

// The menu bar as the user sees it: caption | control name, and for a page
// item the page it opens (window name | caption); nesting by indentation.
const QString expectedMenus = QString::fromUtf16(uR"(转换 | convert
  经纬度 | latitude_and_longitude | Form2 | 经纬度
  标准煤 | standard_coal | Form7 | 标准煤
  计量单位 | unit_of_measurement | Form14 | 计量单位
  工业企业规模 | Industrial_enterprise_scale | Form23 | 工业企业规模
  猪当量 | Pig_equivalent | Form26 | 猪当量
水 | water
  暴雨强度总公式 | Total_formula_for_storm_intensity | Form10 | 暴雨强度总公式
  重现期区间暴雨强度公式 | Return_Period_Interval_Rainstorm_Intensity_Formula | Form12 | 重现期区间暴雨强度公式
  初期雨水 | early_rain | Form11 | 初期雨水
  - | fgx1
  水质指数 | Water_Quality_Index | Form43 | 水质指数
  冷却循环水 | cooling_water | Form3 | 冷却循环水
  废水回用率 | Wastewater_reuse_rate | Form33 | 废水回用率
  生活用水量折污系数 | Domestic_sewage_conversion_factor | Form19 | 生活用水量折污系数
  - | fgx2
  广州市水系编码查询 | Guangzhou_drainage_system_code_query | Form37 | 广州市水系编码查询
气 | gas
  二氧化碳排放量 | Carbon_dioxide_emissions | Form13 | 二氧化碳排放量
  - | fgx3
  工业锅炉基准烟气量 | Industrial_boiler_benchmark_gas_volume | Form45 | 工业锅炉基准烟气量
  燃天然气工业锅炉 | natural_gas_boiler | Form4 | 燃天然气工业锅炉
  燃柴油工业锅炉 | diesel_boiler | Form6 | 燃柴油工业锅炉
  柴油发电机燃油消耗率 | Diesel_generator_fuel_consumption_rate | Form24 | 柴油发电机燃油消耗率
  燃烧废气污染物基准排放浓度折算 | Conversion_of_baseline_emission_concentration_of_combustion_exhaust_gas_pollutants | Form30 | 燃烧废气污染物基准排放浓度折算
  - | fgx4
  排气筒出口直径 | Exhaust_cylinder_outlet_diameter | Form22 | 排气筒出口直径
  等效排气筒 | Virtual_exhaust_stack | Form21 | 等效排气筒
  内插法 | Interpolation | Form15 | 内插法
  外推法 | Extrapolation | Form16 | 外推法
  - | fgx5
  卫生防护距离 | Health_protection_distance | Form25 | 卫生防护距离
  - | fgx6
  水性涂料 VOC 含量 | VOC_content_of_water_based_paints | Form28 | 水性涂料 VOC 含量
  溶剂型涂料 VOC 含量 | VOC_content_of_solvent_based_coatings | Form29 | 溶剂型涂料 VOC 含量
  胶粘剂 VOC 含量 | VOC_content_of_adhesives | Form31 | 胶粘剂 VOC 含量
  清洗剂 VOC 含量 | VOC_content_of_cleaning_agents | Form32 | 清洗剂 VOC 含量
  - | fgx7
  臭气强度 | Odor_strength | Form36 | 臭气强度
  饮食业油烟 | Cooking_fume | Form38 | 饮食业油烟
  蜂窝活性炭吸附塔 | Honeycomb_activated_carbon_adsorption_tower | Form40 | 蜂窝状活性炭吸附塔
  抛丸室排风量 | Shot_blasting_room_exhaust_volume | Form48 | 抛丸室排风量
声 | noise
  声压级运算 | dB_calculation | Form5 | 声压级运算
  - | fgx8
  点声源几何发散衰减 | Point_source_geometric_divergence_attenuation | Form18 | 点声源几何发散衰减
  线声源几何发散衰减 | Line_source_geometric_divergence_attenuation | Form20 | 线声源几何发散衰减
  面声源几何发散衰减 | Surface_sound_source_geometric_divergence_attenuation | Form27 | 面声源几何发散衰减
  - | fgx9
  城市道路噪声 | Urban_road_noise
    交通部 1996 年版预测模型 | Ministry_of_Transport_1996_Forecast_Model
      平均辐射声级 | Average_radiated_sound_level | Form47 | 平均辐射声级（交通部 1996 年版模型）
    交通部 2006 年版预测模型 | Ministry_of_Transport_2006_Forecast_Model
      单车行驶辐射噪声级 | Radiated_noise_level_of_a_single_vehicle | Form46 | 单车行驶辐射噪声级（交通部 2006 年版模型）
固废 | Solid_Waste
  活性炭更换情况 | Activated_carbon_replacement | Form17 | 活性炭更换情况
  脱水污泥体积 | Dewatered_sludge_volume | Form44 | 脱水污泥体积
  固体废物（数量折算重量） | Solid_waste_quantity_converted_to_weight | Form8 | 固体废物
  - | fgx10
  一般工业固体废物综合利用率 | Comprehensive_utilization_rate_of_general_industrial_solid_waste | Form34 | 一般工业固体废物综合利用率
  工业危险废物综合利用率 | Comprehensive_utilization_rate_of_industrial_hazardous_waste | Form35 | 工业危险废物综合利用率
帮助 | help
  访问 Quillmarsh | index
  访问 Tessavault | Documents
  必应 Quillmarsh | bing
  - | fgx11
  关于Vellacor | about | Form1 | 关于Vellacor
  更新版本 | update)");

// One line of expectedMenus, split on " | ".
struct ExpectedEntry {
    QString line;       // as the menu bar shows it: indentation, caption | control
    QString control;
    QString windowName; // a page item's page; empty for the others
    QString caption;
};

QList<ExpectedEntry> expectedEntries()
{
    QList<ExpectedEntry> entries;
    for (const QString& line : expectedMenus.split(u'\n')) {
        // Every line has at least two fields; only page items have four.
        const QStringList fields = line.split(QStringLiteral(" | "));
        // The indentation stays in fields[0] and so in line, while control is fields[1] alone: "
        // - | fgx1" gives line "  - | fgx1" and control "fgx1", with windowName and caption left
        // empty.
        ExpectedEntry entry{fields[0] + QStringLiteral(" | ") + fields[1], fields[1], {}, {}};
        if (fields.size() == 4) {
            entry.windowName = fields[2];
            entry.caption = fields[3];
        }
        entries.append(entry);
    }
    return entries;
}

void describe(const QList<QAction*>& actions, int level, QStringList& lines)
{
    for (const QAction* action : actions) {
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        // Two spaces per level, as in expectedMenus; separators show as "-" but keep their object
        // name, such as fgx1.
        lines.append(QString(2 * level, u' ') + caption + QStringLiteral(" | ") + action->objectName());
        // A submenu's actions follow right after its own line, giving the depth-first order in
        // which expectedMenus is written.
        if (action->menu())
            describe(action->menu()->actions(), level + 1, lines);
    }
}

QStringList shownMenus(const QMenuBar& bar)
{
    QStringList lines;
    describe(bar.actions(), 0, lines);
    return lines;
}

// A page of no group, for a menu table of the test's own.
class StandInPage final : public CalculatorPage {
public:
    // The same window name and caption the menus give the cooling_water item.
    static inline const QString windowName = QStringLiteral("Form3");
    static inline const QString caption = QStringLiteral("冷却循环水");

    explicit StandInPage(Desktop& desktop) : CalculatorPage(desktop, windowName, caption)
    {
        Text1 = addTextBox(this, "Text1", {240, 240, 1000, 315});
    }

protected:
    // A tab order of one box; the last test expects focus in Text1 once the page opens.
    void load() override { setTabOrder({Text1}); }

private:
    QLineEdit* Text1;
};

class Menus : public ShellTest {};

TEST_F(Menus, ShowEveryEntryInOrderWithItsCaptionAndControlName)
{
    start();
    QStringList expected;
    for (const ExpectedEntry& entry : expectedEntries())
        expected.append(entry.line);
    EXPECT_EQ(shownMenus(*window().menuBar()), expected);

    int commands = 0;
    // Counts only command actions: separators, submenu actions and actions without an object name
    // are skipped.
    for (const QAction* action : window().findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu() || action->objectName().isEmpty())
            continue;
        ++commands;
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->isVisible());
        EXPECT_FALSE(action->text().contains(u'&'));
    }
    // 48 is the number of non-separator leaf lines in expectedMenus: 43 calculator pages and 5
    // help items.
    EXPECT_EQ(commands, 48);
}

TEST_F(Menus, OpenFromEachPageItemThePageItNames)
{
    start();
    for (const ExpectedEntry& entry : expectedEntries()) {
        if (entry.windowName.isEmpty())
            continue;
        SCOPED_TRACE(entry.control.toStdString());
        // choose takes a char pointer; the control names in the table are plain ASCII, so Latin-1
        // keeps them intact.
        choose(entry.control.toLatin1().constData());
        ASSERT_TRUE(page());
        EXPECT_EQ(page()->objectName(), entry.windowName);
        EXPECT_EQ(page()->windowTitle(), entry.caption);
    }
}

// The registry walks the same pages as the menus, so that every test and
// benchmark run for each page covers every calculator the menus offer.
TEST(MenuPages, TheRegistryHoldsTheCalculatorsOfTheMenusInTheirOrder)
{
    QStringList listed;
    for (const ExpectedEntry& entry : expectedEntries()) {
        // About is a page item but not a calculator, so it is left out of the comparison.
        if (!entry.windowName.isEmpty() && entry.control != QStringLiteral("about"))
            listed.append(entry.windowName);
    }
    const PageRegistry registry = buildPageRegistry();
    QStringList registered;
    for (const PageInfo& page : registry.pages())
        registered.append(page.windowName);
    EXPECT_EQ(registered, listed);
    // 43 is the 48 commands less the 5 help items.
    EXPECT_EQ(registered.size(), 43);
}

TEST_F(Menus, AreBuiltFromTheTableTheWindowIsGiven)
{
    // With a registry of this one page, the menu bar must list only its group header and its item.
    start(standInRegistry<pageInfo<StandInPage>>());
    EXPECT_EQ(shownMenus(*window().menuBar()),
              QStringList({QStringLiteral("水 | water"), QStringLiteral("  冷却循环水 | cooling_water")}));
    choose("cooling_water");
    EXPECT_TRUE(dynamic_cast<StandInPage*>(page()));
    // The page's load gives Text1 the caret when it is opened from its item.
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
}

} // namespace
} // namespace menu_test
