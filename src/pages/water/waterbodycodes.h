#pragma once

// Guangzhou water-body codes (DB4401/T 128.1-2021): the kind letter, the
// basin segment, then two-character segments for the river levels 1 to 6;
// reservoir and lake codes end in a three-digit serial after level 3.

#include "resultrows.h"
#include "rivercodes/rivercodes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// What the first character of a code names: A a river or 涌, B a reservoir, L a lake.
enum class WaterBodyKind { River, Reservoir, Lake };

// Positions 2 and 3: HB 北江流域, HD 珠江三角洲流域.
enum class WaterBodyBasin { None, Beijiang, PearlRiverDelta };

inline constexpr int riverLevelCount = 6;

// The names of the river levels 1 to 6 a code's segments select; empty where no row gives one.
using RiverLevels = std::array<QStringView, riverLevelCount>;

// What one lookup gives. The names view the constant tables.
struct WaterBodyResult {
    QString code; // normalised
    QString displayCode;
    WaterBodyKind kind = WaterBodyKind::River;
    WaterBodyBasin basin = WaterBodyBasin::None;
    QStringView name; // empty when the tables do not hold the code
    RiverLevels levels;
};

// Upper case, then every trailing pair of "0" taken off; nothing else
// changes: no trimming and no limit on the length.
QString normalizeWaterBodyCode(QStringView text);

// The kind a normalised code's first character names; none for any other.
std::optional<WaterBodyKind> waterBodyKind(QStringView code);

// The code as shown: 15 characters for a river, 12 for a reservoir or lake,
// cut there or filled up with "0".
QString displayWaterBodyCode(QStringView code, WaterBodyKind kind);

// The name and river levels of a normalised code; none when its first
// character names no kind (an empty code included).
std::optional<WaterBodyResult> resolveWaterBody(QStringView code);

// The level names the code's segments select in a tree, level k from
// characters 4 to 3 + 2k (the first three chose the tree).
RiverLevels lookupRiverLevels(rivercodes::CodeTable tree, QStringView code);

// The name of the reservoir or lake of a list whose code equals the whole
// code; empty when none does (any code but of 12 characters).
QStringView lookupListedName(rivercodes::CodeTable list, QStringView code);

// The rows of the results list for the typed text: none for an empty code;
// nothing at all (the list stays as it is) when the kind letter is not A, B or L.
std::optional<ResultRows> waterBodyRows(const QString& codeCaption, const QString& typed);

} // namespace vellacor
