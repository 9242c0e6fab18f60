// The lake codes, 12 rows in five lists by level-1 segment, all of
// 珠江三角洲流域.

#include "rivercodes.h"

namespace vellacor::rivercodes {
namespace {

// 白坭河 (HD01): 1 row.
constexpr CodeRow lakesHd01Rows[] = {
    {u"LHD010500001", u"花都湖"},
};

// 流溪河 (HD02): 1 row.
constexpr CodeRow lakesHd02Rows[] = {
    {u"LHD028500001", u"云岭湖"},
};

// 珠江黄埔航道 (HD03): 7 rows.
constexpr CodeRow lakesHd03Rows[] = {
    {u"LHD030101001", u"荔湾湖"},
    {u"LHD030102001", u"流花湖"},
    {u"LHD030103001", u"白云湖"},
    {u"LHD030200001", u"东山湖"},
    {u"LHD030213001", u"麓湖"},
    {u"LHD030306001", u"海珠湖"},
    {u"LHD030334001", u"大学城中心湖"},
};

// 虎门水道 (HD04): 1 row.
constexpr CodeRow lakesHd04Rows[] = {
    {u"LHD041008001", u"金山湖"},
};

// 东江北干流 (HD08): 2 rows.
constexpr CodeRow lakesHd08Rows[] = {
    {u"LHD081833001", u"起步区人工湖"},
    {u"LHD081900001", u"荔湖"},
};

} // namespace

constinit const CodeTable lakesHd01{lakesHd01Rows};
constinit const CodeTable lakesHd02{lakesHd02Rows};
constinit const CodeTable lakesHd03{lakesHd03Rows};
constinit const CodeTable lakesHd04{lakesHd04Rows};
constinit const CodeTable lakesHd08{lakesHd08Rows};

} // namespace vellacor::rivercodes
