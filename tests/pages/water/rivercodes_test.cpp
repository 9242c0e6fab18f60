// The code tables as a whole: their counts, their order (the lookups search
// them by halves), the form of every code and name, and every row found
// again through the lookup.

#include "qtprinters.h"
#include "water/rivercodes/rivercodes.h"
#include "water/waterbodycodes.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

using namespace vellacor;
using rivercodes::CodeRow;
using rivercodes::CodeTable;

// Named after the file, so that its local names stay apart in a unity batch.
namespace rivercodes_test {
namespace {

struct Tree {
    const char* root;
    CodeTable rows;
    // namedPerLevel[i] counts the named rows of level i + 1, where a code's level is (size - 3) /
    // 2: the 5-character root such as "AHD01" is level 1, and each two-character segment adds one,
    // up to level 6 at 15 characters.
    std::array<int, 6> namedPerLevel;
    // Each listed code must have an empty name, and every empty-named code of the tree must be
    // listed here.
    std::vector<QStringView> unnamed; // codes that only hold the rows below them
};

const Tree trees[] = {
    {"AHB01", rivercodes::ahb01, {1, 13, 6, 1, 0, 0}, {}},
    {"AHB02", rivercodes::ahb02, {1, 0, 0, 0, 0, 0}, {}},
    {"AHD01", rivercodes::ahd01, {1, 29, 28, 19, 11, 2}, {u"AHD010501"}},
    {"AHD02", rivercodes::ahd02, {1, 87, 109, 42, 6, 1}, {u"AHD0266", u"AHD02500101"}},
    {"AHD03", rivercodes::ahd03, {1, 11, 103, 97, 82, 44}, {u"AHD030110"}},
    {"AHD04", rivercodes::ahd04, {1, 22, 38, 51, 57, 44}, {u"AHD041014"}},
    {"AHD05", rivercodes::ahd05, {1, 30, 76, 62, 28, 4}, {u"AHD05290206"}},
    {"AHD06", rivercodes::ahd06, {1, 38, 10, 4, 0, 0}, {}},
    {"AHD07", rivercodes::ahd07, {1, 1, 1, 0, 0, 0}, {}},
    {"AHD08", rivercodes::ahd08, {1, 21, 127, 79, 17, 1}, {u"AHD081902", u"AHD081930", u"AHD08183303"}},
};

struct List {
    const char* prefix; // kind letter, basin and level-1 segment
    CodeTable rows;
    int count;
};

// Each count is the list's exact row count. The B counts sum to 303 and the L counts to 12, the
// totals checked in HoldEveryRowOnce.
const List lists[] = {
    {"BHB01", rivercodes::reservoirsHb01, 21}, {"BHB02", rivercodes::reservoirsHb02, 4},
    {"BHD01", rivercodes::reservoirsHd01, 37}, {"BHD02", rivercodes::reservoirsHd02, 103},
    {"BHD03", rivercodes::reservoirsHd03, 16}, {"BHD04", rivercodes::reservoirsHd04, 7},
    {"BHD07", rivercodes::reservoirsHd07, 2},  {"BHD08", rivercodes::reservoirsHd08, 113},
    {"LHD01", rivercodes::lakesHd01, 1},       {"LHD02", rivercodes::lakesHd02, 1},
    {"LHD03", rivercodes::lakesHd03, 7},       {"LHD04", rivercodes::lakesHd04, 1},
    {"LHD08", rivercodes::lakesHd08, 2},
};

// Views the raw UTF-16 code units, so comparisons go unit by unit rather than through
// QStringView's own ordering.
std::u16string_view units(QStringView text) { return {text.utf16(), std::size_t(text.size())}; }

// The only names with characters of the ASCII range; every other bracket,
// colon and blank is full-width.
const QSet<QString> namesWithAscii = {
    QStringLiteral("沿渠水2"),
    QStringLiteral("北山新涌 - 鹤仔坦涌连通段"),
    QStringLiteral("龙潭涌 - 台涌连通段"),
    QStringLiteral("竹脚涌（曾用名：花博园 C 涌）"),
    QStringLiteral("螺冲涌（曾用名：地铁 C 涌）"),
    QStringLiteral("北埠涌（曾用名：地铁 B 涌）"),
    QStringLiteral("招村涌（曾用名：地铁 A 涌）"),
    QStringLiteral("水磨窿 2 级水库"),
};

// Strict less-than between neighbours, so a repeated code fails as well as one out of order. An
// empty or one-row table passes.
void expectAscendingCodes(CodeTable rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(units(rows[i - 1].code), units(rows[i].code)) << rows[i].code.toString().toStdString();
}

void expectCleanName(const CodeRow& row)
{
    const QString name = row.name.toString();
    // front() and back() need a non-empty name. The tree test calls this only after it has skipped
    // unnamed rows.
    EXPECT_FALSE(name.front().isSpace() || name.back().isSpace()) << name.toStdString();
    const bool ascii = std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Any code unit below 0x80 counts, even a single blank. Such a name must be in namesWithAscii,
    // and a name with none must not be.
    EXPECT_EQ(ascii, namesWithAscii.contains(name)) << name.toStdString();
}

bool isRiverSegment(QStringView segment, bool letters)
{
    if (letters && (segment == u"A0" || segment == u"A1"))
        return true;
    // The checks against 0x80 are needed because isDigit also accepts non-ASCII digits. A segment
    // of "00" is never a river.
    return segment.size() == 2 && segment[0].isDigit() && segment[1].isDigit() && segment != u"00" &&
           segment[0].unicode() < 0x80 && segment[1].unicode() < 0x80;
}

TEST(RiverCodeTrees, HoldTheirRowsInOrderUnderTheirRoots)
{
    for (const Tree& tree : trees) {
        SCOPED_TRACE(tree.root);
        const QString root = QString::fromLatin1(tree.root);
        std::array<int, 6> named{};
        QSet<QStringView> unnamed;
        QHash<QStringView, QStringView> names;
        QSet<QStringView> seenNames;
        for (const CodeRow& row : tree.rows) {
            const QStringView code = row.code;
            SCOPED_TRACE(code.toString().toStdString());
            // ASSERT returns from the whole test, so a bad code also leaves the later trees
            // unchecked.
            ASSERT_TRUE(code.startsWith(root));
            ASSERT_TRUE(code.size() % 2 == 1 && code.size() >= 5 && code.size() <= 15);
            const qsizetype level = (code.size() - 3) / 2;
            // Segments start after the 5-character root. For "AHD0266", the one segment is "66" at
            // index 5.
            for (qsizetype at = 5; at < code.size(); at += 2) {
                // The letter segments only stand at level 2 of 流溪河.
                EXPECT_TRUE(isRiverSegment(code.sliced(at, 2), root == u"AHD02" && at == 5));
            }
            if (level > 1) {
                // The parent is the code less its last segment. names is filled in row order, so
                // the parent must have come earlier. Level 1 is the root and has none.
                EXPECT_TRUE(names.contains(code.chopped(2))) << "its parent is listed before it";
            }
            EXPECT_FALSE(names.contains(code));
            names.insert(code, row.name);
            // Unnamed codes are still entered in names so their children find a parent, but they
            // take no part in the name checks or counts.
            if (row.name.isEmpty()) {
                unnamed.insert(code);
                continue;
            }
            ++named[level - 1];
            expectCleanName(row);
            // seenNames starts empty for each tree, so only a repeat within one tree fails.
            EXPECT_FALSE(seenNames.contains(row.name)) << "a name stands twice";
            seenNames.insert(row.name);
        }
        // The first row must be the root itself.
        EXPECT_EQ(tree.rows.front().code, root);
        EXPECT_EQ(named, tree.namedPerLevel);
        EXPECT_EQ(unnamed, QSet<QStringView>(tree.unnamed.begin(), tree.unnamed.end()));
        expectAscendingCodes(tree.rows);
    }
}

// levels[k - 1] must be the name of the code's first 3 + 2k characters. For "AHD010501" that is
// AHD01, AHD0105 and AHD010501 at levels 1 to 3, with levels 4 to 6 empty. An unnamed ancestor
// also gives an empty entry.
TEST(RiverCodeTrees, GiveEveryRowItsNameAndItsAncestorsAsItsLevels)
{
    for (const Tree& tree : trees) {
        QHash<QStringView, QStringView> names;
        for (const CodeRow& row : tree.rows)
            names.insert(row.code, row.name);
        for (const CodeRow& row : tree.rows) {
            const QString code = row.code.toString();
            SCOPED_TRACE(code.toStdString());
            // A code already in normal form must come back from normalizeWaterBodyCode unchanged.
            EXPECT_EQ(normalizeWaterBodyCode(code), code);
            const std::optional<WaterBodyResult> result = resolveWaterBody(code);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->name, row.name);
            for (int level = 1; level <= 6; ++level) {
                const qsizetype width = 3 + 2 * level;
                const QStringView expected = width <= code.size() ? names.value(row.code.first(width)) : QStringView();
                EXPECT_EQ(result->levels[level - 1], expected) << "level " << level;
            }
        }
    }
}

TEST(WaterBodyCodeLists, HoldTwelveCharacterCodesOfTheirKindBasinAndSegment)
{
    // codes is shared by all lists, so a code may not repeat across reservoirs and lakes.
    QSet<QStringView> codes;
    // Only reservoir names must be unique, across all reservoir lists; lake names may repeat.
    QSet<QStringView> reservoirNames;
    for (const List& list : lists) {
        SCOPED_TRACE(list.prefix);
        const QString prefix = QString::fromLatin1(list.prefix);
        const bool lakes = prefix.startsWith(u'L');
        EXPECT_EQ(qsizetype(list.rows.size()), list.count);
        for (const CodeRow& row : list.rows) {
            const QString code = row.code.toString();
            SCOPED_TRACE(code.toStdString());
            EXPECT_TRUE(code.startsWith(prefix));
            EXPECT_EQ(code.size(), 12);
            // Past the three letters, all nine characters are digits. The 5-character prefix is
            // thus followed by seven more digits.
            EXPECT_TRUE(std::all_of(code.begin() + 3, code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
            EXPECT_FALSE(code.endsWith(QStringLiteral("00")));
            EXPECT_FALSE(codes.contains(row.code));
            codes.insert(row.code);
            EXPECT_TRUE(row.name.endsWith(lakes ? QStringView(u"湖") : QStringView(u"水库"))) << row.name.toString().toStdString();
            expectCleanName(row);
            if (!lakes) {
                EXPECT_FALSE(reservoirNames.contains(row.name));
                reservoirNames.insert(row.name);
            }
            // Found again, under the river of its level-1 segment.
            EXPECT_EQ(normalizeWaterBodyCode(code), code);
            const std::optional<WaterBodyResult> result = resolveWaterBody(code);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->name, row.name);
            // The first level must be non-empty, meaning the list code resolves under a river
            // whose level-1 name is known.
            EXPECT_FALSE(result->levels[0].isEmpty());
        }
        expectAscendingCodes(list.rows);
    }
}

TEST(WaterBodyCodeTables, HoldEveryRowOnce)
{
    int riverRows = 0, namedRiverRows = 0, reservoirs = 0, lakes = 0;
    QSet<QStringView> names;
    for (const Tree& tree : trees) {
        for (const CodeRow& row : tree.rows) {
            ++riverRows;
            namedRiverRows += row.name.isEmpty() ? 0 : 1;
            names.insert(row.name);
        }
    }
    for (const List& list : lists) {
        (list.prefix[0] == 'B' ? reservoirs : lakes) += int(list.rows.size());
        for (const CodeRow& row : list.rows)
            names.insert(row.name);
    }
    // 1421 rows less 1412 named leaves 9, the number of codes listed across the trees' unnamed
    // fields (1 + 2 + 1 + 1 + 1 + 3).
    EXPECT_EQ(riverRows, 1421);
    EXPECT_EQ(namedRiverRows, 1412);
    EXPECT_EQ(reservoirs, 303);
    EXPECT_EQ(lakes, 12);
    // Every entry of namesWithAscii must be used by some row, so the set holds no name that no
    // table has.
    for (const QString& name : namesWithAscii)
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

} // namespace
} // namespace rivercodes_test
