/*
 * Checks the table helpers at compile time with static_asserts and at run time with gtest.
 * tableRow returns a row's address for a position inside the table, and null for -1 or one past
 * the end. tableTexts lists one column in the table's order, picked by a member pointer, or by
 * std::identity for a table of plain words.
 */
#include "tabletexts.h"

#include <array>

#include <gtest/gtest.h>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace tabletexts_test {
namespace {

struct SampleUnit {
    QStringView name;
    QStringView symbol;
};

constexpr std::array<SampleUnit, 3> sampleUnits = {{{u"太焦", u"TJ"}, {u"吉卡", u"Gcal"}, {u"吉瓦时", u"GWh"}}};
constexpr QStringView sampleWords[] = {u"lg", u"ln"};

static_assert(sameText(sampleUnits[1].symbol, u"Gcal"));
// "Gca" is a prefix of "Gcal", yet sameText does not count it as the same, so it compares whole
// texts.
static_assert(!sameText(sampleUnits[1].symbol, u"Gca"));
static_assert(tableRow(sampleUnits, 2) == &sampleUnits[2]);

TEST(TableRow, IsTheRowAtAListPositionOrNoneOutsideTheTable)
{
    EXPECT_EQ(tableRow(sampleUnits, -1), nullptr) << "nothing chosen";
    EXPECT_EQ(tableRow(sampleUnits, 0), &sampleUnits[0]);
    // Three rows take positions 0 to 2, so 3 is one past the end and gives null.
    EXPECT_EQ(tableRow(sampleUnits, 3), nullptr);
    EXPECT_EQ(tableRow(sampleWords, 1), &sampleWords[1]);
    EXPECT_EQ(tableRow(sampleWords, 2), nullptr);
}

TEST(TableTexts, ListAColumnInTheTablesOrder)
{
    EXPECT_EQ(tableTexts(sampleUnits, &SampleUnit::symbol), QStringList({QStringLiteral("TJ"), QStringLiteral("Gcal"), QStringLiteral("GWh")}));
    EXPECT_EQ(tableTexts(sampleWords, std::identity()), QStringList({QStringLiteral("lg"), QStringLiteral("ln")}));
}

} // namespace
} // namespace tabletexts_test
