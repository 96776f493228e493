/*
 * Pins the row of standard print scales, the lookups that take any scale to a neighbour on it, and
 * the ratio text printed for a scale.
 */
#include <gtest/gtest.h>

#include "report/sheet_layout/standard_scales.h"

namespace {

using namespace logic_model::report;

// Print scales are sheet units per model millimetre: 1:n is 100 / n.
double oneTo(double n) { return 100.0 / n; }
// Enlargements multiply where reductions divide, so 2.5:1 is 250 and 1:2.5 is 40; a larger number
// is a larger print.
double toOne(double n) { return 100.0 * n; }

TEST(StandardScales, TheRowIsGostsFromLargestToSmallest)
{
    const std::vector<double> expected{toOne(100), toOne(50), toOne(40), toOne(20), toOne(10), toOne(5), toOne(4),
                                       toOne(2.5), toOne(2),  oneTo(1),   oneTo(2),  oneTo(2.5), oneTo(4), oneTo(5),
                                       oneTo(10), oneTo(15), oneTo(20), oneTo(25), oneTo(40), oneTo(50), oneTo(75),
                                       oneTo(100), oneTo(200), oneTo(400), oneTo(500), oneTo(800), oneTo(1000)};
    // Stops the test on a length mismatch, since the loop below indexes both rows by the expected
    // length.
    ASSERT_EQ(standardScales().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(standardScales()[i], expected[i]) << i;
}

TEST(StandardScales, AScaleIsTakenToItsNeighboursOnTheRow)
{
    // On a row scale atMost and atLeast return it unchanged, while below steps strictly down: 1:50
    // gives 1:75.
    struct Case {
        double scale, atMost, atLeast, below;
    };
    // 1:42 is about 2.38, between 1:50 (2.0) and 1:40 (2.5). Without a tolerance, the hair above
    // 1:50 would give 1:40 for atLeast and 1:50 for below. Past either end the lookups clamp to
    // the end scale, but below gives 0.0 when nothing smaller is left.
    const Case cases[] = {
        {oneTo(42), oneTo(50), oneTo(40), oneTo(50)},        // between two
        {oneTo(50), oneTo(50), oneTo(50), oneTo(75)},        // on the row
        {oneTo(50) * (1 + 1e-12), oneTo(50), oneTo(50), oneTo(75)},  // a hair off is on it
        {oneTo(3000), oneTo(1000), oneTo(1000), 0.0},        // past the smallest
        {toOne(500), toOne(100), toOne(100), toOne(100)},    // past the largest
        {oneTo(2.2), oneTo(2.5), oneTo(2), oneTo(2.5)},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(standardScaleAtMost(c.scale), c.atMost) << c.scale;
        EXPECT_DOUBLE_EQ(standardScaleAtLeast(c.scale), c.atLeast) << c.scale;
        EXPECT_DOUBLE_EQ(standardScaleBelow(c.scale), c.below) << c.scale;
    }
    EXPECT_TRUE(isStandardScale(oneTo(75)));
    EXPECT_TRUE(isStandardScale(toOne(2.5)));
    EXPECT_FALSE(isStandardScale(oneTo(42)));
    EXPECT_FALSE(isStandardScale(oneTo(149)));
}

TEST(StandardScales, RatioTextsReadAsTheDraughtsmanWritesThem)
{
    // Scales off the row, such as 1:42, still get their own text, and a zero scale reads as 1:100.
    const std::pair<double, const char*> cases[] = {
        {oneTo(100), "1:100"}, {oneTo(2.5), "1:2.5"}, {toOne(2.5), "2.5:1"}, {oneTo(1), "1:1"},
        {toOne(50), "50:1"},   {oneTo(42), "1:42"},   {oneTo(42.5), "1:42.5"}, {0.0, "1:100"},
    };
    for (const auto& [scale, text] : cases)
        EXPECT_EQ(ratioText(scale), text) << scale;
}

}  // namespace
