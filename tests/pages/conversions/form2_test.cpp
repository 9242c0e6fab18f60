/*
 * Checks coordinate conversion for the Form2 page at two levels. First, decimalFromDms and
 * dmsFromDecimal are driven through case tables that pin each bound, the output formatting and the
 * split between an out-of-bounds result and a silent one. Then the page itself is driven through
 * PageHarness: the upper converter (Text1 to Text6 feeding List1 and List2), the lower decimal
 * converter (Text7 and Text8 feeding List3 and List4), the Apply button and the reset label.
 * Messages, clipboard writes and opened addresses are read from the harness's FakeDesktop.
 */
#include "conversions/coordinatelist.h"
#include "conversions/coordinates.h"
#include "notespanel.h"
#include "pageharness.h"
#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::FakeDesktop;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form2_test {
namespace {

using Outcome = ConversionOutcome;

struct DmsCase {
    const char16_t* degrees;
    const char16_t* minutes;
    const char16_t* seconds;
    const CoordinateAxis* axis;
    Outcome outcome;
    const char16_t* line;
};

// Worked: 113°15′51″ is 113 + 15/60 + 51/3600 = 113.2641667°. Longitude lines carry seven decimals
// and latitude lines eight. Degrees must be above zero and below the axis limit, and minutes and
// seconds from zero to under 60, with -0 accepted. An empty, blank or unreadable box, or one that
// overflows a double like 1e999, is silent. A readable value out of range, including 1e308 or
// minutes of 1,000 read as 1000, is out of bounds.
const DmsCase dmsCases[] = {
    {u"113", u"15", u"51", &longitudeAxis, Outcome::Converted, u"113.2641667°"},
    {u"23", u"7", u"24.4", &latitudeAxis, Outcome::Converted, u"23.12344444°"},
    {u"22.5", u"0", u"0", &latitudeAxis, Outcome::Converted, u"22.50000000°"},
    {u" 113 ", u"15", u"51", &longitudeAxis, Outcome::Converted, u"113.2641667°"},
    {u"10", u"-0", u"59.999", &longitudeAxis, Outcome::Converted, u"10.0166664°"},
    // Each value is bounded on its own; their sum may pass the degree limit.
    {u"179.9", u"59.9", u"59.9", &longitudeAxis, Outcome::Converted, u"180.9149722°"},
    {u"89.9", u"0", u"0", &latitudeAxis, Outcome::Converted, u"89.90000000°"},
    {u"0", u"0", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"0", u"30", u"0", &latitudeAxis, Outcome::OutOfBounds, u""},
    {u"180", u"0", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"90", u"0", u"0", &latitudeAxis, Outcome::OutOfBounds, u""},
    {u"100", u"0", u"0", &latitudeAxis, Outcome::OutOfBounds, u""},
    {u"-5", u"0", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"10", u"60", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"10", u"0", u"60", &latitudeAxis, Outcome::OutOfBounds, u""},
    {u"10", u"-1", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"10", u"0", u"-0.5", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"10", u"1,000", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"1e308", u"0", u"0", &longitudeAxis, Outcome::OutOfBounds, u""},
    {u"", u"15", u"51", &longitudeAxis, Outcome::Silent, u""},
    {u"113", u"15", u"", &longitudeAxis, Outcome::Silent, u""},
    {u"1a", u"15", u"51", &longitudeAxis, Outcome::Silent, u""},
    {u"113", u" ", u"51", &longitudeAxis, Outcome::Silent, u""},
    {u"113", u"15", u"-", &longitudeAxis, Outcome::Silent, u""},
    {u"1e999", u"0", u"0", &longitudeAxis, Outcome::Silent, u""},
};

TEST(DecimalFromDms, ConvertsWithinBoundsAndStaysSilentOnIncompleteInput)
{
    for (const DmsCase& c : dmsCases) {
        const QString d = QString::fromUtf16(c.degrees), m = QString::fromUtf16(c.minutes),
                      s = QString::fromUtf16(c.seconds);
        SCOPED_TRACE((d + u'|' + m + u'|' + s).toStdString());
        // The axis object sets both the degree limit and the number of decimals in the line.
        const CoordinateConversion result = decimalFromDms(d, m, s, *c.axis);
        EXPECT_EQ(result.outcome, c.outcome);
        // Out-of-bounds and silent results both carry an empty line; only the outcome tells them
        // apart.
        EXPECT_EQ(result.line, QString::fromUtf16(c.line));
    }
}

struct DecimalCase {
    const char16_t* decimal;
    double limit;
    Outcome outcome;
    const char16_t* line;
};

// Unlike the degrees-minutes-seconds side, zero converts here and the limit itself is allowed.
// Worked: 113.9999999 leaves 0.9999999 × 60 = 59.999994 minutes. That gives 59 whole minutes and
// 0.999994 × 60 = 59.999640 seconds, printed to six decimals.
const DecimalCase decimalCases[] = {
    {u"0", 180, Outcome::Converted, u"0°0′0.000000″"},
    {u"180", 180, Outcome::Converted, u"180°0′0.000000″"},
    {u"90", 90, Outcome::Converted, u"90°0′0.000000″"},
    {u"0.5", 180, Outcome::Converted, u"0°30′0.000000″"},
    {u"1.15", 90, Outcome::Converted, u"1°9′0.000000″"},
    {u"113.9999999", 180, Outcome::Converted, u"113°59′59.999640″"},
    // Seconds that round to 60 carry into the minutes, and on into the degrees.
    {u"113.99999999999", 180, Outcome::Converted, u"114°0′0.000000″"},
    {u"1.01666666666", 180, Outcome::Converted, u"1°1′0.000000″"},
    {u"0.9999999999", 90, Outcome::Converted, u"1°0′0.000000″"},
    {u"89.99999999999", 90, Outcome::Converted, u"90°0′0.000000″"},
    {u"4.9e-324", 180, Outcome::Converted, u"0°0′0.000000″"},
    {u"-0.1", 180, Outcome::OutOfBounds, u""},
    {u"180.0001", 180, Outcome::OutOfBounds, u""},
    {u"90.5", 90, Outcome::OutOfBounds, u""},
    {u"1e308", 90, Outcome::OutOfBounds, u""},
    {u"", 180, Outcome::Silent, u""},
    {u"abc", 180, Outcome::Silent, u""},
    {u"1e999", 180, Outcome::Silent, u""},
};

TEST(DmsFromDecimal, WritesWholeDegreesAndMinutesAndNeverSixtySeconds)
{
    for (const DecimalCase& c : decimalCases) {
        const QString x = QString::fromUtf16(c.decimal);
        SCOPED_TRACE(x.toStdString());
        // The limit is passed as a plain number, so the same function serves 180 for longitude and
        // 90 for latitude.
        const CoordinateConversion result = dmsFromDecimal(x, c.limit);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.line, QString::fromUtf16(c.line));
    }
}

