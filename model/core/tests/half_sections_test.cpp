/*
 * Checks the two functions that cut a beam section at a chosen height into an upper and a lower
 * half. They are first held against the halves that Profile makes itself, then tried at an
 * off-centre height and at heights beyond the section.
 */
#include "model/core/half_sections.h"

#include <gtest/gtest.h>

#include "model/core/profile.h"

namespace {

using logic_model::BeamProfile;
using logic_model::Profile;

TEST(HalfSections, AtHalfTheFullHeightTheyAreTheLibrarysOwnHalves)
{
    const BeamProfile log = BeamProfile::makeLogProfile();
    const BeamProfile bar(150, 200, 180, 10, "Брус", "Б");
    for (const BeamProfile& whole : {log, bar}) {
        // For the log this is (170 + 50) / 2 = 110, for the bar 200 / 2 = 100.
        const double half = whole.getFullHeight() / 2;
        EXPECT_TRUE(logic_model::makeUpperHalfBeamProfile(whole, half).equals(Profile::upperHalfSection(whole)));
        EXPECT_TRUE(logic_model::makeLowerHalfBeamProfile(whole, half).equals(Profile::lowerHalfSection(whole)));
    }
}

TEST(HalfSections, TheChosenHeightIsTheRowHeightOfBothHalves)
{
    const BeamProfile log(220, 170, "Бревно", "Б");
    const BeamProfile upper = logic_model::makeUpperHalfBeamProfile(log, 90);
    const BeamProfile lower = logic_model::makeLowerHalfBeamProfile(log, 90);
    EXPECT_DOUBLE_EQ(upper.getRowHeight(), 90.0);
    EXPECT_DOUBLE_EQ(lower.getRowHeight(), 90.0);
    EXPECT_EQ(upper.halfPart, BeamProfile::kUpperHalf);
    EXPECT_EQ(lower.halfPart, BeamProfile::kLowerHalf);
    EXPECT_EQ(upper.name, "полубрус Бревно");
    EXPECT_EQ(lower.abbreviation, "Б");
    EXPECT_TRUE(upper.round);
    // The cut at 90 is below the log's middle at 110, so an outline still halved at the middle
    // would fail here.
    for (const auto& p : lower.outline)
        EXPECT_LE(p.y, 90.0);
}

TEST(HalfSections, AHeightOutsideTheSectionIsTakenAtItsEdge)
{
    const BeamProfile bar(150, 200, 180, 0, "Брус", "Б");
    // The bar is 200 high: 500 is taken as 200 and -5 as 0.
    EXPECT_DOUBLE_EQ(logic_model::makeLowerHalfBeamProfile(bar, 500).getRowHeight(), 200.0);
    EXPECT_DOUBLE_EQ(logic_model::makeUpperHalfBeamProfile(bar, -5).getRowHeight(), 0.0);
}

}  // namespace
