#include "form45.h"

#include "empiricalfluegas.h"
#include "entrylist.h"
#include "pagecontrols.h"
#include "theoreticalfluegas.h"

namespace vellacor {

namespace form45 {

// The boiler kinds of the theoretical method, and the excess-air coefficient
// each starts with (the gas boiler's goes into its own box).
struct TheoreticalBoilerKind {
    QStringView name;
    QStringView excessAir;
};

inline constexpr std::array<TheoreticalBoilerKind, 4> theoreticalBoilerKinds = {{
    {u"燃煤锅炉", u"1.75"},
    {u"燃生物质锅炉", u"1.75"},
    {u"燃油锅炉", u"1.2"},
    {u"燃气锅炉", u"1.2"},
}};
constexpr int gasBoilerKind = 3;

// The captions of Text1 to Text6 and their units for solid and liquid fuels;
// the excess-air coefficient has no unit.
constexpr std::array<QStringView, 6> solidFuelCaptions = {
    u"收到基碳含量：", u"收到基硫含量：", u"收到基氮含量：", u"收到基氢含量：", u"收到基氧含量：", u"过量空气系数：",
};
constexpr std::array<QStringView, 6> solidFuelUnits = {u"%", u"%", u"%", u"%", u"%", u""};

// The captions of Text1 to Text7 for the fuel gas; Text1 to Text6 in %.
constexpr std::array<QStringView, 7> gasFuelCaptions = {
    u"二氧化碳体积百分数：", u"氮气体积百分数：", u"一氧化碳体积百分数：", u"氢气体积百分数：",
    u"硫化氢体积百分数：",   u"氧气体积百分数：", u"过量空气系数：",
};

const QString standardNotes = QStringLiteral("1、本模块遵循《排污许可证申请与核发技术规范  锅炉》（HJ 953-2018）编制。\r\n\r\n"
                                             "2、计算结果保留 3 位小数。");
const QString correctedFormulaNotes =
    QStringLiteral("1、《排污许可证申请与核发技术规范  锅炉》（HJ 953-2018）有误，本模块遵循修正后的公式编制。\r\n\r\n"
                   "2、计算结果保留 3 位小数。");

// Label2, Label4 … Label14 stand at x 120 on the rows of Text1 to Text7, the
// units Label3 … Label13 at x 3165.
constexpr int firstRowY = 720;
constexpr int rowStep = 360;
Twips boxAt(int row) { return {2160, firstRowY + row * rowStep, 975, 315}; }
Twips captionAt(int row) { return {120, firstRowY + row * rowStep + 30, 2295, 255}; }
Twips unitAt(int row, int width = 615) { return {3165, firstRowY + row * rowStep + 30, width, 255}; }

} // namespace form45

using namespace form45;

Form45::Form45(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("核算方法"), {240, 240, 3855, 855});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("理论公式计算法"), {240, 360, 1575, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("经验公式估算法"), {2040, 360, 1575, 255});
    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("基础信息"), {240, 1320, 3855, 5055});
    Label1 = addLabel(Frame2, "Label1", QStringLiteral("工业锅炉类别："), {120, 340, 1335, 255});
    Combo1 = addChoiceList(Frame2, "Combo1", {1440, 300, 2295, 375});
    Label2 = addLabel(Frame2, "Label2", QString(), captionAt(0));
    Text1 = addTextBox(Frame2, "Text1", boxAt(0));
    Label3 = addLabel(Frame2, "Label3", QString(), unitAt(0, 600));
    Label4 = addLabel(Frame2, "Label4", QString(), captionAt(1));
    Text2 = addTextBox(Frame2, "Text2", boxAt(1));
    Label5 = addLabel(Frame2, "Label5", QString(), unitAt(1));
    Label6 = addLabel(Frame2, "Label6", QString(), captionAt(2));
    Text3 = addTextBox(Frame2, "Text3", boxAt(2));
    Label7 = addLabel(Frame2, "Label7", QString(), unitAt(2));
    Label8 = addLabel(Frame2, "Label8", QString(), captionAt(3));
    Text4 = addTextBox(Frame2, "Text4", boxAt(3));
    Label9 = addLabel(Frame2, "Label9", QString(), unitAt(3));
    Label10 = addLabel(Frame2, "Label10", QString(), captionAt(4));
    Text5 = addTextBox(Frame2, "Text5", boxAt(4));
    Label11 = addLabel(Frame2, "Label11", QString(), unitAt(4));
    Label12 = addLabel(Frame2, "Label12", QString(), captionAt(5));
    Text6 = addTextBox(Frame2, "Text6", boxAt(5));
    Label13 = addLabel(Frame2, "Label13", QString(), unitAt(5));
    Label14 = addLabel(Frame2, "Label14", QString(), captionAt(6));
    Text7 = addTextBox(Frame2, "Text7", boxAt(6));
    Label15 = addLabel(Frame2, "Label15", QString(), {120, 3240, 2055, 255});
    Text8 = addPlaceholderBox(Frame2, "Text8", QStringLiteral("录入框"), {2160, 3240, 1575, 315});
    Label16 = addControl(new WrappedLabel(Frame2), "Label16", {120, 3585, 2055, 1335});
    List2 = addListBox(Frame2, "List2", {2160, 3600, 1575, 1335});
    Label17 = addNotesArea("Frame5", "Label17", {240, 6600, 3855, 1815});
    List1 = addResultsArea("Frame3", "List1");

    setTextColour(Label16, colour::red);
    rowLabels_ = {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                  Label10, Label11, Label12, Label13, Label14, Label15, Label16};
    boxes_ = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};

    connect(Option1, &OptionButton::clicked, this, &Form45::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form45::Option2_Click);
    connect(Combo1, &ChoiceList::clicked, this, &Form45::applyBoilerKind);
    // The heat value decides whether the volatile matter is open; the
    // volatile matter itself decides nothing.
    bindRecompute({Text1}, [this] { recomputeFlueGasVolume(true); });
    bindRecompute({Text2}, [this] { recomputeFlueGasVolume(false); });
    bindRecompute({Text3, Text4, Text5, Text6}, &Form45::recomputeTheoreticalFlueGasVolume);
    bindRecompute({Text7}, &Form45::recomputeGasFuelFlueGasVolume);
    // Every key in the entry box and every Click of the list write the gas
    // results anew, whether the lines changed or not; these controls show
    // only for the gas boiler, so the kind is not asked.
    hydrocarbonEntries = new EntryList(Text8, List2,
                                       {.makeEntryLine = hydrocarbonEntryLine,
                                        .entriesUpdated = [this] { recomputeGasFuelFlueGasVolume(); },
                                        .updates = EntryUpdates::AfterEveryKeyAndClick});
}

