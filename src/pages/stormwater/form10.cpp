#include "form10.h"

#include "stormformula.h"
#include "pagecontrols.h"
#include "totalformula.h"

namespace vellacor {

Form10::Form10(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("暴雨强度总公式"), {240, 240, 9375, 1575});

    // The formula's symbols come first so that the boxes lie above them.
    // Each symbol sits in the gap between the boxes, in twips from the label's left edge.
    // Only "q =" and the unit stand large, level with the fraction bar; the signs
    // between the boxes keep the page's font, which fits their narrow gaps.
    Label1 = addControl(new FormulaLabel(Frame1), "Label1", {480, 570, 8535, 375});
    QFont largeFont = Label1->font();
    largeFont.setPointSizeF(14.25);
    Label1->setFont(largeFont);
    Label1->addSymbol(QStringLiteral("q ="), 0, 720, Qt::AlignLeft);
    Label1->addSymbol(QStringLiteral("L/s·ha"), 7575, 8535, Qt::AlignRight);
    Label2 = addControl(new FormulaLabel(Frame1), "Label2", {2760, 360, 5295, 375});
    Label2->addSymbol(QStringLiteral("×( 1 +"), 0, 600);
    Label2->addSymbol(QStringLiteral("×"), 2055, 2400);
    Label2->addSymbol(QStringLiteral(")"), 4935, 5295, Qt::AlignLeft);
    Label3 = addControl(new FormulaLabel(Frame1), "Label3", {1965, 1100, 3975, 375});
    addDenominatorSymbols(Label3);

    Text1 = addTextBox(Frame1, "Text1", formulaBox(1200, 360));
    Text2 = addTextBox(Frame1, "Text2", formulaBox(3360, 360));
    Combo1 = addChoiceList(Frame1, "Combo1", {5160, 360, 975, formulaBoxHeight});
    Text3 = addPlaceholderBox(Frame1, "Text3", QStringLiteral("暴雨重现期（年）"), formulaBox(6240, 360));
    Line1 = addLine(Frame1, "Line1", 1080, 760, 7920, 760);
    Text4 = addPlaceholderBox(Frame1, "Text4", QStringLiteral("降雨历时（分钟）"), formulaBox(2160, 1080));
    Text5 = addTextBox(Frame1, "Text5", formulaBox(3960, 1080));
    Text6 = addTextBox(Frame1, "Text6", formulaBox(5640, 840));

    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("选择内置参数"), {240, 2040, 3855, 975});
    Label8 = addLabel(Frame2, "Label8", QStringLiteral("所属地区："), {120, 480, 975, 255});
    Combo2 = addChoiceList(Frame2, "Combo2", {960, 420, 2775, formulaBoxHeight});

    // The notes panel stands higher in its frame than on the standard page.
    Label4 = addNotes(addNotesFrame(this, "Frame5", {240, 3240, 3855, 5175}), "Label4", {120, 360, 3615, 4575});
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 2040, 5295, 6375}, .list = {120, 360, 5055, 5925}});

    connect(Combo2, &ChoiceList::clicked, this, [this] { applyTotalFormulaPreset(Combo2->currentIndex()); });
    bindRecompute({Combo1}, &Form10::recomputeTotalFormulaOnLogBase);
    bindRecompute({Text1, Text2, Text3, Text4, Text5, Text6}, &Form10::recomputeTotalFormula);
}

void Form10::load()
{
    Label4->setNotes(QStringLiteral(
        "1、除采用内置的特定地区的参数进行计算外，还可以自行输入参数进行计算。\r\n\r\n"
        "2、设计暴雨强度计算结果保留 3 位小数。\r\n\r\n"
        "3、暴雨强度总公式精度不及重现期区间暴雨强度公式，如果条件允许，应该优先选用目标区域的重现期区间暴雨强度公式进行计算。"));
    Text3->showHint();
    Text4->showHint();
    // The log-base list first: its Click warns about the hints, and the
    // region list's Click after it leaves the results empty again.
    fillChoiceList(Combo1, tableTexts(logBaseEntries, std::identity()));
    fillChoiceList(Combo2, tableTexts(stormRegions, &TotalFormulaPreset::region));
    setTabOrder({Combo2, Text1, Text2, Combo1, Text3, Text4, Text5, Text6, List1});
    showAndFocus(Text1);
}

void Form10::applyTotalFormulaPreset(int region)
{
    const TotalFormulaPreset* preset = tableRow(stormRegions, region);
    if (!preset)
        return;
    // Each write recomputes on its own; the run at the end gives the rows shown.
    Text1->setText(preset->a1.toString());
    Text2->setText(preset->c.toString());
    Text5->setText(preset->b.toString());
    Text6->setText(preset->n.toString());
    if (preset->logBase)
        Combo1->select(static_cast<int>(*preset->logBase));
    const bool custom = region == customRegion;
    for (QWidget* control : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                             static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6),
                             static_cast<QWidget*>(Combo1)})
        setInputEnabled(control, custom);
    recomputeTotalFormula();
}

void Form10::recomputeTotalFormula() { recompute(TotalFormulaTrigger::Box); }

void Form10::recomputeTotalFormulaOnLogBase() { recompute(TotalFormulaTrigger::LogBase); }

void Form10::recompute(TotalFormulaTrigger trigger)
{
    TotalFormulaInput input;
    input.region = Combo2->currentIndex();
    input.regionCaption = Label8->text();
    input.a1 = Text1->text();
    input.c = Text2->text();
    input.p = Text3->text();
    input.t = Text4->text();
    input.b = Text5->text();
    input.n = Text6->text();
    input.logBase = Combo1->currentIndex() == static_cast<int>(LogBase::Ln) ? LogBase::Ln : LogBase::Lg;
    input.trigger = trigger;
    List1->showRows(totalFormulaRows(input));
}

} // namespace vellacor
