/*
 * Exercises a roof as the owner of trusses, valley beams and ridge beams. A shared fixture fills a
 * square roof with one of each, and the tests then copy, assign, clear, raise or strip it.
 * Children are linked to profiles that the fixture owns, so the profiles' lists show whether
 * children were really added or destroyed. Heights are z in the roof's own frame but y in the
 * world, which is why the checks on raised beams read y.
 */
#include "model/roof/roof.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/core/profile.h"
#include "roof_test_support.h"

namespace {

using logic_model::EndaBeam;
using logic_model::Profile;
using logic_model::RidgeBeam;
using logic_model::Roof;
using logic_model::RoofEdge;
using logic_model::Truss;
using P3 = math::geometry3D::Point;
using V3 = math::geometry3D::Vector;

class RoofElementTest : public ::testing::Test {
protected:
    // A square of four edges with one truss, one valley beam and one ridge beam.
    void fill(Roof& roof)
    {
        // Has to come before the children are added, because setGeometry empties the child lists.
        roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0)},
                         {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
        auto truss = std::make_unique<Truss>();
        truss->setProfile(&rafters);
        truss->setGeometry({P3(0, 2000, 0), P3(2000, 2000, 1000), P3(4000, 2000, 0)}, V3(0, 0, 0), V3(0, 0, 0));
        roof.appendTruss(std::move(truss));
        auto valley = std::make_unique<EndaBeam>();
        valley->setProfile(&valleys);
        roof.appendEndaBeam(std::move(valley));
        // The local pointer was given up in the append, so the beam is reached through the roof.
        // Valley and ridge run along the two diagonals, corners 0 to 2 and 1 to 3.
        roof.getEndaBeams()[0]->setGuidePoints(roof.getWorldPoint(0), roof.getWorldPoint(2));
        auto ridge = std::make_unique<RidgeBeam>();
        ridge->setProfile(&ridges);
        roof.appendRidgeBeam(std::move(ridge));
        roof.getRidgeBeams()[0]->setGuidePoints(roof.getWorldPoint(1), roof.getWorldPoint(3));
    }

    // Declared in the fixture so that they outlive the roofs, which are locals of the tests.
    Profile rafters = roof_test::profileOf(Profile::kRafters, 50, 150);
    Profile valleys = roof_test::profileOf(Profile::kValleyBeams, 100, 200);
    Profile ridges = roof_test::profileOf(Profile::kRidgeBeams, 150, 150);
};

TEST_F(RoofElementTest, NewRoofFrameTakesRoofXyzToParentYzx)
{
    Roof roof;
    EXPECT_EQ(roof.getName(), "Не установлено");
    // Each axis moves one place: the roof's height of 3 ends up as world y. worldToRoof must undo
    // this exactly.
    roof_test::expectNear(roof.roofToWorld(P3(1, 2, 3)), P3(2, 3, 1), 1e-12);
    roof_test::expectNear(roof.worldToRoof(P3(2, 3, 1)), P3(1, 2, 3), 1e-12);
    roof.setBaseLevel(2500);
    EXPECT_NEAR(roof.getBaseHeight(), 2500, 1e-12);
    EXPECT_NEAR(roof.getBaseLevel(), 2500, 1e-12);
}

TEST_F(RoofElementTest, EmptyRoofReportsItsBase)
{
    Roof roof;
    roof.setBaseHeight(300);
    double low = 0;
    double high = 0;
    // With no points, both ends of the range fall back to the base height, replacing the zeros
    // passed in.
    roof.getHeightRange(low, high);
    EXPECT_DOUBLE_EQ(low, 300);
    EXPECT_DOUBLE_EQ(high, 300);
    EXPECT_EQ(roof.getExtent(), math::Extent());
    EXPECT_DOUBLE_EQ(roof.getRafterProfileSize(), 0.0);
}

TEST_F(RoofElementTest, ExtentCoversThePointsWithTheHeightRangeLowToHigh)
{
    Roof roof;
    roof.setBaseHeight(100);
    // No edges are given, so the extent has to come from the points alone. Their z of 0 to 200
    // sits on the base of 100, giving 100 to 300.
    roof.setGeometry({P3(-10, 5, 50), P3(30, -20, 0), P3(10, 40, 200)}, {});
    EXPECT_EQ(roof.getSurfaceCount(), 0u);
    const math::Extent e = roof.getExtent();
    EXPECT_DOUBLE_EQ(e.left, -10);
    EXPECT_DOUBLE_EQ(e.right, 30);
    EXPECT_DOUBLE_EQ(e.bottom, -20);
    EXPECT_DOUBLE_EQ(e.top, 40);
    EXPECT_DOUBLE_EQ(e.zmin, 100);
    EXPECT_DOUBLE_EQ(e.zmax, 300);
}

