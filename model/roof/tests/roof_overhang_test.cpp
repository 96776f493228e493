/*
 * Checks how a roof grows when one of its eaves is pushed outwards by a distance. Each test builds
 * a roof, copies its points, calls addOverhang once and compares every point with the copy, so
 * corners that should have stayed are covered too. Pushed corners also sink, because the slope
 * continues beyond the old eave. A push that cannot keep the surfaces planar is undone and
 * reported through the headless user interface, whose recorded messages the fixture counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/roof/roof.h"
#include "platform/surface/headless_ui.h"
#include "roof_fill_test_support.h"
#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using roof_fill_test::P3;
using Point2 = math::geometry2D::Point;

// Going 500 further out on a 30 degree slope lowers the eave by 500 * tan 30.
const double kDrop = 500 * std::tan(math::degToRad(30));  // ~288.68

class OverhangTest : public ::testing::Test {
protected:
    int messages() const
    {
        // Counts only messages with both this text and the Ok kind; a count of 0 says nothing
        // about other messages.
        return static_cast<int>(std::count_if(ui->messages().begin(), ui->messages().end(), [](const auto& m) {
            return m.text == Roof::kNoOverhangMessage && m.kind == MessageType::Ok;
        }));
    }

    // The count is asserted first because the loop indexes the copy with the roof's own indices.
    void expectUnchanged(const std::vector<logic_model::RoofPoint>& before) const
    {
        ASSERT_EQ(roof.getPointCount(), static_cast<int>(before.size()));
        for (int i = 0; i < roof.getPointCount(); ++i)
            roof_test::expectNear(roof.getPoint(i), before[i], 1e-9);
    }

    // The edge whose two ends are the given points.
    int edgeBetween(int a, int b) const
    {
        for (int e = 0; e < roof.getEdgeCount(); ++e) {
            const auto& edge = roof.getEdge(e);
            if ((edge.getFirstIndex() == a && edge.getSecondIndex() == b) ||
                (edge.getFirstIndex() == b && edge.getSecondIndex() == a))
                return e;
        }
        return -1;
    }

    // Declared before the roof, so it is constructed first and destroyed last and covers the
    // roof's whole lifetime.
    platform::HeadlessUiScope ui;
    Roof roof;
};

TEST_F(OverhangTest, AGableEaveMovesOutAndStopsAtTheRakes)
{
    roof_fill_test::makeGable(roof, 10000, 3000, 30, 3000);
    const std::vector<logic_model::RoofPoint> before = roof.getPoints();
    roof.addOverhang(0, 500);
    // Both corners keep their x of 0 and 10000: they move within the planes of the gable ends and
    // do not spread sideways.
    roof_test::expectNear(roof.getPoint(0), P3(0, -500, -kDrop), 1e-6);
    roof_test::expectNear(roof.getPoint(1), P3(10000, -500, -kDrop), 1e-6);
    for (int i = 2; i < roof.getPointCount(); ++i)
        roof_test::expectNear(roof.getPoint(i), before[i], 1e-9);
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()); ++s)
        EXPECT_TRUE(roof.isSurfacePlanar(s));
    EXPECT_EQ(messages(), 0);
}

TEST_F(OverhangTest, AHipRoofGrowsOnEverySide)
{
    roof.buildFromContour({Point2(0, 0), Point2(10000, 0), Point2(10000, 6000), Point2(0, 6000)}, 30);
    ASSERT_EQ(roof.getSurfaceCount(), 4u);
    const std::vector<logic_model::RoofPoint> before = roof.getPoints();
    // Points at height 0 are the contour corners; the ridge ends lie higher and must not move.
    std::vector<int> eaveCorners;
    for (int i = 0; i < roof.getPointCount(); ++i)
        if (std::fabs(before[i].z()) < 1e-6)
            eaveCorners.push_back(i);
    ASSERT_EQ(eaveCorners.size(), 4u);
    // the eave along y = 0
    int eave = -1;
    // Each pair turns up in both orders, but edgeBetween ignores direction and gives the same edge
    // for both.
    for (int a : eaveCorners)
        for (int b : eaveCorners)
            if (a != b && std::fabs(before[a].y()) < 1e-6 && std::fabs(before[b].y()) < 1e-6)
                eave = edgeBetween(a, b);
    ASSERT_GE(eave, 0);

    roof.addOverhang(eave, 500);
    for (int i = 0; i < roof.getPointCount(); ++i) {
        const P3& was = before[i];
        if (std::find(eaveCorners.begin(), eaveCorners.end(), i) == eaveCorners.end()) {
            roof_test::expectNear(roof.getPoint(i), was, 1e-9);
            continue;
        }
        // Moved once: the second call would push the far corners again.
        const double dx = was.x() < 5000 ? -500 : 500;
        const double dy = was.y() < 3000 ? -500 : 500;
        roof_test::expectNear(roof.getPoint(i), P3(was.x() + dx, was.y() + dy, -kDrop), 1e-6);
    }
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(roof.isSurfacePlanar(s));
        // The slope stays 30 only if the drop matches the push: 288.68 down for 500 out.
        EXPECT_NEAR(roof.getSurfaceSlope(s), 30, 1e-6);
    }
    EXPECT_EQ(messages(), 0);
}

TEST_F(OverhangTest, AnInnerEdgeChangesNothing)
{
    roof_fill_test::makeGable(roof, 10000, 3000, 30, 3000);
    const std::vector<logic_model::RoofPoint> before = roof.getPoints();
    // The ridge borders both slopes, so it has no free side to be pushed towards.
    roof.addOverhang(6, 500);  // the ridge
    expectUnchanged(before);
    EXPECT_EQ(messages(), 0);
}

TEST_F(OverhangTest, AnOutOfPlaneResultIsUndoneWithOneMessage)
{
    // A gable whose ridge end was lifted: the far side cannot follow the
    // pushed eave into one plane, so the push is undone whatever it moved.
    roof_fill_test::makeGable(roof, 10000, 3000, 30, 3000);
    // Point 5 belongs to both slopes. With that end 50 higher than point 4, the four corners of
    // either slope no longer share a plane.
    roof.setPointHeight(5, roof.getPoint(5).z() + 50);
    const std::vector<logic_model::RoofPoint> before = roof.getPoints();
    const unsigned surfaces = roof.getSurfaceCount();
    const int eave = 0;

    roof.addOverhang(eave, 500);
    expectUnchanged(before);
    // The undo has to bring back the surfaces as well as the points.
    EXPECT_EQ(roof.getSurfaceCount(), surfaces);
    EXPECT_EQ(messages(), 1);
}

TEST_F(OverhangTest, AnEdgeOfNoSurfaceLeavesItsCornersInPlace)
{
    roof_fill_test::makeGable(roof, 10000, 3000, 30, 3000);
    // Takes the surfaces away but keeps the edges, so edge 0 still exists and has no slope to
    // follow.
    roof.setSurfaces({});
    const std::vector<logic_model::RoofPoint> before = roof.getPoints();
    roof.addOverhang(0, 500);
    expectUnchanged(before);
    EXPECT_EQ(messages(), 0);
}

}  // namespace
