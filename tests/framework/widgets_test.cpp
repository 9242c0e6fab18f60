#include "calculatorpage.h"
#include "choicelist.h"
#include "fakedesktop.h"
#include "frame.h"
#include "hungtest.h"
#include "lineshape.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace widgets_test {
namespace {

// A shown, active window to put controls into.
class WidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::hungTestDeadline));
    }
    // Controls added after the window is shown stay hidden until shown themselves.
    template <class W>
    W* add(W* widget)
    {
        widget->show();
        return widget;
    }
    QWidget window;
};

TEST_F(WidgetTest, ATextBoxRunsItsChangeOnlyWhenItsTextChanges)
{
    auto* box = add(new QLineEdit(&window));
    QSignalSpy changes(box, &QLineEdit::textChanged);
    box->setText(QStringLiteral("5"));
    box->setText(QStringLiteral("5"));
    box->setText(QString());
    box->setText(QString());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(WidgetTest, FillChoiceListSelectsTheFirstEntryAndClicksOnce)
{
    auto* list = new ChoiceList(&window);
    QSignalSpy clicks(list, &ChoiceList::clicked);
    int indexSeenByClick = -2;
    QObject::connect(list, &ChoiceList::clicked, [&] { indexSeenByClick = list->currentIndex(); });
    fillChoiceList(list, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(indexSeenByClick, 0);

    list->select(0); // the entry already chosen: the program's write changes nothing
    EXPECT_EQ(clicks.count(), 1);
    list->select(1);
    EXPECT_EQ(clicks.count(), 2);
    list->setEntries({QStringLiteral("c")});
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST_F(WidgetTest, AUserPickClicksEvenOnTheChosenEntry)
{
    auto* list = new ChoiceList(&window);
    fillChoiceList(list, {QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy clicks(list, &ChoiceList::clicked);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 1);
    Q_EMIT list->activated(1);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(WidgetTest, AnOptionClicksWhenChosenAndNotWhenCleared)
{
    auto* a = add(new OptionButton(QStringLiteral("a"), &window));
    auto* b = add(new OptionButton(QStringLiteral("b"), &window));
    QSignalSpy clicksA(a, &OptionButton::clicked);
    QSignalSpy clicksB(b, &OptionButton::clicked);
    a->setValue(true);
    EXPECT_EQ(clicksA.count(), 1);
    a->setValue(true);
    EXPECT_EQ(clicksA.count(), 1);
    b->setValue(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(clicksB.count(), 1);
    b->setValue(false);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(clicksA.count() + clicksB.count(), 2);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(clicksA.count(), 2);
}

// The options of a frame and those of a frame inside it are two groups: a
// choice in the inner group must not stop the outer one from changing hands.
TEST_F(WidgetTest, OptionsFormOneGroupPerParentWhateverTheFramesInsideIt)
{
    // The inner frame comes first among the window's children, as a page builds its frames first.
    auto* frame = add(new QWidget(&window));
    frame->setGeometry(0, 100, 200, 100);
    auto* outer1 = add(new OptionButton(QStringLiteral("outer 1"), &window));
    auto* outer2 = add(new OptionButton(QStringLiteral("outer 2"), &window));
    auto* inner1 = add(new OptionButton(QStringLiteral("inner 1"), frame));
    auto* inner2 = add(new OptionButton(QStringLiteral("inner 2"), frame));
    outer1->setGeometry(0, 0, 100, 20);
    outer2->setGeometry(0, 30, 100, 20);
    inner1->setGeometry(0, 0, 100, 20);
    inner2->setGeometry(0, 30, 100, 20);

    auto chosen = [&] {
        QStringList names;
        for (OptionButton* o : {outer1, outer2, inner1, inner2}) {
            if (o->isChecked())
                names.append(o->text());
        }
        return names;
    };
    auto click = [](OptionButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2)); };

    click(inner1);
    click(outer1);
    click(outer2);
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("outer 2"), QStringLiteral("inner 1")}));
    click(outer1);
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("outer 1"), QStringLiteral("inner 1")}));
    click(inner2);
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("outer 1"), QStringLiteral("inner 2")}));
    // The program chooses and clears within one group alone too.
    outer2->setValue(true);
    inner2->setValue(false);
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("outer 2")}));
    inner1->setValue(true);
    EXPECT_EQ(chosen(), (QStringList{QStringLiteral("outer 2"), QStringLiteral("inner 1")}));
}