// Keys go to whichever control holds the caret, as the user's typing does.
void typeAtCaret(const QString& text)
{
    // Each character goes to the focus widget found at that moment. When a box hands the caret on
    // mid-string, the rest of the text lands in the next box.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

QString focusName()
{
    const QWidget* w = QApplication::focusWidget();
    // Gives an empty name when nothing has focus, so the comparison fails instead of dereferencing
    // null.
    return w ? w->objectName() : QString();
}

QString line(const PageHarness& h, const QString& list) { return h.control<CoordinateList>(list)->line(); }

void clickLine(PageHarness& h, const QString& name) { test::clickListLine(h.control<CoordinateList>(name), 0); }

// Compares text, title, buttons and icon together, the four fields every message assertion in this
// file checks.
void expectMessage(const FakeDesktop::MessageBox& box, const QString& text, const QString& title,
                   Desktop::Buttons buttons, Desktop::Icon icon)
{
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.icon, icon);
}

// Both rows of the degrees-minutes-seconds converter filled, and both decimal boxes.
void fillAll(PageHarness& h)
{
    // Afterwards the four lists read 113.2641667°, 23.12344444°, 113°59′59.999640″ and
    // 1°9′0.000000″, which later tests compare against. None of these values is out of bounds, so
    // filling raises no message.
    for (const auto& [box, text] : {std::pair{u"Text1", u"113"}, {u"Text2", u"15"}, {u"Text3", u"51"},
                                    {u"Text4", u"23"}, {u"Text5", u"7"}, {u"Text6", u"24.4"},
                                    {u"Text7", u"113.9999999"}, {u"Text8", u"1.15"}})
        h.write(QString::fromUtf16(box), QString::fromUtf16(text));
}

// Both rows of the upper converter share this one warning text, whichever of their boxes is out of
// bounds.
const QString dmsBoundsMessage = QStringLiteral("核实度分秒数据是否有误，请重新输入。");