void Form45::load()
{
    // The second option takes no position of its own.
    setTabOrder({Option1, Combo1, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, List2, List1});
    // Its Click fills the kinds, whose first one lays the page out and shows it.
    Option1->setValue(true);
}

void Form45::Option1_Click() { fillChoiceList(Combo1, tableTexts(theoreticalBoilerKinds, &TheoreticalBoilerKind::name)); }

void Form45::Option2_Click() { fillChoiceList(Combo1, tableTexts(empiricalBoilerKinds, &EmpiricalBoilerKind::name)); }

void Form45::applyBoilerKind()
{
    List1->clearRows();
    const int kind = Combo1->currentIndex();
    if (Option1->isChecked()) {
        // The empirical coal layout may have greyed the second box out.
        setInputEnabled(Text2, true, {Label4, Label5});
        if (kind >= 0 && kind < gasBoilerKind)
            layOutSolidAndLiquidFuel(kind);
        else if (kind == gasBoilerKind)
            layOutGasFuel();
    } else if (Option2->isChecked()) {
        // The hydrocarbons stay in the hidden list; the theoretical gas layout empties it.
        List2->hide();
        if (readsVolatileMatter(kind))
            layOutCoalAndBiomass();
        else
            layOutHeatValue(kind);
    }
    showAndFocus(Text1);
}

void Form45::showLabelsUpTo(int last)
{
    for (int number = 2; number <= 16; ++number)
        rowLabels_[static_cast<std::size_t>(number - 2)]->setVisible(number <= last);
}

void Form45::showBoxesUpTo(int last)
{
    for (int number = 1; number <= 8; ++number)
        boxes_[static_cast<std::size_t>(number - 1)]->setVisible(number <= last);
}

// Each write into a box runs its Change; a box the branch needs is empty at
// every one of them, so the results stay empty.
void Form45::layOutSolidAndLiquidFuel(int kind)
{
    showLabelsUpTo(12);
    List2->hide();
    hydrocarbonEntries->clearEntries();
    for (std::size_t row = 0; row < solidFuelCaptions.size(); ++row) {
        rowLabels_[2 * row]->setText(solidFuelCaptions[row].toString());
        if (!solidFuelUnits[row].isEmpty())
            rowLabels_[2 * row + 1]->setText(solidFuelUnits[row].toString());
    }
    Label17->setNotes(standardNotes);
    showBoxesUpTo(6);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->setText(QString());
    if (const TheoreticalBoilerKind* row = tableRow(theoreticalBoilerKinds, kind))
        Text6->setText(row->excessAir.toString());
}

