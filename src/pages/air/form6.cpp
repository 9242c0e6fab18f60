/*
 * Builds the diesel industrial boiler page, with three parameter boxes, two NOx stages and a
 * rated-output unit converter driven by RatedOutputConversion. Each stage is a check box with a
 * pair of options. Ticking or clearing a stage's box goes through toggleStage, which opens or
 * closes that pair, clears both options and recomputes. Changes to the three boxes or the four
 * stage options call recomputeDieselBoiler. It passes the box texts, and each stage's choice as a
 * position, to dieselBoilerRows and shows the returned rows.
 */
#include "form6.h"

#include "dieselboiler.h"
#include "pagecontrols.h"
#include "ratedoutputconversion.h"

namespace vellacor {

namespace {
// The position chosen in a pair of options, -1 for neither.
int chosenOfPair(const OptionButton* first, const OptionButton* second)
{
    // For example, Option3 checked gives 0, Option6 checked gives 1, and neither gives -1. Neither
    // is the case for a closed stage, or for a stage whose options toggleStage has just cleared.
    return first->isChecked() ? 0 : second->isChecked() ? 1 : -1;
}
} // namespace

Form6::Form6(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("燃柴油工业锅炉参数"), {240, 240, 3855, 3855});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("蒸吨数（t/h）："), {240, 480, 1335, 255});
    Text1 = addTextBox(Frame1, "Text1", {2040, 480, 1575, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("柴油用量（t）："), {240, 840, 1815, 255});
    Text2 = addTextBox(Frame1, "Text2", {2040, 840, 1575, 315});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("工作时间（h）："), {240, 1200, 1695, 255});
    Text3 = addTextBox(Frame1, "Text3", {2040, 1200, 1575, 315});
    Check2 = addCheckBox(Frame1, "Check2", QStringLiteral("源头削减"), {120, 1560, 1215, 255});
    Frame2 = addPlainFrame(Frame1, "Frame2", QString(), {120, 1800, 3615, 615});
    Option1 = addOption(Frame2, "Option1", QStringLiteral("低氮燃烧"), {360, 240, 1095, 255});
    Option2 = addOption(Frame2, "Option2", QStringLiteral("烟气循环燃烧"), {1800, 240, 1455, 255});
    Check3 = addCheckBox(Frame1, "Check3", QStringLiteral("末端治理"), {120, 2520, 1215, 255});
    Frame4 = addPlainFrame(Frame1, "Frame4", QString(), {120, 2760, 3615, 975});
    // The half-width closing bracket stands as the page has always shown it.
    Option3 = addOption(Frame4, "Option3", QStringLiteral("选择性非催化还原法（SNCR)"), {360, 240, 2775, 255});
    Option6 = addOption(Frame4, "Option6", QStringLiteral("选择性催化还原法（SCR）"), {360, 600, 2535, 255});

    // Check1 and the conversion controls sit on the page itself, below Frame1, which ends at 240 +
    // 3855 = 4095, just above 4200.
    Check1 = addCheckBox(this, "Check1", QStringLiteral("锅炉额定出力单位转换"), {360, 4200, 2175, 255});
    // Each option reaches under its box; the box, built after it, lies above
    // it, so that a click into the box does not choose the unit.
    Option4 = addOption(this, "Option4", QStringLiteral("万kcal/h ："), {600, 4560, 3375, 300});
    Text4 = addTextBox(this, "Text4", {2400, 4560, 1575, 315});
    Option5 = addOption(this, "Option5", QStringLiteral("MW ："), {600, 4920, 3375, 300});
    Text5 = addTextBox(this, "Text5", {2400, 4920, 1575, 315});
    // The three lines draw a bracket at x 380: one upright from 4440 to 5040, and two short
    // strokes out to 540, one near each option.
    Line1 = addLine(this, "Line1", 380, 4440, 380, 5040);
    Line2 = addLine(this, "Line2", 380, 4680, 540, 4680);
    Line3 = addLine(this, "Line3", 380, 5040, 540, 5040);

    Label4 = addNotesArea("Frame5", "Label4", {240, 5280, 3855, 3135});
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 360, 5055, 7710}});

    for (QWidget* control : std::initializer_list<QWidget*>{Check3, Check1})
        control->setFont(boilerCheckFont());
    Frame2->setCaptionFont(boilerCheckFont());
    Frame4->setCaptionFont(boilerCheckFont());

    // The converter is given these controls, and Text1 as well, by name, so replacing any of them
    // here means changing this call too.
    conversion_ = new RatedOutputConversion({.Check1 = Check1, .Option4 = Option4, .Text4 = Text4,
                                             .Option5 = Option5, .Text5 = Text5,
                                             .Line1 = Line1, .Line2 = Line2, .Line3 = Line3, .Text1 = Text1},
                                            this);
    // Each lambda binds its own pair, so Check2 governs Option1 and Option2, and Check3 governs
    // Option3 and Option6.
    connect(Check2, &QCheckBox::toggled, this, [this](bool ticked) { toggleStage(ticked, Option1, Option2); });
    connect(Check3, &QCheckBox::toggled, this, [this](bool ticked) { toggleStage(ticked, Option3, Option6); });
    // The check boxes are not bound here. Their changes reach the computation through toggleStage,
    // which recomputes itself.
    bindRecompute({Text1, Text2, Text3, Option1, Option2, Option3, Option6}, &Form6::recomputeDieselBoiler);
}

void Form6::load()
{
    // A check box emits toggled only when its state changes, so the closed starting state of all
    // four options is set directly here.
    for (OptionButton* option : {Option1, Option2, Option3, Option6})
        option->setEnabled(false);
    conversion_->setStartState();
    setTabOrder({Text1, Text2, Text3, Check2, Option1, Option2, Check3, Option3, Option6, Check1, Option4, Text4,
                 Option5, Text5, List1});
    Label4->setNotes(QStringLiteral("1、1 t/h 燃柴油锅炉的小时柴油用量的合理区间为：[ 0.05 , 0.2 ] t ；\r\n\r\n"
                                    "2、本模块产污系数采用《排放源统计调查产排污核算方法和系数手册》中的《锅炉产排污量核算系数手册》；\r\n\r\n"
                                    "3、计算结果中，排放量保留 3 位小数，排放浓度保留 1 位小数。"));
}

void Form6::toggleStage(bool ticked, OptionButton* first, OptionButton* second)
{
    for (OptionButton* option : {first, second}) {
        option->setEnabled(ticked);
        // Clearing both options on every toggle means a reopened stage starts with no choice and
        // counts as -1 until an option is picked.
        option->setValue(false);
    }
    // Recomputing here makes the results follow the stage's new state at once.
    recomputeDieselBoiler();
}

void Form6::recomputeDieselBoiler()
{
    List1->showRows(dieselBoilerRows({.ratedOutputText = Text1->text(),
                                      .dieselAmountText = Text2->text(),
                                      .operatingHoursText = Text3->text(),
                                      .sourceReduction = chosenOfPair(Option1, Option2),
                                      .endTreatment = chosenOfPair(Option3, Option6)}));
}

} // namespace vellacor