TEST(Form2, OpensEmptyWithTheStepsAndItsTabOrder)
{
    PageHarness h(QStringLiteral("Form2"));
    EXPECT_EQ(h.page().windowTitle(), u"经纬度");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(h.box(QStringLiteral("Text%1").arg(i))->text(), u"");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.control<CoordinateList>(QStringLiteral("List%1").arg(i))->count(), 0);
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label13"))->notes(),
              u"1、转换经纬度坐标后，点击上方“应用”按钮。\r\n\r\n"
              u"2、在随后跳转的“广东省生态环境分区管控信息平台”网页中，选取“自定义选址分析”。\r\n\r\n"
              u"3、然后选取“手动输入经纬度”。\r\n\r\n"
              u"4、依次：选取“点”- 粘贴经纬度数据 -“确定”。\r\n\r\n"
              u"5、在“‘三线一单’符合性分析”中选择建设项目行业类别。");
    EXPECT_TRUE(h.desktop().messages.isEmpty());

    // The caret starts in Text1, and Tab then passes through these thirteen controls in this
    // order: the upper converter first, then Apply, then the decimal converter.
    const QStringList order = {u"Text1"_qs, u"Text2"_qs, u"Text3"_qs, u"Text4"_qs, u"Text5"_qs,
                               u"Text6"_qs, u"List1"_qs, u"List2"_qs, u"Command1"_qs, u"Text7"_qs,
                               u"Text8"_qs, u"List3"_qs, u"List4"_qs};
    for (const QString& name : order) {
        EXPECT_EQ(focusName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(Form2, TypingConvertsAndMovesTheCaretByTextLength)
{
    PageHarness h(QStringLiteral("Form2"));
    // Two characters stay in the degrees box; the third moves the caret on to the minutes.
    typeAtCaret(QStringLiteral("11"));
    EXPECT_EQ(focusName(), u"Text1");
    typeAtCaret(QStringLiteral("3"));
    EXPECT_EQ(focusName(), u"Text2");
    // The minutes move on after the decimal point: the 5 lands in the seconds.
    typeAtCaret(QStringLiteral("1.5"));
    // The minutes box moves on at its second character, here the point, and "1." reads as one
    // minute, so 113 + 1/60 + 5/3600 gives 113.0180556°.
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"1.");
    EXPECT_EQ(h.box(QStringLiteral("Text3"))->text(), u"5");
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"113.0180556°");
    // The seconds never move it.
    typeAtCaret(QStringLiteral("1.25"));
    EXPECT_EQ(focusName(), u"Text3");
    // The seconds now read 51.25, giving 113 + 1/60 + 51.25/3600 = 113.0309028°.
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"113.0309028°");

    h.focus(QStringLiteral("Text4"));
    typeAtCaret(QStringLiteral("23"));
    // The latitude degrees move on after two characters, not three.
    EXPECT_EQ(focusName(), u"Text5");
    typeAtCaret(QStringLiteral("07"));
    // A leading zero still counts toward the two minute characters.
    EXPECT_EQ(focusName(), u"Text6");
    typeAtCaret(QStringLiteral("24.4"));
    EXPECT_EQ(focusName(), u"Text6");
    EXPECT_EQ(line(h, QStringLiteral("List2")), u"23.12344444°");

    // The length is counted in characters: one character outside the basic plane stays.
    h.focus(QStringLiteral("Text5"));
    h.write(QStringLiteral("Text5"), QStringLiteral("😀"));
    // The emoji is two UTF-16 units but one character, so the minutes box keeps the caret.
    EXPECT_EQ(focusName(), u"Text5");
    // Only the length counts: a pasted word moves the caret and says nothing.
    h.write(QStringLiteral("Text4"), QStringLiteral("ab"));
    EXPECT_EQ(focusName(), u"Text5");
    // An unreadable degrees value empties the latitude line without any message, and the longitude
    // line is left untouched.
    EXPECT_EQ(line(h, QStringLiteral("List2")), u"");
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"113.0309028°");
    EXPECT_TRUE(h.desktop().messages.isEmpty());
}

