/*
 * Checks two ways of reading a roof's surfaces as world polygons: outlines raised by a given
 * thickness, and report polygons that lie on top of the first truss's rafters when there is one.
 * The roofs are built in roof coordinates with z up, but the results are in world coordinates with
 * y up, so heights are read from y. The raised gable outlines are compared corner by corner with
 * the plain world outline of the same surface index, which needs both lists to keep one corner
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"
#include "roof_fill_test_support.h"
#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using logic_model::RoofEdge;
using roof_fill_test::P3;
using Polygons = std::vector<std::vector<P3>>;

// A plane sloping at 30 degrees that moves 100 along its normal rises by 100 / cos 30 when
// measured straight up.
const double kLift30 = 100 / std::cos(math::degToRad(30));  // ~115.47

std::vector<P3> worldOutline(const Roof& roof, int s)
{
    std::vector<P3> out;
    roof.getSurfaceWorldOutline(s, out);
    return out;
}

// Whether b is a, possibly starting elsewhere and running the other way.
bool sameCycle(std::vector<P3> a, const std::vector<P3>& b)
{
    if (a.size() != b.size())
        return false;
    // The first pass tries every starting corner in the given direction, the second does so after
    // the reversal. Two empty lists compare as different, because there is no shift to try.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t shift = 0; shift < a.size(); ++shift) {
            bool equal = true;
            for (std::size_t i = 0; i < a.size() && equal; ++i)
                equal = a[(i + shift) % a.size()] == b[i];
            if (equal)
                return true;
        }
        std::reverse(a.begin(), a.end());
    }
    return false;
}

TEST(RaisedOutlinesTest, ARoofWithoutSurfacesGivesNothing)
{
    Roof roof;
    // Starts with a leftover polygon, so the test also shows that the call empties its output when
    // there is nothing to return.
    Polygons outlines = {{P3(1, 2, 3)}};
    roof.getRaisedSurfaceOutlines(100, outlines);
    EXPECT_TRUE(outlines.empty());
    Polygons report;
    roof.getSurfacePolygonsForReport(report);
    EXPECT_TRUE(report.empty());
}

TEST(RaisedOutlinesTest, ThicknessZeroGivesTheWorldOutlines)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 8000, 3000, 30, 3000);
    Polygons outlines;
    roof.getRaisedSurfaceOutlines(0, outlines);
    ASSERT_EQ(outlines.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const std::vector<P3> world = worldOutline(roof, s);
        ASSERT_EQ(outlines[s].size(), world.size());
        for (std::size_t i = 0; i < world.size(); ++i)
            roof_test::expectNear(outlines[s][i], world[i], 1e-9);
    }
}

TEST(RaisedOutlinesTest, ASymmetricGableRisesByThicknessOverCosine)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 8000, 3000, 30, 3000);
    Polygons outlines;
    roof.getRaisedSurfaceOutlines(100, outlines);
    ASSERT_EQ(outlines.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const std::vector<P3> world = worldOutline(roof, s);
        ASSERT_EQ(outlines[s].size(), world.size());
        for (std::size_t i = 0; i < world.size(); ++i)
            roof_test::expectNear(outlines[s][i], world[i] + math::geometry3D::Vector(0, kLift30, 0), 1e-6);
    }
}

TEST(RaisedOutlinesTest, LiftedRidgeEdgesMeetOnOneLine)
{
    // Slopes of 30 and 45 degrees: the lifted planes meet off the ridge's
    // vertical, and both lifted outlines are trimmed to that line.
    Roof roof;
    // The ridge height, about 1732.05, doubles as the width of the far side: a rise equal to the
    // run gives that side its 45 degrees.
    const double h = 3000 * std::tan(math::degToRad(30));
    roof_fill_test::makeGable(roof, 8000, 3000, 30, h);
    Polygons outlines;
    roof.getRaisedSurfaceOutlines(100, outlines);
    ASSERT_EQ(outlines.size(), 2u);
    std::vector<P3> ridgeEnds[2];
    for (int s = 0; s < 2; ++s) {
        const std::vector<P3> world = worldOutline(roof, s);
        const math::geometry3D::Vector n = math::geometry3D::polygonNormal(world);
        ASSERT_EQ(outlines[s].size(), world.size());
        for (std::size_t i = 0; i < world.size(); ++i) {
            // The distance is taken without its sign, so the check holds whichever way the normal
            // of the world outline points.
            EXPECT_NEAR(std::fabs(math::geometry3D::signedDistanceToPlane(world[0], n, outlines[s][i])), 100, 1e-6);
            // Eave corners lie at world height 0 and ridge corners at about 1732, so any limit in
            // between separates them.
            if (world[i].y() > 1)
                ridgeEnds[s].push_back(outlines[s][i]);
        }
    }
    // Straight up, the 30 degree plane rises 115.47 and the 45 degree plane 141.42. They meet
    // 25.95 / (1 + tan 30) = 16.45 to the side of the old ridge, at a height of 115.47 + 16.45 *
    // tan 30 = 124.97 above it. That is 9.5 more than the lift of the 30 degree slope alone, which
    // the last check tells apart with its limit of 1.
    ASSERT_EQ(ridgeEnds[0].size(), 2u);
    ASSERT_EQ(ridgeEnds[1].size(), 2u);
    for (const P3& p : ridgeEnds[0])
        EXPECT_TRUE(std::any_of(ridgeEnds[1].begin(), ridgeEnds[1].end(), [&p](const P3& q) { return p == q; }));
    // Not simply lifted by the first slope's amount.
    EXPECT_GT(std::fabs(ridgeEnds[0][0].y() - h - kLift30), 1.0);
}

TEST(RaisedOutlinesTest, AFlatSurfaceRisesByTheThickness)
{
    Roof roof;
    roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 3000, 0), P3(0, 3000, 0)},
                     {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0)});
    Polygons outlines;
    roof.getRaisedSurfaceOutlines(100, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    ASSERT_EQ(outlines[0].size(), 4u);
    for (const P3& p : outlines[0])
        EXPECT_DOUBLE_EQ(p.y(), 100);
}

TEST(ReportPolygonsTest, WithoutTrussesTheWorldOutlinesRunCounterClockwiseFromAbove)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 8000, 3000, 30, 3000);
    Polygons report;
    roof.getSurfacePolygonsForReport(report);
    ASSERT_EQ(report.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        // The start corner and the direction are left open here, because the report fixes the
        // winding while the world outline may run either way.
        EXPECT_TRUE(sameCycle(worldOutline(roof, s), report[s]));
        // the kernel's normal points away from the side seen counter-clockwise
        EXPECT_LT(math::geometry3D::polygonNormal(report[s]).y, 0);
    }
}

TEST(ReportPolygonsTest, OnTopOfTheRaftersOfTheFirstTruss)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 8000, 3000, 30, 3000);
    logic_model::Profile rafters = roof_test::profileOf(logic_model::Profile::kRafters, 50, 200);
    auto truss = std::make_unique<logic_model::Truss>();
    truss->setProfile(&rafters);
    roof.appendTruss(std::move(truss));
    // The expected heights below use 200 as the rafter height, so the section has to have taken it
    // over from the profile first.
    ASSERT_DOUBLE_EQ(roof.getTrusses()[0]->getSection().getRowHeight(), 200);

    Polygons report;
    roof.getSurfacePolygonsForReport(report);
    ASSERT_EQ(report.size(), 2u);
    const double ridge = 3000 * std::tan(math::degToRad(30));
    // Point 4 is the ridge end and point 0 an eave corner at the same gable end. With equal slopes
    // the raised planes still meet straight above the ridge, so its plan position identifies the
    // corner.
    const P3 ridgeEnd = roof.getWorldPoint(4);
    const P3 eaveCorner = roof.getWorldPoint(0);
    bool sawRidge = false;
    bool sawEave = false;
    for (int s = 0; s < 2; ++s) {
        EXPECT_LT(math::geometry3D::polygonNormal(report[s]).y, 0);
        for (const P3& p : report[s]) {
            if (std::fabs(p.x() - ridgeEnd.x()) < 1e-6 && std::fabs(p.z() - ridgeEnd.z()) < 1e-6) {
                // The ridge rises vertically by 200 / cos 30 = 230.94, to about 1962.99, whereas
                // the eave corner travels only 200 in all and gains 200 * cos 30 = 173.21 in
                // height.
                EXPECT_NEAR(p.y(), ridge + 200 / std::cos(math::degToRad(30)), 1e-6);
                sawRidge = true;
            }
            // The eave corner moves 200 along its surface's normal.
            const math::geometry3D::Vector moved = p - eaveCorner;
            if (std::fabs(moved.length() - 200) < 1e-6 && std::fabs(moved.y - 200 * std::cos(math::degToRad(30))) < 1e-6)
                sawEave = true;
        }
    }
    // The checks inside the loop run only for corners that match, so these flags keep the test
    // from passing when none does.
    EXPECT_TRUE(sawRidge);
    EXPECT_TRUE(sawEave);
}

}  // namespace
