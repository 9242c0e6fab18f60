/*
 * Builds the program's one menu table as a compile-time array of MenuEntry values in menu order.
 * It checks the table's shape with isMenuTree at compile time and hands it out as a span through
 * menuTable. Each level-0 Menu entry is followed by its own entries at level 1. Page items bind
 * their page through pageInfo<FormN> or utilizationRatePageInfo<texts>, Help links name a
 * HelpLink, and separators carry their own control names. The header says both the main window's
 * menus and the page registry are read from this table, so adding, moving or dropping a row
 * changes both at once.
 */
#include "menutable.h"

#include "air/form13.h"
#include "air/form15.h"
#include "air/form16.h"
#include "air/form21.h"
#include "air/form22.h"
#include "air/form24.h"
#include "air/form25.h"
#include "air/form28.h"
#include "air/form29.h"
#include "air/form30.h"
#include "air/form31.h"
#include "air/form32.h"
#include "air/form36.h"
#include "air/form38.h"
#include "air/form4.h"
#include "air/form40.h"
#include "air/form45.h"
#include "air/form48.h"
#include "air/form6.h"
#include "conversions/form14.h"
#include "conversions/form2.h"
#include "conversions/form23.h"
#include "conversions/form26.h"
#include "conversions/form7.h"
#include "noise/form18.h"
#include "noise/form20.h"
#include "noise/form27.h"
#include "noise/form46.h"
#include "noise/form47.h"
#include "noise/form5.h"
#include "registry.h"
#include "solidwaste/form17.h"
#include "solidwaste/form44.h"
#include "solidwaste/form8.h"
#include "solidwaste/utilizationrate.h"
#include "solidwaste/utilizationratepage.h"
#include "stormwater/form10.h"
#include "stormwater/form11.h"
#include "stormwater/form12.h"
#include "water/form19.h"
#include "water/form3.h"
#include "water/form33.h"
#include "water/form37.h"
#include "water/form43.h"

