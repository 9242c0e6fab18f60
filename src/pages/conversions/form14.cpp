#include "form14.h"

#include "numbers.h"
#include "pagecontrols.h"

#include <QEvent>
#include <QMouseEvent>

namespace vellacor {

namespace {

// Where each density row stands and what its controls are called, in the
// order of densityPairs.
struct DensityRowPlace {
    int frame; // 0 能源产品, 1 天然气 > 液化天然气, 2 液化石油气
    int top;
    const char* caption;
    const char* volumeBox;
    const char* unit;
    const char* massBox;
    const char* kg;
    const char* overMass;
    const char* overVolume;
};

constexpr DensityRowPlace densityRowPlaces[] = {
    {0, 480, "Label1", "Text1", "Label2", "Text2", "Label3", "List1", "List2"},
    {0, 840, "Label4", "Text3", "Label5", "Text4", "Label6", "List3", "List4"},
    {0, 1200, "Label7", "Text5", "Label8", "Text6", "Label9", "List5", "List6"},
    {0, 1560, "Label10", "Text7", "Label11", "Text8", "Label12", "List7", "List8"},
    {0, 1920, "Label13", "Text9", "Label14", "Text10", "Label15", "List9", "List10"},
    {0, 2280, "Label16", "Text11", "Label17", "Text12", "Label18", "List11", "List12"},
    {1, 480, "Label20", "Text13", "Label21", "Text14", "Label22", "List13", "List14"},
    {2, 480, "Label28", "Text19", "Label29", "Text20", "Label30", "List19", "List20"},
};
static_assert(std::size(densityRowPlaces) == std::size(densityPairs));

constexpr int boxWidth = 1575;
constexpr int boxHeight = 315;
constexpr int labelHeight = 255;
constexpr int listHeight = 360;

// A list of one line, exactly the size of a text box: no scroll bars.
ListBox* oneLine(ListBox* list)
{
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

Form14::Form14(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("能源产品"), {240, 240, 5535, 2775});
    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("天然气 > 液化天然气"), {240, 3120, 5535, 975});
    Frame7 = addInputFrame(this, "Frame7", QStringLiteral("液化石油气"), {240, 4200, 5535, 975});
    Frame3 = addInputFrame(this, "Frame3", QStringLiteral("能量当量"), {240, 5280, 5535, 1455});
    Frame4 = addInputFrame(this, "Frame4", QStringLiteral("无量纲量 > 有量纲量"), {240, 6840, 9375, 1575});
    Frame5 = addNotesFrame(this, "Frame5", {6000, 240, 3615, 6495});
    Label19 = addNotes(Frame5, "Label19", {120, 360, 3375, 6015});
    buildDensityRows();
    buildEnergyFrame();
    buildConcentrationFrame();
}

void Form14::buildDensityRows()
{
    Frame* frames[] = {Frame1, Frame2, Frame7};
    for (std::size_t i = 0; i < std::size(densityPairs); ++i) {
        const DensityPair& pair = densityPairs[i];
        const DensityRowPlace& at = densityRowPlaces[i];
        Frame* frame = frames[at.frame];
        const bool energyProduct = at.frame == 0;
        const bool litres = pair.volumeUnit == u"L =";
        addLabel(frame, at.caption, pair.caption.toString(),
                 {energyProduct ? 240 : 90, at.top + 20, energyProduct ? 735 : 855, labelHeight});
        DensityRow& row = densityRows_[i];
        row.density = pair.density;
        row.volumeBox = addTextBox(frame, at.volumeBox, {960, at.top, boxWidth, boxHeight});
        addLabel(frame, at.unit, pair.volumeUnit.toString(),
                 {litres ? 2820 : 2640, at.top + 20, litres ? 375 : 615, labelHeight});
        row.massBox = addTextBox(frame, at.massBox, {3240, at.top, boxWidth, boxHeight});
        addLabel(frame, at.kg, QStringLiteral("kg"), {4920, at.top + 20, 375, labelHeight});
        row.overMass = addOverlay(frame, at.overMass, row.massBox, row.volumeBox, row.massBox);
        row.overVolume = addOverlay(frame, at.overVolume, row.volumeBox, row.volumeBox, row.massBox);

        const DensityRow* r = &row;
        connect(row.volumeBox, &QLineEdit::textChanged, this, [this, r] { convertByDensity(*r, DensitySide::Volume); });
        connect(row.massBox, &QLineEdit::textChanged, this, [this, r] { convertByDensity(*r, DensitySide::Mass); });
    }
}

void Form14::buildEnergyFrame()
{
    Combo1 = addChoiceList(Frame3, "Combo1", {240, 460, 2295, listHeight});
    Combo2 = addChoiceList(Frame3, "Combo2", {240, 960, 2295, listHeight});
    Text15 = addTextBox(Frame3, "Text15", {2760, 480, boxWidth, boxHeight});
    List15 = oneLine(addListBox(Frame3, "List15", {2760, 960, boxWidth, boxHeight}));
    // The result line has the background of a greyed-out input: it is not typed into.
    setInputBackground(List15, systemColour(SystemColour::Menu));
    Label23 = addLabel(Frame3, "Label23", QString(), {4440, 495, 975, labelHeight});
    Label24 = addLabel(Frame3, "Label24", QString(), {4440, 975, 975, labelHeight});

    connect(Text15, &QLineEdit::textChanged, this, &Form14::convertEnergyUnit);
    connect(Combo1, &ChoiceList::clicked, this, &Form14::Combo1_Click);
    connect(Combo2, &ChoiceList::clicked, this, &Form14::Combo2_Click);
    connect(List15, &ListBox::clicked, this, &Form14::swapEnergyUnits);
}

void Form14::buildConcentrationFrame()
{
    Frame6 = addPlainFrame(Frame4, "Frame6", QString(), {120, 240, 9135, 660});
    Combo3 = addChoiceList(Frame6, "Combo3", {120, 210, 2295, listHeight});
    Combo4 = addChoiceList(Frame6, "Combo4", {2840, 210, 2295, listHeight});
    Label25 = addLabel(Frame6, "Label25", QStringLiteral("分子量："), {5520, 260, 720, labelHeight});
    Text18 = addTextBox(Frame6, "Text18", {6240, 240, boxWidth, boxHeight});
    Text16 = addTextBox(Frame4, "Text16", {240, 1080, 3015, boxHeight});
    Combo5 = addChoiceList(Frame4, "Combo5", {3360, 1035, 1215, listHeight});
    Label27 = addLabel(Frame4, "Label27", QStringLiteral("="), {4660, 1080, 255, labelHeight});
    Text17 = addTextBox(Frame4, "Text17", {4920, 1080, 3015, boxHeight});
    Label26 = addLabel(Frame4, "Label26", QString(), {8040, 1080, 1095, labelHeight});
    List16 = addOverlay(Frame4, "List16", Text17, Text16, Text17);
    List17 = addOverlay(Frame4, "List17", Text16, Text16, Text17);

    connect(Combo3, &ChoiceList::clicked, this, &Form14::applyConcentrationMedium);
    connect(Combo4, &ChoiceList::clicked, this, [this] { reconvertConcentration(ReconvertEntry::ReferenceState); });
    connect(Combo5, &ChoiceList::clicked, this, [this] { reconvertConcentration(ReconvertEntry::Unit); });
    connect(Text18, &QLineEdit::textChanged, this, [this] { reconvertConcentration(ReconvertEntry::MolecularWeight); });
    connect(Text16, &QLineEdit::textChanged, this, &Form14::dimensionlessToMass);
    connect(Text17, &QLineEdit::textChanged, this, &Form14::massToDimensionless);
    // A click into either box empties the other one.
    Text16->installEventFilter(this);
    Text17->installEventFilter(this);
}

Form14::Overlay* Form14::addOverlay(QWidget* frame, const char* name, QLineEdit* covered, QLineEdit* first,
                                    QLineEdit* second)
{
    Overlay& overlay = overlays_.at(overlayCount_++);
    overlay = {.frame = frame, .name = name, .covered = covered, .first = first, .second = second};
    return &overlay;
}

void Form14::showLine(Overlay& overlay, const std::optional<QString>& line)
{
    if (!line) {
        hideLine(overlay);
        return;
    }
    if (!overlay.list) {
        // Made after the box it covers, so above it, and exactly its size.
        const QRect box = overlay.covered->geometry();
        overlay.list = oneLine(addListBox(overlay.frame, overlay.name, {}));
        overlay.list->setGeometry(box);
        // Overlays are reached with the mouse only; the Tab key goes to the boxes beneath.
        overlay.list->setFocusPolicy(Qt::NoFocus);
        connect(overlay.list, &ListBox::clicked, this, [this, &overlay] { dismissOverlay(overlay); });
    }
    overlay.list->clear();
    overlay.list->addItem(*line);
    overlay.list->show();
}

void Form14::hideLine(Overlay& overlay)
{
    if (!overlay.list)
        return;
    overlay.list->clear();
    overlay.list->hide();
}

void Form14::load()
{
    Label19->setNotes(QStringLiteral(
        "1、能源产品、天然气计量单位转换遵循《一套表统计调查制度（ 2022 年统计年报和 2023 年定期统计报表）》。\r\n\r\n"
        "2、能量当量转换遵循《国际能源统计建议》（联合国秘书处经济和社会事务部统计司，2019 年），本程序已对其中明显错误的系数予以修正。\r\n\r\n"
        "3、燃料油：包括船用燃料油、重油或其他燃料油。\r\n\r\n"
        "4、无量纲量与有量纲量的转换模块根据《工业企业环境保护手册》（北京环境科学学会编，1990 年 3 月第一版）相关内容编制。\r\n\r\n"
        "5、单位转换，以 J 为例：1 TJ = 1000 GJ ，1 GJ =1000 MJ ，1 MJ = 1000 kJ ，1 kJ = 1000 J 。〔太>吉>兆>千〕"));
    Combo1->setEntries(tableTexts(energyUnits, &EnergyUnit::listText));
    Combo2->setEntries(tableTexts(energyUnits, &EnergyUnit::listText));
    Combo3->setEntries(tableTexts(concentrationMedia, &MediumEntry::item));
    Combo4->setEntries(tableTexts(gasReferenceStates, &GasReferenceState::item));
    Combo5->setEntries(tableTexts(dimensionlessUnits, &DimensionlessUnit::item));

    // TJ to MMBtu; the reference state is chosen only once 气体 is.
    Combo1->select(0);
    Combo2->select(1);
    Combo3->select(0);
    Combo5->select(0);

    QList<QWidget*> order;
    for (const DensityRow& row : densityRows_)
        order << row.volumeBox << row.massBox;
    order << Combo1 << Combo2 << Text15 << List15 << Combo3 << Combo4 << Text18 << Text16 << Combo5 << Text17;
    setTabOrder(order);
    showAndFocus(densityRows_[0].volumeBox);
}

bool Form14::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Text16)
            Text17->setText(QString());
        else if (watched == Text17)
            Text16->setText(QString());
    }
    return CalculatorPage::eventFilter(watched, event);
}

