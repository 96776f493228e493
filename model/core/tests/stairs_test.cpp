// Staircases: derived values, placement, and the geometry of the three kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/stairs.h"
#include "model/walls/beam_end_kinds.h"
#include "model/core/tests/model_test_support.h"
#include "model/walls/free_beam.h"

namespace {

using logic_model::BeamEnd;
using logic_model::FreeBeam;
using logic_model::SlantBeamEnd;
using logic_model::Stairs;
using math::geometry3D::Point;

// For values that follow directly from the parameters; point comparisons use a wider tolerance by
// default.
constexpr double kTol = 1e-6;

void expectPointNear(const Point& actual, const Point& expected, double tol = 1e-4)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// The centre of a closed rectangle outline and its sizes along x and z.
struct OutlineBox {
    Point centre;
    double sizeX;
    double sizeZ;
};

// Takes the extremes in x and z, so the starting corner and the direction of the outline do not
// matter. The height comes from the first point, which assumes a level outline, and the outline
// must not be empty.
OutlineBox boxOf(const Stairs::Outline& o)
{
    double x0 = o[0].x(), x1 = o[0].x(), z0 = o[0].z(), z1 = o[0].z();
    for (const Point& p : o) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        z0 = std::min(z0, p.z());
        z1 = std::max(z1, p.z());
    }
    return {Point((x0 + x1) / 2, o[0].y(), (z0 + z1) / 2), x1 - x0, z1 - z0};
}

// The stairs dialog's initial values with railings on both sides.
Stairs dialogStairs(int type)
{
    // A width of 1000 and a run of 3000 keep the expected numbers simple. Tests change single
    // fields afterwards and must then call updateDerivedParams before rebuild, since the geometry
    // is built from the derived values.
    Stairs s;
    s.extentZ = 3000;
    s.extentX = 3000;
    s.height = 2500;
    s.width = 1000;
    s.stairsType = type;
    s.stepThickness = 50;
    s.nosing = 0;
    s.stepCount = 15;
    s.landingStep = 7;
    s.railingSide = Stairs::BothSides;
    s.railingHeight = 1000;
    s.balusterStep = 150;
    return s;
}

// Tells the kinds of piece apart by cross-section: stringers are 50 wide and as high as their
// depth, handrails 50 by 50 and posts 100 by 100. Both sizes must match, because stringers and
// handrails share the same width.
int countPieces(const Stairs& s, double sectionWidth, double sectionHeight)
{
    int n = 0;
    for (const auto& p : s.getPieces())
        if (std::abs(p->getWidth() - sectionWidth) < kTol && std::abs(p->getHeight() - sectionHeight) < kTol)
            ++n;
    return n;
}

// Fifteen steps share the height and the run: 2500 / 15 gives a rise of 166.67 and 3000 / 15 a
// going of 200. The angle is the arctangent of 2500 / 3000. Deriving also overwrites the extent
// across the flight, 3000 in the dialog values, with the width of 1000.
TEST(StairsStraight, DerivedValuesOfTheDialogDefaults)
{
    Stairs s = dialogStairs(Stairs::Straight);
    ASSERT_TRUE(s.updateDerivedParams());
    EXPECT_NEAR(s.getStepRise(), 2500.0 / 15, 1e-5);
    EXPECT_NEAR(s.getStepGoing(), 200.0, 1e-9);
    EXPECT_NEAR(s.getFlightAngle(), 39.8056, 1e-4);
    EXPECT_EQ(s.extentZ, 1000);
}

