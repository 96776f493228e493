/*
 * Pins down how a rafter gets its axis, side outline and solid from a truss, a 50 by 150 profile
 * and two points. A slanted end shows up twice: as a cut corner in the flat outline, and as a
 * sheared end face in the body. Distance along the rafter is x in the outline but local z in the
 * body, while height is y in both. Ends have to be set before the outline or body is asked for,
 * since both are worked out from them.
 */
#include "model/roof/roof_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/roof/truss.h"
#include "model/walls/beam_end_kinds.h"
#include "roof_test_support.h"

namespace {

using logic_model::BeamEnd;
using logic_model::Profile;
using logic_model::RoofBeam;
using logic_model::SlantBeamEnd;
using logic_model::Truss;
using math::geometry2D::Point;
using P3 = math::geometry3D::Point;

// Makes an end cut that runs ws along the rafter over a height of hs. The caller owns the result
// and hands it on to setStartEnd or setFinishEnd.
std::unique_ptr<BeamEnd> slant(double ws, double hs, int type)
{
    auto end = std::make_unique<SlantBeamEnd>();
    end->setParams(ws, hs, type);
    return end;
}

// The truss gets the profile's address, so the profile is declared first and is destroyed after
// the truss. Rafters are locals of the tests and go before both.
class RafterTest : public ::testing::Test {
protected:
    void SetUp() override { truss.setProfile(&profile); }