void Form14::convertByDensity(const DensityRow& row, DensitySide side)
{
    // A change touches only the overlay over the other box of its pair.
    const bool fromVolume = side == DensitySide::Volume;
    showLine(*(fromVolume ? row.overMass : row.overVolume),
             vellacor::convertByDensity((fromVolume ? row.volumeBox : row.massBox)->text(), row.density, side));
}

void Form14::dismissOverlay(const Overlay& overlay)
{
    // Emptying a filled box runs its own change, which hides its overlay in turn.
    if (overlay.list)
        overlay.list->hide();
    overlay.covered->setFocus(Qt::MouseFocusReason);
    overlay.first->setText(QString());
    overlay.second->setText(QString());
}

void Form14::convertEnergyUnit()
{
    // The result line stays in sight, empty while there is nothing to show.
    List15->clear();
    if (const auto line = vellacor::convertEnergyUnit(Text15->text(), Combo1->currentIndex(), Combo2->currentIndex()))
        List15->addItem(*line);
}

void Form14::Combo1_Click() { showEnergyUnit(Combo1, Label23); }

void Form14::Combo2_Click() { showEnergyUnit(Combo2, Label24); }

// The unit's label beside its list, the caret back in the value, and the conversion.
void Form14::showEnergyUnit(const ChoiceList* list, QLabel* label)
{
    if (const EnergyUnit* unit = tableRow(energyUnits, list->currentIndex()))
        label->setText(unit->label.toString());
    showAndFocus(Text15);
    convertEnergyUnit();
}