TEST(StairsStraight, TreadsBalustersAndPieces)
{
    Stairs s = dialogStairs(Stairs::Straight);
    s.updateDerivedParams();
    ASSERT_TRUE(s.rebuild());

    const auto& treads = s.getTreadOutlines();
    ASSERT_EQ(treads.size(), 15u);
    for (const auto& t : treads) {
        ASSERT_EQ(t.size(), 5u);
        EXPECT_TRUE(t.front() == t.back());
        EXPECT_NEAR(boxOf(t).sizeX, 200, kTol);
        EXPECT_NEAR(boxOf(t).sizeZ, 950, kTol);
    }
    // Treads lie one step thickness below the top of their step. The first is at 166.67 - 50 and
    // the last at 2500 - 50 = 2450, with centres half a going, 100, from the ends of the run.
    expectPointNear(boxOf(treads.front()).centre, Point(100, 2500.0 / 15 - 50, 500));
    expectPointNear(boxOf(treads.back()).centre, Point(2900, 2450, 500));

    const auto& side1 = s.getFirstSideBalusters();
    const auto& side2 = s.getSecondSideBalusters();
    // A run of 3000 with a baluster step of 150 gives 20 on a side. The first stands one step in,
    // at x 150, where the slope has climbed 150 * 2500 / 3000 = 125.
    ASSERT_EQ(side1.size(), 20u);
    ASSERT_EQ(side2.size(), 20u);
    expectPointNear(boxOf(side1.front()).centre, Point(150, 125, 25));
    expectPointNear(boxOf(side1.back()).centre, Point(3000, 2500, 25));
    expectPointNear(boxOf(side2.back()).centre, Point(3000, 2500, 975));
    EXPECT_NEAR(boxOf(side1.front()).sizeX, 20, kTol);

    const auto& pieces = s.getPieces();
    // The order of the pieces matters to the checks below: two stringers, two handrails, then four
    // posts, two for each side.
    ASSERT_EQ(pieces.size(), 8u);
    // The stringer's axis starts halfway up to the underside of the first tread: (166.67 - 50) / 2
    // = 58.33.
    const double stringerAxis = (2500.0 / 15 - 50) / 2;
    // The depth agrees with rise plus step thickness, 216.67, times the cosine of the flight
    // angle.
    EXPECT_NEAR(pieces[0]->getHeight(), 166.447, 1e-3);
    EXPECT_NEAR(pieces[0]->getWidth(), 50, kTol);
    expectPointNear(pieces[0]->getStartPoint(), Point(0, stringerAxis, 25));
    expectPointNear(pieces[0]->getEndPoint(), Point(3000, 2500 + stringerAxis, 25));
    expectPointNear(pieces[1]->getStartPoint(), Point(0, stringerAxis, 975));
    expectPointNear(pieces[2]->getStartPoint(), Point(0, 1000, 25));
    expectPointNear(pieces[3]->getEndPoint(), Point(3000, 3500, 975));
    const Point postFeet[] = {Point(0, 0, 50), Point(3000, 2500, 50), Point(0, 0, 950), Point(3000, 2500, 950)};
    for (int i = 0; i < 4; ++i) {
        const FreeBeam& post = *pieces[4 + i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(post.getWidth(), 100, kTol);
        // A post is 100 longer than the railing height of 1000.
        EXPECT_NEAR(post.getLength(), 1100, 1e-6);
        expectPointNear(post.getStartPoint(), postFeet[i]);
        expectPointNear(post.getEndPoint(), Point(postFeet[i].x(), postFeet[i].y() + 1100, postFeet[i].z()));
    }
}

// The two stringers are there whatever the choice of side. A railing adds one handrail and two
// posts to them, so one side gives 2 + 3 = 5 pieces and both sides give 8. Balusters appear only
// on a chosen side, 20 each.
TEST(StairsStraight, RailingSidesChooseBalustersHandrailsAndPosts)
{
    struct Case {
        int side;
        size_t first, second, pieces;
    };
    const Case cases[] = {{Stairs::NoRailing, 0, 0, 2}, {Stairs::FirstSide, 20, 0, 5},
                          {Stairs::SecondSide, 0, 20, 5}, {Stairs::BothSides, 20, 20, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Stairs s = dialogStairs(Stairs::Straight);
        s.railingSide = c.side;
        s.updateDerivedParams();
        s.rebuild();
        EXPECT_EQ(s.getFirstSideBalusters().size(), c.first);
        EXPECT_EQ(s.getSecondSideBalusters().size(), c.second);
        EXPECT_EQ(s.getPieces().size(), c.pieces);
        EXPECT_EQ(countPieces(s, 50, s.getPieces()[0]->getHeight()), 2);
    }
}

// The landing takes one of the 12 steps and four lie before it, so 12 - 4 - 1 = 7 remain for the
// second flight. Its run is 3000 - 1000 = 2000, which makes the going 2000 / 7. The first flight
// then sets the other extent: 4 * 285.71 + 1000 = 2142.86, stored as 2142.
TEST(StairsQuarterTurn, DerivedValuesAndGeometry)
{
    Stairs s = dialogStairs(Stairs::QuarterTurn);
    s.stepCount = 12;
    s.landingStep = 4;
    ASSERT_TRUE(s.updateDerivedParams());
    EXPECT_NEAR(s.getStepGoing(), 2000.0 / 7, 1e-9);
    EXPECT_EQ(s.extentX, 2142);
    EXPECT_NEAR(s.getFlightAngle(), 36.0983, 1e-4);

    ASSERT_TRUE(s.rebuild());
    const auto& treads = s.getTreadOutlines();
    ASSERT_EQ(treads.size(), 12u);
    const OutlineBox landing = boxOf(treads[4]);
    EXPECT_NEAR(landing.sizeX, 1000, kTol);
    EXPECT_NEAR(landing.sizeZ, 950, kTol);
    // The landing follows four unrounded goings, which puts its centre at 1642.857. The next tread
    // is placed from the whole extent, 2142 - 500 = 1642, and its depth is the whole number 285,
    // so the two centres differ slightly.
    EXPECT_NEAR(landing.centre.x(), 4 * 2000.0 / 7 + 500, 1e-6);
    EXPECT_NEAR(boxOf(treads[5]).centre.x(), 1642, 1e-6);
    EXPECT_NEAR(boxOf(treads[5]).sizeX, 950, kTol);
    EXPECT_NEAR(boxOf(treads[5]).sizeZ, 285, kTol);

    EXPECT_EQ(s.getFirstSideBalusters().size(), 32u);
    EXPECT_EQ(s.getSecondSideBalusters().size(), 20u);

    const auto& pieces = s.getPieces();
    ASSERT_EQ(pieces.size(), 18u);
    const double depth = pieces[0]->getHeight();
    EXPECT_NEAR(depth, 208.735, 1e-3);
    // Four stringers, six handrails and eight posts add up to the 18 pieces, so no piece has an
    // unexpected section.
    EXPECT_EQ(countPieces(s, 50, depth), 4);
    EXPECT_EQ(countPieces(s, 50, 50), 6);
    EXPECT_EQ(countPieces(s, 100, 100), 8);

    const BeamEnd* end1 = pieces[0]->getFinishEnd();
    const BeamEnd* end2 = pieces[1]->getFinishEnd();
    ASSERT_NE(end1, nullptr);
    ASSERT_NE(end2, nullptr);
    // The two stringers have matching cuts but must not share one end object.
    EXPECT_NE(end1, end2);
    for (const BeamEnd* end : {end1, end2}) {
        const auto* slant = dynamic_cast<const SlantBeamEnd*>(end);
        ASSERT_NE(slant, nullptr);
        EXPECT_NEAR(slant->getWidth(), 304.285714, 1e-5);
        // The cut is as high as the stringer is deep, so it covers the whole section.
        EXPECT_NEAR(slant->getHeight(), 208.735, 1e-3);
        EXPECT_EQ(slant->getCutType(), 1);
    }
    // The slanted finish belongs to the first two pieces; the third has no end object at all.
    EXPECT_EQ(pieces[2]->getFinishEnd(), nullptr);
}

// With 14 steps and the landing at 7, the flights differ: seven steps before the landing and 14 -
// 7 - 1 = 6 after it. The going comes from the shorter flight, 2000 / 6, and the extent from the
// longer one: 7 * 333.33 + 1000, stored as 3333.
TEST(StairsHalfTurn, MiddleLandingTakesBothBranches)
{
    Stairs s = dialogStairs(Stairs::HalfTurn);
    s.stepCount = 14;
    s.landingStep = 7;
    ASSERT_TRUE(s.updateDerivedParams());
    EXPECT_NEAR(s.getStepGoing(), 2000.0 / 6, 1e-9);
    EXPECT_EQ(s.extentX, 3333);
    EXPECT_NEAR(s.getFlightAngle(), 24.6669, 1e-4);
}

// Here both flights have seven steps, so the going of 2000 / 7 fills the given extent exactly and
// it stays at 3000. The extent across becomes twice the width, 2000, for two flights side by side.
TEST(StairsHalfTurn, DerivedValuesAndGeometry)
{
    Stairs s = dialogStairs(Stairs::HalfTurn);
    ASSERT_TRUE(s.updateDerivedParams());
    EXPECT_NEAR(s.getStepGoing(), 2000.0 / 7, 1e-9);
    EXPECT_EQ(s.extentX, 3000);
    EXPECT_EQ(s.extentZ, 2000);

    ASSERT_TRUE(s.rebuild());
    const auto& treads = s.getTreadOutlines();
    ASSERT_EQ(treads.size(), 15u);
    // Seven treads come before the landing, so it has index 7. It spans both flights, 2000 less
    // 50, and starts where they end, at x 2000, which puts its centre at 2500.
    const OutlineBox landing = boxOf(treads[7]);
    EXPECT_NEAR(landing.sizeX, 1000, kTol);
    EXPECT_NEAR(landing.sizeZ, 1950, kTol);
    expectPointNear(landing.centre, Point(2500, 8 * 2500.0 / 15 - 50, 1000));
    EXPECT_NEAR(boxOf(treads[0]).centre.x(), 1000.0 / 7, 1e-6);
    // The second flight runs back: its first tread lies half a going before x 2000 and on the
    // other half of the width, at z 1500.
    expectPointNear(boxOf(treads[8]).centre, Point(2000 - 1000.0 / 7, 9 * 2500.0 / 15 - 50, 1500));

    EXPECT_EQ(s.getFirstSideBalusters().size(), 50u);
    EXPECT_EQ(s.getSecondSideBalusters().size(), 26u);

    const auto& pieces = s.getPieces();
    ASSERT_EQ(pieces.size(), 20u);
    EXPECT_EQ(countPieces(s, 50, pieces[0]->getHeight()), 4);
    EXPECT_EQ(countPieces(s, 50, 50), 7);
    EXPECT_EQ(countPieces(s, 100, 100), 9);
    EXPECT_NE(pieces[0]->getFinishEnd(), nullptr);
    EXPECT_NE(pieces[1]->getFinishEnd(), nullptr);
}

// Refused parameters leave rise and going at 0, and a rebuild that is tried anyway must refuse as
// well and build nothing.
TEST(StairsValidation, RefusedParametersDeriveAndBuildNothing)
{
    struct Case {
        const char* what;
        int type;
        int stepCount, landingStep, balusterStep, extentX, extentZ;
    };
    // Most of these would leave a flight without steps or without a run to divide. Landing 14 of
    // 15 steps leaves 15 - 14 - 1 = 0 steps after it, as does 11 of 12. An extent equal to the
    // width of 1000 leaves a turning staircase a run of 0.
    const Case cases[] = {
        {"no steps", Stairs::Straight, 0, 7, 150, 3000, 3000},
        {"negative steps", Stairs::HalfTurn, -3, 1, 150, 3000, 3000},
        {"baluster step 0", Stairs::Straight, 15, 7, 0, 3000, 3000},
        {"negative baluster step", Stairs::QuarterTurn, 12, 4, -150, 3000, 3000},
        {"zero run", Stairs::Straight, 15, 7, 150, 0, 3000},
        {"landing 0", Stairs::QuarterTurn, 12, 0, 150, 3000, 3000},
        {"landing last step", Stairs::HalfTurn, 15, 14, 150, 3000, 3000},
        {"landing next to last", Stairs::QuarterTurn, 12, 11, 150, 3000, 3000},
        {"quarter-turn with no second flight", Stairs::QuarterTurn, 12, 4, 150, 3000, 1000},
        {"half-turn as long as wide", Stairs::HalfTurn, 15, 7, 150, 1000, 3000},
        {"unused kind", 1, 15, 7, 150, 3000, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stairs s = dialogStairs(c.type);
        s.stepCount = c.stepCount;
        s.landingStep = c.landingStep;
        s.balusterStep = c.balusterStep;
        s.extentX = c.extentX;
        s.extentZ = c.extentZ;
        EXPECT_FALSE(s.updateDerivedParams());
        EXPECT_EQ(s.getStepRise(), 0.0);
        EXPECT_EQ(s.getStepGoing(), 0.0);
        EXPECT_FALSE(s.rebuild());
        EXPECT_TRUE(s.getTreadOutlines().empty());
        EXPECT_TRUE(s.getFirstSideBalusters().empty());
        EXPECT_TRUE(s.getSecondSideBalusters().empty());
        EXPECT_TRUE(s.getPieces().empty());
    }
}

// Rebuild checks the parameters itself and does not rely on the last successful derivation. On
// refusal it also clears the old lists, so geometry that no longer fits the parameters cannot stay
// in use.
TEST(StairsValidation, RefusedRebuildEmptiesAnEarlierBuild)
{
    Stairs s = dialogStairs(Stairs::Straight);
    s.updateDerivedParams();
    ASSERT_TRUE(s.rebuild());
    s.balusterStep = 0;
    EXPECT_FALSE(s.rebuild());
    EXPECT_TRUE(s.getTreadOutlines().empty());
    EXPECT_TRUE(s.getPieces().empty());
}

// Angles add up and wrap once the sum exceeds 360: 300 + 90 = 390 becomes 30. A sum of exactly 360
// stays 360 and does not turn into 0. Zero and negative angles change neither the stored angle nor
// the two transforms.
TEST(StairsPlacement, RotateWrapsOnceAndIgnoresNonPositiveAngles)
{
    Stairs s = dialogStairs(Stairs::Straight);
    s.updateDerivedParams();
    s.rotate(300);
    s.rotate(90);
    EXPECT_EQ(s.getRotation(), 30);

    Stairs t = dialogStairs(Stairs::Straight);
    t.updateDerivedParams();
    t.rotate(270);
    t.rotate(90);
    EXPECT_EQ(t.getRotation(), 360);

    const auto model = t.getModelTransform();
    const auto plan = t.getPlanTransform();
    t.rotate(0);
    t.rotate(-45);
    EXPECT_EQ(t.getRotation(), 360);
    EXPECT_TRUE(t.getModelTransform() == model);
    EXPECT_TRUE(t.getPlanTransform() == plan);
}

TEST(StairsPlacement, PositionMapsPlanToModelAndMirrorTogglesBack)
{
    Stairs s = dialogStairs(Stairs::Straight);
    s.updateDerivedParams();
    s.setPosition(math::geometry2D::Point(100, 200), 300);
    // The plan's y becomes the model's x, the plan's x becomes z and the level becomes the height,
    // so (100, 200) at 300 lands on (200, 300, 100).
    expectPointNear(s.localTransform().apply(Point(0, 0, 0)), Point(200, 300, 100));
    s.rotate(30);
    const auto model = s.getModelTransform();
    const auto plan = s.getPlanTransform();

    s.toggleMirror();
    EXPECT_TRUE(s.isMirrored());
    // Side 2 of a mirrored staircase lies on the other side of side 1.
    const Point side2 = s.getModelTransform().apply(Point(0, 0, 1000));
    // The mirror image of local z 1000 must be the point that z -1000 had before mirroring. The
    // rotation of 30 applied earlier shows that the flip happens in the staircase's own frame.
    const Point unmirrored = model.apply(Point(0, 0, -1000));
    expectPointNear(side2, unmirrored);
    s.toggleMirror();
    EXPECT_TRUE(s.getModelTransform() == model);
    EXPECT_TRUE(s.getPlanTransform() == plan);
}

// A rebuild has to replace its lists and not append to them. The outlines are copied by value
// before the second call, since references could show the new content on both sides of the
// comparison.
TEST(StairsGeometry, RebuildTwiceGivesTheSameLists)
{
    for (int type : {Stairs::Straight, Stairs::QuarterTurn, Stairs::HalfTurn}) {
        SCOPED_TRACE(type);
        Stairs s = dialogStairs(type);
        s.updateDerivedParams();
        s.rebuild();
        const auto treads = s.getTreadOutlines();
        const auto balusters = s.getFirstSideBalusters();
        const size_t pieces = s.getPieces().size();
        s.rebuild();
        EXPECT_EQ(s.getTreadOutlines().size(), treads.size());
        EXPECT_EQ(s.getFirstSideBalusters().size(), balusters.size());
        EXPECT_EQ(s.getPieces().size(), pieces);
    }
}

TEST(StairsCopy, TakesValuesAndPlacementButNoBalustersOrPieces)
{
    // Declared before the staircase so that it is destroyed after it and the parent pointer stays
    // valid throughout.
    model_test::ProbeElement house;
    Stairs original = dialogStairs(Stairs::QuarterTurn);
    original.setParent(&house);
    original.stepCount = 12;
    original.landingStep = 4;
    original.updateDerivedParams();
    original.setPosition(math::geometry2D::Point(500, 700), 100);
    original.rotate(45);
    original.toggleMirror();
    original.rebuild();

    Stairs copy(original);
    // The copy starts outside the tree, although the original has a parent.
    EXPECT_EQ(copy.getParent(), nullptr);
    EXPECT_EQ(copy.extentX, original.extentX);
    EXPECT_EQ(copy.getStepRise(), original.getStepRise());
    EXPECT_EQ(copy.getStepGoing(), original.getStepGoing());
    EXPECT_EQ(copy.getFlightAngle(), original.getFlightAngle());
    EXPECT_TRUE(copy.getModelTransform() == original.getModelTransform());
    EXPECT_TRUE(copy.getPlanTransform() == original.getPlanTransform());
    EXPECT_TRUE(copy.getFirstSideBalusters().empty());
    EXPECT_TRUE(copy.getSecondSideBalusters().empty());
    EXPECT_TRUE(copy.getPieces().empty());

    // No new derivation is needed, because the copy took the derived values along. Its rebuild
    // must give the same geometry as the original's.
    copy.rebuild();
    ASSERT_EQ(copy.getTreadOutlines().size(), original.getTreadOutlines().size());
    for (size_t i = 0; i < copy.getTreadOutlines().size(); ++i)
        for (size_t k = 0; k < 5; ++k)
            EXPECT_TRUE(copy.getTreadOutlines()[i][k] == original.getTreadOutlines()[i][k]);
    EXPECT_EQ(copy.getFirstSideBalusters().size(), original.getFirstSideBalusters().size());
    EXPECT_EQ(copy.getSecondSideBalusters().size(), original.getSecondSideBalusters().size());
    ASSERT_EQ(copy.getPieces().size(), original.getPieces().size());
    for (size_t i = 0; i < copy.getPieces().size(); ++i) {
        // The pieces have to be the copy's own objects, equal in position but not shared with the
        // original.
        EXPECT_NE(copy.getPieces()[i], original.getPieces()[i]);
        expectPointNear(copy.getPieces()[i]->getEndPoint(), original.getPieces()[i]->getEndPoint());
    }
}

}  // namespace
