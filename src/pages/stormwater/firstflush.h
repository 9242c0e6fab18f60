#pragma once

// The volume of one first-flush rainwater event: the polluted or catchment
// area times the depth of rain to collect, under the design standard of the
// chosen industry.

#include "resultrows.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// One industry's rule: the wording of the two inputs, the depth written in
// as a default, the accepted depths (bounds included), its warning texts and
// the first two notes.
struct FirstFlushRule {
    QStringView industry;
    QStringView areaCaption;
    QStringView depthCaption;
    QStringView defaultDepth;
    double lowestDepth;
    std::optional<double> highestDepth;
    QStringView areaMessage;
    QStringView depthMessage;
    // Under the chemical industry's rule the depth is named differently after an area message.
    QStringView depthMessageAfterArea;
    QStringView note1;
    QStringView note2;
};

// By the position of the industry in the list.
inline constexpr std::array<FirstFlushRule, 3> firstFlushRules = {{
    {u"石油化工及煤化工", u"污染区面积（m2）：", u"降水深度（mm）：", u"30", 15, 30,
     u"核实污染区面积后重新输入。", u"降水深度宜取值 15 mm～30 mm，核实后重新输入。",
     u"降水深度宜取值 15 mm～30 mm，核实后重新输入。",
     u"1、石油化工及煤化工项目一次初期雨水总量计算遵循《石油化工给水排水系统设计规范》（SH/T 3015-2019）第 6.3.3 条相关规定。",
     u"2、一次初期雨水总量宜按污染区面积与 15 mm ～ 30 mm 降水深度的乘积计算；"},
    {u"橡胶工厂", u"汇水面积（m2）：", u"降雨厚度（mm）：", u"5", 5, std::nullopt,
     u"核实汇水面积后重新输入。", u"降雨厚度取值不应小于 5 mm，核实后重新输入。",
     u"降雨厚度取值不应小于 5 mm，核实后重新输入。",
     u"1、橡胶工厂一次初期雨水总量计算遵循《橡胶工厂环境保护设计规范》（GB 50469-2016）第 6.2.6 条相关规定。",
     u"2、初期雨水收集量不应小于汇水面积，降雨厚度不应小于 5 mm 的初期径流；"},
    {u"化学工业", u"污染区面积（m2）：", u"降雨深度（mm）：", u"30", 10, 30,
     u"核实污染区面积后重新输入。", u"降水深度宜取值 10 mm～30 mm，核实后重新输入。",
     u"降雨深度宜取值 10 mm～30 mm，核实后重新输入。",
     u"1、化学工业项目一次降雨初期污染雨水总量计算遵循《化学工业污水处理与回用设计规范》（GB 50684-2011）第 3.0.2 条相关规定。",
     u"2、一次降雨初期污染雨水总量宜按污染区面积与 10 mm ～ 30 mm 降雨深度的乘积计算；"},
}};

// The notes of a rule: its two notes and the precision note, joined as numbered notes.
QString firstFlushNotes(const FirstFlushRule& rule);

// What the page's controls show.
struct FirstFlushInput {
    int rule = 0;
    QString industryCaption;
    QString area;
    QString depth;
};

// The rows of the results list: none while a box is empty, the rule's
// warnings for an area or depth it does not accept.
ResultRows firstFlushRows(const FirstFlushInput& input);

} // namespace vellacor