void Form14::swapEnergyUnits()
{
    // Each assignment runs its list's Click, so labels, caret and conversion
    // follow. select() stays quiet when the entry is already chosen, which is
    // the case for both lists when the two units are equal: then the Clicks
    // are run directly.
    const int from = Combo1->currentIndex();
    const int to = Combo2->currentIndex();
    Combo1->select(to);
    if (to == from)
        Combo1_Click();
    Combo2->select(from);
    if (to == from)
        Combo2_Click();
}

ConcentrationSetting Form14::concentrationSetting() const
{
    return {.medium = Combo3->currentIndex(),
            .unit = Combo5->currentIndex(),
            .referenceState = Combo4->currentIndex(),
            .molecularWeight = Text18->text()};
}

bool Form14::gasChosen() const
{
    const MediumEntry* medium = tableRow(concentrationMedia, Combo3->currentIndex());
    return medium && medium->medium == ConcentrationMedium::Gas;
}

void Form14::applyConcentrationMedium()
{
    const MediumEntry* medium = tableRow(concentrationMedia, Combo3->currentIndex());
    if (!medium)
        return;
    for (Overlay* overlay : {List16, List17}) {
        if (overlay->list)
            overlay->list->hide();
    }
    if (medium->medium == ConcentrationMedium::Gas) {
        Combo4->show();
        Combo4->select(0);
        Label25->show();
        Text16->setText(QString());
        Text17->setText(QString());
        Text18->show();
        Text18->setText(QString());
        Text18->setFocus(Qt::OtherFocusReason);
    } else {
        // The molecular weight keeps its text; water and solids do not read it.
        Combo4->hide();
        Label25->hide();
        Text16->setText(QString());
        Text17->setText(QString());
        Text18->hide();
        Text16->setFocus(Qt::OtherFocusReason);
    }
    Label26->setText(medium->massUnit.toString());
}