TEST_F(WidgetTest, APlaceholderBoxShowsItsHintWhileItHoldsNoNumber)
{
    auto* box = add(new PlaceholderBox(QStringLiteral("降雨历时（分钟）"), &window));
    auto* other = add(new QLineEdit(&window));
    QSignalSpy changes(box, &QLineEdit::textChanged);
    box->showHint();
    EXPECT_EQ(box->text(), u"降雨历时（分钟）");
    EXPECT_EQ(box->textColour(), systemColour(SystemColour::GreyText));

    box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(box->text(), u"");
    EXPECT_EQ(box->textColour(), systemColour(SystemColour::ButtonText));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), u"降雨历时（分钟）");
    EXPECT_EQ(box->textColour(), systemColour(SystemColour::GreyText));
    EXPECT_EQ(changes.count(), 3);

    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QStringLiteral("5"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), u"5");
    EXPECT_EQ(box->textColour(), systemColour(SystemColour::ButtonText));
}

TEST_F(WidgetTest, AHintWiderThanItsBoxIsShownFromItsFirstCharacter)
{
    const QString hint = QStringLiteral("暴雨重现期（年）");
    auto* box = add(new PlaceholderBox(hint, &window));
    // The first character alone, where the box shows it when nothing is cut.
    auto* first = add(new PlaceholderBox(hint.left(1), &window));
    const QFontMetrics metrics(box->font());
    const QSize size(metrics.horizontalAdvance(hint) / 2, box->sizeHint().height());
    box->setGeometry(QRect(QPoint(0, 0), size));
    first->setGeometry(QRect(QPoint(0, size.height() + 10), size));
    for (PlaceholderBox* b : {box, first}) {
        b->setFocus(Qt::MouseFocusReason);
        window.setFocus(Qt::TabFocusReason); // focus away: the hint is written back
    }
    ASSERT_EQ(box->text(), hint);
    ASSERT_FALSE(box->hasFocus());
    const QRect firstCharacter(0, 0, metrics.horizontalAdvance(hint.left(1)), size.height());
    EXPECT_TRUE(box->grab(firstCharacter).toImage() == first->grab(firstCharacter).toImage()) << "after focus out";
    box->showHint();
    EXPECT_TRUE(box->grab(firstCharacter).toImage() == first->grab(firstCharacter).toImage()) << "written by the page";
}

TEST_F(WidgetTest, APlaceholderBoxIgnoresFocusTakenByAnotherWindowOrTheMenus)
{
    auto* box = add(new PlaceholderBox(QStringLiteral("录入框"), &window));
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QStringLiteral("x"));
    // Another window, a menu opened, the menu bar reached with Alt.
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        SCOPED_TRACE(reason);
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), u"x");
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(box->text(), u"x");
    }
}

TEST_F(WidgetTest, AResultListClicksOnlyForTheUsersChoice)
{
    auto* list = new ResultList(&window);
    list->resize(300, 200);
    list->show();
    QSignalSpy clicks(list, &ResultList::clicked);
    list->addRow(QStringLiteral("〔核算结果〕"));
    list->addRow(QStringLiteral("a"));
    list->addRow(QStringLiteral("b"));
    list->setCurrentRow(1);
    list->clearRows();
    EXPECT_EQ(clicks.count(), 0);

    for (const char* row : {"〔核算结果〕", "a", "b"})
        list->addRow(QString::fromUtf8(row));
    test::clickListLine(list, 1);
    EXPECT_EQ(clicks.count(), 1);
    test::clickListLine(list, 1);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(list, Qt::Key_Down); // already on the last row
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 190)); // below the rows
    EXPECT_EQ(clicks.count(), 4);
}

// However little a row is wider than the list, it stands whole behind a
// horizontal scroll bar and is never cut short with "…".
TEST_F(WidgetTest, ARowWiderThanItsResultListShowsWholeBehindAScrollBar)
{
    auto* list = add(new ResultList(&window));
    list->addRow(QStringLiteral("〔核算结果〕"));
    const QString wide = QStringLiteral("暴雨强度公式为基于近 40 年资料编制的短历时暴雨强度公式；");
    list->addRow(wide);
    list->addRow(QStringLiteral("降雨历时：5 分钟。"));
    const int needed = list->sizeHintForIndex(list->model()->index(1, 0)).width();
    // The viewport one pixel narrower than the row.
    list->resize(needed + list->width() - list->viewport()->width() - 1, 200);
    QApplication::processEvents();
    ASSERT_EQ(list->viewport()->width(), needed - 1);
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_GE(list->horizontalScrollBar()->maximum(), 1);
    EXPECT_GE(list->visualItemRect(list->item(1)).width(), needed);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);

    // The same row after a short first row was written again, as every recompute does.
    list->clearRows();
    list->addRow(QStringLiteral("〔警告〕"));
    list->addRow(wide);
    list->addRow(QStringLiteral("请核实参数后重新输入。"));
    QApplication::processEvents();
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_GE(list->visualItemRect(list->item(1)).width(), needed);
}

