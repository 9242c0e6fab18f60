#include "form2.h"

#include "coordinatelist.h"
#include "desktop.h"
#include "frame.h"
#include "lineshape.h"
#include "notespanel.h"
#include "settings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vellacor {

namespace {

const QString platformName = QStringLiteral("“广东省生态环境分区管控信息平台”");
const QString warningTitle = QStringLiteral("警告");
const QString noticeTitle = QStringLiteral("提示");
const QString longitudePrefix = QStringLiteral("经度数据：");
const QString latitudePrefix = QStringLiteral("纬度数据：");

constexpr QColor red{255, 0, 0};
constexpr QColor green{0, 128, 0};
constexpr QColor blue{0, 0, 255};

// The caret moves on by the length of the text alone, counted in characters.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    }
    return count;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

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
    Label1 = addLabel(this, "Label1", QStringLiteral("经度："), {360, 360, 735, 375});
    Text1 = addTextBox(this, "Text1", {960, 360, 975, 315});
    Label3 = addSign(this, "Label3", QStringLiteral("°"), {2040, 240, 375, 375});
    Text2 = addTextBox(this, "Text2", {2280, 360, 975, 315});
    Label4 = addSign(this, "Label4", QStringLiteral("′"), {3360, 240, 375, 375});
    Text3 = addTextBox(this, "Text3", {3600, 360, 975, 315});
    Label5 = addSign(this, "Label5", QStringLiteral("″"), {4680, 240, 375, 375});
    Label14 = addLabel(this, "Label14", QStringLiteral("经度："), {5760, 360, 735, 375});
    List1 = new CoordinateList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(toPixels({6360, 360, 3255, 315}));

    Label2 = addLabel(this, "Label2", QStringLiteral("纬度："), {360, 960, 735, 375});
    Text4 = addTextBox(this, "Text4", {960, 960, 975, 315});
    Label6 = addSign(this, "Label6", QStringLiteral("°"), {2040, 840, 375, 375});
    Text5 = addTextBox(this, "Text5", {2280, 960, 975, 315});
    Label7 = addSign(this, "Label7", QStringLiteral("′"), {3360, 840, 375, 375});
    Text6 = addTextBox(this, "Text6", {3600, 960, 975, 315});
    Label8 = addSign(this, "Label8", QStringLiteral("″"), {4680, 840, 375, 375});
    Label15 = addLabel(this, "Label15", QStringLiteral("纬度："), {5760, 960, 735, 375});
    List2 = new CoordinateList(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(toPixels({6360, 960, 3255, 315}));

    addChevrons(this, 1, 5160);

    Command1 = new QPushButton(QStringLiteral("应用到") + platformName + QStringLiteral("平台"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(toPixels({2760, 1500, 4335, 375}));
    QFont bold = font();
    bold.setBold(true);
    Command1->setFont(bold);

    Label18 = addLabel(this, "Label18", QStringLiteral("→ 重置数据"), {7440, 1620, 975, 255});
    QFont link = bold;
    link.setUnderline(true);
    Label18->setFont(link);
    setTextColour(Label18, red);
    Label18->installEventFilter(this);

    Frame1 = addPlainFrame(this, "Frame1", QStringLiteral("应用到") + platformName + QStringLiteral("的相关步骤"),
                           {240, 2160, 9375, 2535});
    Frame1->setCaptionColour(green);
    // Down to the frame's inner edge (1935 high by design): the five steps with
    // their empty lines between need the height of nine lines of the page font.
    Label13 = addNotes(Frame1, "Label13", {360, 480, 8655, 2025});

    // The decimal converter, kept for the odd occasion.
    Frame2 = addInputFrame(this, "Frame2", QStringLiteral("以备不时之需"), {240, 4920, 9375, 1695});
    Label9 = addLabel(Frame2, "Label9", QStringLiteral("经度："), {120, 480, 735, 375});
    Text7 = addTextBox(Frame2, "Text7", {720, 480, 3615, 315});
    Label10 = addSign(Frame2, "Label10", QStringLiteral("°"), {4440, 360, 375, 375});
    Label16 = addLabel(Frame2, "Label16", QStringLiteral("经度："), {5520, 480, 735, 375});
    List3 = new CoordinateList(Frame2);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(toPixels({6120, 480, 3135, 315}));
    Label11 = addLabel(Frame2, "Label11", QStringLiteral("纬度："), {120, 960, 735, 375});
    Text8 = addTextBox(Frame2, "Text8", {720, 960, 3615, 315});
    Label12 = addSign(Frame2, "Label12", QStringLiteral("°"), {4440, 840, 375, 375});
    Label17 = addLabel(Frame2, "Label17", QStringLiteral("纬度："), {5520, 960, 735, 375});
    List4 = new CoordinateList(Frame2);
    List4->setObjectName(QStringLiteral("List4"));
    List4->setGeometry(toPixels({6120, 960, 3135, 315}));

    addChevrons(Frame2, 7, 4920);

    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, [this] { dmsToDecimal(longitudeRow()); });
    connect(Text4, &QLineEdit::textChanged, this, &Form2::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form2::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, [this] { dmsToDecimal(latitudeRow()); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { decimalToDms(decimalLongitudeRow()); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { decimalToDms(decimalLatitudeRow()); });
    connect(List1, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List1, longitudePrefix); });
    connect(List2, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List2, latitudePrefix); });
    connect(List3, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List3, longitudePrefix); });
    connect(List4, &CoordinateList::clicked, this, [this] { copyCoordinateValue(List4, latitudePrefix); });
    connect(Command1, &QPushButton::clicked, this, &Form2::applyCoordinatesToPlatform);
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
    const QColor colours[] = {red, green, blue};
    int number = firstLine;
    for (int i = 0; i < 3; ++i) {
        const int left = x + 120 * i;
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
    setTabOrder({Text1, Text2, Text3, Text4, Text5, Text6, List1, List2, Command1, Text7, Text8, List3, List4});
    Label13->setNotes(QStringLiteral("1、转换经纬度坐标后，点击上方“应用”按钮。\r\n\r\n"
                                     "2、在随后跳转的“广东省生态环境分区管控信息平台”网页中，选取“自定义选址分析”。\r\n\r\n"
                                     "3、然后选取“手动输入经纬度”。\r\n\r\n"
                                     "4、依次：选取“点”- 粘贴经纬度数据 -“确定”。\r\n\r\n"
                                     "5、在“‘三线一单’符合性分析”中选择建设项目行业类别。"));
}