    Profile profile = roof_test::profileOf(Profile::kRafters, 50, 150);
    Truss truss;
};

TEST_F(RafterTest, WorkingConstructorRaisesThePointsAndRunsAlongThem)
{
    RoofBeam rafter(&truss, &profile, P3(0, 0, 0), P3(3000, 2000, 0));
    // The lift is half the section height, 150 / 2 = 75, straight up in y. It is not square to the
    // sloping axis, or x would have moved as well.
    roof_test::expectNear(rafter.getStartPoint(), P3(0, 75, 0));
    EXPECT_NEAR(rafter.getLength(), 3605.551, 1e-3);
    // Local z is the direction of the run, so applying the frame to (0, 0, 1) must give the unit
    // vector of (3000, 2000, 0).
    const math::geometry3D::Vector axis = rafter.localTransform().applyToVector(math::geometry3D::Vector(0, 0, 1));
    EXPECT_NEAR(axis.x, 3000 / std::hypot(3000.0, 2000.0), 1e-9);
    EXPECT_NEAR(axis.y, 2000 / std::hypot(3000.0, 2000.0), 1e-9);
    EXPECT_NEAR(axis.z, 0.0, 1e-9);
    EXPECT_EQ(rafter.getKind(), 4);
    EXPECT_TRUE(rafter.shearsSlantEnds());
    EXPECT_DOUBLE_EQ(rafter.getWidth(), 50);
    EXPECT_EQ(rafter.getLibraryProfile(), &profile);
}

TEST_F(RafterTest, OutsideATrussItHasNoSection)
{
    // Built with neither truss nor profile: the size reads as zero and the body comes out empty.
    RoofBeam loose;
    EXPECT_EQ(loose.getBeamProfile(), nullptr);
    EXPECT_EQ(loose.getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(loose.getWidth(), 0.0);
    EXPECT_TRUE(loose.buildBody().points.empty());
}

TEST_F(RafterTest, SideOutlineWithoutEndsIsTheRectangle)
{
    RoofBeam rafter(&truss, &profile, P3(0, 0, 0), P3(1000, 0, 0));
    const std::vector<Point> outline = rafter.getSideOutline();
    ASSERT_EQ(outline.size(), 4u);
    // The order is start top, start bottom, finish bottom, finish top, with y counted up from the
    // bottom edge. The slanted cases below rely on the same order.
    roof_test::expectNear(outline[0], Point(0, 150));
    roof_test::expectNear(outline[1], Point(0, 0));
    roof_test::expectNear(outline[2], Point(1000, 0));
    roof_test::expectNear(outline[3], Point(1000, 150));
}

struct OutlineCase {
    bool atStart;
    int cutType;
    std::vector<Point> expected;
};

TEST_F(RafterTest, SlantEndsCutTheirCornerOfTheOutline)
{
    const double l = 1000;
    // A slanted end gives three points where a plain one gives two. The cut is as high as the
    // section, 150, so its far end lands on the opposite corner and that point appears twice. A
    // kLeft end at the finish adds no points, which leaves the two of the start.
    const std::vector<OutlineCase> cases = {
        {true, BeamEnd::kFromAbove, {Point(100, 150), Point(0, 0), Point(0, 0), Point(l, 0), Point(l, 150)}},
        {true, BeamEnd::kFromBelow, {Point(0, 150), Point(0, 150), Point(100, 0), Point(l, 0), Point(l, 150)}},
        {false, BeamEnd::kFromAbove, {Point(0, 150), Point(0, 0), Point(l, 0), Point(l, 0), Point(l - 100, 150)}},
        {false, BeamEnd::kFromBelow, {Point(0, 150), Point(0, 0), Point(l - 100, 0), Point(l, 150), Point(l, 150)}},
        {false, BeamEnd::kLeft, {Point(0, 150), Point(0, 0)}},
    };
    for (const OutlineCase& c : cases) {
        RoofBeam rafter(&truss, &profile, P3(0, 0, 0), P3(l, 0, 0));
        if (c.atStart)
            rafter.setStartEnd(slant(100, 150, c.cutType));
        else
            rafter.setFinishEnd(slant(100, 150, c.cutType));
        const std::vector<Point> outline = rafter.getSideOutline();
        ASSERT_EQ(outline.size(), c.expected.size()) << c.atStart << " " << c.cutType;
        for (std::size_t i = 0; i < outline.size(); ++i)
            roof_test::expectNear(outline[i], c.expected[i]);
    }
}

// Extent along the rafter of the body's points at the given height.
double lowestZAt(const math::geometry3D::Polyhedron& body, double y, bool startFace)
{
    // The first half of the body's points belongs to the start face and the second half to the
    // finish face. The start is searched for its smallest z and the finish for its largest; if no
    // point lies at the height, the huge initial value comes back.
    const std::size_t half = body.points.size() / 2;
    double best = startFace ? 1e300 : -1e300;
    for (std::size_t i = startFace ? 0 : half; i < (startFace ? half : body.points.size()); ++i) {
        const P3& p = body.points[i];
        if (std::fabs(p.y() - y) < 1e-6)
            best = startFace ? std::min(best, p.z()) : std::max(best, p.z());
    }
    return best;
}

TEST_F(RafterTest, SlantEndsShearTheBodyIntoTheRafter)
{
    struct Case {
        bool atStart;
        int cutType;
        double top;
        double bottom;
    };
    const double l = 1000;
    // A cut from above takes 100 off the top edge and leaves the bottom at full length; a cut from
    // below does the reverse. At the finish the same 100 counts back from 1000, giving 900.
    const std::vector<Case> cases = {
        {true, BeamEnd::kFromAbove, 100, 0},
        {true, BeamEnd::kFromBelow, 0, 100},
        {false, BeamEnd::kFromAbove, l - 100, l},
        {false, BeamEnd::kFromBelow, l, l - 100},
    };
    for (const Case& c : cases) {
        RoofBeam rafter(&truss, &profile, P3(0, 0, 0), P3(l, 0, 0));
        if (c.atStart)
            rafter.setStartEnd(slant(100, 150, c.cutType));
        else
            rafter.setFinishEnd(slant(100, 150, c.cutType));
        const math::geometry3D::Polyhedron& body = rafter.buildBody();
        ASSERT_FALSE(body.points.empty());
        EXPECT_NEAR(lowestZAt(body, 150, c.atStart), c.top, 1e-6) << c.atStart << " " << c.cutType;
        EXPECT_NEAR(lowestZAt(body, 0, c.atStart), c.bottom, 1e-6) << c.atStart << " " << c.cutType;
        // Compares addresses: getBody must hand out the very object that buildBody returned, not a
        // copy.
        EXPECT_EQ(&rafter.getBody(), &body);
    }
}

TEST_F(RafterTest, SetGuidePointsTakesThePointsAsTheGuideLine)
{
    RoofBeam rafter(&truss, &profile, P3(0, 0, 0), P3(1000, 0, 0));
    // Unlike the working constructor, this adds no lift of 75, and the points read back unchanged.
    // The length is the hypotenuse of 1200 and 900, which is 1500.
    rafter.setGuidePoints(P3(100, 200, 0), P3(1300, 1100, 0));
    roof_test::expectNear(rafter.getStartPoint(), P3(100, 200, 0));
    roof_test::expectNear(rafter.getEndPoint(), P3(1300, 1100, 0));
    EXPECT_NEAR(rafter.getLength(), 1500, 1e-9);
}

TEST_F(RafterTest, EquivalentOnlyToRaftersOfTheSameSize)
{
    RoofBeam a(&truss, &profile, P3(0, 0, 0), P3(1000, 0, 0));
    RoofBeam b(&truss, &profile, P3(500, 0, 0), P3(1500, 0, 0));
    RoofBeam c(&truss, &profile, P3(0, 0, 0), P3(1200, 0, 0));
    // Position does not count: b lies 500 further along than a but is 1000 long too, while c
    // differs by its length of 1200.
    EXPECT_TRUE(a.isEquivalentTo(&b));
    EXPECT_FALSE(a.isEquivalentTo(&c));
    std::unique_ptr<logic_model::CommonBeam> copy = a.clone();
    EXPECT_TRUE(a.isEquivalentTo(copy.get()));
    EXPECT_EQ(copy->getParent(), &truss);
}

}  // namespace
