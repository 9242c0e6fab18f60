/*
 * Builds the coordinate page. It has two degrees-minutes-seconds rows that convert into a one-line
 * result list on every edit, two decimal-degree rows inside Frame2 that convert the other way, and
 * a button that joins the two DMS results into one pair for the zoning platform. Each edit first
 * clears its row's list, then calls the shared conversion, and then either shows the line, raises
 * a bounds warning or leaves the list empty. A click on a result list copies its line, the red
 * link label empties the six DMS boxes, and Enter presses Command1.
 */
#include "form2.h"

#include "coordinatelist.h"
#include "desktop.h"
#include "pagecontrols.h"
#include "settings.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vellacor {

namespace {

// Comes with its own quotation marks, so each caption and question that names the platform adds
// none.
const QString platformName = QStringLiteral("“广东省生态环境分区管控信息平台”");
const QString warningTitle = QStringLiteral("警告");
const QString noticeTitle = QStringLiteral("提示");
const QString longitudePrefix = QStringLiteral("经度数据：");
const QString latitudePrefix = QStringLiteral("纬度数据：");

// The caret moves on by the length of the text alone, counted in characters.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high surrogate is the second half of one character and is
        // not counted: a surrogate pair counts 1, while "113" counts 3. A lone low surrogate still
        // counts.
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    }
    return count;
}

// The raised degree, minute and second signs: the page font made 12 point and bold, keeping the
// page's family.
QFont signFont(const QFont& pageFont)
{
    QFont font = pageFont;
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

} // namespace

Form2::Form2(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    // The degrees-minutes-seconds converter, on the page itself.
    std::tie(Label1, Text1, Label3, Text2, Label4, Text3, Label5, Label14, List1) =
        addDmsRow(360, {"Label1", "Text1", "Label3", "Text2", "Label4", "Text3", "Label5", "Label14", "List1"},
                  QStringLiteral("经度："));
    std::tie(Label2, Text4, Label6, Text5, Label7, Text6, Label8, Label15, List2) =
        addDmsRow(960, {"Label2", "Text4", "Label6", "Text5", "Label7", "Text6", "Label8", "Label15", "List2"},
                  QStringLiteral("纬度："));
    // Between the seconds sign, which ends at 4680 + 375 = 5055, and the result caption at 5760,
    // the chevrons start at 5160 and take Line1 to Line6.
    addChevrons(this, 1, 5160);

    Command1 = addControl(new QPushButton(QStringLiteral("应用到") + platformName + QStringLiteral("平台"), this),
                          "Command1", {2760, 1500, 4335, 375});
    QFont bold = font();
    bold.setBold(true);
    Command1->setFont(bold);

    Label18 = addLabel(this, "Label18", QStringLiteral("→ 重置数据"), {7440, 1620, 975, 255});
    QFont link = bold;
    link.setUnderline(true);
    Label18->setFont(link);
    setTextColour(Label18, colour::red);
    // Label18 works as a link: its press and release reach eventFilter, which resets the boxes and
    // flips its colour.
    Label18->installEventFilter(this);

    Frame1 = addPlainFrame(this, "Frame1", QStringLiteral("应用到") + platformName + QStringLiteral("的相关步骤"),
                           {240, 2160, 9375, 2535});
    Frame1->setCaptionColour(colour::green);
    // Down to the frame's inner edge (1935 high by design): the five steps with
    // their empty lines between need the height of nine lines of the page font.
    Label13 = addNotes(Frame1, "Label13", {360, 480, 8655, 1935});

    // The decimal converter, kept for the odd occasion.
    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("以备不时之需"), {240, 4920, 9375, 1695});
    std::tie(Label9, Text7, Label10, Label16, List3) =
        addDecimalRow(480, {"Label9", "Text7", "Label10", "Label16", "List3"}, QStringLiteral("经度："));
    std::tie(Label11, Text8, Label12, Label17, List4) =
        addDecimalRow(960, {"Label11", "Text8", "Label12", "Label17", "List4"}, QStringLiteral("纬度："));

    // Numbering starts at Line7 because the page's chevrons took Line1 to Line6; inside Frame2
    // they sit at 4920, before the result caption at 5520.
    addChevrons(Frame2, 7, 4920);

    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    // The seconds boxes are last in their rows, so they convert without moving the caret on.
    connect(Text3, &QLineEdit::textChanged, this, [this] { dmsToDecimal(longitudeRow()); });
    connect(Text4, &QLineEdit::textChanged, this, &Form2::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form2::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, [this] { dmsToDecimal(latitudeRow()); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { decimalToDms(decimalLongitudeRow()); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { decimalToDms(decimalLatitudeRow()); });
    // A click on a result list copies its line, and the notice names the axis it belongs to.
    connect(List1, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List1, longitudePrefix); });
    connect(List2, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List2, latitudePrefix); });
    connect(List3, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List3, longitudePrefix); });
    connect(List4, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List4, latitudePrefix); });
    connect(Command1, &QPushButton::clicked, this, &Form2::applyCoordinatesToPlatform);
}

