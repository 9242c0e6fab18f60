/*
 * Tests the diesel boiler page: first the row builder dieselBoilerRows with its source-reduction
 * and end-treatment stages, then the Form6 page through PageHarness. The stage indices are −1 for
 * none and 0 or 1 for a technique; on the page each stage is a check box that enables its pair of
 * options. passedRows builds the expected ten rows, with one stage line per stage, and a
 * four-argument overload fixes the flue gas for T = 10, D = 12, H = 8. The page tests cover the
 * opening state and tab order, how each stage follows its box and option, silence on bad text, the
 * unit conversion and copying rows.
 */
#include "air/dieselboiler.h"
#include "airpagetest.h"
#include "frame.h"
#include "lineshape.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::airpage::clickCaption;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form6_test {
namespace {

// Turns the UTF-16 literals of the case tables into QString.
QString str(const char16_t* text) { return QString::fromUtf16(text); }

// These six lines end the passed rows. The source lines belong to index −1, 0 and 1, and the end
// lines likewise to −1, 0 and 1.
const char16_t* const noSource = u"未采用氮氧化物源头削减技术；";
const char16_t* const lowNox = u"氮氧化物源头削减采用低氮燃烧技术（削减率取 20%）；";
const char16_t* const recirculation = u"氮氧化物源头削减采用烟气循环燃烧技术（削减率取 20%）；";
const char16_t* const noEnd = u"未采用氮氧化物末端治理技术。";
const char16_t* const sncr = u"氮氧化物末端治理采用选择性非催化还原法（去除率取 30%）。";
const char16_t* const scr = u"氮氧化物末端治理采用选择性催化还原法（去除率取 80%）。";

// Ten rows: like a passed gas page, but the last two lines name the source and end stages instead
// of a level.
QStringList passedRows(const char* flueGas, const char* nox, const char* concentration, const char16_t* source,
                       const char16_t* end)
{
    return {QStringLiteral("〔恭喜〕"),
            QStringLiteral("锅炉参数匹配性检验结果：通过。"),
            QString(),
            QStringLiteral("〔氮氧化物产排状况〕"),
            QStringLiteral("工业废气排放量：") + QString::fromLatin1(flueGas) + QStringLiteral(" 万Nm3 ；"),
            QStringLiteral("氮氧化物排放量：") + QString::fromLatin1(nox) + QStringLiteral(" t ；"),
            QStringLiteral("氮氧化物排放浓度：") + QString::fromLatin1(concentration) + QStringLiteral(" mg/m3 。"),
            QString(),
            str(source),
            str(end)};
}

// T = 10, D = 12, H = 8: the ratio 0.15.
QStringList passedRows(const char* nox, const char* concentration, const char16_t* source, const char16_t* end)
{
    // These inputs always give a flue gas of 21.365 万Nm3, so cases differ only in the NOx figures
    // and the stage lines.
    return passedRows("21.365", nox, concentration, source, end);
}

TEST(DieselBoilerRows, TakeTheStagesSharesOneAfterTheOther)
{
    struct Case {
        int source;
        int end;
        QStringList rows;
    };
    // The stage shares multiply. The unreduced 0.036 t becomes 0.029 after 20% (×0.8), 0.025 after
    // 30% (×0.7), 0.007 after 80% (×0.2), 0.020 with 20% and 30% (×0.56) and 0.006 with 20% and
    // 80% (×0.16). The 170.2 mg/m3 becomes 95.3 (×0.56) and 27.2 (×0.16) the same way. Both source
    // techniques share 20%, so their figures match.
    const Case cases[] = {
        {-1, -1, passedRows("0.036", "170.2", noSource, noEnd)},
        {0, -1, passedRows("0.029", "136.1", lowNox, noEnd)},
        {1, -1, passedRows("0.029", "136.1", recirculation, noEnd)},
        {-1, 0, passedRows("0.025", "119.1", noSource, sncr)},
        {-1, 1, passedRows("0.007", "34.0", noSource, scr)},
        {0, 0, passedRows("0.020", "95.3", lowNox, sncr)},
        {0, 1, passedRows("0.006", "27.2", lowNox, scr)},
        {1, 1, passedRows("0.006", "27.2", recirculation, scr)},
    };
    for (const Case& c : cases) {
        // Names each case by its source and end indices.
        SCOPED_TRACE(testing::Message() << c.source << ' ' << c.end);
        EXPECT_EQ(dieselBoilerRows({.ratedOutputText = QStringLiteral("10"),
                                    .dieselAmountText = QStringLiteral("12"),
                                    .operatingHoursText = QStringLiteral("8"),
                                    .sourceReduction = c.source,
                                    .endTreatment = c.end})
                      .rows(),
                  c.rows);
    }
}

TEST(DieselBoilerRows, StaySilentOnIncompleteInputAndWarnWithoutStageLines)
{
    struct Case {
        const char16_t* t;
        const char16_t* d;
        const char16_t* h;
        QStringList rows;
    };
    // An empty box, trailing text or a zero amount gives no rows; negative inputs give the verify
    // rows. In the last case the ratio is 1e305 / 1 / 1e306 = 0.1, inside [0.05, 0.2].
    const Case cases[] = {
        {u"", u"12", u"8", {}},
        {u"10x", u"12", u"8", {}},
        {u"10", u"12", u"8x", {}},
        {u"10", u"0", u"8", {}},
        {u"-10", u"-12", u"8", verifyAndRetypeRows},
        // The ratio passes; D × 3.03 × 10^6 does not fit a double.
        {u"1e306", u"1e305", u"1", verifyAndRetypeRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((str(c.t) + u'|' + str(c.d) + u'|' + str(c.h)).toStdString());
        // Both stages are chosen here, so an empty list or warning rows prove the stage lines are
        // left out.
        EXPECT_EQ(dieselBoilerRows({.ratedOutputText = str(c.t),
                                    .dieselAmountText = str(c.d),
                                    .operatingHoursText = str(c.h),
                                    .sourceReduction = 0,
                                    .endTreatment = 1})
                      .rows(),
                  c.rows);
    }
    // 10/5/3 ≈ 0.67 t per hour per t/h, above 0.2, so the check fails. The hours hint solves 10/(3
    // × 0.2) ≈ 16.7 and 10/(3 × 0.05) ≈ 66.7, shown as 17 and 66, both inside those bounds.
    const QStringList failed = dieselBoilerRows({.ratedOutputText = QStringLiteral("3"),
                                                 .dieselAmountText = QStringLiteral("10"),
                                                 .operatingHoursText = QStringLiteral("5"),
                                                 .sourceReduction = 0,
                                                 .endTreatment = 1})
                                   .rows();
    // A failing check gives eleven rows; only the verdict and the last hint are pinned here.
    ASSERT_EQ(failed.size(), 11);
    EXPECT_EQ(failed[1], u"锅炉参数匹配性检验结果：不通过。");
    EXPECT_EQ(failed[10], u"锅炉运行时间的合理区间为：[17 , 66] h 。");
}

class Form6Page : public testing::Test {
protected:
    QLineEdit* box(const char* name) { return h.box(QString::fromLatin1(name)); }
    OptionButton* option(const char* name) { return h.control<OptionButton>(QString::fromLatin1(name)); }
    QCheckBox* check(const char* name) { return h.control<QCheckBox>(QString::fromLatin1(name)); }

    // These are the inputs the four-argument passedRows describes.
    void typeTenTwelveEight()
    {
        h.type(QStringLiteral("Text1"), QStringLiteral("10"));
        h.type(QStringLiteral("Text2"), QStringLiteral("12"));
        h.type(QStringLiteral("Text3"), QStringLiteral("8"));
    }

    PageHarness h{QStringLiteral("Form6")};
};

TEST_F(Form6Page, OpensWithEveryOptionClosedNothingChosenAndItsNotes)
{
    EXPECT_EQ(h.page().windowTitle(), u"燃柴油工业锅炉");
    // Every stage option starts disabled and unchecked, and every check box unticked.
    for (const char* name : {"Option1", "Option2", "Option3", "Option6"}) {
        EXPECT_FALSE(option(name)->isEnabled()) << name;
        EXPECT_FALSE(option(name)->isChecked()) << name;
    }
    for (const char* name : {"Check1", "Check2", "Check3"})
        EXPECT_FALSE(check(name)->isChecked()) << name;
    test::airpage::expectConversionLook(h, false, SystemColour::Menu, SystemColour::ButtonShadow);
    EXPECT_EQ(option("Option3")->text(), u"选择性非催化还原法（SNCR)");
    EXPECT_TRUE(h.control<Frame>(QStringLiteral("Frame2"))->title().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label4"))->notes(),
              u"1、1 t/h 燃柴油锅炉的小时柴油用量的合理区间为：[ 0.05 , 0.2 ] t ；\r\n\r\n"
              u"2、本模块产污系数采用《排放源统计调查产排污核算方法和系数手册》中的《锅炉产排污量核算系数手册》；\r\n\r\n"
              u"3、计算结果中，排放量保留 3 位小数，排放浓度保留 1 位小数。");
    // With two boxes of three there are still no rows.
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.type(QStringLiteral("Text2"), QStringLiteral("12"));
    EXPECT_TRUE(h.rows().isEmpty());

    // Each stage's check box comes before its two options, and the conversion group follows the
    // stages.
    const QStringList order = {QStringLiteral("Text1"),   QStringLiteral("Text2"),   QStringLiteral("Text3"),
                               QStringLiteral("Check2"),  QStringLiteral("Option1"), QStringLiteral("Option2"),
                               QStringLiteral("Check3"),  QStringLiteral("Option3"), QStringLiteral("Option6"),
                               QStringLiteral("Check1"),  QStringLiteral("Option4"), QStringLiteral("Text4"),
                               QStringLiteral("Option5"), QStringLiteral("Text5"),   QStringLiteral("List1")};
    EXPECT_EQ(test::airpage::focusChain(h, order), order);
}

TEST_F(Form6Page, EachStageFollowsItsCheckBoxAndItsChosenOptionAndLeavesTheOtherAlone)
{
    typeTenTwelveEight();
    EXPECT_EQ(h.rows(), passedRows("0.036", "170.2", noSource, noEnd));
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"}, passedRows("0.036", "170.2", noSource, noEnd));

    // Check2 enables only the source options; the end options wait for Check3.
    clickCaption(check("Check2"));
    EXPECT_TRUE(option("Option1")->isEnabled());
    EXPECT_TRUE(option("Option2")->isEnabled());
    EXPECT_FALSE(option("Option3")->isEnabled());
    clickCaption(option("Option1"));
    EXPECT_EQ(h.rows(), passedRows("0.029", "136.1", lowNox, noEnd));
    // Ticking Check3 alone keeps the end stage at none until Option6 picks SCR. Option3 then
    // switches to SNCR, each choice recomputing.
    clickCaption(check("Check3"));
    clickCaption(option("Option6"));
    EXPECT_EQ(h.rows(), passedRows("0.006", "27.2", lowNox, scr));
    clickCaption(option("Option3"));
    EXPECT_EQ(h.rows(), passedRows("0.020", "95.3", lowNox, sncr));
    // The option groups are apart: the source stage keeps its choice.
    EXPECT_TRUE(option("Option1")->isChecked());

    // Unticking Check2 disables and unchecks its options, and the rows fall back to no source.
    // Ticking it again enables them with nothing chosen, so the rows stay at none until Option2.
    clickCaption(check("Check2"));
    EXPECT_FALSE(option("Option1")->isEnabled());
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_EQ(h.rows(), passedRows("0.025", "119.1", noSource, sncr));
    clickCaption(check("Check2"));
    EXPECT_TRUE(option("Option1")->isEnabled());
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_EQ(h.rows(), passedRows("0.025", "119.1", noSource, sncr));
    clickCaption(option("Option2"));
    EXPECT_EQ(h.rows(), passedRows("0.020", "95.3", recirculation, sncr));

    // A tick with the end stage chosen puts it back at its row of neither.
    clickCaption(check("Check3"));
    EXPECT_EQ(h.rows(), passedRows("0.029", "136.1", recirculation, noEnd));
}

TEST_F(Form6Page, ATextThatIsNoNumberLeavesTheListEmptyWhicheverBoxWasTypedLast)
{
    typeTenTwelveEight();
    // While Text1 holds no number, neither emptying another box nor ticking a stage may bring rows
    // back.
    h.write(QStringLiteral("Text1"), QStringLiteral("10x"));
    EXPECT_TRUE(h.rows().isEmpty());
    for (const char* name : {"Text2", "Text3"}) {
        h.type(QString::fromLatin1(name), QStringLiteral("0"));
        // Typing 0 and deleting it leaves the box empty but makes it the last one edited.
        QTest::keyClick(box(name), Qt::Key_Backspace);
        EXPECT_TRUE(h.rows().isEmpty()) << name;
    }
    clickCaption(check("Check2"));
    EXPECT_TRUE(h.rows().isEmpty());
    // Fixing Text1 restores rows. Check2 is ticked with no option chosen, which still counts as no
    // source reduction.
    h.write(QStringLiteral("Text1"), QStringLiteral("10"));
    EXPECT_EQ(h.rows(), passedRows("0.036", "170.2", noSource, noEnd));
}

TEST_F(Form6Page, TheConversionWritesTheSteamTonnesAndRecomputes)
{
    h.type(QStringLiteral("Text2"), QStringLiteral("12"));
    h.type(QStringLiteral("Text3"), QStringLiteral("8"));
    clickCaption(check("Check1"));
    clickCaption(option("Option4"));
    EXPECT_EQ(QApplication::focusWidget(), box("Text4"));
    h.type(QStringLiteral("Text4"), QStringLiteral("600"));
    // 600 in Text4 writes 10.00 into Text1, which with D = 12 and H = 8 gives the same rows as
    // typing 10.
    EXPECT_EQ(box("Text1")->text(), u"10.00");
    EXPECT_EQ(h.rows(), passedRows("0.036", "170.2", noSource, noEnd));
    EXPECT_FALSE(option("Option1")->isEnabled()) << "the unit group leaves the stages alone";
    // Unticking Check1 empties Text1 and with it the rows.
    clickCaption(check("Check1"));
    EXPECT_EQ(box("Text1")->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form6Page, ClickingARowCopiesEveryRowAndConfirms)
{
    typeTenTwelveEight();
    // Clicking row 3 copies every row, not just the clicked one.
    h.clickRow(3);
    EXPECT_EQ(h.desktop().clipboard,
              passedRows("0.036", "170.2", noSource, noEnd).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form6_test