void Form45::layOutGasFuel()
{
    showLabelsUpTo(16);
    List2->show();
    hydrocarbonEntries->clearEntries();
    for (std::size_t row = 0; row < gasFuelCaptions.size(); ++row)
        rowLabels_[2 * row]->setText(gasFuelCaptions[row].toString());
    for (QLabel* unit : {Label3, Label5, Label7, Label9, Label11, Label13})
        unit->setText(QStringLiteral("%"));
    Label15->setText(QStringLiteral("烃类成分信息录入："));
    Label16->setText(QStringLiteral("循 CmHn；v% 序以空格隔，依次录入\u201Dm n v\u201C，按 Enter 提交。"
                                    "错误项可点击删除；录入框留空可按 Enter 重置数据。"));
    Label17->setNotes(correctedFormulaNotes);
    showBoxesUpTo(8);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->setText(QString());
    Text7->setText(theoreticalBoilerKinds[gasBoilerKind].excessAir.toString());
    Text8->showHint();
}

void Form45::layOutCoalAndBiomass()
{
    showLabelsUpTo(5);
    Label17->setNotes(standardNotes);
    Label2->setText(QStringLiteral("收到基低位发热量："));
    Label3->setText(empiricalBoilerKinds[0].heatValueUnit.toString());
    Label4->setText(QStringLiteral("燃料干燥无灰基挥发分："));
    Label5->setText(QStringLiteral("%"));
    showBoxesUpTo(2);
    // Open only once the heat value reaches the split (updateVolatileMatterInput).
    setInputEnabled(Text2, false, {Label4, Label5});
    Text1->setText(QString());
    Text2->setText(QString());
}

void Form45::layOutHeatValue(int kind)
{
    showLabelsUpTo(3);
    Label17->setNotes(standardNotes);
    Label2->setText(QStringLiteral("收到基低位发热量："));
    if (const EmpiricalBoilerKind* row = tableRow(empiricalBoilerKinds, kind))
        Label3->setText(row->heatValueUnit.toString());
    showBoxesUpTo(1);
    Text1->setText(QString());
}

void Form45::updateVolatileMatterInput()
{
    if (!Option2->isChecked() || !readsVolatileMatter(Combo1->currentIndex()))
        return;
    setInputEnabled(Text2, needsVolatileMatter(Text1->text()), {Label4, Label5});
}

// The Change of the heat value or first content, and of the second box.
void Form45::recomputeFlueGasVolume(bool heatValueChanged)
{
    if (heatValueChanged)
        updateVolatileMatterInput();
    if (Option1->isChecked())
        recomputeTheoreticalFlueGasVolume();
    else if (Option2->isChecked())
        recomputeEmpiricalFlueGasVolume();
    else
        List1->clearRows();
}

// Text3 to Text6 show only under the theoretical method, so their Change
// goes straight to its branches.
void Form45::recomputeTheoreticalFlueGasVolume()
{
    const int kind = Combo1->currentIndex();
    if (kind >= 0 && kind < gasBoilerKind)
        recomputeSolidFuelFlueGasVolume();
    else if (kind == gasBoilerKind)
        recomputeGasFuelFlueGasVolume();
    else
        List1->clearRows();
}

LabeledBox Form45::inputBox(std::size_t row, bool withUnit) const
{
    return labeledBox(rowLabels_[2 * row], boxes_[row], withUnit ? rowLabels_[2 * row + 1] : nullptr);
}

void Form45::recomputeSolidFuelFlueGasVolume()
{
    List1->showRows(solidFuelFlueGas({.kindCaption = Label1->text(),
                                      .kindName = Combo1->currentText(),
                                      .boxes = {inputBox(0, true), inputBox(1, true), inputBox(2, true),
                                                inputBox(3, true), inputBox(4, true), inputBox(5, false)}})
                        .rows);
}

void Form45::recomputeGasFuelFlueGasVolume()
{
    List1->showRows(gasFuelFlueGas({.kindCaption = Label1->text(),
                                    .kindName = Combo1->currentText(),
                                    .boxes = {inputBox(0, true), inputBox(1, true), inputBox(2, true),
                                              inputBox(3, true), inputBox(4, true), inputBox(5, true),
                                              inputBox(6, false)},
                                    .hydrocarbons = List2->lines()})
                        .rows);
}

void Form45::recomputeEmpiricalFlueGasVolume()
{
    List1->showRows(empiricalFlueGasRows({.kind = Combo1->currentIndex(),
                                          .kindCaption = Label1->text(),
                                          .kindName = Combo1->currentText(),
                                          .heatValueCaption = Label2->text(),
                                          .heatValueText = Text1->text(),
                                          .heatValueUnit = Label3->text(),
                                          .volatileCaption = Label4->text(),
                                          .volatileText = Text2->text(),
                                          .volatileUnit = Label5->text()}));
}

} // namespace vellacor
