#pragma once

// The code tables of Guangzhou's water bodies after DB4401/T 128.1-2021: a
// tree of river codes under each level-1 river, and lists of reservoir and
// lake codes by basin and level-1 segment. Each table is constant data in its
// own source file, one row a line, in ascending code order: the lookups
// search them by halves.

#include <QStringView>

#include <span>

namespace vellacor::rivercodes {

// A water-body code and its name. A river code that only holds the rows
// below it has an empty name; its children are rows as any other.
struct CodeRow {
    QStringView code;
    QStringView name;
};

using CodeTable = std::span<const CodeRow>;

// River trees, by level-1 code; the first row is the level-1 river.
extern const CodeTable ahb01; // 潖江（二）河
extern const CodeTable ahb02; // 梯清河
extern const CodeTable ahd01; // 白坭河
extern const CodeTable ahd02; // 流溪河
extern const CodeTable ahd03; // 珠江黄埔航道
extern const CodeTable ahd04; // 虎门水道
extern const CodeTable ahd05; // 蕉门水道
extern const CodeTable ahd06; // 洪奇沥
extern const CodeTable ahd07; // 西南涌
extern const CodeTable ahd08; // 东江北干流

// Reservoir lists, by basin and level-1 segment.
extern const CodeTable reservoirsHb01;
extern const CodeTable reservoirsHb02;
extern const CodeTable reservoirsHd01;
extern const CodeTable reservoirsHd02;
extern const CodeTable reservoirsHd03;
extern const CodeTable reservoirsHd04;
extern const CodeTable reservoirsHd07;
extern const CodeTable reservoirsHd08;

// Lake lists, all of 珠江三角洲流域, by level-1 segment.
extern const CodeTable lakesHd01;
extern const CodeTable lakesHd02;
extern const CodeTable lakesHd03;
extern const CodeTable lakesHd04;
extern const CodeTable lakesHd08;

} // namespace vellacor::rivercodes
