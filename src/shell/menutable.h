#pragma once

// The menu bar of the main window as one table, in menu order. The main
// window builds its menus from it; each entry's control name becomes the
// objectName of its action (and of its menu, for a menu).

#include <QStringView>

#include <cstddef>
#include <optional>

namespace vellacor {

enum class MenuEntryKind {
    Menu,      // opens the entries of the next level below it
    Page,      // opens the page registered under its control name
    Link,      // opens a web address through its link window
    Separator, // caption "-"
};

// The link windows behind the Help items, by the address each opens: Form39
// the home page, Form42 the document library, Form41 the site search and
// Form9 the article on the newest version.
enum class HelpLink { HomePage, DocumentLibrary, SiteSearch, NewVersionArticle };
inline constexpr std::size_t helpLinkCount = std::size_t(HelpLink::NewVersionArticle) + 1;

struct MenuEntry {
    int level; // 0: a menu of the bar; 1: an entry of that menu; 2 and 3: nested deeper
    MenuEntryKind kind;
    QStringView caption;
    const char* control;
    std::optional<HelpLink> link = std::nullopt; // Link only
};

namespace menu_entries {
using enum MenuEntryKind;

constexpr MenuEntry separator(int level, const char* control) { return {level, Separator, u"-", control}; }

inline constexpr MenuEntry table[] = {
    {0, Menu, u"转换", "convert"},
    {1, Page, u"经纬度", "latitude_and_longitude"},
    {1, Page, u"标准煤", "standard_coal"},
    {1, Page, u"计量单位", "unit_of_measurement"},
    {1, Page, u"工业企业规模", "Industrial_enterprise_scale"},
    {1, Page, u"猪当量", "Pig_equivalent"},

    {0, Menu, u"水", "water"},
    {1, Page, u"暴雨强度总公式", "Total_formula_for_storm_intensity"},
    {1, Page, u"重现期区间暴雨强度公式", "Return_Period_Interval_Rainstorm_Intensity_Formula"},
    {1, Page, u"初期雨水", "early_rain"},
    separator(1, "fgx1"),
    {1, Page, u"水质指数", "Water_Quality_Index"},
    {1, Page, u"冷却循环水", "cooling_water"},
    {1, Page, u"废水回用率", "Wastewater_reuse_rate"},
    {1, Page, u"生活用水量折污系数", "Domestic_sewage_conversion_factor"},
    separator(1, "fgx2"),
    {1, Page, u"广州市水系编码查询", "Guangzhou_drainage_system_code_query"},

    {0, Menu, u"气", "gas"},
    {1, Page, u"二氧化碳排放量", "Carbon_dioxide_emissions"},
    separator(1, "fgx3"),
    {1, Page, u"工业锅炉基准烟气量", "Industrial_boiler_benchmark_gas_volume"},
    {1, Page, u"燃天然气工业锅炉", "natural_gas_boiler"},
    {1, Page, u"燃柴油工业锅炉", "diesel_boiler"},
    {1, Page, u"柴油发电机燃油消耗率", "Diesel_generator_fuel_consumption_rate"},
    {1, Page, u"燃烧废气污染物基准排放浓度折算",
     "Conversion_of_baseline_emission_concentration_of_combustion_exhaust_gas_pollutants"},
    separator(1, "fgx4"),
    {1, Page, u"排气筒出口直径", "Exhaust_cylinder_outlet_diameter"},
    {1, Page, u"等效排气筒", "Virtual_exhaust_stack"},
    {1, Page, u"内插法", "Interpolation"},
    {1, Page, u"外推法", "Extrapolation"},
    separator(1, "fgx5"),
    {1, Page, u"卫生防护距离", "Health_protection_distance"},
    separator(1, "fgx6"),
    {1, Page, u"水性涂料 VOC 含量", "VOC_content_of_water_based_paints"},
    {1, Page, u"溶剂型涂料 VOC 含量", "VOC_content_of_solvent_based_coatings"},
    {1, Page, u"胶粘剂 VOC 含量", "VOC_content_of_adhesives"},
    {1, Page, u"清洗剂 VOC 含量", "VOC_content_of_cleaning_agents"},
    separator(1, "fgx7"),
    {1, Page, u"臭气强度", "Odor_strength"},
    {1, Page, u"饮食业油烟", "Cooking_fume"},
    {1, Page, u"蜂窝活性炭吸附塔", "Honeycomb_activated_carbon_adsorption_tower"},
    {1, Page, u"抛丸室排风量", "Shot_blasting_room_exhaust_volume"},

    {0, Menu, u"声", "noise"},
    {1, Page, u"声压级运算", "dB_calculation"},
    separator(1, "fgx8"),
    {1, Page, u"点声源几何发散衰减", "Point_source_geometric_divergence_attenuation"},
    {1, Page, u"线声源几何发散衰减", "Line_source_geometric_divergence_attenuation"},
    {1, Page, u"面声源几何发散衰减", "Surface_sound_source_geometric_divergence_attenuation"},
    separator(1, "fgx9"),
    {1, Menu, u"城市道路噪声", "Urban_road_noise"},
    {2, Menu, u"交通部 1996 年版预测模型", "Ministry_of_Transport_1996_Forecast_Model"},
    {3, Page, u"平均辐射声级", "Average_radiated_sound_level"},
    {2, Menu, u"交通部 2006 年版预测模型", "Ministry_of_Transport_2006_Forecast_Model"},
    {3, Page, u"单车行驶辐射噪声级", "Radiated_noise_level_of_a_single_vehicle"},

    {0, Menu, u"固废", "Solid_Waste"},
    {1, Page, u"活性炭更换情况", "Activated_carbon_replacement"},
    {1, Page, u"脱水污泥体积", "Dewatered_sludge_volume"},
    {1, Page, u"固体废物（数量折算重量）", "Solid_waste_quantity_converted_to_weight"},
    separator(1, "fgx10"),
    {1, Page, u"一般工业固体废物综合利用率",
     "Comprehensive_utilization_rate_of_general_industrial_solid_waste"},
    {1, Page, u"工业危险废物综合利用率", "Comprehensive_utilization_rate_of_industrial_hazardous_waste"},

    {0, Menu, u"帮助", "help"},
    {1, Link, u"访问 Quillmarsh", "index", HelpLink::HomePage},
    {1, Link, u"访问 Tessavault", "Documents", HelpLink::DocumentLibrary},
    {1, Link, u"必应 Quillmarsh", "bing", HelpLink::SiteSearch},
    separator(1, "fgx11"),
    {1, Page, u"关于Vellacor", "about"},
    {1, Link, u"更新版本", "update", HelpLink::NewVersionArticle},
};
} // namespace menu_entries

inline constexpr const auto& menuTable = menu_entries::table;

// Every entry sits in a menu of the bar: the tree goes down one level at a
// time, only into a menu, and no menu is empty. Every link item, and only a
// link item, names its link window.
constexpr bool menuTableIsATree()
{
    int previousLevel = -1;
    MenuEntryKind previousKind = MenuEntryKind::Menu;
    for (const MenuEntry& entry : menuTable) {
        const bool inPlace = previousKind == MenuEntryKind::Menu ? entry.level == previousLevel + 1
                                                                 : entry.level <= previousLevel;
        if (!inPlace)
            return false;
        if (entry.level == 0 && entry.kind != MenuEntryKind::Menu)
            return false;
        if ((entry.kind == MenuEntryKind::Link) != entry.link.has_value())
            return false;
        previousLevel = entry.level;
        previousKind = entry.kind;
    }
    return previousKind != MenuEntryKind::Menu;
}
static_assert(menuTableIsATree());

} // namespace vellacor
