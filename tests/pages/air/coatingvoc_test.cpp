/*
 * Checks mixVocContent, which turns a coating's ingredients into a VOC content, against a table of
 * worked cases and against its formula written out step by step. The table compares the content
 * printed with no decimals, and also the exact double where one is given. A case with no expected
 * text must yield no value at all. The second test compares doubles exactly, so it fixes the order
 * of the sums and divisions as well as the result.
 */
#include "air/coatingvoc.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace coatingvoc_test {
namespace {

// One row of the table. shown is compared after formatFixed with no decimals, so "151" accepts any
// content that prints as 151.
struct Case {
    const char* what;
    std::vector<CoatingComponent> ingredients; // {voc, water, density, part}
    WaterDeduction deduction;
    const char* shown; // nullptr: no content
    // The default of -1 skips the exact comparison, since every content the table expects is
    // non-negative; "80" with 80 checks that 8 × 1 × 10 loses nothing.
    double exact = -1; // the unrounded content where it is exact
};

// For "one, water deducted": 5 / (1/1.2 − 0.5/0.997537) × 10 = 5 / 0.3321 × 10 ≈ 150.56, shown as
// 151. For "the water just fills the volume": 0.7980296 / 0.997537 is 0.8, which equals 1/1.25, so
// nothing is left to divide by and no content is given.
const Case cases[] = {
    {"one, water deducted", {{5, 50, 1.2}}, WaterDeduction::Deducted, "151"},
    {"one, no water", {{8, 0, 1}}, WaterDeduction::Deducted, "80", 80},
    {"one, a half rounds away from zero", {{0.25, 0, 1}}, WaterDeduction::Deducted, "3", 2.5},
    {"one, not deducted", {{30, 0, 0.8}}, WaterDeduction::NotDeducted, "240"},
    {"one, deducted with no water", {{30, 0, 0.8}}, WaterDeduction::Deducted, "240"},
    {"two, deducted", {{5, 50, 1.2, 4}, {10, 20, 1.0, 1}}, WaterDeduction::Deducted, "142"},
    {"two, not deducted", {{5, 50, 1.2, 4}, {10, 20, 1.0, 1}}, WaterDeduction::NotDeducted, "68", 68},
    {"two, the first at part 0", {{5, 50, 1.2, 0}, {10, 20, 1.0, 1}}, WaterDeduction::Deducted, "125"},
    {"two, the ratio scaled", {{40, 0, 1.2, 8}, {100, 0, 0.87, 2}}, WaterDeduction::NotDeducted, "558"},
    {"three, not deducted", {{40, 0, 1.2, 4}, {100, 0, 0.87, 1}, {60, 0, 1.1, 2}}, WaterDeduction::NotDeducted,
     "587"},
    {"three, deducted", {{40, 5, 1.2, 4}, {90, 0, 0.87, 1}, {30, 2, 1.0, 1}}, WaterDeduction::Deducted, "523"},
    // The water fills the coating's volume or more: no content, nothing divided.
    {"one, the water just fills the volume", {{5, 79.80296, 1.25}}, WaterDeduction::Deducted, nullptr},
    {"one, the water beyond the volume", {{5, 80, 1.3}}, WaterDeduction::Deducted, nullptr},
    {"one, the water beyond the volume, dense", {{5, 80, 2}}, WaterDeduction::Deducted, nullptr},
    {"two, the water beyond the volume", {{5, 80, 1.3, 1}, {10, 80, 1.3, 1}}, WaterDeduction::Deducted, nullptr},
    {"three, the water beyond the volume", {{30, 60, 2, 1}, {30, 60, 2, 1}, {30, 60, 2, 1}},
     WaterDeduction::Deducted, nullptr},
    // Beyond the range of a double.
    {"one, overflowing", {{50, 0, 1e308}}, WaterDeduction::NotDeducted, nullptr},
    {"two, overflowing", {{50, 0, 1e308, 1e10}, {50, 0, 1, 1}}, WaterDeduction::NotDeducted, nullptr},
    {"none", {}, WaterDeduction::NotDeducted, nullptr},
};

TEST(MixVocContent, FollowsTheWorkedValuesAndRefusesAVolumeFullOfWater)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> content = mixVocContent(c.ingredients, c.deduction);
        if (!c.shown) {
            EXPECT_FALSE(content.has_value());
            continue;
        }
        ASSERT_TRUE(content.has_value());
        EXPECT_EQ(formatFixed(*content, "0"), QString::fromLatin1(c.shown));
        if (c.exact >= 0) {
            EXPECT_EQ(*content, c.exact);
        }
    }
}

TEST(MixVocContent, SumsTheSecondIngredientFirstAndDividesTheWaterTwice)
{
    const CoatingComponent first{5, 50, 1.2, 4}, second{10, 20, 1.0, 1};
    const CoatingComponent mix[] = {first, second};
    const double voc = (1.0 * 1) * 10 + (1.2 * 4) * 5;
    const double water = (1.0 * 1) * 20 + (1.2 * 4) * 50;
    // EXPECT_EQ compares doubles bit for bit, so the expected side repeats the code's own order:
    // the second ingredient's mass is added before the first's, and the water is divided by 100
    // and then by the density of water.
    EXPECT_EQ(*mixVocContent(mix, WaterDeduction::Deducted), (voc / ((1.0 + 4) - (water / 100) / 0.997537)) * 10);
    const CoatingComponent alone[] = {first};
    EXPECT_EQ(*mixVocContent(alone, WaterDeduction::Deducted), (5 / ((1 / 1.2) - (50.0 / 100) / 0.997537)) * 10);
    // The expressions above spell this constant out as a literal, so this line pins the constant
    // to that same value.
    EXPECT_EQ(waterDensity23C, 0.997537);
}

} // namespace
} // namespace coatingvoc_test
