/*
 * Tests the line-source divergence calculation on three paths: an infinite source from a
 * reference-point level, and a finite source from either a reference-point level or a sound power
 * level. The free tests pass lineSourceRows a LineSourceInput built by input() and check the last
 * row, an empty list or the warning. The fixture tests drive the Form20 page, whose kind list
 * greys or enables the length box, the two basis options and the picture. The infinite path and
 * the finite paths react oppositely to bad input. The infinite path is silent while a box is empty
 * and warns on a bad figure, while the finite paths warn while a box is empty and are silent on a
 * bad figure.
 */
#include "choicelist.h"
#include "noise/linesource.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "qtprinters.h"
#include "picturebox.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form20_test {
namespace {

// Only FinitePower takes the power-level caption. The length defaults to empty, which the infinite
// path ignores: an "abc" length still gives its result there.
LineSourceInput input(LineSourcePath path, const char* r0, const char* r, const char* level, const char* length = "")
{
    const bool power = path == LineSourcePath::FinitePower;
    return {.path = path,
            .kindCaption = QStringLiteral("线声源类别："),
            .kindEntry = path == LineSourcePath::Infinite ? QStringLiteral("无限长线声源") : QStringLiteral("有限长线声源"),
            .referenceCaption = QStringLiteral("参考点与声源距离："),
            .referenceText = QString::fromUtf8(r0),
            .distanceCaption = QStringLiteral("预测点与声源距离："),
            .distanceText = QString::fromUtf8(r),
            .levelCaption = power ? QStringLiteral("线声源声功率级：") : QStringLiteral("参考点声压级："),
            .levelText = QString::fromUtf8(level),
            .lengthCaption = QStringLiteral("线声源长度："),
            .lengthText = QString::fromUtf8(length)};
}

TEST(LineSourceRows, WorkedLevelsAndTheFailuresOfEachPath)
{
    using enum LineSourcePath;
    struct Case {
        LineSourceInput in;
        const char16_t* result; // the result row; nullptr: the warning; u"": no rows
    };
    // The power path echoes its unit as dB/dB(A), and its result carries the same unit.
    const Case cases[] = {
        {input(Infinite, "10", "20", "80"), u"预测点声压级：77.0 dB 。"},
        {input(Infinite, "10", "5", "80"), u"预测点声压级：83.0 dB 。"},
        {input(Infinite, "10", "10", "80"), u"预测点声压级：80.0 dB 。"},
        {input(Infinite, "10", "100", "80"), u"预测点声压级：70.0 dB 。"},
        {input(Infinite, "1", "1000", "10"), u"预测点声压级：-20.0 dB 。"},
        {input(FinitePressure, "10", "20", "80", "20"), u"预测点声压级：74.7 dB 。"},
        {input(FinitePressure, "10", "20", "80", "1000000"), u"预测点声压级：77.0 dB 。"},
        {input(FinitePressure, "10", "20", "80", "0.001"), u"预测点声压级：74.0 dB 。"},
        {input(FinitePower, "", "10", "100", "20"), u"预测点声压级：81.0 dB/dB(A) 。"},
        {input(FinitePower, "", "100", "100", "1"), u"预测点声压级：49.0 dB/dB(A) 。"},
        // The infinite path: silent on an empty box, warns of a bad figure.
        {input(Infinite, "10", "20", ""), u""},
        {input(Infinite, "abc", "20", "80"), nullptr},
        {input(Infinite, "0", "20", "80"), nullptr},
        {input(Infinite, "-5", "20", "80"), nullptr},
        {input(Infinite, "10", "20", "0"), nullptr},
        {input(Infinite, "10", "20", "80", "abc"), u"预测点声压级：77.0 dB 。"},
        // The finite paths: the other way round.
        {input(FinitePressure, "10", "", "", ""), nullptr},
        {input(FinitePressure, "10", "20", "80", ""), nullptr},
        {input(FinitePressure, "abc", "20", "80", "20"), u""},
        {input(FinitePressure, "10", "20", "0", "20"), u""},
        {input(FinitePower, "", "10", "", "20"), nullptr},
        {input(FinitePower, "", "-5", "100", "20"), u""},
        {input(FinitePower, "abc", "10", "100", "20"), u"预测点声压级：81.0 dB/dB(A) 。"},
        // A quotient that leaves the range of a double fails as a bad figure does.
        {input(Infinite, "1e300", "1e-300", "80"), nullptr},
        {input(FinitePressure, "1e300", "1e-300", "80", "20"), u""},
        {input(FinitePower, "", "1e300", "100", "1e-300"), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.in.referenceText + u'|' + c.in.distanceText + u'|' + c.in.levelText + u'|' + c.in.lengthText)
                         .toStdString());
        const QStringList rows = lineSourceRows(c.in).rows();
        // This is the same three-way check as the point-source table: a null result expects the
        // warning, an empty result expects no rows, and anything else is compared with the last
        // row.
        if (!c.result)
            EXPECT_EQ(rows, verifyAndRetypeRows);
        else if (*c.result == u'\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows.value(rows.size() - 1), QString::fromUtf16(c.result));
    }
}

TEST(LineSourceRows, EchoTheFiguresOfEachPath)
{
    using enum LineSourcePath;
    // Only the finite paths echo the length. There the level row ends in a semicolon and the
    // length row takes the full stop, and the power path echoes no reference distance.
    EXPECT_EQ(lineSourceRows(input(Infinite, "10", "20", "80")).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("线声源类别：无限长线声源；"),
                           QStringLiteral("参考点与声源距离：10 m ；"), QStringLiteral("预测点与声源距离：20 m ；"),
                           QStringLiteral("参考点声压级：80 dB 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("预测点声压级：77.0 dB 。")}));
    EXPECT_EQ(lineSourceRows(input(FinitePressure, "10", "20", "80", "20")).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("线声源类别：有限长线声源；"),
                           QStringLiteral("参考点与声源距离：10 m ；"), QStringLiteral("预测点与声源距离：20 m ；"),
                           QStringLiteral("参考点声压级：80 dB ；"), QStringLiteral("线声源长度：20 m 。"), QString(),
                           QStringLiteral("〔核算结果〕"), QStringLiteral("预测点声压级：74.7 dB 。")}));
    EXPECT_EQ(lineSourceRows(input(FinitePower, "", "10", "100", "20")).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("线声源类别：有限长线声源；"),
                           QStringLiteral("预测点与声源距离：10 m ；"), QStringLiteral("线声源声功率级：100 dB/dB(A) ；"),
                           QStringLiteral("线声源长度：20 m 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("预测点声压级：81.0 dB/dB(A) 。")}));
}

class Form20Test : public testing::Test {
protected:
    OptionButton* option(const char* name) const { return h.control<OptionButton>(QString::fromLatin1(name)); }
    QString label(const char* name) const { return h.control<QLabel>(QString::fromLatin1(name))->text(); }
    bool enabled(const char* name) const { return h.control(QString::fromLatin1(name))->isEnabled(); }
    // isVisibleTo asks whether the picture would show along with the page, whether or not the page
    // itself is on screen.
    bool pictureShown() const { return h.control(QStringLiteral("Picture1"))->isVisibleTo(&h.page()); }
    QWidget* caret() const { return QApplication::focusWidget(); }
    void fill(std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        for (const auto& [box, text] : boxes)
            h.type(QString::fromLatin1(box), QString::fromLatin1(text));
    }

    PageHarness h{QStringLiteral("Form20")};
};

// The infinite kind needs neither a basis nor a length. Both options therefore open greyed and
// unchecked, the length box and its two labels are greyed, and the picture is hidden.
TEST_F(Form20Test, OpensInTheInfiniteKindWithTheCaretInTheReferenceDistance)
{
    EXPECT_EQ(h.page().windowTitle(), u"线声源几何发散衰减");
    auto* kinds = h.control<ChoiceList>(QStringLiteral("Combo1"));
    ASSERT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->itemText(0), u"无限长线声源");
    EXPECT_EQ(kinds->itemText(1), u"有限长线声源");
    EXPECT_EQ(kinds->currentIndex(), 0);
    for (const char* name : {"Option1", "Option2"}) {
        EXPECT_FALSE(enabled(name)) << name;
        EXPECT_FALSE(option(name)->isChecked()) << name;
    }
    for (const char* name : {"Text4", "Label8", "Label9"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(pictureShown());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(), u"1、计算结果保留 1 位小数。");
    EXPECT_EQ(caret(), h.box(QStringLiteral("Text1")));
    fill({{"Text1", "10"}, {"Text2", "20"}});
    // Two of the three infinite-path boxes give no rows yet; the third completes the input and
    // puts the result at row 7.
    EXPECT_TRUE(h.rows().isEmpty());
    fill({{"Text3", "80"}});
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：77.0 dB 。");
}

TEST_F(Form20Test, TheSetUpsClearTheListAndOnlyANewTextRecomputes)
{
    fill({{"Text1", "10"}, {"Text2", "20"}, {"Text3", "80"}});

    // The finite kind: its picture and notes, the pressure basis, the caret in the empty length.
    h.pick(QStringLiteral("Combo1"), 1);
    // The kind switch clears the list without computing, even though the empty length would
    // otherwise bring the finite path's warning.
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_TRUE(pictureShown());
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(enabled("Option2"));
    EXPECT_TRUE(enabled("Text4"));
    EXPECT_TRUE(enabled("Label8"));
    EXPECT_EQ(caret(), h.box(QStringLiteral("Text4")));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(),
              u"1、本模块预测点位于有限长线声源的垂直平分线上。\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              u"l0：线声源长度；\r\nr0：参考点与声源距离；\r\nr：预测点与声源距离。\r\n\r\n2、计算结果保留 1 位小数。");
    fill({{"Text4", "20"}});
    // The echoed length row pushes the result to row 8.
    EXPECT_EQ(h.rows().value(8), u"预测点声压级：74.7 dB 。");
    // The echo takes each box with its own caption from the page.
    EXPECT_EQ(h.rows(), lineSourceRows(input(LineSourcePath::FinitePressure, "10", "20", "80", "20")).rows());

    // The power basis empties the reference distance, which recomputes at once.
    QTest::mouseClick(option("Option2"), Qt::LeftButton);
    EXPECT_FALSE(enabled("Text1"));
    EXPECT_FALSE(enabled("Label2"));
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    EXPECT_EQ(label("Label6"), u"线声源声功率级：");
    EXPECT_EQ(label("Label7"), u"dB/dB(A)");
    // The level box keeps its 80, now echoed under the power caption at row 3, since no reference
    // distance is echoed.
    EXPECT_EQ(h.rows().value(3), u"线声源声功率级：80 dB/dB(A) ；");

    // Back to the infinite kind: the length emptied (an empty reference distance, so no result).
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(QStringLiteral("Text4"))->text(), u"");
    EXPECT_TRUE(enabled("Text1"));
    EXPECT_TRUE(enabled("Label2"));
    EXPECT_TRUE(enabled("Label3"));
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_FALSE(enabled("Option2"));
    EXPECT_FALSE(pictureShown());
    EXPECT_EQ(label("Label6"), u"参考点声压级：");
    // The caret goes back to the reference distance that the infinite kind reads first.
    EXPECT_EQ(caret(), h.box(QStringLiteral("Text1")));
}

TEST_F(Form20Test, EveryBoxRecomputes)
{
    h.pick(QStringLiteral("Combo1"), 1);
    fill({{"Text1", "10"}, {"Text2", "20"}, {"Text3", "80"}, {"Text4", "20"}});
    ASSERT_EQ(h.rows().value(8), u"预测点声压级：74.7 dB 。");
    // All four boxes are re-entered on the finite kind, where every one of them is read.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4"}, h.rows());
}

TEST_F(Form20Test, TheLengthAndItsCaptionsGreyTogetherWithTheKind)
{
    // Cycling through the kinds twice shows that the greying follows every switch and not only the
    // first one.
    for (const int kind : {1, 0, 1, 0}) {
        SCOPED_TRACE(kind);
        h.pick(QStringLiteral("Combo1"), kind);
        for (const char* name : {"Text4", "Label8", "Label9"})
            EXPECT_EQ(enabled(name), kind == 1) << name;
    }
}

// Picking the kind already shown still clears the list. With every box filled, the caret stays on
// the list instead of moving to a box.
TEST_F(Form20Test, AKindWithEveryBoxFilledLeavesTheCaretAndTheListAlone)
{
    h.pick(QStringLiteral("Combo1"), 1);
    fill({{"Text1", "10"}, {"Text2", "20"}, {"Text3", "80"}, {"Text4", "20"}});
    ASSERT_EQ(h.rows().value(8), u"预测点声压级：74.7 dB 。");
    h.focus(QStringLiteral("Combo1"));
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(caret(), h.control(QStringLiteral("Combo1")));

    // The infinite kind empties the length it held: the infinite result at once.
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：77.0 dB 。");
    EXPECT_EQ(caret(), h.control(QStringLiteral("Combo1")));
}

// One filled box is enough for the finite warning. Once every box holds text, the non-number in
// Text2 gives silence instead.
TEST_F(Form20Test, TheFiniteKindWarnsUntilEveryBoxHoldsText)
{
    h.pick(QStringLiteral("Combo1"), 1);
    fill({{"Text1", "1"}});
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    fill({{"Text2", "x"}, {"Text3", "80"}, {"Text4", "20"}});
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form20Test, ThePictureIsDrawnAtItsSizeAndShowsOverTheNotes)
{
    const auto* picture = h.control<PictureBox>(QStringLiteral("Picture1"));
    // The picture is drawn at its own 250×136 size, inside Frame5 at offset (3, 67).
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(250, 136));
    EXPECT_EQ(picture->parentWidget()->objectName(), u"Frame5");
    EXPECT_EQ(picture->geometry(), QRect(3, 67, 250, 136));
}

} // namespace
} // namespace form20_test