Form2::DecimalRow Form2::decimalLongitudeRow() const
{
    return {Text7, List3, longitudeAxis.degreeLimit, QStringLiteral("核实经度数据是否有误，请重新输入。")};
}

Form2::DecimalRow Form2::decimalLatitudeRow() const
{
    return {Text8, List4, latitudeAxis.degreeLimit, QStringLiteral("核实纬度数据是否有误，请重新输入。")};
}

void Form2::Text1_Change()
{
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
    const CoordinateConversion result = dmsFromDecimal(row.decimal->text(), row.degreeLimit);
    if (result.outcome == ConversionOutcome::OutOfBounds)
        desktop().messageBox(row.boundsMessage, warningTitle, Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
    else if (result.outcome == ConversionOutcome::Converted)
        row.list->setLine(result.line);
}

void Form2::copyCoordinateValue(const CoordinateList* list, const QString& prefix)
{
    const QString line = list->line();
    desktop().setClipboardText(line);
    desktop().messageBox(prefix + line + QStringLiteral(" 已复制到剪贴板。"), noticeTitle, Desktop::Buttons::Ok,
                         Desktop::Icon::Information);
}

void Form2::applyCoordinatesToPlatform()
{
    const QString longitude = List1->line();
    const QString latitude = List2->line();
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
    if (answer == Desktop::Answer::Ok)
        desktop().openInExplorer(settings::zoningPlatformAddress);
}

void Form2::resetCoordinateInputs()
{
    setTextColour(Label18, Qt::black);
    // Each emptying runs that box's Change, which empties its row's list.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->setText(QString());
    showAndFocus(Text1);
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label18) {
        if (event->type() == QEvent::MouseButtonPress) {
            resetCoordinateInputs();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            setTextColour(Label18, red);
            return true;
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Command1->click();
        return;
    }
    CalculatorPage::keyPressEvent(event);
}

} // namespace vellacor
