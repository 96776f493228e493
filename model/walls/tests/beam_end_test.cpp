/*
 * Checks the beam-end treatments and flat cuts: where their starting sizes come from, how direct
 * and mirrored equality compare them, and what clone and setParams carry over. The constructors
 * read the beamEnds part of the global project parameters, so the tests share that state and may
 * change it freely between the fixture's two resets. A flat cut already built keeps its sizes when
 * the settings change, until loadDefaults reads them again.
 */
#include "model/walls/beam_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/project.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/flat_cut.h"

namespace {

using namespace logic_model;

// Every test starts and ends with the default beam-end settings.
class BeamEndTest : public ::testing::Test {
protected:
    // Guards against settings left behind by another suite in the same process; TearDown keeps
    // changes made here from leaking out the other way.
    void SetUp() override { getProjectParams().beamEnds = ProjectParamsBeamEnds(); }
    void TearDown() override { getProjectParams().beamEnds = ProjectParamsBeamEnds(); }
};

// Sets only type and width. The other sizes come from the settings, so two cuts built here differ
// only in the arguments.
FlatCut flatCut(int type, double width = 100.0)
{
    FlatCut cut;
    cut.setType(type);
    cut.setWidth(width);
    return cut;
}

TEST_F(BeamEndTest, FlatCutTakesItsSizesFromTheSettings)
{
    const FlatCut cut;
    EXPECT_EQ(cut.getType(), FlatCut::kNone);
    EXPECT_FALSE(cut.isInner());
    EXPECT_EQ(cut.getWidth(), 100.0);
    EXPECT_EQ(cut.getDepth(), 25.0);
    EXPECT_EQ(cut.getRadius(), 25.0);
    EXPECT_EQ(cut.getOffset(), 0.0);
}

TEST_F(BeamEndTest, ChangedSettingsReachAnExistingCutOnlyThroughLoadDefaults)
{
    FlatCut cut;
    getProjectParams().beamEnds.flatCutWidth = 140.0;
    EXPECT_EQ(cut.getWidth(), 100.0);
    // A cut built after the change has 140 at once, so the settings are read at construction and
    // not inside getWidth.
    EXPECT_EQ(FlatCut().getWidth(), 140.0);
    cut.loadDefaults();
    EXPECT_EQ(cut.getWidth(), 140.0);
}

TEST_F(BeamEndTest, FlatCutEquality)
{
    struct Case {
        FlatCut a, b;
        bool direct, mirrored;
    };
    FlatCut shifted = flatCut(FlatCut::kFront);
    // Together with the width of 100.000009 in the table this brackets the tolerance: a difference
    // of 0.000009 still matches, 0.00001 no longer does.
    shifted.setOffset(0.00001);
    // Mirroring swaps front and back, so front against back matches only mirrored, while kBoth and
    // kNone are their own mirror images. For kNone the sizes do not count: widths 10 and 90 are
    // equal.
    const std::vector<Case> cases = {
        {flatCut(FlatCut::kFront), flatCut(FlatCut::kBack), false, true},
        {flatCut(FlatCut::kBack), flatCut(FlatCut::kFront), false, true},
        {flatCut(FlatCut::kBoth), flatCut(FlatCut::kBoth), true, true},
        {flatCut(FlatCut::kFront), flatCut(FlatCut::kFront), true, false},
        {flatCut(FlatCut::kNone, 10.0), flatCut(FlatCut::kNone, 90.0), true, true},
        {flatCut(FlatCut::kFront), flatCut(FlatCut::kFront, 100.000009), true, false},
        {flatCut(FlatCut::kFront), shifted, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.equals(&c.b), c.direct) << c.a.getType() << " " << c.b.getType();
        EXPECT_EQ(c.a.equalsMirrored(&c.b), c.mirrored) << c.a.getType() << " " << c.b.getType();
    }
    // Null is unequal even to a cut of type kNone.
    EXPECT_FALSE(flatCut(FlatCut::kNone).equals(nullptr));
    EXPECT_FALSE(flatCut(FlatCut::kNone).equalsMirrored(nullptr));
}

TEST_F(BeamEndTest, EveryKindStartsWithItsTabledSizes)
{
    struct Case {
        int kind;
        int cutType;
        std::vector<std::pair<std::string, double>> params;
    };
    // Sizes stand in the order getParams returns them, because the loop below compares by index.
    // Reordering the parameters of a kind fails here.
    const std::vector<Case> cases = {
        {0, 0, {}},
        {1, 0, {{"Ширина", 50}, {"Высота", 30}}},
        {2, 0, {{"Ширина", 50}, {"Высота", 30}}},
        {3, 0, {{"Радиус", 50}}},
        {4, 4, {{"Ширина", 30}, {"Глубина", 50}}},
        {5, 4, {{"Ширина", 30}, {"Глубина", 50}}},
        {6, 4, {{"Глубина", 60}, {"Ширина скоса", 20}, {"Ширина шейки", 40}}},
        {7, 4, {{"Глубина", 60}, {"Ширина скоса", 20}, {"Ширина шейки", 40}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<BeamEnd> end = makeBeamEnd(c.kind);
        // Stops the test on null, since the lines below dereference end.
        ASSERT_TRUE(end) << c.kind;
        EXPECT_EQ(end->getKind(), c.kind);
        EXPECT_EQ(end->getCutType(), c.cutType) << c.kind;
        // The counts must agree before the loop indexes both vectors.
        ASSERT_EQ(end->getParams().size(), c.params.size()) << c.kind;
        for (std::size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_EQ(end->getParams()[i].name, c.params[i].first);
            EXPECT_EQ(end->getParams()[i].value, c.params[i].second);
        }
        EXPECT_TRUE(end->getMark().empty());
    }
    // The factory answers a number outside 0 to 7 with null, unlike the class constructors, which
    // fall back to a kind of their own.
    EXPECT_FALSE(makeBeamEnd(8));
    EXPECT_FALSE(makeBeamEnd(-1));
}

TEST_F(BeamEndTest, EachKindReadsItsOwnSettings)
{
    // The values all differ, such as 31 and 51 for the tenon against 32 and 52 for the slot, so a
    // class reading its neighbour's setting would be caught.
    ProjectParamsBeamEnds& s = getProjectParams().beamEnds;
    s.straightTenonWidth = 31;
    s.straightTenonDepth = 51;
    s.straightSlotWidth = 32;
    s.straightSlotDepth = 52;
    s.trapezoidTenonDepth = 61;
    s.trapezoidTenonNeckWidth = 41;
    s.trapezoidTenonBevelWidth = 21;
    s.straightCutWidth = 55;

    const RectBeamEnd tenon(5);
    EXPECT_EQ(tenon.getWidth(), 31);
    EXPECT_EQ(tenon.getDepth(), 51);
    const RectBeamEnd other(9);  // an unknown kind is a slot
    EXPECT_EQ(other.getKind(), 4);
    EXPECT_EQ(other.getWidth(), 32);
    EXPECT_EQ(other.getDepth(), 52);
    const MartinTailBeamEnd dovetailTenon(7);
    EXPECT_EQ(dovetailTenon.getDepth(), 61);
    EXPECT_EQ(dovetailTenon.getBevelWidth(), 21);
    EXPECT_EQ(dovetailTenon.getNeckWidth(), 41);
    // Kind 3 does not belong to this class and becomes 6.
    EXPECT_EQ(MartinTailBeamEnd(3).getKind(), 6);
    EXPECT_EQ(StepBeamEnd().getWidth(), 55);
    // The slant end still has 50 although straightCutWidth is now 55, so that setting serves the
    // step end and not this one.
    EXPECT_EQ(SlantBeamEnd().getWidth(), 50);
}

TEST_F(BeamEndTest, CloneKeepsKindParametersMarkAndFlatCut)
{
    MartinTailBeamEnd end(7);
    end.setMark("Т1");
    end.setBevelWidth(22);
    end.getFlatCut().setType(FlatCut::kBoth);
    const std::unique_ptr<BeamEnd> copy = end.clone();
    ASSERT_TRUE(dynamic_cast<MartinTailBeamEnd*>(copy.get()));
    EXPECT_EQ(copy->getKind(), 7);
    EXPECT_EQ(copy->getMark(), "Т1");
    // Index 1 is the bevel width, which follows the depth at index 0.
    EXPECT_EQ(copy->getParams()[1].value, 22);
    EXPECT_EQ(copy->getFlatCut().getType(), FlatCut::kBoth);
    EXPECT_TRUE(copy->equals(&end));
    EXPECT_TRUE(dynamic_cast<StepBeamEnd*>(StepBeamEnd().clone().get()));
}

TEST_F(BeamEndTest, EndSizesMatchWithinATenthOfAMillimetre)
{
    SlantBeamEnd a;
    SlantBeamEnd b;
    // Both ends start 50 wide, so the two checks test differences of 0.05 and 0.25, one on each
    // side of the limit.
    b.setWidth(50.05);
    EXPECT_TRUE(a.equals(&b));
    b.setWidth(50.25);
    EXPECT_FALSE(a.equals(&b));
    EXPECT_FALSE(a.equals(nullptr));
    EXPECT_FALSE(a.equals(std::make_unique<StepBeamEnd>().get()));  // another kind
    SlantBeamEnd above;
    above.setCutType(BeamEnd::kFromAbove);
    EXPECT_FALSE(a.equals(&above));
}

TEST_F(BeamEndTest, MirroredEqualitySwapsOnlyTheFlatCutFaces)
{
    SlantBeamEnd front;
    front.getFlatCut().setType(FlatCut::kFront);
    SlantBeamEnd back;
    back.getFlatCut().setType(FlatCut::kBack);
    EXPECT_FALSE(front.equals(&back));
    EXPECT_TRUE(front.equalsMirrored(&back));
    // The flat cuts still mirror each other here; the differing cut type alone breaks the match.
    back.setCutType(BeamEnd::kFromAbove);
    EXPECT_FALSE(front.equalsMirrored(&back));
}

TEST_F(BeamEndTest, SetParamsWritesTheFirstTwoValuesAndTheCutType)
{
    SlantBeamEnd end;
    end.setParams(70, 35, BeamEnd::kFromAbove);
    EXPECT_EQ(end.getWidth(), 70);
    EXPECT_EQ(end.getHeight(), 35);
    EXPECT_EQ(end.getCutType(), BeamEnd::kFromAbove);
    ArcBeamEnd arc;
    arc.setParams(60, 99, 0);  // the arc has one size; the second value has no place
    EXPECT_EQ(arc.getRadius(), 60);
    EXPECT_EQ(arc.getParams().size(), 1u);
}

}  // namespace
