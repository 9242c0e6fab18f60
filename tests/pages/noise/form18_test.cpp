/*
 * Tests the point-source divergence calculation on three paths: a pressure level known at a
 * reference point, a sound power level, and a directional source's power level with a ratio. The
 * free tests build a PointSourceInput with input() and call pointSourceRows or divergencePoint
 * directly. Each case then expects a last row, an empty list or the shared retype warning. The
 * fixture tests drive the Form18 page through a PageHarness. They type into its boxes, click its
 * options and pick list entries, then check which controls are enabled, what the labels say, where
 * the caret sits and what the list holds. gtest builds a new fixture, and so a new harness, for
 * each test.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "noise/pointsource.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "qtprinters.h"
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
namespace form18_test {
namespace {

// Builds the input with the same captions the page shows, which lets the page tests compare whole
// lists against it. The ratio defaults to empty and the field index to 0, the first entry of the
// field list.
PointSourceInput input(PointSourcePath path, const char* r0, const char* r, const char* level, const char* ratio = "",
                       int field = 0, bool aWeighted = false)
{
    // Only the pressure path takes the reference-point caption, whatever aWeighted holds. The
    // power paths choose between the A-level caption and the power-level caption.
    const bool pressure = path == PointSourcePath::Pressure;
    // C++20 designated initializers must name the fields in the order PointSourceInput declares
    // them.
    return {.path = path,
            .aWeighted = aWeighted,
            .sourceCaption = QStringLiteral("点声源类别："),
            .sourceEntry = path == PointSourcePath::Directional ? QStringLiteral("指向性点声源")
                                                                : QStringLiteral("无指向性点声源"),
            .fieldCaption = QStringLiteral("声场类别："),
            .fieldIndex = field,
            .referenceCaption = QStringLiteral("参考点与点声源距离："),
            .referenceText = QString::fromUtf8(r0),
            .distanceCaption = QStringLiteral("预测点与点声源距离："),
            .distanceText = QString::fromUtf8(r),
            .levelCaption = pressure ? QStringLiteral("参考点声压级：")
                                     : (aWeighted ? QStringLiteral("点声源 A 声级：") : QStringLiteral("点声源声功率级：")),
            .levelText = QString::fromUtf8(level),
            .ratioText = QString::fromUtf8(ratio)};
}

TEST(PointSourceRows, WorkedLevelsOfEveryWay)
{
    using enum PointSourcePath;
    struct Case {
        PointSourceInput in;
        const char16_t* result; // the result row; nullptr: the warning; u"": no rows
    };
    // The half-free field (index 1) expects 3 dB above the free field for the same figures, 72
    // against 69. A ratio of 2 or 0.5 moves the directional level 3 dB up or down from the ratio-1
    // level of 69.
    const Case cases[] = {
        {input(Pressure, "1", "10", "80"), u"预测点声压级：60.0 dB 。"},
        {input(Pressure, "1", "2", "80"), u"预测点声压级：74.0 dB 。"},
        {input(Pressure, "10", "5", "85"), u"预测点声压级：91.0 dB 。"},
        {input(Pressure, "10", "10", "85"), u"预测点声压级：85.0 dB 。"},
        {input(Pressure, "1,000", "1", "80"), u"预测点声压级：140.0 dB 。"},
        {input(Power, "", "10", "100"), u"预测点声压级：69.0 dB 。"},
        {input(Power, "", "10", "100", "", 1), u"预测点声压级：72.0 dB 。"},
        {input(Power, "", "10", "100", "", 0, true), u"预测点声压级：69.0 dB(A) 。"},
        {input(Power, "", "7.5", "90", "", 1), u"预测点声压级：64.5 dB 。"},
        {input(Power, "", "100", "10"), u"预测点声压级：-41.0 dB 。"},
        {input(Directional, "", "10", "100", "2"), u"预测点声压级：72.0 dB 。"},
        {input(Directional, "", "10", "100", "0.5", 0, true), u"预测点声压级：66.0 dB(A) 。"},
        {input(Directional, "", "10", "100", "1"), u"预测点声压级：69.0 dB 。"},
        // Empty boxes the path reads: silence; boxes it does not read play no part.
        {input(Pressure, "", "10", "80"), u""},
        {input(Pressure, "1", "10", "80", "abc"), u"预测点声压级：60.0 dB 。"},
        {input(Power, "abc", "", "100"), u""},
        {input(Directional, "", "10", "100", ""), u""},
        // Figures that are not positive numbers.
        {input(Pressure, "1", "10", "0"), nullptr},
        {input(Pressure, "0", "10", "80"), nullptr},
        {input(Pressure, "1", "10m", "80"), nullptr},
        {input(Power, "", "-10", "100"), nullptr},
        {input(Directional, "", "10", "100", "-2"), nullptr},
        {input(Directional, "", "10", "100", " "), nullptr},
        // A quotient that leaves the range of a double makes the level infinite.
        {input(Pressure, "1e300", "1e-300", "80"), nullptr},
        {input(Pressure, "1e-300", "1e300", "80"), nullptr},
    };
    for (const Case& c : cases) {
        // The four texts are joined so that a failing case names its figures. The ratio is
        // included even for paths that ignore it.
        SCOPED_TRACE((c.in.referenceText + u'|' + c.in.distanceText + u'|' + c.in.levelText + u'|' + c.in.ratioText)
                         .toStdString());
        const QStringList rows = pointSourceRows(c.in).rows();
        // QList::value returns an empty string for index -1. An unexpected empty list therefore
        // fails the comparison with the result row instead of reading out of range.
        if (!c.result)
            EXPECT_EQ(rows, verifyAndRetypeRows);
        else if (*c.result == u'\0')
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows.value(rows.size() - 1), QString::fromUtf16(c.result));
    }
}

// The full lists show the layout. A heading is followed by one row per echoed figure, each ending
// in a semicolon except the last, which ends in a full stop. Then come an empty row, the result
// heading and the result.
TEST(PointSourceRows, EchoTheFiguresOfEachWay)
{
    using enum PointSourcePath;
    EXPECT_EQ(pointSourceRows(input(Pressure, "1", "10", "80")).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("点声源类别：无指向性点声源；"),
                           QStringLiteral("声场类别：采用声压级进行计算，不考虑声场类别；"),
                           QStringLiteral("参考点与点声源距离：1 m ；"), QStringLiteral("预测点与点声源距离：10 m ；"),
                           QStringLiteral("参考点声压级：80 dB 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("预测点声压级：60.0 dB 。")}));
    // No reference distance; the A-weighted level's echo still ends in dB.
    EXPECT_EQ(pointSourceRows(input(Power, "", "10", "100", "", 1, true)).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("点声源类别：无指向性点声源；"),
                           QStringLiteral("声场类别：半自由声场；"), QStringLiteral("预测点与点声源距离：10 m ；"),
                           QStringLiteral("点声源 A 声级：100 dB 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("预测点声压级：72.0 dB(A) 。")}));
    // The ratio is not echoed, and the field is always the free one.
    EXPECT_EQ(pointSourceRows(input(Directional, "", "10", "100", "2", 1)).rows(),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("点声源类别：指向性点声源；"),
                           QStringLiteral("声场类别：自由声场；"), QStringLiteral("预测点与点声源距离：10 m ；"),
                           QStringLiteral("点声源声功率级：100 dB 。"), QString(), QStringLiteral("〔核算结果〕"),
                           QStringLiteral("预测点声压级：72.0 dB 。")}));
}

// A quotient of 10 over 1 gives 20. Equal quotients give equal values, and 1e-300 over 1e300
// underflows to zero, giving negative infinity. Subtracting two separate logarithms would instead
// give a finite −12000, so the quotient is formed before the logarithm is taken.
TEST(DivergencePoint, FormsTheQuotientFirst)
{
    EXPECT_DOUBLE_EQ(divergencePoint(10, 1), 20);
    EXPECT_DOUBLE_EQ(divergencePoint(5, 10), divergencePoint(0.5, 1));
    EXPECT_EQ(divergencePoint(1e-300, 1e300), -std::numeric_limits<double>::infinity());
}

class Form18Test : public testing::Test {
protected:
    // Collects every item text of the named ChoiceList in order; a list with no items gives an
    // empty QStringList.
    QStringList entries(const char* list) const
    {
        auto* l = h.control<ChoiceList>(QString::fromLatin1(list));
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out.append(l->itemText(i));
        return out;
    }
    OptionButton* option(const char* name) const { return h.control<OptionButton>(QString::fromLatin1(name)); }
    QString label(const char* name) const { return h.control<QLabel>(QString::fromLatin1(name))->text(); }
    bool enabled(const char* name) const { return h.control(QString::fromLatin1(name))->isEnabled(); }
    // Checks the state every switch must leave behind: all four boxes empty, no rows, and the
    // focus widget equal to the given control.
    void expectEmptied(const char* caret) const
    {
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
            EXPECT_EQ(h.box(QString::fromLatin1(box))->text(), u"") << box;
        EXPECT_TRUE(h.rows().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(caret)));
    }
    // Types the texts box by box, in the listed order, through the harness.
    void fill(std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        for (const auto& [box, text] : boxes)
            h.type(QString::fromLatin1(box), QString::fromLatin1(text));
    }

    PageHarness h{QStringLiteral("Form18")};
};

// The pressure path needs no field, so the field list opens empty and greyed. The ratio box and
// its label are greyed as well.
TEST_F(Form18Test, OpensInThePressureWayWithTheCaretInTheReferenceDistance)
{
    EXPECT_EQ(h.page().windowTitle(), u"点声源几何发散衰减");
    EXPECT_EQ(entries("Combo1"), QStringList({QStringLiteral("无指向性点声源"), QStringLiteral("指向性点声源")}));
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentIndex(), 0);
    EXPECT_TRUE(entries("Combo2").isEmpty());
    EXPECT_FALSE(enabled("Combo2"));
    EXPECT_FALSE(enabled("Label2"));
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(enabled("Text1"));
    EXPECT_FALSE(enabled("Text4"));
    EXPECT_FALSE(enabled("Label9"));
    EXPECT_EQ(label("Label7"), u"参考点声压级：");
    EXPECT_EQ(label("Label8"), u"dB");
    expectEmptied("Text1");
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(),
              u"1、当点声源与预测点处在反射体同侧附近，且满足下列条件时，需考虑反射体引起的声级增高：\r\n\r\n"
              u"1）反射体表面平整、光滑、坚硬；\r\n2）反射体尺寸远远大于所有声波波长 λ；\r\n3）入射角 θ＜85°。\r\n\r\n"
              u"但由于同时满足上述条件的状况在日常工作中较为罕见，本模块不考虑反射体造成的声级增高。\r\n\r\n"
              u"2、计算结果保留 1 位小数。");
    fill({{"Text1", "1"}, {"Text2", "10"}, {"Text3", "80"}});
    // Row 8 follows the heading, five echo rows, the empty row and the result heading.
    EXPECT_EQ(h.rows().value(8), u"预测点声压级：60.0 dB 。");
    // The echo takes each box with its own caption from the page.
    EXPECT_EQ(h.rows(), pointSourceRows(input(PointSourcePath::Pressure, "1", "10", "80")).rows());
}

// The steps run as one chain, so each switch starts from the state the previous step left.
TEST_F(Form18Test, EverySwitchEmptiesTheBoxesAndTheListAndPlacesTheCaret)
{
    fill({{"Text1", "1"}, {"Text2", "10"}, {"Text3", "80"}});
    // ASSERT stops the test here if nothing was computed, since the emptying checks that follow
    // would then prove nothing.
    ASSERT_FALSE(h.rows().isEmpty());

    // The A-weighted power way.
    QTest::mouseClick(option("Option3"), Qt::LeftButton);
    // The power paths read no reference distance, so the caret lands in the prediction distance
    // instead.
    expectEmptied("Text2");
    EXPECT_EQ(entries("Combo2"), QStringList({QStringLiteral("自由声场"), QStringLiteral("半自由声场")}));
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo2"))->currentIndex(), 0);
    EXPECT_TRUE(enabled("Combo2"));
    EXPECT_FALSE(enabled("Text1"));
    EXPECT_FALSE(enabled("Label3"));
    EXPECT_EQ(label("Label7"), u"点声源 A 声级：");
    EXPECT_EQ(label("Label8"), u"dB(A)");
    fill({{"Text2", "10"}, {"Text3", "100"}});
    // Without a reference-distance row the power paths echo one row fewer, which puts the result
    // at row 7.
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：69.0 dB(A) 。");

    // The half-free field after a complete result.
    h.pick(QStringLiteral("Combo2"), 1);
    expectEmptied("Text2");
    fill({{"Text2", "10"}, {"Text3", "100"}});
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：72.0 dB(A) 。");

    // The directional source leads to its octave-band way, in a free field only.
    h.pick(QStringLiteral("Combo1"), 1);
    expectEmptied("Text2");
    // A directional source has no pressure path, so Option1 is greyed and unchecked, Option2 is
    // checked in its place and the field list keeps only the free field.
    EXPECT_FALSE(enabled("Option1"));
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option2")->isChecked());
    EXPECT_EQ(entries("Combo2"), QStringList({QStringLiteral("自由声场")}));
    EXPECT_TRUE(enabled("Combo2"));
    EXPECT_TRUE(enabled("Text4"));
    EXPECT_TRUE(enabled("Label9"));
    EXPECT_EQ(label("Label7"), u"点声源声功率级：");
    EXPECT_EQ(label("Label8"), u"dB");
    fill({{"Text2", "10"}, {"Text3", "100"}});
    // An empty ratio on the directional path gives silence, not the warning.
    EXPECT_TRUE(h.rows().isEmpty()) << "the ratio is still empty";
    fill({{"Text4", "2"}});
    EXPECT_EQ(h.rows().size(), 8) << "four echo lines after the heading";
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：72.0 dB 。");

    // Back to the non-directional source: always the pressure way.
    h.pick(QStringLiteral("Combo1"), 0);
    // Whichever power option was checked, the non-directional source returns to the pressure path
    // with its caret in the reference distance.
    expectEmptied("Text1");
    EXPECT_TRUE(enabled("Option1"));
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(entries("Combo2").isEmpty());
    EXPECT_FALSE(enabled("Combo2"));
    EXPECT_FALSE(enabled("Text4"));
    EXPECT_TRUE(enabled("Text1"));
    EXPECT_EQ(label("Label7"), u"参考点声压级：");
}

TEST_F(Form18Test, EveryBoxRecomputes)
{
    fill({{"Text1", "1"}, {"Text2", "10"}, {"Text3", "80"}});
    // The ratio box is greyed on the pressure path, so it is only re-entered after the switch to
    // the directional source.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, h.rows());
    // The ratio box of the directional source.
    h.pick(QStringLiteral("Combo1"), 1);
    fill({{"Text2", "10"}, {"Text3", "100"}, {"Text4", "2"}});
    test::expectEachReentryRewrites(h, {"Text4"}, h.rows());
}

TEST_F(Form18Test, TheDirectionalSourceFromThePressureWayRunsThePowerSwitch)
{
    // Picking the directional source from the pressure path lands in the same state as a power
    // switch: Option2 checked, the field list enabled and the reference distance greyed.
    h.pick(QStringLiteral("Combo1"), 1);
    expectEmptied("Text2");
    EXPECT_TRUE(option("Option2")->isChecked());
    EXPECT_TRUE(enabled("Combo2"));
    EXPECT_FALSE(enabled("Text1"));
    QTest::mouseClick(option("Option3"), Qt::LeftButton);
    EXPECT_EQ(entries("Combo2"), QStringList({QStringLiteral("自由声场")}));
    EXPECT_EQ(label("Label7"), u"点声源 A 声级：");
    fill({{"Text2", "10"}, {"Text3", "100"}, {"Text4", "0.5"}});
    // A ratio of 0.5 on the A-weighted path gives 66.0 dB(A), 3 dB under the ratio-1 level of 69.
    EXPECT_EQ(h.rows().value(7), u"预测点声压级：66.0 dB(A) 。");
    h.write(QStringLiteral("Text4"), QStringLiteral("0"));
    // Zero is not a positive ratio, so it gives the warning rather than an empty list.
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
}

TEST_F(Form18Test, ClickingARowCopiesEveryRow)
{
    fill({{"Text1", "1"}, {"Text2", "10"}, {"Text3", "80"}});
    h.clickRow(0);
    // A click on any row copies the whole list, joined with CRLF and ending with one more CRLF,
    // and raises exactly one message.
    EXPECT_EQ(h.desktop().clipboard, h.rows().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form18_test