TEST(Form2, ABoundsMessageComesAfterTheCaretMovedAndWithEveryKeystroke)
{
    PageHarness h(QStringLiteral("Form2"));
    h.write(QStringLiteral("Text2"), QStringLiteral("0"));
    h.write(QStringLiteral("Text3"), QStringLiteral("0"));
    QStringList focusAtMessage;
    // Records which control has focus each time a message is shown, so the order of the caret move
    // and the warning can be checked.
    h.desktop().whileShowing = [&](const FakeDesktop::MessageBox&) { focusAtMessage.append(focusName()); };

    // 18 is two characters, so the caret stays put and 18° converts with seven decimals.
    h.type(QStringLiteral("Text1"), QStringLiteral("18"));
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"18.0000000°");
    EXPECT_TRUE(h.desktop().messages.isEmpty());
    // This makes 180, which reaches the limit. The third character first moves the caret to Text2,
    // and only then is the warning raised.
    h.type(QStringLiteral("Text1"), QStringLiteral("0"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    expectMessage(h.desktop().messages[0], dmsBoundsMessage, QStringLiteral("警告"), Desktop::Buttons::Ok,
                  Desktop::Icon::Exclamation);
    EXPECT_EQ(focusAtMessage, QStringList{u"Text2"_qs});
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"");

    // Each further keystroke that leaves the value out of bounds warns again: 1800 gives the
    // second message and backspacing to 180 gives the third.
    h.type(QStringLiteral("Text1"), QStringLiteral("0"));
    QTest::keyClick(h.box(QStringLiteral("Text1")), Qt::Key_Backspace);
    EXPECT_EQ(h.desktop().messages.size(), 3);
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"180");
    // Back at 18 the value is in bounds, so no message is added and the line returns.
    QTest::keyClick(h.box(QStringLiteral("Text1")), Qt::Key_Backspace);
    EXPECT_EQ(h.desktop().messages.size(), 3);
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"18.0000000°");

    // Seconds of 60 in the latitude row.
    h.write(QStringLiteral("Text4"), QStringLiteral("23"));
    h.write(QStringLiteral("Text5"), QStringLiteral("0"));
    // Seconds of 60 raise the warning, but the box keeps its text; only the line is emptied.
    h.write(QStringLiteral("Text6"), QStringLiteral("60"));
    ASSERT_EQ(h.desktop().messages.size(), 4);
    EXPECT_EQ(h.desktop().messages[3].text, dmsBoundsMessage);
    EXPECT_EQ(h.box(QStringLiteral("Text6"))->text(), u"60");
    EXPECT_EQ(line(h, QStringLiteral("List2")), u"");
}