// The rows keep their laid-out text between paints, and look as the style's
// own drawing of a list of rows does, chosen or not, with the focus or not.
TEST_F(WidgetTest, AResultListDrawsItsRowsAsAPlainListDoes)
{
    const QStringList rows = {QStringLiteral("〔核算结果〕"), QStringLiteral("设计暴雨强度：571.786 L/s·ha 。"),
                              QString(), QStringLiteral("〔警告〕"), QStringLiteral("请核实参数后重新输入。")};
    auto* ours = add(new ResultList(&window));
    auto* plain = add(new QListWidget(&window));
    for (QListWidget* list : {static_cast<QListWidget*>(ours), plain}) {
        list->setGeometry(0, 0, 240, 120);
        list->setUniformItemSizes(false);
        list->setTextElideMode(Qt::ElideNone);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    ours->showRows(rows);
    plain->addItems(rows);
    auto same = [&](const char* state) {
        SCOPED_TRACE(state);
        QApplication::processEvents();
        EXPECT_EQ(ours->viewport()->grab().toImage(), plain->viewport()->grab().toImage());
    };
    same("as written");
    ours->setCurrentRow(1);
    plain->setCurrentRow(1);
    same("a row chosen");
    // Each with the focus in turn.
    ours->setFocus();
    QApplication::processEvents();
    const QImage oursFocused = ours->viewport()->grab().toImage();
    plain->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(oursFocused, plain->viewport()->grab().toImage()) << "a row chosen, the list with the focus";
    // A second paint draws the kept texts again.
    window.setFocus();
    ours->viewport()->update();
    same("drawn again");
}

// The layouts and paints the widgets have pending, all of them: each round
// runs what the one before posted (a list's layout on its zero timer, then the paint).
void settle()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
}

// Notes the regions a widget paints.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// Rows written again as they stand draw nothing; a row whose text changes
// within the same layout is the only one drawn again; a row that changes the
// layout (a wider widest row) has every row laid out and drawn again.
TEST_F(WidgetTest, AResultListDrawsAgainOnlyTheRowsThatChanged)
{
    auto* list = add(new ResultList(&window));
    list->setGeometry(0, 0, 300, 200);
    // A list written afresh each time, for the looks of one.
    auto* fresh = add(new ResultList(&window));
    fresh->setGeometry(0, 210, 300, 200);
    const QStringList rows = {QStringLiteral("〔核算结果〕"), QStringLiteral("废水回用率：12.50 % 。")};
    list->showRows(rows);
    settle();
    PaintRecorder recorder(list->viewport());

    list->showRows(rows);
    settle();
    EXPECT_TRUE(recorder.painted.isEmpty());

    list->showRows(QStringList{rows[0], QStringLiteral("废水回用率：12.51 % 。")});
    settle();
    ASSERT_EQ(recorder.painted.size(), 1);
    EXPECT_EQ(recorder.painted[0].boundingRect(), list->visualItemRect(list->item(1)));
    EXPECT_EQ(list->rows(), (QStringList{rows[0], QStringLiteral("废水回用率：12.51 % 。")}));

    // A row now wider than the list: the scroll bar comes, and all is drawn again.
    recorder.painted.clear();
    const QString wide = QStringLiteral("废水回用率：12.51 % ，") + QString(40, QChar(u'长')) + QStringLiteral(" 。");
    list->showRows(QStringList{rows[0], wide});
    settle();
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(recorder.painted.last().contains(list->visualItemRect(list->item(0))));

    // Wider still, then narrower, beyond the list all the while: only that
    // row is drawn again, and the list scrolls and looks as one freshly
    // written with the rows does.
    for (const QString& row : {wide + QString(6, QChar(u'长')), wide + u'长'}) {
        SCOPED_TRACE(row.size());
        recorder.painted.clear();
        list->showRows(QStringList{rows[0], row});
        fresh->clearRows();
        fresh->showRows(QStringList{rows[0], row});
        settle();
        ASSERT_EQ(recorder.painted.size(), 1);
        EXPECT_EQ(recorder.painted[0].boundingRect(),
                  list->visualItemRect(list->item(1)) & list->viewport()->rect());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), fresh->horizontalScrollBar()->maximum());
        EXPECT_EQ(list->visualItemRect(list->item(1)), fresh->visualItemRect(fresh->item(1)));
        EXPECT_EQ(list->viewport()->grab().toImage(), fresh->viewport()->grab().toImage());
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        fresh->horizontalScrollBar()->setValue(fresh->horizontalScrollBar()->maximum());
        settle();
        EXPECT_EQ(list->viewport()->grab().toImage(), fresh->viewport()->grab().toImage()) << "scrolled to the end";
        list->horizontalScrollBar()->setValue(0);
        settle();
    }
}