TEST_F(RoofElementTest, CopyClonesTheChildrenInOrderUnderItself)
{
    Roof roof;
    fill(roof);
    // This is the height of the rafter section, 50 by 150, not its width.
    EXPECT_DOUBLE_EQ(roof.getRafterProfileSize(), 150);
    Roof copy(roof);
    ASSERT_EQ(copy.getTrusses().size(), 1u);
    ASSERT_EQ(copy.getEndaBeams().size(), 1u);
    ASSERT_EQ(copy.getRidgeBeams().size(), 1u);
    EXPECT_NE(copy.getTrusses()[0], roof.getTrusses()[0]);
    EXPECT_EQ(copy.getTrusses()[0]->getParent(), &copy);
    EXPECT_EQ(copy.getEndaBeams()[0]->getParent(), &copy);
    EXPECT_EQ(copy.getRidgeBeams()[0]->getParent(), &copy);
    EXPECT_EQ(copy.getSurfaceCount(), 1u);
    // The copied children link themselves to the same profiles, so each list now holds the
    // original and its copy.
    EXPECT_EQ(rafters.getTrussMembers().size(), 2u);
    EXPECT_EQ(valleys.getEndaBeams().size(), 2u);
    EXPECT_EQ(ridges.getRidgeBeams().size(), 2u);
    roof_test::expectNear(copy.getEndaBeams()[0]->getStartPoint(), roof.getEndaBeams()[0]->getStartPoint());

    Roof assigned;
    assigned = roof;
    EXPECT_EQ(assigned.getTrusses()[0]->getParent(), &assigned);
    EXPECT_EQ(assigned.getPointCount(), 4);
}

TEST_F(RoofElementTest, SetGeometryAndClearEmptyTheChildLists)
{
    Roof roof;
    fill(roof);
    roof.setGeometry({P3(0, 0, 0), P3(1000, 0, 0)}, {RoofEdge(0, 1)});
    EXPECT_TRUE(roof.getTrusses().empty());
    EXPECT_TRUE(roof.getEndaBeams().empty());
    EXPECT_TRUE(roof.getRidgeBeams().empty());
    // The truss was destroyed with its link, not just dropped from the roof's list.
    EXPECT_TRUE(rafters.getTrussMembers().empty());
    fill(roof);
    roof.clear();
    EXPECT_EQ(roof.getPointCount(), 0);
    EXPECT_EQ(roof.getEdgeCount(), 0);
    EXPECT_EQ(roof.getSurfaceCount(), 0u);
    EXPECT_TRUE(roof.getTrusses().empty());
    EXPECT_TRUE(valleys.getEndaBeams().empty());
}

TEST_F(RoofElementTest, ShiftHeightMovesBeamsByWholeMillimetres)
{
    Roof roof;
    fill(roof);
    const double point = roof.getWorldPoint(2).y();
    const double truss = roof.getTrusses()[0]->getStartPoint().y();
    const double valley = roof.getEndaBeams()[0]->getStartPoint().y();
    const double ridge = roof.getRidgeBeams()[0]->getEndPoint().y();
    // The fraction shows the difference: points and trusses rise by the full 100.7, valley and
    // ridge beams by 100. Rounding to the nearest would have given 101, so the fraction is cut
    // off.
    roof.shiftHeight(100.7);
    EXPECT_NEAR(roof.getWorldPoint(2).y(), point + 100.7, 1e-9);
    EXPECT_NEAR(roof.getTrusses()[0]->getStartPoint().y(), truss + 100.7, 1e-9);
    EXPECT_NEAR(roof.getEndaBeams()[0]->getStartPoint().y(), valley + 100, 1e-9);
    EXPECT_NEAR(roof.getRidgeBeams()[0]->getEndPoint().y(), ridge + 100, 1e-9);
}

TEST_F(RoofElementTest, RemovingChildren)
{
    Roof roof;
    fill(roof);
    // Never appended to the roof, so the removal must report false and leave the roof's own ridge
    // beam alone.
    RidgeBeam stranger;
    EXPECT_FALSE(roof.removeRidgeBeam(&stranger));
    EXPECT_TRUE(roof.removeRidgeBeam(roof.getRidgeBeams()[0]));
    EXPECT_TRUE(ridges.getRidgeBeams().empty());
    roof.removeTruss(roof.getTrusses()[0]);
    EXPECT_TRUE(roof.getTrusses().empty());
    roof.removeAllBeams();
    EXPECT_TRUE(roof.getEndaBeams().empty());
    // With the truss gone there is no rafter section left to report, and the size returns to zero.
    EXPECT_DOUBLE_EQ(roof.getRafterProfileSize(), 0.0);
}

}  // namespace