void Form14::dimensionlessToMass() { convertConcentrationBox(Text16, Text17, *List16, massFromDimensionless); }

void Form14::massToDimensionless() { convertConcentrationBox(Text17, Text16, *List17, dimensionlessFromMass); }

// The two boxes empty each other. The source box is read again after the
// write, because emptying a filled box runs its change, which empties this one.
void Form14::convertConcentrationBox(QLineEdit* source, QLineEdit* other, Overlay& overlay,
                                     ConcentrationConversion convert)
{
    hideLine(overlay);
    other->setText(QString());
    if (source->text().isEmpty())
        return;
    showLine(overlay, convert(source->text(), concentrationSetting()));
}

void Form14::reconvertConcentration(ReconvertEntry entry)
{
    switch (entry) {
    case ReconvertEntry::MolecularWeight:
        hideLine(*List16);
        hideLine(*List17);
        if (!readPositiveNumber(Text18->text()))
            return;
        break;
    case ReconvertEntry::Unit:
        hideLine(*List16);
        hideLine(*List17);
        break;
    case ReconvertEntry::ReferenceState: {
        // Only a gas has a reference state. Nothing is hidden first: an input
        // that fails leaves the overlays as they are.
        if (!gasChosen() || !readPositiveNumber(Text18->text()))
            return;
        const bool fromDimensionless = Text17->text().isEmpty() && !Text16->text().isEmpty();
        const bool fromMass = Text16->text().isEmpty() && !Text17->text().isEmpty();
        if (!(fromDimensionless && readPositiveNumber(Text16->text())) &&
            !(fromMass && readPositiveNumber(Text17->text())))
            return;
        if (Overlay* stale = fromDimensionless ? List17 : List16; stale->list)
            stale->list->hide();
        break;
    }
    }
    convertFilledBox();
}

// Converts the one filled box again; with both boxes filled or both empty, nothing.
void Form14::convertFilledBox()
{
    const bool dimensionlessFilled = !Text16->text().isEmpty();
    const bool massFilled = !Text17->text().isEmpty();
    if (dimensionlessFilled && !massFilled)
        showLine(*List16, massFromDimensionless(Text16->text(), concentrationSetting()));
    else if (massFilled && !dimensionlessFilled)
        showLine(*List17, dimensionlessFromMass(Text17->text(), concentrationSetting()));
}

} // namespace vellacor
