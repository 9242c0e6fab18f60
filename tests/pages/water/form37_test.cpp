/*
 * Checks waterBodyRows, which turns a typed water-body code into rows for the code in full, its
 * kind, basin and name, and the chain of tributaries above it. It then checks the Form37 page that
 * shows those rows. Tables of Lookup values give, for each typed code, the displayed code and what
 * each row should say; expectedRows builds the rows from one entry, and expectLookups compares
 * them all. Further tests cover codes that clear the list and codes whose first character is not a
 * kind letter, which leave the list as it was. A sweep of odd tails must keep the rows' shape, and
 * the page tests cover opening state, typing and copying.
 */
#include "notespanel.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "sweeptable.h"
#include "water/waterbodycodes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <span>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form37_test {
namespace {

// What the results list shows for one typed code.
struct Lookup {
    // The code as typed, passed unchanged to waterBodyRows.
    const char16_t* typed;
    // The code as its row shows it. It is upper-cased and padded with zeros to 15 characters for a
    // river or 12 for a reservoir or lake, or cut to that length, as AHD0101010101010101 becomes
    // AHD010101010101.
    const char16_t* display;
    char kind;                             // 'A' a river, 'B' a reservoir, 'L' a lake
    char basin;                            // 'B' 北江流域, 'D' 珠江三角洲流域, 0 none
    const char16_t* name;                  // u"" when the code is not found
    std::array<const char16_t*, 6> levels; // nullptr: no line for the level
};

// Builds the rows one Lookup entry should give, in the order the page lists them, so each table
// entry needs only the parts that differ.
QStringList expectedRows(const Lookup& l)
{
    // The rows always open with the information header, the code, an empty row and the result
    // header, followed by the kind.
    QStringList rows = {QStringLiteral("〔水体信息〕"), QStringLiteral("编码：") + QString::fromUtf16(l.display), QString(),
                        QStringLiteral("〔查询结果〕")};
    rows.append(l.kind == 'A'   ? QStringLiteral("水体类型：河流（涌）")
                : l.kind == 'B' ? QStringLiteral("水体类型：水库")
                                : QStringLiteral("水体类型：湖泊"));
    // A basin of 0 adds no basin row, so such a code has one row fewer.
    if (l.basin == 'B')
        rows.append(QStringLiteral("所属流域：北江流域"));
    else if (l.basin == 'D')
        rows.append(QStringLiteral("所属流域：珠江三角洲流域"));
    const QString name = QString::fromUtf16(l.name);
    // An empty name stands for a code that is not found, and the not-found text is shown in its
    // place.
    rows.append(QStringLiteral("水体名称：") + (name.isEmpty() ? QStringLiteral("未查询到该编码") : name));
    rows.append(QString());
    const QString captions[] = {QStringLiteral("一级支流："), QStringLiteral("二级支流："), QStringLiteral("三级支流："),
                                QStringLiteral("四级支流："), QStringLiteral("五级支流："), QStringLiteral("六级支流：")};
    // The hierarchy header is added only before the first level present, so an entry without
    // levels ends at the empty row after the name.
    bool headed = false;
    for (int level = 0; level < 6; ++level) {
        // A null level is skipped, while later levels keep their own captions. The levels 白坭河,
        // 新街河, null, 安和庄支流 give the first, second and fourth captions, with no third.
        if (!l.levels[level])
            continue;
        if (!headed)
            rows.append(QStringLiteral("〔水系层级〕"));
        headed = true;
        rows.append(captions[level] + QString::fromUtf16(l.levels[level]));
    }
    return rows;
}

// Calls the same function with the same caption the page uses, which the page test relies on when
// it compares the page's rows with these.
QStringList rowsFor(const QString& typed)
{
    const std::optional<ResultRows> rows = waterBodyRows(QStringLiteral("编码："), typed);
    // A result with no value means the list is left as it was. It becomes a one-row marker so that
    // the result can be compared with EXPECT_EQ like the others and fails against any expected
    // rows.
    return rows ? rows->rows() : QStringList{QStringLiteral("(the list stays as it was)")};
}

// The examples of the code rules, the lookup and the trees of 北江流域 and 白坭河.
const Lookup riverLookups[] = {
    // The forms of a code.
    {u"ahd0105", u"AHD010500000000", 'A', 'D', u"新街河", {u"白坭河", u"新街河"}},
    {u"AHD010000000000", u"AHD010000000000", 'A', 'D', u"白坭河", {u"白坭河"}},
    {u"AHD01", u"AHD010000000000", 'A', 'D', u"白坭河", {u"白坭河"}},
    {u"AHD01 ", u"AHD01 000000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AXX01", u"AXX010000000000", 'A', 0, u"", {}},
    {u"A", u"A00000000000000", 'A', 0, u"", {}},
    {u"AH", u"AH0000000000000", 'A', 0, u"", {}},
    {u"AHD", u"AHD000000000000", 'A', 'D', u"", {}},
    {u"AHD0", u"AHD000000000000", 'A', 'D', u"", {}},
    {u"AHD09", u"AHD090000000000", 'A', 'D', u"", {}},
    {u"AHB03", u"AHB030000000000", 'A', 'B', u"", {}},
    {u"AHD0101010101010101", u"AHD010101010101", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    // Trailing pairs of zeros go whatever the segments; a single "0" stays.
    {u"AHD01000", u"AHD010000000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AHD0101010", u"AHD010101000000", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    {u"AHD011", u"AHD011000000000", 'A', 'D', u"", {u"白坭河"}},
    // A character cut in two is not shown by halves.
    {u"AHD01010101010😀", u"AHD01010101010", 'A', 'D', u"", {u"白坭河", u"鹤边涌", u"大田引河运身涌"}},
    // 北江流域
    {u"AHB0110", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011000", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011000000000", u"AHB011000000000", 'A', 'B', u"黄萝水（曾用名：黄罗水）",
     {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）"}},
    {u"AHB011001", u"AHB011001000000", 'A', 'B', u"新兔水", {u"潖江（二）河", u"黄萝水（曾用名：黄罗水）", u"新兔水"}},
    {u"AHB01070101", u"AHB010701010000", 'A', 'B', u"洲洞水", {u"潖江（二）河", u"沙迳水", u"黄茅水", u"洲洞水"}},
    {u"AHB0114", u"AHB011400000000", 'A', 'B', u"", {u"潖江（二）河"}},
    {u"AHB010702", u"AHB010702000000", 'A', 'B', u"", {u"潖江（二）河", u"沙迳水"}},
    {u"AHB02", u"AHB020000000000", 'A', 'B', u"梯清河", {u"梯清河"}},
    {u"AHB0201", u"AHB020100000000", 'A', 'B', u"", {u"梯清河"}},
    // 白坭河
    {u"AHD010501", u"AHD010501000000", 'A', 'D', u"", {u"白坭河", u"新街河"}},
    {u"AHD01050101", u"AHD010501010000", 'A', 'D', u"安和庄支流", {u"白坭河", u"新街河", nullptr, u"安和庄支流"}},
    {u"AHD010509040101", u"AHD010509040101", 'A', 'D', u"西群东河",
     {u"白坭河", u"新街河", u"天马河", u"大迳河", u"西群河", u"西群东河"}},
    {u"AHD010509040102", u"AHD010509040102", 'A', 'D', u"西群西河",
     {u"白坭河", u"新街河", u"天马河", u"大迳河", u"西群河", u"西群西河"}},
    {u"AHD0112", u"AHD011200000000", 'A', 'D', u"", {u"白坭河"}},
    {u"AHD010304", u"AHD010304000000", 'A', 'D', u"", {u"白坭河", u"跃进河"}},
    {u"AHD0105090101", u"AHD010509010100", 'A', 'D', u"", {u"白坭河", u"新街河", u"天马河", u"兴华涌"}},
    {u"AHD0110", u"AHD011000000000", 'A', 'D', u"锦山涌", {u"白坭河", u"锦山涌"}},
    {u"AHD0120", u"AHD012000000000", 'A', 'D', u"海头涌（曾用名：峡石海头涌、硖石海头涌）",
     {u"白坭河", u"海头涌（曾用名：峡石海头涌、硖石海头涌）"}},
    {u"AHD0130", u"AHD013000000000", 'A', 'D', u"鲤塘一涌", {u"白坭河", u"鲤塘一涌"}},
    {u"AHD01051610", u"AHD010516100000", 'A', 'D', u"正迳河", {u"白坭河", u"新街河", u"铁山河", u"正迳河"}},
    {u"AHD010516100000", u"AHD010516100000", 'A', 'D', u"正迳河", {u"白坭河", u"新街河", u"铁山河", u"正迳河"}},
};

// The other trees: level-6 rows, rows below codes without a name, codes
// ending in "0", gaps, letter segments and names written with ASCII.
const Lookup moreRiverLookups[] = {
    // 流溪河
    {u"AHD0204", u"AHD020400000000", 'A', 'D', u"", {u"流溪河"}},
    {u"AHD02060206", u"AHD020602060000", 'A', 'D', u"", {u"流溪河", u"白海面涌", u"琏窿支流"}},
    {u"AHD0201", u"AHD020100000000", 'A', 'D', u"滘心涌", {u"流溪河", u"滘心涌"}},
    {u"AHD020101", u"AHD020101000000", 'A', 'D', u"", {u"流溪河", u"滘心涌"}},
    {u"AHD021401050101", u"AHD021401050101", 'A', 'D', u"冷水坑涌",
     {u"流溪河", u"良田坑", u"头陂河（曾用名：飞来坑）", u"白沙坑涌", u"打网岭坑涌", u"冷水坑涌"}},
    {u"AHD0250", u"AHD025000000000", 'A', 'D', u"大田涌（曾用名：无礼河）", {u"流溪河", u"大田涌（曾用名：无礼河）"}},
    {u"AHD022410", u"AHD022410000000", 'A', 'D', u"伯坑涌", {u"流溪河", u"凤凰河（曾用名：凤尾坑）", u"伯坑涌"}},
    {u"AHD029910", u"AHD029910000000", 'A', 'D', u"细窿水", {u"流溪河", u"玉溪河", u"细窿水"}},
    {u"AHD029910000000", u"AHD029910000000", 'A', 'D', u"细窿水", {u"流溪河", u"玉溪河", u"细窿水"}},
    {u"AHD02A0", u"AHD02A000000000", 'A', 'D', u"深圳", {u"流溪河", u"深圳"}},
    {u"ahd02a0", u"AHD02A000000000", 'A', 'D', u"深圳", {u"流溪河", u"深圳"}},
    {u"AHD02A1", u"AHD02A100000000", 'A', 'D', u"犁头咀东河", {u"流溪河", u"犁头咀东河"}},
    {u"AHD02A101", u"AHD02A101000000", 'A', 'D', u"", {u"流溪河", u"犁头咀东河"}},
    {u"AHD02A2", u"AHD02A200000000", 'A', 'D', u"", {u"流溪河"}},
    {u"AHD026601", u"AHD026601000000", 'A', 'D', u"白云机场西北排水渠（曾用名：机场西北排水渠）",
     {u"流溪河", nullptr, u"白云机场西北排水渠（曾用名：机场西北排水渠）"}},
    {u"AHD0266", u"AHD026600000000", 'A', 'D', u"", {u"流溪河"}},
    {u"AHD0250010101", u"AHD025001010100", 'A', 'D', u"南岗海口涌",
     {u"流溪河", u"大田涌（曾用名：无礼河）", u"无礼河", nullptr, u"南岗海口涌"}},
    {u"AHD02500101", u"AHD025001010000", 'A', 'D', u"", {u"流溪河", u"大田涌（曾用名：无礼河）", u"无礼河"}},
    {u"AHD0281", u"AHD028100000000", 'A', 'D', u"沿渠水2", {u"流溪河", u"沿渠水2"}},
    {u"AHD0282", u"AHD028200000000", 'A', 'D', u"沿渠水", {u"流溪河", u"沿渠水"}},
    {u"AHD028201", u"AHD028201000000", 'A', 'D', u"簕庄坑", {u"流溪河", u"沿渠水", u"簕庄坑"}},
    // 珠江黄埔航道
    {u"AHD03", u"AHD030000000000", 'A', 'D', u"珠江黄埔航道", {u"珠江黄埔航道"}},
    {u"AHD030348130807", u"AHD030348130807", 'A', 'D', u"官坑横涌",
     {u"珠江黄埔航道", u"珠江后航道", u"三支香水道", u"大石水道", u"会江涌", u"官坑横涌"}},
    {u"AHD030115", u"AHD030115000000", 'A', 'D', u"", {u"珠江黄埔航道", u"珠江西航道"}},
    {u"AHD0301030203", u"AHD030103020300", 'A', 'D', u"", {u"珠江黄埔航道", u"珠江西航道", u"增埗河", u"石井河"}},
    {u"AHD0303510101", u"AHD030351010100", 'A', 'D', u"", {u"珠江黄埔航道", u"珠江后航道", u"平洲水道", u"沙洛涌"}},
    {u"AHD03011001", u"AHD030110010000", 'A', 'D', u"海口涌（曾用名：古廖涌、九龙基）",
     {u"珠江黄埔航道", u"珠江西航道", nullptr, u"海口涌（曾用名：古廖涌、九龙基）"}},
    {u"AHD030110", u"AHD030110000000", 'A', 'D', u"", {u"珠江黄埔航道", u"珠江西航道"}},
    {u"AHD0310", u"AHD031000000000", 'A', 'D', u"珠江涌", {u"珠江黄埔航道", u"珠江涌"}},
    {u"AHD031000000000", u"AHD031000000000", 'A', 'D', u"珠江涌", {u"珠江黄埔航道", u"珠江涌"}},
    {u"AHD031001", u"AHD031001000000", 'A', 'D', u"珠江涌支涌", {u"珠江黄埔航道", u"珠江涌", u"珠江涌支涌"}},
    {u"AHD0303510410", u"AHD030351041000", 'A', 'D', u"葵蓬涌", {u"珠江黄埔航道", u"珠江后航道", u"平洲水道", u"花地河", u"葵蓬涌"}},
    {u"AHD030351041002", u"AHD030351041002", 'A', 'D', u"五眼桥涌",
     {u"珠江黄埔航道", u"珠江后航道", u"平洲水道", u"花地河", u"葵蓬涌", u"五眼桥涌"}},
    // Nothing is filed below 猎口涌.
    {u"AHD030351070201", u"AHD030351070201", 'A', 'D', u"",
     {u"珠江黄埔航道", u"珠江后航道", u"平洲水道", u"佛山水道", u"猎口涌"}},
    {u"AHD0303030801", u"AHD030303080100", 'A', 'D', u"北山新涌 - 鹤仔坦涌连通段",
     {u"珠江黄埔航道", u"珠江后航道", u"黄埔涌", u"北山新涌", u"北山新涌 - 鹤仔坦涌连通段"}},
    {u"AHD030306040101", u"AHD030306040101", 'A', 'D', u"龙潭涌 - 台涌连通段",
     {u"珠江黄埔航道", u"珠江后航道", u"石榴岗河", u"台涌", u"龙潭涌", u"龙潭涌 - 台涌连通段"}},
    {u"AHD0303510703", u"AHD030351070300", 'A', 'D', u"竹脚涌（曾用名：花博园 C 涌）",
     {u"珠江黄埔航道", u"珠江后航道", u"平洲水道", u"佛山水道", u"竹脚涌（曾用名：花博园 C 涌）"}},
    // 虎门水道
    {u"AHD04", u"AHD040000000000", 'A', 'D', u"虎门水道", {u"虎门水道"}},
    {u"AHD0423", u"AHD042300000000", 'A', 'D', u"", {u"虎门水道"}},
    {u"AHD0499", u"AHD049900000000", 'A', 'D', u"", {u"虎门水道"}},
    {u"AHD04010101", u"AHD040101010000", 'A', 'D', u"", {u"虎门水道", u"凫洲水道", u"大角山涌"}},
    {u"AHD0410080121", u"AHD041008012100", 'A', 'D', u"",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"市桥水道（曾用名：市桥河）"}},
    {u"AHD0410080122", u"AHD041008012200", 'A', 'D', u"",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"市桥水道（曾用名：市桥河）"}},
    {u"AHD041008012001", u"AHD041008012001", 'A', 'D', u"",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"市桥水道（曾用名：市桥河）", u"屏山河"}},
    {u"AHD0410", u"AHD041000000000", 'A', 'D', u"莲花山水道", {u"虎门水道", u"莲花山水道"}},
    {u"AHD041008200101", u"AHD041008200101", 'A', 'D', u"石基涌",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"安顺涌", u"倒流涌", u"石基涌"}},
    {u"AHD041008012020", u"AHD041008012020", 'A', 'D', u"诜墩新排洪渠（曾用名：诜敦新排洪渠）",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"市桥水道（曾用名：市桥河）", u"屏山河",
      u"诜墩新排洪渠（曾用名：诜敦新排洪渠）"}},
    {u"AHD0422020401", u"AHD042202040100", 'A', 'D', u"地围涌", {u"虎门水道", u"七沙涌", u"化龙运河", u"三涌", u"地围涌"}},
    {u"AHD04220204", u"AHD042202040000", 'A', 'D', u"三涌", {u"虎门水道", u"七沙涌", u"化龙运河", u"三涌"}},
    {u"AHD041008010501", u"AHD041008010501", 'A', 'D', u"海傍涌",
     {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）", u"市桥水道（曾用名：市桥河）", u"旦岗涌", u"海傍涌"}},
    {u"AHD0403", u"AHD040300000000", 'A', 'D', u"鱼仔涌（曾用名：东井涌）", {u"虎门水道", u"鱼仔涌（曾用名：东井涌）"}},
    {u"AHD041014", u"AHD041014000000", 'A', 'D', u"", {u"虎门水道", u"莲花山水道"}},
    {u"AHD04101401", u"AHD041014010000", 'A', 'D', u"贵涌", {u"虎门水道", u"莲花山水道", nullptr, u"贵涌"}},
    // 蕉门水道
    {u"AHD052901010101", u"AHD052901010101", 'A', 'D', u"庙南村涌",
     {u"蕉门水道", u"上横沥水道", u"大岗沥", u"西围涌", u"东围尾涌", u"庙南村涌"}},
    {u"AHD0527", u"AHD052700000000", 'A', 'D', u"", {u"蕉门水道"}},
    {u"AHD052013", u"AHD052013000000", 'A', 'D', u"", {u"蕉门水道", u"骝岗水道"}},
    {u"AHD0520", u"AHD052000000000", 'A', 'D', u"骝岗水道", {u"蕉门水道", u"骝岗水道"}},
    {u"AHD052010", u"AHD052010000000", 'A', 'D', u"大稳涌", {u"蕉门水道", u"骝岗水道", u"大稳涌"}},
    {u"AHD05290110", u"AHD052901100000", 'A', 'D', u"外四顷涌", {u"蕉门水道", u"上横沥水道", u"大岗沥", u"外四顷涌"}},
    {u"AHD05290206", u"AHD052902060000", 'A', 'D', u"", {u"蕉门水道", u"上横沥水道", u"潭洲沥"}},
    {u"AHD0529020601", u"AHD052902060100", 'A', 'D', u"中阜村涌（曾用名：中埠村涌）",
     {u"蕉门水道", u"上横沥水道", u"潭洲沥", nullptr, u"中阜村涌（曾用名：中埠村涌）"}},
    {u"AHD05290102", u"AHD052901020000", 'A', 'D', u"中滘涌", {u"蕉门水道", u"上横沥水道", u"大岗沥", u"中滘涌"}},
    {u"AHD0529010201", u"AHD052901020100", 'A', 'D', u"", {u"蕉门水道", u"上横沥水道", u"大岗沥", u"中滘涌"}},
    {u"AHD0531030202", u"AHD053103020200", 'A', 'D', u"大坳村西丫涌",
     {u"蕉门水道", u"榄核河（曾用名：榄核水道）", u"浅海涌", u"万安涌", u"大坳村西丫涌"}},
    {u"AHD0516", u"AHD051600000000", 'A', 'D', u"黄阁坦尾涌（曾用名：坦尾村涌）", {u"蕉门水道", u"黄阁坦尾涌（曾用名：坦尾村涌）"}},
    // 洪奇沥 and 西南涌
    {u"AHD06280203", u"AHD062802030000", 'A', 'D', u"八沙三队涌", {u"洪奇沥", u"李家沙水道", u"八沙涌", u"八沙三队涌"}},
    {u"AHD0638", u"AHD063800000000", 'A', 'D', u"", {u"洪奇沥"}},
    {u"AHD0641", u"AHD064100000000", 'A', 'D', u"西沥", {u"洪奇沥", u"西沥"}},
    {u"AHD0610", u"AHD061000000000", 'A', 'D', u"万顷沙十二涌", {u"洪奇沥", u"万顷沙十二涌"}},
    {u"AHD0620", u"AHD062000000000", 'A', 'D', u"万顷沙二涌", {u"洪奇沥", u"万顷沙二涌"}},
    {u"AHD0630", u"AHD063000000000", 'A', 'D', u"团结涌（曾用名：团结围涌）", {u"洪奇沥", u"团结涌（曾用名：团结围涌）"}},
    {u"AHD070101", u"AHD070101000000", 'A', 'D', u"中洞涌", {u"西南涌", u"芦苞涌", u"中洞涌"}},
    {u"AHD0702", u"AHD070200000000", 'A', 'D', u"", {u"西南涌"}},
    {u"AHD07010101", u"AHD070101010000", 'A', 'D', u"", {u"西南涌", u"芦苞涌", u"中洞涌"}},
    // 东江北干流
    {u"AHD08", u"AHD080000000000", 'A', 'D', u"东江北干流", {u"东江北干流"}},
    {u"AHD0816", u"AHD081600000000", 'A', 'D', u"", {u"东江北干流"}},
    {u"AHD081932", u"AHD081932000000", 'A', 'D', u"", {u"东江北干流", u"增江"}},
    {u"AHD0810", u"AHD081000000000", 'A', 'D', u"坭紫涌", {u"东江北干流", u"坭紫涌"}},
    {u"AHD081830", u"AHD081830000000", 'A', 'D', u"金坑河", {u"东江北干流", u"西福河", u"金坑河"}},
    {u"AHD08183001", u"AHD081830010000", 'A', 'D', u"坑贝沙陂涌", {u"东江北干流", u"西福河", u"金坑河", u"坑贝沙陂涌"}},
    {u"AHD08191601", u"AHD081916010000", 'A', 'D', u"冷水坑河", {u"东江北干流", u"增江", u"银场水", u"冷水坑河"}},
    {u"AHD08192201", u"AHD081922010000", 'A', 'D', u"正果洋河", {u"东江北干流", u"增江", u"正果二涌", u"正果洋河"}},
    {u"AHD081902", u"AHD081902000000", 'A', 'D', u"", {u"东江北干流", u"增江"}},
    {u"AHD08190205", u"AHD081902050000", 'A', 'D', u"县江河", {u"东江北干流", u"增江", nullptr, u"县江河"}},
    {u"AHD0819020501", u"AHD081902050100", 'A', 'D', u"埔心涌", {u"东江北干流", u"增江", nullptr, u"县江河", u"埔心涌"}},
    {u"AHD081930", u"AHD081930000000", 'A', 'D', u"", {u"东江北干流", u"增江"}},
    {u"AHD08193001", u"AHD081930010000", 'A', 'D', u"塘头涌", {u"东江北干流", u"增江", nullptr, u"塘头涌"}},
    {u"AHD081833030101", u"AHD081833030101", 'A', 'D', u"水响排洪渠",
     {u"东江北干流", u"西福河", u"坑贝水（曾用名：大田河）", nullptr, u"腰坑水", u"水响排洪渠"}},
};

// Reservoirs and lakes: levels from their first nine characters in
// 珠江三角洲流域, from the whole code in 北江流域.
const Lookup listedLookups[] = {
    {u"BHD010509002", u"BHD010509002", 'B', 'D', u"六花岗水库", {u"白坭河", u"新街河", u"天马河"}},
    {u"bhd010509002", u"BHD010509002", 'B', 'D', u"六花岗水库", {u"白坭河", u"新街河", u"天马河"}},
    {u"BHD010509002999", u"BHD010509002", 'B', 'D', u"", {u"白坭河", u"新街河", u"天马河"}},
    {u"BHD010509010", u"BHD010509010", 'B', 'D', u"龙岗围山塘水库", {u"白坭河", u"新街河", u"天马河"}},
    {u"BHD010509001", u"BHD010509001", 'B', 'D', u"", {u"白坭河", u"新街河", u"天马河"}},
    {u"BHD01", u"BHD010000000", 'B', 'D', u"", {u"白坭河"}},
    {u"B", u"B00000000000", 'B', 0, u"", {}},
    {u"BXX010000001", u"BXX010000001", 'B', 0, u"", {}},
    {u"BHB010701011", u"BHB010701011", 'B', 'B', u"", {u"潖江（二）河", u"沙迳水", u"黄茅水", u"洲洞水"}},
    {u"BHB011302001", u"BHB011302001", 'B', 'B', u"石龙水库", {u"潖江（二）河", u"民乐河", u"石龙水"}},
    {u"BHB010000001", u"BHB010000001", 'B', 'B', u"大磨水库", {u"潖江（二）河"}},
    {u"BHD020000001", u"BHD020000001", 'B', 'D', u"流溪河水库", {u"流溪河"}},
    {u"bhd020000001", u"BHD020000001", 'B', 'D', u"流溪河水库", {u"流溪河"}},
    {u"BHD030900001", u"BHD030900001", 'B', 'D', u"水口水库", {u"珠江黄埔航道", u"乌涌"}},
    {u"BHD041014002", u"BHD041014002", 'B', 'D', u"凌边水库", {u"虎门水道", u"莲花山水道"}},
    {u"BHD041008001", u"BHD041008001", 'B', 'D', u"金山湖水库", {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）"}},
    {u"BHD050100001", u"BHD050100001", 'B', 'D', u"", {}},
    {u"BHD060100001", u"BHD060100001", 'B', 'D', u"", {}},
    {u"BHD070101001", u"BHD070101001", 'B', 'D', u"中洞水库", {u"西南涌", u"芦苞涌", u"中洞涌"}},
    {u"BHD070100001", u"BHD070100001", 'B', 'D', u"业村岗山塘水库", {u"西南涌", u"芦苞涌"}},
    {u"BHD080105001", u"BHD080105001", 'B', 'D', u"水声水库", {u"东江北干流", u"南岗河", u"水声涌"}},
    {u"BHD081947010", u"BHD081947010", 'B', 'D', u"牛牯嶂水库", {u"东江北干流", u"增江", u"派潭河"}},
    {u"BHD081947020", u"BHD081947020", 'B', 'D', u"拖罗水库", {u"东江北干流", u"增江", u"派潭河"}},
    {u"BHD081902002", u"BHD081902002", 'B', 'D', u"牛角石水库", {u"东江北干流", u"增江"}},
    {u"BHD081902004", u"BHD081902004", 'B', 'D', u"水磨窿 2 级水库", {u"东江北干流", u"增江"}},
    {u"LHD010500001", u"LHD010500001", 'L', 'D', u"花都湖", {u"白坭河", u"新街河"}},
    {u"LHD081900001", u"LHD081900001", 'L', 'D', u"荔湖", {u"东江北干流", u"增江"}},
    {u"LHD041008001", u"LHD041008001", 'L', 'D', u"金山湖", {u"虎门水道", u"莲花山水道", u"沙湾水道（曾用名：紫坭河）"}},
    {u"LHD030306001", u"LHD030306001", 'L', 'D', u"海珠湖", {u"珠江黄埔航道", u"珠江后航道", u"石榴岗河"}},
    {u"LHD030213001", u"LHD030213001", 'L', 'D', u"麓湖", {u"珠江黄埔航道", u"珠江前航道", u"东濠涌"}},
    {u"LHD030101002", u"LHD030101002", 'L', 'D', u"", {u"珠江黄埔航道", u"珠江西航道", u"荔湾涌（曾用名：荔枝湾涌）"}},
    {u"LHD050100001", u"LHD050100001", 'L', 'D', u"", {}},
    {u"LHD060100001", u"LHD060100001", 'L', 'D', u"", {}},
    {u"LHD070100001", u"LHD070100001", 'L', 'D', u"", {}},
    {u"LHD070000001", u"LHD070000001", 'L', 'D', u"", {}},
    // A lake of 北江流域 has no basin and no list.
    {u"LHB010000001", u"LHB010000001", 'L', 0, u"", {}},
};

void expectLookups(std::span<const Lookup> lookups)
{
    // The span takes each table in turn, and the typed code names each failing entry.
    for (const Lookup& l : lookups) {
        const QString typed = QString::fromUtf16(l.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(rowsFor(typed), expectedRows(l));
    }
}

// The entries cover padding, case, cuts, unknown segments, gaps in the levels, and names written
// with ASCII spaces and digits; both river tables go through the same check.
TEST(WaterBodyRows, NameTheRiversOfTheirCodes)
{
    expectLookups(riverLookups);
    expectLookups(moreRiverLookups);
}

// Reservoir and lake codes show 12 characters, and their levels follow the river codes their
// leading characters match, as the entries give.
TEST(WaterBodyRows, NameTheReservoirsAndLakesWithTheRiversThatHoldThem) { expectLookups(listedLookups); }

TEST(WaterBodyRows, FollowTheExampleLineByLine)
{
    // AHD01050101 pads to AHD010501010000 and names 安和庄支流. It lists levels one, two and four, and
    // the missing third level leaves no row.
    EXPECT_EQ(rowsFor(QStringLiteral("AHD01050101")),
              QStringList({QStringLiteral("〔水体信息〕"), QStringLiteral("编码：AHD010501010000"), QString(),
                           QStringLiteral("〔查询结果〕"), QStringLiteral("水体类型：河流（涌）"),
                           QStringLiteral("所属流域：珠江三角洲流域"), QStringLiteral("水体名称：安和庄支流"), QString(),
                           QStringLiteral("〔水系层级〕"), QStringLiteral("一级支流：白坭河"),
                           QStringLiteral("二级支流：新街河"), QStringLiteral("四级支流：安和庄支流")}));
    // Without a level the list ends in the empty row after the name.
    EXPECT_EQ(rowsFor(QStringLiteral("AXX01")),
              QStringList({QStringLiteral("〔水体信息〕"), QStringLiteral("编码：AXX010000000000"), QString(),
                           QStringLiteral("〔查询结果〕"), QStringLiteral("水体类型：河流（涌）"),
                           QStringLiteral("水体名称：未查询到该编码"), QString()}));
}

// An optional with no value and one holding no rows are different outcomes: the first leaves the
// list untouched, and the second clears it.
TEST(WaterBodyRows, ClearTheListForAnEmptyCodeAndLeaveItForAnotherKindLetter)
{
    // A null code and codes made only of pairs of zeros clear the list, because the result holds a
    // value with no rows.
    for (const QString& empty : {QString(), QStringLiteral("00"), QStringLiteral("0000")})
        EXPECT_TRUE(waterBodyRows(QStringLiteral("编码："), empty).value().isEmpty()) << empty.toStdString();
    // Any first character other than a kind letter leaves the list as it was. This includes a lone
    // 0, a leading space or tab, a NUL and a character outside the basic plane. A lone 0 differs
    // from 00, which is a pair of zeros.
    for (const QString& other :
         {QStringLiteral("X12"), QStringLiteral(" AHD01"), QStringLiteral("0"), QStringLiteral("100"),
          QStringLiteral("😀"), QStringLiteral("\tA"), QString(QChar(0))})
        EXPECT_FALSE(waterBodyRows(QStringLiteral("编码："), other)) << other.toStdString();
}

// Sweeps tails after each kind letter. Whatever follows, the rows must keep a shape the row
// grammar accepts and a code row that is bounded and made of whole characters.
TEST(WaterBodyRows, KeepTheirShapeWhateverFollowsTheKindLetter)
{
    // The row allowances the page sweep holds for Form37, so the rows here are checked with the
    // same grammar.
    const RowGrammarAllowances allowances = sweepEntry(u"Form37").rowAllowances;
    // The tails include nothing, blanks, line breaks, a NUL, an emoji, a lone high surrogate and a
    // surrogate at the point where the code is cut. They also include 5000 nines, an odd count of
    // zeros, and a tail longer than any code.
    const QString tails[] = {QString(), QStringLiteral(" "), QStringLiteral("HD"), QStringLiteral("HB0"),
                             QStringLiteral("HD0A"), QStringLiteral("hd02a"), QStringLiteral("HD01\n05"),
                             QStringLiteral("\r\n"), QString(QChar(0)), QStringLiteral("😀"), QString(QChar(0xD83D)),
                             QStringLiteral("HD0101010101") + QChar(0xD83D), QStringLiteral("HD01") + QString(5000, u'9'),
                             QStringLiteral("HD01") + QString(5001, u'0'), QStringLiteral("HD0101010101010101010101")};
    // Upper- and lower-case kind letters are both swept, since the displayed code is upper-cased.
    for (const QChar kind : {u'A', u'B', u'L', u'a', u'b', u'l'}) {
        for (const QString& tail : tails) {
            const QString typed = kind + tail;
            SCOPED_TRACE(typed.left(30).toStdString());
            const QStringList rows = rowsFor(typed);
            // Seven rows is the fewest any code with a kind letter gives: the four opening rows,
            // the kind, the name and the empty row after it. ASSERT is used because rows[1] is
            // read below.
            ASSERT_GE(rows.size(), 7);
            EXPECT_FALSE(rowGrammarError(rows, allowances));
            // The code row never exceeds its caption plus 15 characters, however long the tail.
            EXPECT_LE(rows[1].size(), QStringLiteral("编码：").size() + 15);
            // A code cut inside a surrogate pair must drop the high half rather than show half a
            // character.
            EXPECT_FALSE(rows[1].back().isHighSurrogate());
        }
    }
}

// The notes text is compared character for character, CRLF paragraph breaks included.
const QString notes = QStringLiteral(
    "1、本模块遵循《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
    "128.1-2021）提出的编码规则编制。该标准适用于广州市内功能以防洪或排涝为主的平均宽度在 5 m "
    "及以上的河流（涌）、水库以及功能以蓄涝或景观为主的湖泊编码。\r\n\r\n"
    "2、请注意：《广州市水系及其附属设施编码规范  第1部分：河流（涌）、水库、湖泊编码规范》（DB4401/T "
    "128.1-2021）的表格内容不见得遵循其所提出的编码规则。譬如，花都湖（编码：LHD010500001），根据编码识别，"
    "所属三级以上支流名称应为新街河，而非表格所列的铁山河。再譬如，凌边水库（编码：BHD041014002），"
    "所属的三级以上支流“石楼河”的编码并未纳入该标准所列的河（涌）编码。\r\n\r\n"
    "3、本模块以河“涌”编码为准绳，判断水库、湖泊所属支流的层级，可能出现部分查询结果与标准表格内容不一致的情形，"
    "查询结果仅供参考。在使用过程中若有疑问，请自行咨询该标准的提出及归口单位：广州市水务局。");

TEST(Form37, OpensWithAnEmptyCodeItsNotesAndTheCaretInTheCodeBox)
{
    PageHarness h(QStringLiteral("Form37"));
    EXPECT_EQ(h.page().windowTitle(), u"广州市水系编码查询");
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label2"))->notes(), notes);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    // Tab moves straight from the code box to the list, as the page has no other box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

TEST(Form37, FollowsTheTypingAndKeepsTheListForAnotherKindLetter)
{
    PageHarness h(QStringLiteral("Form37"));
    // The code is typed in lower case, and the rows equal those for the upper-case code, with the
    // code row upper-cased and padded.
    h.type(QStringLiteral("Text1"), QStringLiteral("ahd0105"));
    const QStringList newJie = rowsFor(QStringLiteral("AHD0105"));
    // ASSERT stops the test here if the page's rows differ, since the later checks compare against
    // these rows.
    ASSERT_EQ(h.rows(), newJie);
    EXPECT_EQ(h.rows()[1], u"编码：AHD010500000000");
    test::expectEachReentryRewrites(h, {"Text1"}, newJie);
    // Another kind letter changes nothing, typed or pasted.
    h.write(QStringLiteral("Text1"), QStringLiteral("X12"));
    EXPECT_EQ(h.rows(), newJie);
    // A leading space counts as another first character, so " AHD01" changes nothing, while the
    // bare AHD01 on the next write replaces the rows.
    h.write(QStringLiteral("Text1"), QStringLiteral(" AHD01"));
    EXPECT_EQ(h.rows(), newJie);
    h.write(QStringLiteral("Text1"), QStringLiteral("AHD01"));
    EXPECT_EQ(h.rows(), rowsFor(QStringLiteral("AHD01")));
    // Pairs of zeros alone are an empty code.
    h.write(QStringLiteral("Text1"), QStringLiteral("0000"));
    EXPECT_TRUE(h.rows().isEmpty());
    // Writing a code again and then emptying the box clears the list, as an empty code does.
    h.write(QStringLiteral("Text1"), QStringLiteral("AHD01"));
    h.write(QStringLiteral("Text1"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form37, ClickingARowCopiesEveryRowWithTheClosingEmptyOne)
{
    PageHarness h(QStringLiteral("Form37"));
    // AXX01 has no known basin or name, so it gives the seven-row list with no hierarchy, and the
    // click on one row still copies them all.
    h.write(QStringLiteral("Text1"), QStringLiteral("AXX01"));
    h.clickRow(5);
    // The closing empty row adds its own CRLF, so the copy ends in two.
    EXPECT_EQ(h.desktop().clipboard, QStringLiteral("〔水体信息〕\r\n编码：AXX010000000000\r\n\r\n〔查询结果〕\r\n"
                                                    "水体类型：河流（涌）\r\n水体名称：未查询到该编码\r\n\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    // The confirmation text is spelled out here rather than taken from message::copyConfirmation.
    EXPECT_EQ(h.desktop().messages[0].text, u"查询结果已经复制至剪贴板。");
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form37_test