TEST(Form2, DecimalBoundsMessagesNameTheirAxis)
{
    struct Case {
        const char16_t* box;
        const char16_t* text;
        const char16_t* message; // nullptr: converted, no message
    };
    // Both decimal boxes reject negatives and accept their limit itself. Their warnings name
    // longitude or latitude, unlike the single text used by the upper converter.
    const Case cases[] = {
        {u"Text7", u"-1", u"核实经度数据是否有误，请重新输入。"},
        {u"Text7", u"180.5", u"核实经度数据是否有误，请重新输入。"},
        {u"Text7", u"180", nullptr},
        {u"Text8", u"90.1", u"核实纬度数据是否有误，请重新输入。"},
        {u"Text8", u"-0.5", u"核实纬度数据是否有误，请重新输入。"},
        {u"Text8", u"90", nullptr},
    };
    for (const Case& c : cases) {
        const QString box = QString::fromUtf16(c.box), text = QString::fromUtf16(c.text);
        SCOPED_TRACE((box + u'=' + text).toStdString());
        // Each case starts on a fresh page, so the message count begins at zero.
        PageHarness h(QStringLiteral("Form2"));
        fillAll(h);
        // Emptying the box first is silent, so the only message counted comes from the new text.
        h.write(box, QString());
        h.write(box, text);
        const QString list = box == u"Text7" ? u"List3"_qs : u"List4"_qs;
        if (c.message) {
            ASSERT_EQ(h.desktop().messages.size(), 1);
            expectMessage(h.desktop().messages[0], QString::fromUtf16(c.message), QStringLiteral("警告"),
                          Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
            EXPECT_EQ(line(h, list), u"");
        } else {
            EXPECT_TRUE(h.desktop().messages.isEmpty());
            EXPECT_NE(line(h, list), u"");
        }
        // Each converter clears only its own list.
        EXPECT_EQ(line(h, QStringLiteral("List1")), u"113.2641667°");
        EXPECT_EQ(line(h, QStringLiteral("List2")), u"23.12344444°");
    }
}

TEST(Form2, ClickingALineCopiesItAndSaysWhichAxis)
{
    PageHarness h(QStringLiteral("Form2"));
    fillAll(h);
    struct Case {
        const char16_t* list;
        const char16_t* copied;
        const char16_t* message;
    };
    const Case cases[] = {
        {u"List1", u"113.2641667°", u"经度数据：113.2641667° 已复制到剪贴板。"},
        {u"List2", u"23.12344444°", u"纬度数据：23.12344444° 已复制到剪贴板。"},
        {u"List3", u"113°59′59.999640″", u"经度数据：113°59′59.999640″ 已复制到剪贴板。"},
        {u"List4", u"1°9′0.000000″", u"纬度数据：1°9′0.000000″ 已复制到剪贴板。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.list).toStdString());
        // Messages are cleared for each case, so each click is checked for exactly one message.
        h.desktop().messages.clear();
        clickLine(h, QString::fromUtf16(c.list));
        // The line is copied exactly as shown, degree sign included; only the message adds the
        // axis name.
        EXPECT_EQ(h.desktop().clipboard, QString::fromUtf16(c.copied));
        ASSERT_EQ(h.desktop().messages.size(), 1);
        expectMessage(h.desktop().messages[0], QString::fromUtf16(c.message), QStringLiteral("提示"),
                      Desktop::Buttons::Ok, Desktop::Icon::Information);
    }

    // The keyboard chooses the line once; an empty list offers nothing to choose.
    h.write(QStringLiteral("Text3"), QStringLiteral("52"));
    // Changing the seconds and back leaves List1 with the same line, 113.2641667°.
    h.write(QStringLiteral("Text3"), QStringLiteral("51"));
    h.desktop().messages.clear();
    h.focus(QStringLiteral("List1"));
    QTest::keyClick(h.control(QStringLiteral("List1")), Qt::Key_Down);
    // The first Down selects the line and copies it; the second has nowhere further to go, so only
    // one message results.
    QTest::keyClick(h.control(QStringLiteral("List1")), Qt::Key_Down);
    EXPECT_EQ(h.desktop().messages.size(), 1);
    // With the seconds emptied, List1 has no line, so neither a click in its viewport nor Down
    // raises a message.
    h.write(QStringLiteral("Text3"), QString());
    auto* list = h.control<CoordinateList>(QStringLiteral("List1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(h.desktop().messages.size(), 1);
}

TEST(Form2, ApplyWithoutBothDecimalValuesWarnsAndLeavesTheClipboard)
{
    PageHarness h(QStringLiteral("Form2"));
    fillAll(h);
    // Emptying the latitude seconds leaves List2 without a line, which is enough to stop Apply.
    h.write(QStringLiteral("Text6"), QString());
    // The decimal converter's lists play no part.
    ASSERT_NE(line(h, QStringLiteral("List3")), u"");
    h.control<QPushButton>(QStringLiteral("Command1"))->click();
    ASSERT_EQ(h.desktop().messages.size(), 1);
    expectMessage(h.desktop().messages[0], QStringLiteral("未能读取到完整的经纬度数据，请核实后重新读取。"),
                  QStringLiteral("警告"), Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
    // When Apply warns, it neither writes the clipboard nor opens an address.
    EXPECT_TRUE(h.desktop().clipboardWrites.isEmpty());
    EXPECT_TRUE(h.desktop().explorerAddresses.isEmpty());
}

TEST(Form2, ApplyPutsThePairOnTheClipboardAndOpensThePlatformOnOk)
{
    // Both answers are tried, each on a fresh page. The clipboard is written before the question,
    // so it holds the pair either way.
    for (const Desktop::Answer answer : {Desktop::Answer::Ok, Desktop::Answer::Cancel}) {
        SCOPED_TRACE(answer == Desktop::Answer::Ok ? "OK" : "Cancel");
        PageHarness h(QStringLiteral("Form2"));
        fillAll(h);
        h.desktop().answers = {answer};
        h.control<QPushButton>(QStringLiteral("Command1"))->click();
        // The pair is longitude then latitude, taken from List1 and List2 and joined by a comma
        // with no degree signs or spaces.
        EXPECT_EQ(h.desktop().clipboardWrites, QStringList{u"113.2641667,23.12344444"_qs});
        ASSERT_EQ(h.desktop().messages.size(), 1);
        const FakeDesktop::MessageBox& box = h.desktop().messages[0];
        expectMessage(box,
                      u"经纬度数据 [113.2641667,23.12344444] 已复制到剪贴板。\r\n\r\n"
                      u"请问：需跳转至“广东省生态环境分区管控信息平台”吗？"_qs,
                      QStringLiteral("提示"), Desktop::Buttons::OkCancel, Desktop::Icon::Information);
        EXPECT_EQ(box.defaultButton, Desktop::Answer::Ok);
        // Only OK opens the platform address, and it goes through the explorer call, never as a
        // web link.
        EXPECT_EQ(h.desktop().explorerAddresses, answer == Desktop::Answer::Ok
                                                     ? QStringList{settings::zoningPlatformAddress}
                                                     : QStringList{});
        EXPECT_TRUE(h.desktop().webLinks.isEmpty());
    }
}

TEST(Form2, APlatformTheDesktopCannotOpenIsNamedInAWarning)
{
    PageHarness h(QStringLiteral("Form2"));
    fillAll(h);
    // The fake desktop reports that opening fails. The address is still requested once, and the
    // failure follows as a second message naming that address.
    h.desktop().opensAddresses = false;
    h.control<QPushButton>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(h.desktop().explorerAddresses, QStringList{settings::zoningPlatformAddress});
    ASSERT_EQ(h.desktop().messages.size(), 2);
    expectMessage(h.desktop().messages[1], QStringLiteral("无法打开：") + settings::zoningPlatformAddress,
                  QStringLiteral("提示"), Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
    EXPECT_EQ(h.desktop().clipboard, u"113.2641667,23.12344444"_qs) << "the pair stays on the clipboard";
}

TEST(Form2, EnterAnywhereOnThePagePressesApplyOnce)
{
    PageHarness h(QStringLiteral("Form2"));
    fillAll(h);
    // Forty queued Cancel answers cover the 26 presses below, so the platform is never opened.
    h.desktop().answers = std::deque<Desktop::Answer>(40, Desktop::Answer::Cancel);
    const QStringList controls = {u"Text1"_qs, u"Text2"_qs, u"Text3"_qs, u"Text4"_qs, u"Text5"_qs,
                                  u"Text6"_qs, u"List1"_qs, u"List2"_qs, u"Command1"_qs, u"Text7"_qs,
                                  u"Text8"_qs, u"List3"_qs, u"List4"_qs};
    for (const QString& name : controls) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(name.toStdString() + (key == Qt::Key_Enter ? " keypad" : ""));
            h.desktop().messages.clear();
            h.focus(name);
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Every press gives exactly one OK/Cancel message, the Apply question, whichever
            // control holds the caret and whichever Enter key is used.
            ASSERT_EQ(h.desktop().messages.size(), 1);
            EXPECT_EQ(h.desktop().messages[0].buttons, Desktop::Buttons::OkCancel);
        }
    }
    // Enter neither edits the boxes nor changes the upper line.
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"113");
    EXPECT_EQ(line(h, QStringLiteral("List1")), u"113.2641667°");
}

TEST(Form2, PressingTheResetLabelEmptiesTheUpperConverter)
{
    PageHarness h(QStringLiteral("Form2"));
    fillAll(h);
    // The out-of-bounds degree raises one message. It is cleared below, so the test can show that
    // the reset itself raises none.
    h.write(QStringLiteral("Text1"), QStringLiteral("180")); // out of bounds: one message
    h.focus(QStringLiteral("Text8"));
    h.desktop().messages.clear();
    auto* label = h.control<QLabel>(QStringLiteral("Label18"));
    // Reads the label's text colour, which is red at rest and black while a button is held.
    const auto textColour = [label] { return label->palette().color(QPalette::WindowText); };
    EXPECT_EQ(textColour(), QColor(255, 0, 0));

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Either mouse button resets on press, not on release. The six upper boxes and their two
        // lines empty, the caret returns from Text8 to Text1, and the decimal converter keeps its
        // values.
        QTest::mousePress(label, button);
        EXPECT_EQ(textColour(), QColor(Qt::black));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(h.box(QStringLiteral("Text%1").arg(i))->text(), u"");
        EXPECT_EQ(line(h, QStringLiteral("List1")), u"");
        EXPECT_EQ(line(h, QStringLiteral("List2")), u"");
        EXPECT_EQ(focusName(), u"Text1");
        EXPECT_EQ(h.box(QStringLiteral("Text7"))->text(), u"113.9999999");
        EXPECT_EQ(line(h, QStringLiteral("List3")), u"113°59′59.999640″");
        EXPECT_EQ(line(h, QStringLiteral("List4")), u"1°9′0.000000″");
        QTest::mouseRelease(label, button);
        EXPECT_EQ(textColour(), QColor(255, 0, 0));
    }
    // Emptying the boxes through the reset raises no message, even though Text1 held an
    // out-of-bounds value.
    EXPECT_TRUE(h.desktop().messages.isEmpty());
}

} // namespace
} // namespace form2_test
