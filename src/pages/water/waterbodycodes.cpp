#include "waterbodycodes.h"

#include <algorithm>
#include <string_view>

namespace vellacor {

namespace waterbodycodes {
namespace {

using rivercodes::CodeRow;
using rivercodes::CodeTable;

// The tables a basin and level-1 segment (positions 2 to 5) select; a kind
// without a table there finds no name and no level.
struct SegmentTables {
    QStringView basinAndSegment;
    const CodeTable* rivers;
    const CodeTable* reservoirs;
    const CodeTable* lakes;
};

constexpr SegmentTables segmentTables[] = {
    {u"HB01", &rivercodes::ahb01, &rivercodes::reservoirsHb01, nullptr},
    {u"HB02", &rivercodes::ahb02, &rivercodes::reservoirsHb02, nullptr},
    {u"HD01", &rivercodes::ahd01, &rivercodes::reservoirsHd01, &rivercodes::lakesHd01},
    {u"HD02", &rivercodes::ahd02, &rivercodes::reservoirsHd02, &rivercodes::lakesHd02},
    {u"HD03", &rivercodes::ahd03, &rivercodes::reservoirsHd03, &rivercodes::lakesHd03},
    {u"HD04", &rivercodes::ahd04, &rivercodes::reservoirsHd04, &rivercodes::lakesHd04},
    {u"HD05", &rivercodes::ahd05, nullptr, nullptr},
    {u"HD06", &rivercodes::ahd06, nullptr, nullptr},
    {u"HD07", &rivercodes::ahd07, &rivercodes::reservoirsHd07, nullptr},
    {u"HD08", &rivercodes::ahd08, &rivercodes::reservoirsHd08, &rivercodes::lakesHd08},
};

constexpr qsizetype riverCodeWidth = 15;
constexpr qsizetype listedCodeWidth = 12;

// Code-unit order: the order the tables keep, "A0" and "A1" after "99".
std::u16string_view units(QStringView text) { return {text.utf16(), static_cast<std::size_t>(text.size())}; }

// The row whose code, from the character at offset on, equals the key.
const CodeRow* findRow(CodeTable table, QStringView key, qsizetype offset)
{
    const auto tail = [offset](const CodeRow& row) { return units(row.code).substr(std::size_t(offset)); };
    const auto it = std::lower_bound(table.begin(), table.end(), units(key),
                                     [&](const CodeRow& row, std::u16string_view k) { return tail(row) < k; });
    return it != table.end() && tail(*it) == units(key) ? &*it : nullptr;
}

WaterBodyBasin basinOf(QStringView code, WaterBodyKind kind)
{
    const QStringView segment = code.mid(1, 2);
    if (segment == u"HD")
        return WaterBodyBasin::PearlRiverDelta;
    // A lake code of 北江流域 names no basin: the standard lists no lake there.
    if (segment == u"HB" && kind != WaterBodyKind::Lake)
        return WaterBodyBasin::Beijiang;
    return WaterBodyBasin::None;
}

const SegmentTables* tablesOf(QStringView code)
{
    if (code.size() < 5)
        return nullptr;
    const QStringView basinAndSegment = code.sliced(1, 4);
    for (const SegmentTables& tables : segmentTables) {
        if (tables.basinAndSegment == basinAndSegment)
            return &tables;
    }
    return nullptr;
}

// The part of a reservoir or lake code that names its river: the kind
// letter, the basin and three segments in 珠江三角洲流域; the whole code in
// 北江流域, so that the serial's first two digits count as a level-4
// segment there, as the tables of that basin were drawn up.
QStringView riverPartOfListedCode(QStringView code, WaterBodyBasin basin)
{
    constexpr qsizetype riverPart = 9;
    return basin == WaterBodyBasin::Beijiang ? code : code.first(std::min(code.size(), riverPart));
}

// The first text followed by the second.
QString joined(QStringView first, QStringView second)
{
    QString text = first.toString();
    text += second;
    return text;
}

} // namespace
} // namespace waterbodycodes

QString normalizeWaterBodyCode(QStringView text)
{
    QString code = text.toString().toUpper();
    qsizetype size = code.size();
    while (size >= 2 && code[size - 1] == u'0' && code[size - 2] == u'0')
        size -= 2;
    code.truncate(size);
    return code;
}

std::optional<WaterBodyKind> waterBodyKind(QStringView code)
{
    if (code.startsWith(u'A'))
        return WaterBodyKind::River;
    if (code.startsWith(u'B'))
        return WaterBodyKind::Reservoir;
    if (code.startsWith(u'L'))
        return WaterBodyKind::Lake;
    return std::nullopt;
}

QString displayWaterBodyCode(QStringView code, WaterBodyKind kind)
{
    const qsizetype width =
        kind == WaterBodyKind::River ? waterbodycodes::riverCodeWidth : waterbodycodes::listedCodeWidth;
    if (code.size() < width)
        return code.toString() + QString(width - code.size(), u'0');
    QStringView shown = code.first(width);
    // Never half a character: a pair cut in two loses its first half too.
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown.toString();
}

RiverLevels lookupRiverLevels(rivercodes::CodeTable tree, QStringView code)
{
    RiverLevels levels;
    for (int level = 1; level <= riverLevelCount; ++level) {
        const qsizetype width = 3 + 2 * level;
        if (code.size() < width)
            break;
        if (const rivercodes::CodeRow* row = waterbodycodes::findRow(tree, code.sliced(3, width - 3), 3))
            levels[level - 1] = row->name;
    }
    return levels;
}

QStringView lookupListedName(rivercodes::CodeTable list, QStringView code)
{
    const rivercodes::CodeRow* row = waterbodycodes::findRow(list, code, 0);
    return row ? row->name : QStringView();
}

std::optional<WaterBodyResult> resolveWaterBody(QStringView code)
{
    const std::optional<WaterBodyKind> kind = waterBodyKind(code);
    if (!kind)
        return std::nullopt;
    WaterBodyResult result;
    result.code = code.toString();
    result.displayCode = displayWaterBodyCode(code, *kind);
    result.kind = *kind;
    result.basin = waterbodycodes::basinOf(code, *kind);
    const waterbodycodes::SegmentTables* tables =
        result.basin == WaterBodyBasin::None ? nullptr : waterbodycodes::tablesOf(code);
    if (!tables)
        return result;
    switch (*kind) {
    case WaterBodyKind::River: {
        result.levels = lookupRiverLevels(*tables->rivers, code);
        const qsizetype size = code.size();
        if (size % 2 == 1 && size <= waterbodycodes::riverCodeWidth)
            result.name = result.levels[(size - 3) / 2 - 1];
        break;
    }
    case WaterBodyKind::Reservoir:
    case WaterBodyKind::Lake: {
        // Each kind has lists of its own: a lake's code is never looked for among the reservoirs.
        const rivercodes::CodeTable* list = *kind == WaterBodyKind::Reservoir ? tables->reservoirs : tables->lakes;
        if (!list)
            break;
        result.name = lookupListedName(*list, code);
        result.levels =
            lookupRiverLevels(*tables->rivers, waterbodycodes::riverPartOfListedCode(code, result.basin));
        break;
    }
    }
    return result;
}

std::optional<ResultRows> waterBodyRows(const QString& codeCaption, const QString& typed)
{
    const QString code = normalizeWaterBodyCode(typed);
    if (code.isEmpty())
        return ResultRows();
    const std::optional<WaterBodyResult> result = resolveWaterBody(code);
    if (!result)
        return std::nullopt;

    ResultRows rows;
    rows.section(QStringLiteral("水体信息"));
    rows.row(codeCaption + result->displayCode);
    rows.section(QStringLiteral("查询结果"));
    switch (result->kind) {
    case WaterBodyKind::River:
        rows.row(QStringLiteral("水体类型：河流（涌）"));
        break;
    case WaterBodyKind::Reservoir:
        rows.row(QStringLiteral("水体类型：水库"));
        break;
    case WaterBodyKind::Lake:
        rows.row(QStringLiteral("水体类型：湖泊"));
        break;
    }
    switch (result->basin) {
    case WaterBodyBasin::Beijiang:
        rows.row(QStringLiteral("所属流域：北江流域"));
        break;
    case WaterBodyBasin::PearlRiverDelta:
        rows.row(QStringLiteral("所属流域：珠江三角洲流域"));
        break;
    case WaterBodyBasin::None:
        break;
    }
    rows.row(result->name.isEmpty() ? QStringLiteral("水体名称：未查询到该编码")
                                    : waterbodycodes::joined(u"水体名称：", result->name));
    // Written whatever follows: a code without levels ends the list with it.
    rows.emptyRow();

    static constexpr QStringView levelCaptions[riverLevelCount] = {u"一级支流：", u"二级支流：", u"三级支流：",
                                                                   u"四级支流：", u"五级支流：", u"六级支流："};
    bool headed = false;
    for (int level = 0; level < riverLevelCount; ++level) {
        if (result->levels[level].isEmpty())
            continue;
        if (!headed)
            rows.row(sectionHeading(u"水系层级"));
        headed = true;
        rows.row(waterbodycodes::joined(levelCaptions[level], result->levels[level]));
    }
    return rows;
}

} // namespace vellacor