// The rows laid out in one font are not drawn in another: after the list's
// font changes, by itself or through a style sheet, the list looks as one
// made with the new font and written with the same rows.
TEST_F(WidgetTest, AResultListLaysItsRowsOutAgainInANewFont)
{
    const QStringList rows = {QStringLiteral("〔核算结果〕"), QStringLiteral("废水回用率：12.50 % 。"), QString(),
                              QStringLiteral("〔警告〕"), QStringLiteral("请核实参数后重新输入。")};
    struct Case {
        const char* change;
        std::function<void(QWidget&)> apply;
    };
    const Case cases[] = {
        {"a font twice the size",
         [](QWidget& list) {
             QFont font = list.font();
             font.setPointSizeF(font.pointSizeF() * 2);
             list.setFont(font);
         }},
        {"a style sheet with a larger font",
         [](QWidget& list) { list.setStyleSheet(QStringLiteral("QListView { font-size: 24px; }")); }},
        {"a style sheet that pads the rows",
         [](QWidget& list) { list.setStyleSheet(QStringLiteral("QListView::item { padding: 5px; }")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::unique_ptr<ResultList> list(add(new ResultList(&window)));
        list->setGeometry(0, 0, 300, 200);
        list->showRows(rows);
        settle();
        (void)list->viewport()->grab(); // drawn, so that every row's text is laid out
        c.apply(*list);
        const std::unique_ptr<ResultList> fresh(add(new ResultList(&window)));
        fresh->setGeometry(0, 0, 300, 200);
        c.apply(*fresh);
        fresh->showRows(rows);
        settle();
        EXPECT_EQ(list->visualItemRect(list->item(1)), fresh->visualItemRect(fresh->item(1)));
        EXPECT_EQ(list->viewport()->grab().toImage(), fresh->viewport()->grab().toImage());
    }
}

TEST_F(WidgetTest, ARowPressedAndReleasedOnAnotherChoosesTheOtherWithOneClick)
{
    auto* list = new ResultList(&window);
    list->resize(300, 200);
    list->show();
    for (const char* row : {"〔核算结果〕", "a", "b"})
        list->addRow(QString::fromUtf8(row));
    QSignalSpy clicks(list, &ResultList::clicked);
    auto centre = [list](int row) { return test::listLineCentre(list, row); };
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(1));
    QTest::mouseMove(list->viewport(), centre(2));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(clicks.count(), 1);
    // Pressed on a row, released below the rows: the row pressed stays chosen.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(5, 190));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(clicks.count(), 2);
    // Pressed below the rows and released on one: no row was pressed.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(5, 190));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(WidgetTest, TheFirstArrowKeyInAListChoosesItsFirstRow)
{
    auto* list = add(new ResultList(&window));
    for (const char* row : {"〔核算结果〕", "a"})
        list->addRow(QString::fromUtf8(row));
    QSignalSpy clicks(list, &ResultList::clicked);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WidgetTest, NotesKeepTheirCrLfAndShowLineBreaks)
{
    auto* notes = new NotesPanel(&window);
    notes->setNotes(QStringLiteral("1、a\r\n\r\n2、b"));
    EXPECT_EQ(notes->notes(), u"1、a\r\n\r\n2、b");
    EXPECT_EQ(notes->text(), u"1、a\n\n2、b");
}

TEST_F(WidgetTest, GreyingAnInputKeepsItsTextAndGreysItsLabelsAndLines)
{
    auto* box = add(new QLineEdit(QStringLiteral("12"), &window));
    auto* caption = new QLabel(QStringLiteral("a："), &window);
    auto* unit = new QLabel(QStringLiteral("m"), &window);
    auto* line = new LineShape(0, 0, 300, 0, &window);
    setInputEnabled(box, false, {caption, unit}, {line});
    EXPECT_EQ(box->text(), u"12");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_EQ(inputBackground(box), systemColour(SystemColour::Menu));
    EXPECT_EQ(line->colour(), systemColour(SystemColour::ButtonShadow));

    setInputEnabled(box, true, {caption, unit}, {line});
    EXPECT_TRUE(box->isEnabled() && caption->isEnabled() && unit->isEnabled());
    EXPECT_EQ(inputBackground(box), systemColour(SystemColour::WindowBackground));
    EXPECT_EQ(line->colour(), systemColour(SystemColour::WindowText));

    const QColor tint(255, 255, 192);
    setInputEnabled(box, true, {}, {}, tint);
    EXPECT_EQ(inputBackground(box), tint);
}

TEST_F(WidgetTest, AThickLineIsDrawnWholeAroundItsEndPoints)
{
    // A stroke 3 pixels wide from (30, 10) to (10, 20) pixels: its ends and
    // the pixels beside them must not be clipped by the shape's own bounds.
    auto* line = add(new LineShape(450, 150, 150, 300, &window));
    line->setColour(QColor(255, 0, 0));
    line->setPenWidth(3);
    const QImage image = window.grab().toImage();
    for (const QPoint p : {QPoint(30, 10), QPoint(30, 9), QPoint(10, 20), QPoint(10, 21), QPoint(20, 15),
                           QPoint(20, 14), QPoint(20, 16)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        const QColor c = image.pixelColor(p);
        EXPECT_GT(c.red(), 120);
        EXPECT_LT(c.green(), 160);
    }
}

// A page built in a known order: a frame with its caption label, a list, text
// boxes, one group of options and a check box, then the results frame.
class BuiltPage final : public CalculatorPage {
public:
    BuiltPage(Desktop& desktop, QWidget* parent) : CalculatorPage(desktop, QStringLiteral("Form99"), QString(), parent)
    {
        Frame* frame = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 5000});
        addLabel(frame, "Label1", QStringLiteral("物质："), {120, 360, 600, 255});
        Combo1 = addChoiceList(frame, "Combo1", {720, 360, 2000, 315});
        int y = 720;
        for (const char* name : {"Text1", "Text2"})
            addTextBox(frame, name, {720, (y += 360), 1500, 315});
        for (const char* name : {"Option1", "Option2", "Option3"})
            options.append(addOption(frame, name, QString::fromLatin1(name), {720, (y += 360), 1500, 315}));
        addCheckBox(frame, "Check1", QStringLiteral("c"), {720, (y += 360), 1500, 315});
        for (const char* name : {"Text3", "Text4", "Text5", "Text6"})
            addTextBox(frame, name, {720, (y += 360), 1500, 315});
        Frame* results = addResultsFrame(this, "Frame2", {4320, 240, 5295, 8175});
        addResultList(results, "List1", {120, 375, 5055, 7710});
        for (OptionButton* option : options)
            QObject::connect(option, &OptionButton::clicked, [this, option] { clicks.append(option->objectName()); });
    }
    QWidget* control(const QString& name) const { return findChild<QWidget*>(name); }

    using CalculatorPage::TabPosition;
    using CalculatorPage::setTabOrder;
    using CalculatorPage::setTabPositions;
    using CalculatorPage::showAndFocus;

    ChoiceList* Combo1;
    QList<OptionButton*> options;
    QStringList clicks;
};

// The inputs of a page in the order its focus chain visits them, from the given one.
QStringList focusChainFrom(const BuiltPage& page, const QString& first)
{
    static const QRegularExpression input(QStringLiteral("^(Text|Combo|Option|Check|List)\\d+$"));
    return test::focusChainNames(page.control(first)).filter(input);
}

QStringList names(const char* spaced) { return QString::fromLatin1(spaced).split(u' '); }

class PageTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        page = add(new BuiltPage(desktop, &window));
    }
    test::FakeDesktop desktop;
    BuiltPage* page = nullptr;
};