// One row of the degrees-minutes-seconds converter: caption, the three boxes
// each with its sign, the result caption and the result list.
std::tuple<QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*, QLabel*, CoordinateList*>
Form2::addDmsRow(int top, const std::array<const char*, 9>& names, const QString& axis)
{
    // Signs stand 120 twips higher than their boxes: with top 360 the sign tops are at 240.
    const int signTop = top - 120;
    // A braced list is evaluated left to right, so the controls are made in the same order as
    // names and as the tuple the constructor unpacks.
    return {addLabel(this, names[0], axis, {360, top, 735, 375}),
            addTextBox(this, names[1], {960, top, 975, 315}),
            addSign(this, names[2], QStringLiteral("°"), {2040, signTop, 375, 375}),
            addTextBox(this, names[3], {2280, top, 975, 315}),
            addSign(this, names[4], QStringLiteral("′"), {3360, signTop, 375, 375}),
            addTextBox(this, names[5], {3600, top, 975, 315}),
            addSign(this, names[6], QStringLiteral("″"), {4680, signTop, 375, 375}),
            addLabel(this, names[7], axis, {5760, top, 735, 375}),
            addControl(new CoordinateList(this), names[8], {6360, top, 3255, 315})};
}

// One row of the decimal converter inside Frame2.
std::tuple<QLabel*, QLineEdit*, QLabel*, QLabel*, CoordinateList*>
Form2::addDecimalRow(int top, const std::array<const char*, 5>& names, const QString& axis)
{
    return {addLabel(Frame2, names[0], axis, {120, top, 735, 375}),
            addTextBox(Frame2, names[1], {720, top, 3615, 315}),
            addSign(Frame2, names[2], QStringLiteral("°"), {4440, top - 120, 375, 375}),
            addLabel(Frame2, names[3], axis, {5520, top, 735, 375}),
            addControl(new CoordinateList(Frame2), names[4], {6120, top, 3135, 315})};
}

QLabel* Form2::addSign(QWidget* parent, const char* name, const QString& sign, Twips at)
{
    QLabel* label = addLabel(parent, name, sign, at);
    label->setFont(signFont(font()));
    // Set high and read from the top, the signs stand raised beside their boxes.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Three chevrons pointing from the inputs to the results: red, green and
// blue, 120 twips apart, each two strokes meeting at its tip.
void Form2::addChevrons(QWidget* parent, int firstLine, int x)
{
    const QColor colours[] = {colour::red, colour::green, colour::blue};
    // Names run on from firstLine, two per chevron, so each call uses six numbers.
    int number = firstLine;
    for (int i = 0; i < 3; ++i) {
        const int left = x + 120 * i;
        // Each stroke starts at height 720 or 960 and ends 120 twips to the right at 840, so the
        // two meet at the tip: for i = 1 on the page, (5280, 720) and (5280, 960) both go to
        // (5400, 840).
        for (const int y : {720, 960}) {
            const QByteArray name = "Line" + QByteArray::number(number++);
            LineShape* line = addLine(parent, name.constData(), left, y, left + 120, 840);
            line->setColour(colours[i]);
            line->setPenWidth(3);
            lines_.append(line);
        }
    }
}

void Form2::load()
{
    // Tab runs through the six DMS boxes, their lists and Command1 before the decimal converter.
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text6, List1, List2, Command1, Text7, Text8, List3, List4});
    Label13->setNotes(QStringLiteral("1、转换经纬度坐标后，点击上方“应用”按钮。\r\n\r\n"
                                     "2、在随后跳转的“广东省生态环境分区管控信息平台”网页中，选取“自定义选址分析”。\r\n\r\n"
                                     "3、然后选取“手动输入经纬度”。\r\n\r\n"
                                     "4、依次：选取“点”- 粘贴经纬度数据 -“确定”。\r\n\r\n"
                                     "5、在“‘三线一单’符合性分析”中选择建设项目行业类别。"));
}

Form2::DecimalRow Form2::decimalLongitudeRow() const
{
    // The bound comes from the same longitudeAxis that the DMS longitude row passes whole.
    return {Text7, List3, longitudeAxis.degreeLimit, QStringLiteral("核实经度数据是否有误，请重新输入。")};
}

Form2::DecimalRow Form2::decimalLatitudeRow() const
{
    return {Text8, List4, latitudeAxis.degreeLimit, QStringLiteral("核实纬度数据是否有误，请重新输入。")};
}

