/*
 * Builds the line-source page and keeps its inputs in step with the chosen kind and basis. The
 * constructor lays out the input frame, the notes with a picture over them, and the results list,
 * then wires the kind list, the two option buttons and the four boxes. The kind list's handler
 * sets up either the infinite or the finite inputs. The option buttons switch the level box
 * between a reference pressure level and a power level, and enable or disable the reference
 * distance. Every box edit runs recomputeLineSource, which reads the kind, Option2 and every
 * caption afresh, so captions must change before any text change that triggers it.
 */
#include "form20.h"

#include "linesource.h"
#include "noisepictures.h"
#include "pagecontrols.h"
#include "picturefiles.h"

namespace vellacor {

namespace form20 {
// The order here is the order of Combo1's entries, so an entry's index is its position: 0 is
// infinite, 1 is finite.
constexpr QStringView lineSourceKinds[] = {u"无限长线声源", u"有限长线声源"};
// Must match the finite entry's position in lineSourceKinds. Combo1_Click and recomputeLineSource
// both treat every other index as the infinite kind.
constexpr int finiteKind = 1;
// Kept as constants so that setUpInfiniteKind, setUpFiniteKind and Option1_Click can restore the
// captions after Option2_Click has replaced them.
const QString pressureCaption = QStringLiteral("参考点声压级：");
const QString pressureUnit = QStringLiteral("dB");
} // namespace form20

Form20::Form20(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, windowName, caption, parent)
{
    Frame1 = addInputFrame(this, "Frame1", QStringLiteral("线声源基本信息"), {240, 240, 3855, 3135});
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("线声源类别："), {240, 460, 1095, 255});
    Combo1 = addChoiceList(Frame1, "Combo1", {1320, 420, 2415, 375});
    Option1 = addOption(Frame1, "Option1", QStringLiteral("采用声压级进行计算"), {240, 880, 3495, 255});
    Option2 = addOption(Frame1, "Option2", QStringLiteral("采用倍频带或 A 计权声功率级进行计算"), {240, 1200, 3495, 255});
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("参考点与声源距离："), {240, 1580, 1815, 255});
    Text1 = addTextBox(Frame1, "Text1", {1800, 1560, 855, 315});
    Label3 = addLabel(Frame1, "Label3", QStringLiteral("m"), {2760, 1560, 165, 315});
    Label4 = addLabel(Frame1, "Label4", QStringLiteral("预测点与声源距离："), {240, 1940, 1815, 255});
    Text2 = addTextBox(Frame1, "Text2", {1800, 1920, 855, 315});
    Label5 = addLabel(Frame1, "Label5", QStringLiteral("m"), {2760, 1920, 165, 315});
    Label6 = addLabel(Frame1, "Label6", form20::pressureCaption, {240, 2300, 1815, 255});
    Text3 = addTextBox(Frame1, "Text3", {1800, 2280, 855, 315});
    Label7 = addLabel(Frame1, "Label7", form20::pressureUnit, {2760, 2280, 960, 315});
    Label8 = addLabel(Frame1, "Label8", QStringLiteral("线声源长度："), {240, 2660, 1815, 255});
    Text4 = addTextBox(Frame1, "Text4", {1800, 2640, 855, 315});
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("m"), {2760, 2640, 255, 255});
    Label10 = addNotesArea("Frame5", "Label10", {240, 3600, 3855, 4815});
    // The notes area builds its own frame, so the frame is recovered from the panel's parent.
    // qobject_cast yields null if that parent is not a Frame, and the picture below is placed in
    // it.
    Frame5 = qobject_cast<Frame*>(Label10->parentWidget());
    // Over the gap the finite notes leave after their first note; a clear
    // ground, so that the notes beside and below the drawing stay readable
    // whatever the font's line height.
    Picture1 = addPictureBox(Frame5, "Picture1", {40, 1000, 3750, 2040});
    Picture1->setAutoFillBackground(false);
    Picture1->setPixmap(builtPicture(noisePicturesPrefix, finiteLineSourceName, devicePixelRatioF()));
    // Shown only by setUpFiniteKind; the infinite kind has no drawing.
    Picture1->hide();
    List1 = addResultsArea("Frame3", "List1", {.list = {120, 380, 5055, 7710}});

    // The starting state matches what setUpInfiniteKind leaves: no basis to choose and no length
    // to enter.
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    setInputEnabled(Text4, false, {Label8, Label9});

    connect(Combo1, &ChoiceList::clicked, this, &Form20::Combo1_Click);
    connect(Option1, &OptionButton::clicked, this, &Form20::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &Form20::Option2_Click);
    // One recompute serves all four boxes; the path is decided inside from the kind and the basis
    // rather than from which box changed.
    bindRecompute({Text1, Text2, Text3, Text4}, &Form20::recomputeLineSource);
}