TEST_F(PageTest, TabPositionsMoveEachControlToItsPlaceInTurn)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, int>> given;
        const char* order;
    };
    const Case cases[] = {
        // Positions 4 and 5 given twice: the later controls take them, the
        // earlier ones follow the results list, the unnumbered come last.
        {"positions given twice",
         {{"Combo1", 0}, {"Text1", 1}, {"Option1", 2}, {"Option2", 3}, {"Option3", 4}, {"Check1", 5},
          {"Text3", 4}, {"Text4", 5}, {"Text5", 6}, {"List1", 7}},
         "Combo1 Text1 Option1 Option2 Text3 Text4 Text5 List1 Option3 Check1 Text2 Text6"},
        // Position 3 goes to none of them: the frames and labels take it.
        {"a position left out",
         {{"Text1", 0}, {"Text2", 1}, {"Text3", 2}, {"Combo1", 4}, {"Option1", 5}, {"Text4", 6}, {"List1", 7}},
         "Text1 Text2 Text3 Combo1 Option1 Text4 List1 Option2 Option3 Check1 Text5 Text6"},
        {"a position past the end", {{"Combo1", 99}},
         "Text1 Text2 Option1 Option2 Option3 Check1 Text3 Text4 Text5 Text6 List1 Combo1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltPage fresh(desktop, &window);
        QList<BuiltPage::TabPosition> positions;
        for (const auto& [name, position] : c.given)
            positions.append({fresh.control(QString::fromLatin1(name)), position});
        fresh.setTabPositions(positions);
        const QStringList expected = names(c.order);
        EXPECT_EQ(focusChainFrom(fresh, expected.first()), expected);
    }
}

