// The river codes under 洪奇沥 (AHD06), 53 rows down to level 4, and under
// 西南涌 (AHD07), 3 rows, of 珠江三角洲流域.

#include "rivercodes.h"

namespace vellacor::rivercodes {
namespace {

// Codes rise through the array as the lookups' search by halves needs, even where they skip from
// AHD0637 to AHD0641. Each level adds two digits: AHD06280201 八沙一二队涌 lies under AHD062802 八沙涌,
// which lies under AHD0628 李家沙水道.
constexpr CodeRow ahd06Rows[] = {
    {u"AHD06", u"洪奇沥"},
      {u"AHD0601", u"二十一围中间排灌河"},
      {u"AHD0602", u"万顷沙二十涌"},
      {u"AHD0603", u"万顷沙十九涌"},
      {u"AHD0604", u"万顷沙十八涌"},
      {u"AHD0605", u"万顷沙十七涌"},
      {u"AHD0606", u"万顷沙十六涌"},
      {u"AHD0607", u"万顷沙十五涌"},
      {u"AHD0608", u"万顷沙十四涌"},
        {u"AHD060801", u"陈家围涌"},
      {u"AHD0609", u"万顷沙十三涌"},
        {u"AHD060901", u"利安涌"},
      {u"AHD0610", u"万顷沙十二涌"},
        {u"AHD061001", u"利安二涌"},
      {u"AHD0611", u"万顷沙十一涌"},
      {u"AHD0612", u"万顷沙十涌"},
      {u"AHD0613", u"万顷沙九涌"},
      {u"AHD0614", u"万顷沙八涌"},
      {u"AHD0615", u"万顷沙七涌"},
      {u"AHD0616", u"万顷沙六涌"},
        {u"AHD061601", u"同兴二涌"},
      {u"AHD0617", u"万顷沙五涌"},
        {u"AHD061701", u"四涌至五涌界河"},
      {u"AHD0618", u"万顷沙四涌"},
      {u"AHD0619", u"万顷沙三涌"},
        {u"AHD061901", u"黎十顷涌"},
      {u"AHD0620", u"万顷沙二涌"},
      {u"AHD0621", u"万顷沙一涌"},
        {u"AHD062101", u"中粉涌"},
        {u"AHD062102", u"大澳涌"},
      {u"AHD0622", u"黄七顷涌"},
      {u"AHD0623", u"北围涌"},
      {u"AHD0624", u"云生涌"},
      {u"AHD0625", u"大隆涌"},
      {u"AHD0626", u"苏许才涌"},
      {u"AHD0627", u"草船涌"},
      {u"AHD0628", u"李家沙水道"},
        {u"AHD062801", u"新涌村大涌"},
          {u"AHD06280101", u"新涌支涌"},
        {u"AHD062802", u"八沙涌"},
          {u"AHD06280201", u"八沙一二队涌"},
          {u"AHD06280202", u"八沙六七队涌"},
          {u"AHD06280203", u"八沙三队涌"},
      {u"AHD0629", u"万顷沙沙尾涌"},
      {u"AHD0630", u"团结涌（曾用名：团结围涌）"},
      {u"AHD0631", u"同安涌"},
      {u"AHD0632", u"十六顷涌"},
      {u"AHD0633", u"八九顷涌"},
      {u"AHD0634", u"民兴涌"},
      {u"AHD0635", u"三民副涌"},
      {u"AHD0636", u"民建涌（曾用名：民建正涌）"},
      {u"AHD0637", u"保丰围涌（曾用名：沙头围涌）"},
      {u"AHD0641", u"西沥"},
};

// Three levels in a single chain: AHD07 to AHD0701 to AHD070101.
constexpr CodeRow ahd07Rows[] = {
    {u"AHD07", u"西南涌"},
      {u"AHD0701", u"芦苞涌"},
        {u"AHD070101", u"中洞涌"},
};

} // namespace

// These spans are the only names outside this file for the arrays in the unnamed namespace;
// rivercodes.h declares them extern.
constinit const CodeTable ahd06{ahd06Rows};
// constinit binds the span to its array at compile time, so no start-up code is needed to set it.
constinit const CodeTable ahd07{ahd07Rows};

} // namespace vellacor::rivercodes