void Form2::Text1_Change()
{
    // Longitude degrees move on at three characters, a count above 2 as in "113"; minutes move on
    // at two.
    advanceCaret(List1, Text1, 2, Text2);
    dmsToDecimal(longitudeRow());
}

void Form2::Text2_Change()
{
    advanceCaret(List1, Text2, 1, Text3);
    dmsToDecimal(longitudeRow());
}

void Form2::Text4_Change()
{
    // Latitude degrees move on at two characters, as in "23".
    advanceCaret(List2, Text4, 1, Text5);
    dmsToDecimal(latitudeRow());
}

void Form2::Text5_Change()
{
    advanceCaret(List2, Text5, 1, Text6);
    dmsToDecimal(latitudeRow());
}

// Made before the conversion, so that a bounds message comes up with the
// caret already in the next box.
void Form2::advanceCaret(CoordinateList* list, const QLineEdit* box, int threshold, QLineEdit* next)
{
    list->clearLine();
    if (characterCount(box->text()) > threshold)
        showAndFocus(next);
}

void Form2::dmsToDecimal(const DmsRow& row)
{
    // Cleared first so that a stale result never stays beside input that no longer converts; an
    // outcome other than OutOfBounds or Converted leaves the list empty and says nothing.
    row.list->clearLine();
    const CoordinateConversion result =
        decimalFromDms(row.degrees->text(), row.minutes->text(), row.seconds->text(), *row.axis);
    if (result.outcome == ConversionOutcome::OutOfBounds)
        desktop().messageBox(QStringLiteral("核实度分秒数据是否有误，请重新输入。"), warningTitle, Desktop::Buttons::Ok,
                             Desktop::Icon::Exclamation);
    else if (result.outcome == ConversionOutcome::Converted)
        row.list->setLine(result.line);
}

void Form2::decimalToDms(const DecimalRow& row)
{
    row.list->clearLine();
    // Follows dmsToDecimal, with the bound and the warning text carried by the row instead of an
    // axis.
    const CoordinateConversion result = dmsFromDecimal(row.decimal->text(), row.degreeLimit);
    if (result.outcome == ConversionOutcome::OutOfBounds)
        desktop().messageBox(row.boundsMessage, warningTitle, Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
    else if (result.outcome == ConversionOutcome::Converted)
        row.list->setLine(result.line);
}

void Form2::copyCoordinateValue(const CoordinateList* list, const QString& prefix)
{
    // Copies whatever the list shows, then names the axis in the notice.
    const QString line = list->line();
    desktop().setClipboardText(line);
    desktop().messageBox(prefix + line + QStringLiteral(" 已复制到剪贴板。"), noticeTitle, Desktop::Buttons::Ok,
                         Desktop::Icon::Information);
}

void Form2::applyCoordinatesToPlatform()
{
    // The pair is built from the DMS results in List1 and List2; the decimal converter's lists
    // take no part.
    const QString longitude = List1->line();
    const QString latitude = List2->line();
    // Both halves are needed: one empty list stops here with a warning and nothing is copied.
    if (longitude.isEmpty() || latitude.isEmpty()) {
        desktop().messageBox(QStringLiteral("未能读取到完整的经纬度数据，请核实后重新读取。"), warningTitle,
                             Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        return;
    }
    const QString pair = coordinatePair(longitude, latitude);
    desktop().setClipboardText(pair);
    const Desktop::Answer answer = desktop().messageBox(
        QStringLiteral("经纬度数据 [") + pair + QStringLiteral("] 已复制到剪贴板。\r\n\r\n请问：需跳转至") + platformName +
            QStringLiteral("吗？"),
        noticeTitle, Desktop::Buttons::OkCancel, Desktop::Icon::Information, Desktop::Answer::Ok);
    // Only Ok opens the platform address; either way the pair is already on the clipboard.
    if (answer == Desktop::Answer::Ok)
        openInExplorerOrWarn(desktop(), settings::zoningPlatformAddress);
}

void Form2::resetCoordinateInputs()
{
    // Black while the button is held down; the release in eventFilter turns it red again.
    setTextColour(Label18, Qt::black);
    // Each emptying runs that box's Change, which empties its row's list.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->setText(QString());
    // An emptied box counts 0 characters, so no Change moves the caret and it is set here. Text7
    // and Text8 keep their contents.
    showAndFocus(Text1);
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label18) {
        // Both press and release are consumed, so neither reaches the base filter.
        if (event->type() == QEvent::MouseButtonPress) {
            resetCoordinateInputs();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            setTextColour(Label18, colour::red);
            return true;
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // KeypadModifier is masked off so that Enter on the numeric keypad counts; Enter with Shift,
    // Ctrl or Alt goes on to the base handler.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Command1->click();
        return;
    }
    CalculatorPage::keyPressEvent(event);
}

} // namespace vellacor