TEST_F(PageTest, ATabOrderListPutsTheControlsItLeavesOutAfterItInTheirBuiltOrder)
{
    page->setTabOrder({page->control(QStringLiteral("Text6")), page->control(QStringLiteral("Text1")),
                       page->control(QStringLiteral("List1"))});
    EXPECT_EQ(focusChainFrom(*page, QStringLiteral("Text6")),
              names("Text6 Text1 List1 Combo1 Text2 Option1 Option2 Option3 Check1 Text3 Text4 Text5"));
}

TEST_F(PageTest, AnOptionThatTakesTheCaretFromThePageIsChosen)
{
    OptionButton* option1 = page->options[0];
    OptionButton* option2 = page->options[1];
    QStringList clicksWhenPlaced;
    page->showAndFocus(option2);
    clicksWhenPlaced = page->clicks;
    EXPECT_TRUE(option2->isChecked());
    EXPECT_EQ(clicksWhenPlaced, QStringList({QStringLiteral("Option2")})) << "Click runs within showAndFocus";
    EXPECT_EQ(QApplication::focusWidget(), option2);

    page->showAndFocus(option2); // already chosen: no second Click
    page->showAndFocus(page->control(QStringLiteral("Text1")));
    EXPECT_EQ(page->clicks.size(), 1);
    EXPECT_FALSE(option1->isChecked());

    // The first control of the tab order, when the load step placed no caret.
    BuiltPage other(desktop, &window);
    other.setTabOrder({other.options[0], other.Combo1});
    other.open({});
    EXPECT_TRUE(other.options[0]->isChecked());
    EXPECT_EQ(other.clicks, QStringList({QStringLiteral("Option1")}));
}

TEST_F(PageTest, TheTabKeyStopsAtTheChosenOptionOfAGroupOnly)
{
    page->setTabOrder({page->control(QStringLiteral("Text2")), page->options[0], page->options[1], page->options[2],
                       page->control(QStringLiteral("Check1"))});
    auto tabFrom = [](QWidget* from) {
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget()->objectName();
    };
    QWidget* text2 = page->control(QStringLiteral("Text2"));
    // The caret given to the first option does not keep the stop there once another is chosen.
    page->showAndFocus(page->options[0]);
    page->options[1]->setValue(true);
    EXPECT_EQ(tabFrom(text2), u"Option2");
    EXPECT_EQ(tabFrom(page->options[1]), u"Check1");
    page->options[2]->setValue(true);
    EXPECT_EQ(tabFrom(text2), u"Option3");
    QTest::mouseClick(page->options[0], Qt::LeftButton);
    EXPECT_EQ(tabFrom(text2), u"Option1");
    EXPECT_EQ(tabFrom(page->options[0]), u"Check1");
}

TEST_F(PageTest, AnOptionOnThePageLeavesTheTabStopOfTheGroupInItsFrame)
{
    // A second group straight on the page, around the frame of the first.
    auto* onPage = add(new OptionButton(QStringLiteral("MW"), page));
    add(new OptionButton(QStringLiteral("kW"), page));
    QWidget* text2 = page->control(QStringLiteral("Text2"));
    page->showAndFocus(text2);
    page->options[1]->setValue(true);
    QTest::mouseClick(onPage, Qt::LeftButton, {}, QPoint(8, onPage->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), onPage);
    text2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Option2");
}

TEST_F(PageTest, TheFirstControlStaysUnchosenWhenTheLoadStepPlacedTheCaret)
{
    page->setTabOrder({page->options[0], page->control(QStringLiteral("Text1"))});
    page->showAndFocus(page->control(QStringLiteral("Text1")));
    page->open({});
    EXPECT_FALSE(page->options[0]->isChecked());
    EXPECT_TRUE(page->clicks.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), page->control(QStringLiteral("Text1")));
}

