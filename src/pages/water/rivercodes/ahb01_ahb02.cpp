// The river codes of 北江流域 (basin segment HB): the tree of 潖江（二）河
// (AHB01), 21 rows down to level 4, and that of 梯清河 (AHB02), its root alone.

#include "rivercodes.h"

namespace vellacor::rivercodes {
namespace {

constexpr CodeRow ahb01Rows[] = {
    {u"AHB01", u"潖江（二）河"},
      {u"AHB0101", u"新坑水"},
      {u"AHB0102", u"庙窝水"},
      {u"AHB0103", u"沙路河"},
      {u"AHB0104", u"五洞水（曾用名：香水河）"},
      {u"AHB0105", u"爱群水"},
      {u"AHB0106", u"东塘围河"},
      {u"AHB0107", u"沙迳水"},
        {u"AHB010701", u"黄茅水"},
          {u"AHB01070101", u"洲洞水"},
      {u"AHB0108", u"玉湖水"},
      {u"AHB0109", u"秧坑水"},
      {u"AHB0110", u"黄萝水（曾用名：黄罗水）"},
        {u"AHB011001", u"新兔水"},
      {u"AHB0111", u"西向水"},
      {u"AHB0112", u"高平水"},
      {u"AHB0113", u"民乐河"},
        {u"AHB011301", u"田厂水"},
        {u"AHB011302", u"石龙水"},
        {u"AHB011303", u"乌坑水"},
        {u"AHB011304", u"桐柚村水"},
};

constexpr CodeRow ahb02Rows[] = {
    {u"AHB02", u"梯清河"},
};

} // namespace

constinit const CodeTable ahb01{ahb01Rows};
constinit const CodeTable ahb02{ahb02Rows};

} // namespace vellacor::rivercodes