namespace vellacor {

// Named after the file, so that its names stay apart in a unity batch.
namespace menutable {
using enum MenuEntryKind;

// Rows are read top to bottom, and a page sits wherever it is listed, whatever its form number:
// Form12 comes before Form11 here. After a Menu entry, the next entry must be exactly one level
// deeper. After any other entry, the next may stay at the same level or climb back up. The
// road-noise branch of the noise menu shows this. The level-1 Menu opens a level-2 Menu with one
// level-3 page, and the next level-2 Menu then climbs back from 3 to 2. The table may not end on a
// Menu.
constexpr MenuEntry table[] = {
    {0, Menu, u"转换", "convert"},
    pageItem(1, u"经纬度", "latitude_and_longitude", pageInfo<Form2>),
    pageItem(1, u"标准煤", "standard_coal", pageInfo<Form7>),
    pageItem(1, u"计量单位", "unit_of_measurement", pageInfo<Form14>),
    pageItem(1, u"工业企业规模", "Industrial_enterprise_scale", pageInfo<Form23>),
    pageItem(1, u"猪当量", "Pig_equivalent", pageInfo<Form26>),

    {0, Menu, u"水", "water"},
    pageItem(1, u"暴雨强度总公式", "Total_formula_for_storm_intensity", pageInfo<Form10>),
    pageItem(1, u"重现期区间暴雨强度公式", "Return_Period_Interval_Rainstorm_Intensity_Formula", pageInfo<Form12>),
    pageItem(1, u"初期雨水", "early_rain", pageInfo<Form11>),
    separator(1, "fgx1"),
    pageItem(1, u"水质指数", "Water_Quality_Index", pageInfo<Form43>),
    pageItem(1, u"冷却循环水", "cooling_water", pageInfo<Form3>),
    pageItem(1, u"废水回用率", "Wastewater_reuse_rate", pageInfo<Form33>),
    pageItem(1, u"生活用水量折污系数", "Domestic_sewage_conversion_factor", pageInfo<Form19>),
    separator(1, "fgx2"),
    pageItem(1, u"广州市水系编码查询", "Guangzhou_drainage_system_code_query", pageInfo<Form37>),

    {0, Menu, u"气", "gas"},
    pageItem(1, u"二氧化碳排放量", "Carbon_dioxide_emissions", pageInfo<Form13>),
    separator(1, "fgx3"),
    pageItem(1, u"工业锅炉基准烟气量", "Industrial_boiler_benchmark_gas_volume", pageInfo<Form45>),
    pageItem(1, u"燃天然气工业锅炉", "natural_gas_boiler", pageInfo<Form4>),
    pageItem(1, u"燃柴油工业锅炉", "diesel_boiler", pageInfo<Form6>),
    pageItem(1, u"柴油发电机燃油消耗率", "Diesel_generator_fuel_consumption_rate", pageInfo<Form24>),
    pageItem(1, u"燃烧废气污染物基准排放浓度折算",
             "Conversion_of_baseline_emission_concentration_of_combustion_exhaust_gas_pollutants", pageInfo<Form30>),
    separator(1, "fgx4"),
    pageItem(1, u"排气筒出口直径", "Exhaust_cylinder_outlet_diameter", pageInfo<Form22>),
    pageItem(1, u"等效排气筒", "Virtual_exhaust_stack", pageInfo<Form21>),
    pageItem(1, u"内插法", "Interpolation", pageInfo<Form15>),
    pageItem(1, u"外推法", "Extrapolation", pageInfo<Form16>),
    separator(1, "fgx5"),
    pageItem(1, u"卫生防护距离", "Health_protection_distance", pageInfo<Form25>),
    separator(1, "fgx6"),
    pageItem(1, u"水性涂料 VOC 含量", "VOC_content_of_water_based_paints", pageInfo<Form28>),
    pageItem(1, u"溶剂型涂料 VOC 含量", "VOC_content_of_solvent_based_coatings", pageInfo<Form29>),
    pageItem(1, u"胶粘剂 VOC 含量", "VOC_content_of_adhesives", pageInfo<Form31>),
    pageItem(1, u"清洗剂 VOC 含量", "VOC_content_of_cleaning_agents", pageInfo<Form32>),
    separator(1, "fgx7"),
    pageItem(1, u"臭气强度", "Odor_strength", pageInfo<Form36>),
    pageItem(1, u"饮食业油烟", "Cooking_fume", pageInfo<Form38>),
    pageItem(1, u"蜂窝活性炭吸附塔", "Honeycomb_activated_carbon_adsorption_tower", pageInfo<Form40>),
    pageItem(1, u"抛丸室排风量", "Shot_blasting_room_exhaust_volume", pageInfo<Form48>),

    {0, Menu, u"声", "noise"},
    pageItem(1, u"声压级运算", "dB_calculation", pageInfo<Form5>),
    separator(1, "fgx8"),
    pageItem(1, u"点声源几何发散衰减", "Point_source_geometric_divergence_attenuation", pageInfo<Form18>),
    pageItem(1, u"线声源几何发散衰减", "Line_source_geometric_divergence_attenuation", pageInfo<Form20>),
    pageItem(1, u"面声源几何发散衰减", "Surface_sound_source_geometric_divergence_attenuation", pageInfo<Form27>),
    separator(1, "fgx9"),
    {1, Menu, u"城市道路噪声", "Urban_road_noise"},
    {2, Menu, u"交通部 1996 年版预测模型", "Ministry_of_Transport_1996_Forecast_Model"},
    pageItem(3, u"平均辐射声级", "Average_radiated_sound_level", pageInfo<Form47>),
    {2, Menu, u"交通部 2006 年版预测模型", "Ministry_of_Transport_2006_Forecast_Model"},
    pageItem(3, u"单车行驶辐射噪声级", "Radiated_noise_level_of_a_single_vehicle", pageInfo<Form46>),

    {0, Menu, u"固废", "Solid_Waste"},
    pageItem(1, u"活性炭更换情况", "Activated_carbon_replacement", pageInfo<Form17>),
    pageItem(1, u"脱水污泥体积", "Dewatered_sludge_volume", pageInfo<Form44>),
    pageItem(1, u"固体废物（数量折算重量）", "Solid_waste_quantity_converted_to_weight", pageInfo<Form8>),
    separator(1, "fgx10"),
    pageItem(1, u"一般工业固体废物综合利用率", "Comprehensive_utilization_rate_of_general_industrial_solid_waste",
             utilizationRatePageInfo<generalSolidWasteTexts>),
    pageItem(1, u"工业危险废物综合利用率", "Comprehensive_utilization_rate_of_industrial_hazardous_waste",
             utilizationRatePageInfo<hazardousWasteTexts>),

    {0, Menu, u"帮助", "help"},
    {1, Link, u"访问 Quillmarsh", "index", HelpLink::HomePage},
    {1, Link, u"访问 Tessavault", "Documents", HelpLink::DocumentLibrary},
    {1, Link, u"必应 Quillmarsh", "bing", HelpLink::SiteSearch},
    separator(1, "fgx11"),
    {1, About, u"关于Vellacor", "about"},
    {1, Link, u"更新版本", "update", HelpLink::NewVersionArticle},
};

// A table that breaks the tree rules fails to build rather than misbehaving at run time. For
// example, a level-2 page placed right after a level-1 page fails, as does a Link without a
// HelpLink or a Menu left with no entries.
static_assert(isMenuTree(table));

} // namespace menutable

// The array has static storage and its captions view string literals, so the returned span stays
// valid for the whole run.
std::span<const MenuEntry> menuTable() { return menutable::table; }

} // namespace vellacor