void Form20::load()
{
    // Combo1 is filled in table order, which keeps finiteKind pointing at the finite entry.
    fillChoiceList(Combo1, tableTexts(form20::lineSourceKinds, std::identity()));
    setTabOrder({Combo1, Option1, Option2, Text1, Text2, Text3, Text4, List1});
    showAndFocus(Text1);
}

// Choosing a kind only sets up the inputs; the list recomputes when a box gets a new text.
void Form20::Combo1_Click()
{
    if (Combo1->currentIndex() == form20::finiteKind)
        setUpFiniteKind();
    else
        setUpInfiniteKind();
}

void Form20::setUpInfiniteKind()
{
    // Clears the previous path's rows so that none of them remain under the new kind.
    List1->clearRows();
    Picture1->hide();
    for (OptionButton* option : {Option1, Option2}) {
        option->setEnabled(false);
        // Both are unchecked so that a later switch to the finite kind starts from
        // setUpFiniteKind's own default rather than a leftover power basis.
        option->setValue(false);
    }
    // Restores the pressure captions in case Option2_Click had replaced them.
    Label6->setText(form20::pressureCaption);
    Label7->setText(form20::pressureUnit);
    Label10->setNotes(QStringLiteral("1、计算结果保留 1 位小数。"));
    // Re-enabled because the power basis disables and empties the reference distance.
    setInputEnabled(Text1, true, {Label2, Label3});
    // Emptying a length that was typed recomputes, on the infinite path now.
    setInputEnabled(Text4, false, {Label8, Label9});
    Text4->setText(QString());
    present();
    // The length box is left out of the search because it is disabled on this kind.
    focusFirstEmptyBox({Text1, Text2, Text3});
}

void Form20::setUpFiniteKind()
{
    List1->clearRows();
    Picture1->show();
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    // The finite kind starts on the pressure basis; the captions set next match it.
    Option1->setValue(true);
    Label6->setText(form20::pressureCaption);
    Label7->setText(form20::pressureUnit);
    // Ten line breaks after the first note: the gap the picture stands over.
    Label10->setNotes(QStringLiteral("1、本模块预测点位于有限长线声源的垂直平分线上。"
                                     "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                     "l0：线声源长度；\r\n"
                                     "r0：参考点与声源距离；\r\n"
                                     "r：预测点与声源距离。\r\n\r\n"
                                     "2、计算结果保留 1 位小数。"));
    setInputEnabled(Text4, true, {Label8, Label9});
    // The length box is now enabled and is included in the search.
    focusFirstEmptyBox({Text1, Text2, Text3, Text4});
}

void Form20::Option1_Click()
{
    // Only restores the inputs. The reference distance that Option2_Click emptied stays empty
    // until it is typed again.
    List1->clearRows();
    setInputEnabled(Text1, true, {Label2, Label3});
    Label6->setText(form20::pressureCaption);
    Label7->setText(form20::pressureUnit);
}

// The power-basis caption is in place before the emptying of the reference
// distance recomputes, so the echo reads it.
void Form20::Option2_Click()
{
    List1->clearRows();
    Label6->setText(QStringLiteral("线声源声功率级："));
    Label7->setText(QStringLiteral("dB/dB(A)"));
    setInputEnabled(Text1, false, {Label2, Label3});
    // The text is emptied after the box is disabled, and the power captions above are already in
    // place when the resulting recompute reads them.
    Text1->setText(QString());
}

// The caret goes to the first empty box; with every box filled it stays where it is.
void Form20::focusFirstEmptyBox(std::initializer_list<QLineEdit*> boxes)
{
    // Boxes are tried in the order given, so the caller's list decides which empty box wins.
    for (QLineEdit* box : boxes) {
        if (box->text().isEmpty()) {
            showAndFocus(box);
            return;
        }
    }
}

void Form20::recomputeLineSource()
{
    // For example, index 0 yields Infinite whatever the options say; index 1 with Option2 checked
    // yields FinitePower; index 1 otherwise yields FinitePressure.
    const LineSourcePath path = Combo1->currentIndex() != form20::finiteKind ? LineSourcePath::Infinite
                                : Option2->isChecked()                      ? LineSourcePath::FinitePower
                                                                            : LineSourcePath::FinitePressure;
    // Captions are passed with their texts so that the rows echo what is on screen, such as
    // 线声源声功率级： under the power basis.
    List1->showRows(lineSourceRows({.path = path,
                                    .kindCaption = Label1->text(),
                                    .kindEntry = Combo1->currentText(),
                                    .referenceCaption = Label2->text(),
                                    .referenceText = Text1->text(),
                                    .distanceCaption = Label4->text(),
                                    .distanceText = Text2->text(),
                                    .levelCaption = Label6->text(),
                                    .levelText = Text3->text(),
                                    .lengthCaption = Label8->text(),
                                    .lengthText = Text4->text()}));
}

} // namespace vellacor