TEST_F(PageTest, APageWhoseFirstControlIsGreyedOpensWithTheCaretInTheNextOne)
{
    struct Case {
        const char* greyed;
        const char* next;
    };
    // A greyed option given the caret would be chosen too.
    const Case cases[] = {{"Text1", "Text2"}, {"Option1", "Text1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.greyed);
        BuiltPage fresh(desktop, &window);
        QWidget* greyed = fresh.control(QString::fromLatin1(c.greyed));
        QWidget* next = fresh.control(QString::fromLatin1(c.next));
        fresh.setTabOrder({greyed, next});
        greyed->setEnabled(false);
        fresh.open({});
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_TRUE(fresh.clicks.isEmpty());
        EXPECT_FALSE(fresh.options[0]->isChecked());
    }
}

TEST(CopyResultsToClipboard, PutsEveryRowAndConfirms)
{
    test::FakeDesktop desktop;
    copyResultsToClipboard(desktop, {QStringLiteral("〔警告〕"), QStringLiteral("请核实参数后重新输入。")});
    EXPECT_EQ(desktop.clipboard, u"〔警告〕\r\n请核实参数后重新输入。\r\n");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, u"核算结果已经复制至剪贴板。");
    EXPECT_EQ(desktop.messages[0].title, u"提示");
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::None);

    copyResultsToClipboard(desktop, {}, QStringLiteral("判定结果已经复制至剪贴板。"));
    EXPECT_EQ(desktop.clipboard, u"");
    EXPECT_EQ(desktop.messages[1].text, u"判定结果已经复制至剪贴板。");
}

// A page of the standard shape with one input of each kind that can recompute.
class ShapedPage final : public CalculatorPage {
public:
    ShapedPage(Desktop& desktop, QWidget* parent, const ResultsArea& area = {})
        : CalculatorPage(desktop, QStringLiteral("Form98"), QString(), parent)
    {
        Frame1 = addInputFrame(this, "Frame1", QStringLiteral("基本信息"), {240, 240, 3855, 3000});
        Text1 = addTextBox(Frame1, "Text1", {120, 360, 1500, 315});
        Text2 = addPlaceholderBox(Frame1, "Text2", QStringLiteral("录入框"), {120, 720, 1500, 315});
        Combo1 = addChoiceList(Frame1, "Combo1", {120, 1080, 1500, 315});
        Option1 = addOption(Frame1, "Option1", QStringLiteral("a"), {120, 1440, 1500, 315});
        Option2 = addOption(Frame1, "Option2", QStringLiteral("b"), {120, 1800, 1500, 315});
        Check1 = addCheckBox(Frame1, "Check1", QStringLiteral("c"), {120, 2160, 1500, 315});
        List2 = addControl(new ListBox(Frame1), "List2", {120, 2520, 1500, 315});
        Label1 = addNotesArea("Frame2", "Label1", {240, 3465, 3855, 4950});
        List1 = addResultsArea("Frame3", "List1", area);
        fillChoiceList(Combo1, {QStringLiteral("x"), QStringLiteral("y")});

        bindRecompute({Text1, Text2, Combo1, Option1, Option2, Check1}, &ShapedPage::recomputeSample);
    }

    void recomputeSample()
    {
        ++runs;
        ResultRows rows;
        rows.section(heading::results);
        rows.row(Text1->text());
        List1->showRows(rows);
    }

    using CalculatorPage::setTabOrder;

    Frame* Frame1;
    QLineEdit* Text1;
    PlaceholderBox* Text2;
    ChoiceList* Combo1;
    OptionButton* Option1;
    OptionButton* Option2;
    QCheckBox* Check1;
    ListBox* List2;
    NotesPanel* Label1;
    ResultList* List1;
    int runs = 0;
};

// The helpers that build the standard shape of a page: notes and results
// areas, the copy of a results list, the binding of a recompute.
class PageShapeTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        window.resize(700, 700);
    }
    ShapedPage* addPage(const ResultsArea& area = {})
    {
        auto* page = new ShapedPage(desktop, &window, area);
        page->show();
        return page;
    }
    test::FakeDesktop desktop;
};

