#pragma once

#include "resultrows.h"
#include "tabletexts.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>

namespace vellacor {

// The weight of one spent packaging container of a kind and size, kg, from
// 《广州市环境统计危险废物和一般工业固废数据审核指引》（2021 年 6 月）: the kind's
// position and text in the kind list, the size's position and text in the
// size list of that kind. The weights are the guide's, uneven as they are.
struct ContainerWeight {
    int kind;
    QStringView kindText;
    int size;
    QStringView sizeText;
    double weight;
};

inline constexpr std::array<ContainerWeight, 64> containerWeights = {{
    {0, u"铁桶", 0, u"1.2 L 以下", 0.1},
    {0, u"铁桶", 1, u"1.2 L 以上，3 L 以下", 0.2},
    {0, u"铁桶", 2, u"4 L", 0.4},
    {0, u"铁桶", 3, u"5 L", 0.5},
    {0, u"铁桶", 4, u"6 L", 0.6},
    {0, u"铁桶", 5, u"10 L", 1},
    {0, u"铁桶", 6, u"14 L", 1.3},
    {0, u"铁桶", 7, u"15 L", 1},
    {0, u"铁桶", 8, u"16 L", 1},
    {0, u"铁桶", 9, u"17 L", 1.2},
    {0, u"铁桶", 10, u"18 L", 1.5},
    {0, u"铁桶", 11, u"25 L", 1.5},
    {0, u"铁桶", 12, u"30 L", 3},
    {0, u"铁桶", 13, u"35 L", 2.5},
    {0, u"铁桶", 14, u"40 L", 3},
    {0, u"铁桶", 15, u"50 L", 5},
    {0, u"铁桶", 16, u"60 L", 5},
    {0, u"铁桶", 17, u"65 L", 5.5},
    {0, u"铁桶", 18, u"80 L", 6},
    {0, u"铁桶", 19, u"110 L", 7},
    {0, u"铁桶", 20, u"120 L", 10},
    {0, u"铁桶", 21, u"200 L", 20},
    {0, u"铁桶", 22, u"210 L", 21},
    {0, u"铁桶", 23, u"217 L", 21},
    {0, u"铁桶", 24, u"2000 L", 1000},
    {0, u"铁桶", 25, u"2500 L", 1200},
    {0, u"铁桶", 26, u"10000 L", 4000},
    {1, u"胶桶", 0, u"1.2 L 以下", 0.1},
    {1, u"胶桶", 1, u"1.2 L 以上，6 L 以下", 0.2},
    {1, u"胶桶", 2, u"8 L", 0.5},
    {1, u"胶桶", 3, u"10 L", 0.59},
    {1, u"胶桶", 4, u"15 L", 0.6},
    {1, u"胶桶", 5, u"16 L", 0.8},
    {1, u"胶桶", 6, u"18 L", 1},
    {1, u"胶桶", 7, u"20 L（薄）", 1.2},
    {1, u"胶桶", 8, u"20 L（厚）", 1.5},
    {1, u"胶桶", 9, u"25 L", 1.3},
    {1, u"胶桶", 10, u"30 L", 3},
    {1, u"胶桶", 11, u"35 L", 3.2},
    {1, u"胶桶", 12, u"40 L", 2.5},
    {1, u"胶桶", 13, u"50 L", 3},
    {1, u"胶桶", 14, u"60 L", 3},
    {1, u"胶桶", 15, u"65 L", 3},
    {1, u"胶桶", 16, u"80 L", 5},
    {1, u"胶桶", 17, u"100 L", 6},
    {1, u"胶桶", 18, u"110 L", 5},
    {1, u"胶桶", 19, u"120 L", 5},
    {1, u"胶桶", 20, u"140 L", 7},
    {1, u"胶桶", 21, u"150 L", 7},
    {1, u"胶桶", 22, u"160 L", 8},
    {1, u"胶桶", 23, u"180 L", 18},
    {1, u"胶桶", 24, u"200 L", 10},
    {1, u"胶桶", 25, u"600 L", 45},
    {2, u"纸桶", 0, u"5 L", 0.5},
    {2, u"纸桶", 1, u"25 L", 2},
    {3, u"吨桶（胶）", 0, u"1 吨胶", 65},
    {4, u"玻璃瓶", 0, u"个", 0.37},
    {5, u"胶瓶", 0, u"1.2 L 以下", 0.1},
    {6, u"胶管", 0, u"1.2 L 以下", 0.1},
    {7, u"纸箱", 0, u"5 L", 0.5},
    {8, u"纸袋", 0, u"1.2 L 以下", 0.1},
    {9, u"胶袋", 0, u"1.2 L 以上，3 L 以下", 0.2},
    {10, u"包装袋", 0, u"1.2 L 以上，6 L 以下", 0.2},
    {11, u"吨袋", 0, u"1吨袋", 2.5},
}};

// Whether the rows of each kind stand together, kinds numbered from 0 in
// order under one text each, and sizes from 0 in order within their kind:
// the positions the two lists give are then the rows' own.
constexpr bool containerRowsInListOrder()
{
    for (std::size_t i = 0; i < containerWeights.size(); ++i) {
        const ContainerWeight& row = containerWeights[i];
        if (i == 0) {
            if (row.kind != 0 || row.size != 0)
                return false;
            continue;
        }
        const ContainerWeight& before = containerWeights[i - 1];
        const bool sameKind = row.kind == before.kind;
        if (sameKind ? !(row.size == before.size + 1 && sameText(row.kindText, before.kindText))
                     : !(row.kind == before.kind + 1 && row.size == 0))
            return false;
    }
    return true;
}
static_assert(containerRowsInListOrder());
static_assert(containerWeights.back().kind == 11);

// The kinds of container in the order of the kind list.
QStringList containerKinds();
// The sizes of a kind in the order of its size list; none for a position outside the list.
QStringList containerSizes(int kind);
// The row of a kind and size, or nullptr.
const ContainerWeight* containerWeight(int kind, int size);

// A spent lamp tube weighs 0.22 kg.
inline constexpr double lampTubeWeight = 0.22;

// What the container mode shows: the kind and size chosen, the count typed,
// and the weight of one container of that size.
struct ContainerCountInput {
    QString kindText;
    QString sizeText;
    QString countText;
    double weightPerPiece;
};

// The rows of the results list in either mode; none while the count is empty.
ResultRows containerWeightRows(const ContainerCountInput& input);
ResultRows lampWeightRows(const QString& countText);

} // namespace vellacor
