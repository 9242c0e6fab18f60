#include "form12.h"

#include "stormformula.h"
#include "intervalformula.h"
#include "numbers.h"
#include "pagecontrols.h"

namespace vellacor {

Form12::Form12(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("重现期区间暴雨强度公式"), {240, 240, 9375, 1575});

    // The formula's symbols come first so that the boxes lie above them; each
    // symbol sits in a gap the boxes leave, in twips from its label's left edge.
    Label1 = addControl(new FormulaLabel(Frame1), "Label1", {600, 570, 8535, 375});
    QFont largeFont = Label1->font();
    largeFont.setPointSizeF(14.25);
    Label1->setFont(largeFont);
    Label1->addSymbol(QStringLiteral("q ="), 0, 600, Qt::AlignLeft);
    Label1->addSymbol(QStringLiteral("L/s·ha"), 7560, 8535, Qt::AlignRight);
    Label2 = addControl(new FormulaLabel(Frame1), "Label2", {3360, 360, 2055, 375});
    Label2->addSymbol(QStringLiteral("167 ×"), 0, 600);
    Label3 = addControl(new FormulaLabel(Frame1), "Label3", {1965, 1100, 3975, 375});
    addDenominatorSymbols(Label3);

    Text1 = addTextBox(Frame1, "Text1", formulaBox(3960, 360));
    Line1 = addLine(Frame1, "Line1", 1200, 760, 8040, 760);
    Text2 = addPlaceholderBox(Frame1, "Text2", QStringLiteral("降雨历时（分钟）"), formulaBox(2160, 1080));
    Text3 = addTextBox(Frame1, "Text3", formulaBox(3960, 1080));
    Text4 = addTextBox(Frame1, "Text4", formulaBox(5640, 840));

    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("选择内置参数"), {240, 2040, 3855, 1455});
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("所属地区："), {120, 480, 975, 255});
    Combo1 = addChoiceList(Frame2, "Combo1", {960, 420, 2775, 375});
    Label5 = addLabel(Frame2, "Label5", QStringLiteral("暴雨重现期（年）："), {120, 960, 1935, 255});
    Text5 = addTextBox(Frame2, "Text5", {1680, 960, 2055, 315});

    Label6 = addNotesArea("Frame5", "Label6", {240, 3720, 3855, 4695});
    List1 = addResultsArea("Frame3", "List1", {.frame = {4320, 2040, 5295, 6375}, .list = {120, 360, 5055, 5925}});

    // A, b and n are display boxes, greyed from the start.
    for (QLineEdit* parameter : {Text1, Text3, Text4})
        setInputEnabled(parameter, false);

    connect(Combo1, &ChoiceList::clicked, this, [this] {
        showIntervalFormulaNotes();
        updateIntervalParameters();
        recomputeIntervalFormula();
    });
    connect(Text5, &QLineEdit::textChanged, this, [this] {
        updateIntervalParameters();
        recomputeIntervalFormula();
    });
    bindRecompute({Text2}, &Form12::recomputeIntervalFormula);
}

void Form12::load()
{
    // The region step runs inside the fill, while the return period is still
    // empty: it shows the page with the caret in Text5.
    fillChoiceList(Combo1, tableTexts(intervalStormRegions, std::identity()));
    Text2->showHint();
    setTabOrder({Combo1, Text5, Text2, List1});
    showAndFocus(Text5);
}

void Form12::showIntervalFormulaNotes() { Label6->setNotes(intervalFormulaNotes(Combo1->currentIndex())); }

void Form12::updateIntervalParameters()
{
    const QString period = Text5->text();
    if (!isNumericText(period)) {
        for (QLineEdit* parameter : {Text1, Text3, Text4})
            parameter->setText(QString());
        showAndFocus(Text5);
        return;
    }
    // Outside both intervals the boxes keep the values of an earlier period or region.
    const std::optional<IntervalParameters> parameters = intervalParameters(Combo1->currentIndex(), parseValue(period));
    if (!parameters)
        return;
    Text1->setText(formatFixed(parameters->a, "0.000"));
    Text3->setText(formatFixed(parameters->b, "0.000"));
    Text4->setText(formatFixed(parameters->n, "0.000"));
}

void Form12::recomputeIntervalFormula()
{
    List1->showRows(intervalFormulaRows({.region = Combo1->currentIndex(),
                                         .regionCaption = Label4->text(),
                                         .regionEntry = Combo1->currentText(),
                                         .period = Text5->text(),
                                         .duration = Text2->text(),
                                         .a = Text1->text(),
                                         .b = Text3->text(),
                                         .n = Text4->text()}));
}

} // namespace vellacor