TEST_F(PageShapeTest, NotesAndResultsStandWhereTheStandardPagePutsThem)
{
    const ShapedPage* page = addPage();
    const auto* notesFrame = qobject_cast<const Frame*>(page->Label1->parentWidget());
    ASSERT_TRUE(notesFrame);
    EXPECT_EQ(notesFrame->objectName(), u"Frame2");
    EXPECT_EQ(notesFrame->title(), u"说明");
    EXPECT_EQ(notesFrame->captionColour(), inputFrameColour);
    EXPECT_EQ(notesFrame->geometry(), toPixels({240, 3465, 3855, 4950}));
    EXPECT_EQ(page->Label1->geometry(), toPixels({120, 360, 3615, 4470}));

    const auto* resultsFrame = qobject_cast<const Frame*>(page->List1->parentWidget());
    ASSERT_TRUE(resultsFrame);
    EXPECT_EQ(resultsFrame->objectName(), u"Frame3");
    EXPECT_EQ(resultsFrame->title(), u"核算结果");
    EXPECT_EQ(resultsFrame->captionColour(), resultsFrameColour);
    EXPECT_EQ(resultsFrame->parentWidget(), page);
    EXPECT_EQ(resultsFrame->geometry(), toPixels({4320, 240, 5295, 8175}));
    EXPECT_EQ(page->List1->geometry(), toPixels({120, 375, 5055, 7710}));
}

TEST_F(PageShapeTest, ARecomputeRunsOnceForEachChangeAndEachClickOfItsInputs)
{
    ShapedPage* page = addPage();
    page->runs = 0;
    page->Text1->setText(QStringLiteral("5"));
    EXPECT_EQ(page->runs, 1);
    EXPECT_EQ(page->List1->rows(), QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("5")}));
    page->Text1->setText(QStringLiteral("5")); // the same text: no change
    page->Text2->showHint();
    EXPECT_EQ(page->runs, 2);
    page->Combo1->select(1);
    EXPECT_EQ(page->runs, 3);
    page->Option1->setValue(true);
    page->Option2->setValue(true); // chosen: runs once; Option1 cleared: runs nothing
    EXPECT_EQ(page->runs, 5);
    page->Check1->click();
    page->Check1->setChecked(false); // the program's untick runs it too
    EXPECT_EQ(page->runs, 7);
    // Each run leaves only its own rows.
    EXPECT_EQ(page->List1->rows(), QStringList({QStringLiteral("〔核算结果〕"), QStringLiteral("5")}));
}

TEST_F(PageShapeTest, ClickingARowCopiesWithTheConfirmationOfTheResultsArea)
{
    ShapedPage* standard = addPage();
    standard->Text1->setText(QStringLiteral("7"));
    test::clickListLine(standard->List1, 1);
    EXPECT_EQ(desktop.clipboard, u"〔核算结果〕\r\n7\r\n");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, u"核算结果已经复制至剪贴板。");
    EXPECT_EQ(desktop.messages[0].title, u"提示");

    ShapedPage* own = addPage({.caption = QStringLiteral("判断结果"), .confirmation = QStringLiteral("已经复制至剪贴板。")});
    EXPECT_EQ(qobject_cast<const Frame*>(own->List1->parentWidget())->title(), u"判断结果");
    own->Text1->setText(QStringLiteral("8"));
    test::clickListLine(own->List1, 0);
    EXPECT_EQ(desktop.clipboard, u"〔核算结果〕\r\n8\r\n");
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1].text, u"已经复制至剪贴板。");
}

TEST_F(PageShapeTest, AControlOfThePagesOwnKindIsNamedPlacedAndTabbedToInItsTurn)
{
    ShapedPage* page = addPage();
    EXPECT_EQ(page->List2->objectName(), u"List2");
    EXPECT_EQ(page->List2->geometry(), toPixels({120, 2520, 1500, 315}));
    // Given no position, it keeps its built place: after the check box, before the results list.
    page->setTabOrder({page->Text1});
    QWidget* next = page->Check1->nextInFocusChain();
    while (next->objectName().isEmpty() || next->objectName().startsWith(u"qt_"))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, page->List2);
}

TEST_F(PageShapeTest, ACaptionColourHoldsWhileEnabledAndABackgroundLeavesTheEnabledStateAlone)
{
    ShapedPage* page = addPage();
    auto* label = new QLabel(QStringLiteral("标签"), page->Frame1);
    setTextColour(label, colour::red);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), colour::red);
    EXPECT_EQ(label->palette().color(QPalette::Inactive, QPalette::WindowText), colour::red);
    EXPECT_NE(label->palette().color(QPalette::Disabled, QPalette::WindowText), colour::red);

    setInputBackground(page->Text1, systemColour(SystemColour::Menu));
    EXPECT_TRUE(page->Text1->isEnabled());
    EXPECT_EQ(inputBackground(page->Text1), systemColour(SystemColour::Menu));
    page->Text1->setEnabled(false);
    EXPECT_EQ(inputBackground(page->Text1), systemColour(SystemColour::Menu));
}

} // namespace
} // namespace widgets_test
