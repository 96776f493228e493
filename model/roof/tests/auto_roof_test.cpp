/*
 * Checks that a plan contour and a slope angle become a roof with one planar surface per contour
 * side, each at that angle. The tests build on a shared fixture whose headless UI records
 * messages, so a failed build shows both as an empty roof and as one message. Failures are
 * provoked by handing the builder a skeleton function that throws or loses an edge. A
 * parameterized suite then repeats the geometric checks on concave house outlines, in both contour
 * directions and at two angles.
 */
#include "model/roof/auto_roof_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/skeleton/straight_skeleton.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"
#include "platform/surface/headless_ui.h"
#include "roof_test_support.h"

namespace {

using logic_model::AutoRoofBuilder;
using logic_model::Profile;
using logic_model::Roof;
using logic_model::RoofEdge;
using math::geometry2D::Point;
using P3 = math::geometry3D::Point;

std::vector<Point> rectangle(double w, double h) { return {Point(0, 0), Point(w, 0), Point(w, h), Point(0, h)}; }

std::vector<Point> reversed(std::vector<Point> c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// The UI scope is declared before the roof, so it is in place before the roof is constructed and
// outlives it.
class AutoRoofTest : public ::testing::Test {
protected:
    int messages() const
    {
        // Both text and kind must match, so an unrelated message does not count as a failed build.
        // The count runs over the whole test, not over the last build.
        return static_cast<int>(std::count_if(ui->messages().begin(), ui->messages().end(), [](const auto& m) {
            return m.text == Roof::kNoRoofMessage && m.kind == MessageType::Ok;
        }));
    }

    platform::HeadlessUiScope ui;
    Roof roof;
};

TEST_F(AutoRoofTest, ARectangleGivesTheHippedRoofEitherWay)
{
    // Both passes build on the same roof object, so the second also shows that a rebuild replaces
    // the surfaces instead of adding to them.
    for (bool clockwise : {false, true}) {
        roof.setBaseHeight(500);
        const std::vector<Point> contour = rectangle(10000, 6000);
        roof.buildFromContour(clockwise ? reversed(contour) : contour, 30);
        // An assertion rather than an expectation, because the loop below indexes surfaces 0 to 3.
        ASSERT_EQ(roof.getSurfaceCount(), 4u) << clockwise;
        int triangles = 0;
        int trapezoids = 0;
        for (int s = 0; s < 4; ++s) {
            std::vector<int> indices;
            roof.getSurfacePointIndices(s, indices);
            triangles += indices.size() == 3;
            trapezoids += indices.size() == 4;
            EXPECT_TRUE(roof.isSurfacePlanar(s));
            EXPECT_NEAR(roof.getSurfaceSlope(s), 30, 1e-6);
        }
        EXPECT_EQ(triangles, 2);
        EXPECT_EQ(trapezoids, 2);
        std::vector<P3> ridge;
        // Eave points stand at the base height of 500; the margin of 1 keeps rounding from
        // counting one as ridge.
        for (const auto& p : roof.getPoints())
            if (p.z() > 500 + 1)
                ridge.push_back(p);
        ASSERT_EQ(ridge.size(), 2u);
        // The hips run in by half the 6000 width at either end, so the ridge is 10000 - 2 * 3000 =
        // 4000 long, and it rises 3000 * tan 30° = 1732.05 above the eaves.
        EXPECT_NEAR(std::fabs(ridge[0].x() - ridge[1].x()), 4000, 1e-6);
        for (const P3& p : ridge)
            EXPECT_NEAR(p.z(), 500 + 1732.05, 0.01);
        EXPECT_EQ(messages(), 0);
    }
}

// With no rise the skeleton still divides the plan into four surfaces, and that must not be
// reported as a failure.
TEST_F(AutoRoofTest, AngleZeroIsFlat)
{
    roof.buildFromContour(rectangle(10000, 6000), 0);
    ASSERT_EQ(roof.getSurfaceCount(), 4u);
    for (const auto& p : roof.getPoints())
        EXPECT_DOUBLE_EQ(p.z(), 0.0);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(roof.isSurfacePlanar(s));
    EXPECT_EQ(messages(), 0);
}

TEST_F(AutoRoofTest, ASquareMeetsAboveItsCentre)
{
    roof.buildFromContour(rectangle(6000, 6000), 40);
    ASSERT_EQ(roof.getSurfaceCount(), 4u);
    double top = 0;
    for (const auto& p : roof.getPoints())
        top = std::max(top, p.z());
    // All four sides are 3000 from the centre, so the apex stands at 3000 * tan 40°, about 2517.3.
    EXPECT_NEAR(top, 3000 * std::tan(math::degToRad(40)), 0.01);
}

TEST_F(AutoRoofTest, RegeneratingDeletesTrussesAndBeams)
{
    // This local profile is destroyed before the fixture's roof, and the truss refers to it; the
    // last expectation checks that the rebuild also took the truss out of the profile's own list.
    Profile rafters = roof_test::profileOf(Profile::kRafters, 50, 150);
    roof.buildFromContour(rectangle(10000, 6000), 30);
    auto truss = std::make_unique<logic_model::Truss>();
    truss->setProfile(&rafters);
    roof.appendTruss(std::move(truss));
    roof.addEndaBeam(0);
    roof.addRidgeBeams({1});
    roof.buildFromContour(rectangle(8000, 6000), 30);
    EXPECT_TRUE(roof.getTrusses().empty());
    EXPECT_TRUE(roof.getEndaBeams().empty());
    EXPECT_TRUE(roof.getRidgeBeams().empty());
    EXPECT_TRUE(rafters.getTrussMembers().empty());
}

TEST_F(AutoRoofTest, ASkeletonThatThrowsLeavesAnEmptyRoofAndOneMessage)
{
    // A valid roof is built first, so the zero counts below prove that the failing build cleared
    // it. The exception must also stay inside build, or the test itself would fail.
    roof.buildFromContour(rectangle(10000, 6000), 30);
    const AutoRoofBuilder throwing([](const auto&, auto&, auto&) { throw std::runtime_error("skeleton failed"); });
    throwing.build(roof, rectangle(10000, 6000), 30);
    EXPECT_EQ(roof.getPointCount(), 0);
    EXPECT_EQ(roof.getSurfaceCount(), 0u);
    EXPECT_EQ(messages(), 1);
}

TEST_F(AutoRoofTest, ASkeletonThatDropsAFaceLeavesAnEmptyRoofAndOneMessage)
{
    // Without the first contour side, its face opens to the outside: that
    // eave has no surface to slope.
    const AutoRoofBuilder dropping([](const std::vector<Point>& c, std::vector<P3>& points,
                                      std::vector<RoofEdge>& edges) {
        // The real skeleton runs first, so the result is sound except for the one edge taken away.
        math::geometry2D::straightSkeleton(c, points, edges);
        if (!edges.empty())
            edges.erase(edges.begin());
    });
    roof.setBaseHeight(300);
    dropping.build(roof, rectangle(10000, 6000), 30);
    EXPECT_EQ(roof.getPointCount(), 0);
    EXPECT_EQ(roof.getEdgeCount(), 0);
    EXPECT_EQ(roof.getSurfaceCount(), 0u);
    EXPECT_EQ(messages(), 1);
}

TEST_F(AutoRoofTest, CreateAutoRoofTakesWorldPoints)
{
    // World (x, y, z) is roof (z, x, y).
    std::vector<P3> world;
    // The corner (10000, 6000) goes in as world (6000, 0, 10000) and must come back as roof
    // (10000, 6000, 0).
    for (const Point& p : rectangle(10000, 6000))
        world.emplace_back(p.y, 0.0, p.x);
    roof.createAutoRoof(world, 30);
    EXPECT_EQ(roof.getSurfaceCount(), 4u);
    // An index below the point count means the point was found.
    EXPECT_LT(roof.findPoint(P3(10000, 6000, 0)), roof.getPointCount());
}

// House outlines: every side its own surface with one eave, sloped at the angle.
struct Outline {
    const char* name;
    std::vector<Point> points;
};

// The test parameter is an index into this list, so its order and length must agree with the
// values given at the instantiation. Every outline has inward corners, which the rectangle tests
// do not cover.
std::vector<Outline> houseOutlines()
{
    return {
        {"porch", {Point(0, 0), Point(6000, 0), Point(6000, -1200), Point(7800, -1200), Point(7800, 0),
                   Point(13500, 0), Point(13500, 7800), Point(0, 7800)}},
        {"L", {Point(0, 0), Point(12000, 0), Point(12000, 5000), Point(5000, 5000), Point(5000, 11000),
               Point(0, 11000)}},
        {"T", {Point(0, 6000), Point(5000, 6000), Point(5000, 0), Point(10000, 0), Point(10000, 6000),
               Point(15000, 6000), Point(15000, 11000), Point(0, 11000)}},
        {"U", {Point(0, 0), Point(5000, 0), Point(5000, 7000), Point(10000, 7000), Point(10000, 0),
               Point(15000, 0), Point(15000, 12000), Point(0, 12000)}},
        {"cross", {Point(5000, 0), Point(10000, 0), Point(10000, 5000), Point(15000, 5000), Point(15000, 10000),
                   Point(10000, 10000), Point(10000, 15000), Point(5000, 15000), Point(5000, 10000),
                   Point(0, 10000), Point(0, 5000), Point(5000, 5000)}},
    };
}

// The fixture already derives from the test base class, so only the parameter interface is added.
// The tuple holds outline index, clockwise flag and angle.
class HouseOutlineTest : public AutoRoofTest, public ::testing::WithParamInterface<std::tuple<int, bool, double>> {};

TEST_P(HouseOutlineTest, EverySideGetsOnePlanarSurfaceAtTheAngle)
{
    const auto& [which, clockwise, angle] = GetParam();
    const Outline outline = houseOutlines()[which];
    const std::vector<Point> contour = clockwise ? reversed(outline.points) : outline.points;
    const double base = 2000;
    roof.setBaseHeight(base);
    roof.buildFromContour(contour, angle);
    SCOPED_TRACE(outline.name);
    // Checked first because a failed build leaves the roof empty, which would make the later
    // checks misleading.
    ASSERT_EQ(messages(), 0);
    const int n = static_cast<int>(contour.size());
    ASSERT_EQ(static_cast<int>(roof.getSurfaceCount()), n);
    std::vector<int> contourIndex;
    for (const Point& p : contour) {
        // The lookup passes z = 0 although the eaves stand at 2000, so it relies on points being
        // matched by their plan position; the height is checked separately below.
        const int i = roof.findPoint(P3(p.x, p.y, 0));
        ASSERT_LT(i, roof.getPointCount());
        contourIndex.push_back(i);
        EXPECT_NEAR(roof.getPoint(i).z(), base, 1e-6);
    }
    // Any point that is not a contour corner comes from the skeleton's interior and must lie
    // clearly above the eaves.
    for (int i = 0; i < roof.getPointCount(); ++i) {
        if (std::find(contourIndex.begin(), contourIndex.end(), i) == contourIndex.end()) {
            EXPECT_GT(roof.getPoint(i).z(), base + 1.0) << i;
        }
    }
    for (int s = 0; s < n; ++s) {
        int eaves = 0;
        for (int e : roof.getSurface(s).getEdgeIndices()) {
            const RoofEdge& edge = roof.getEdge(e);
            const bool a = std::find(contourIndex.begin(), contourIndex.end(), edge.getFirstIndex()) != contourIndex.end();
            const bool b = std::find(contourIndex.begin(), contourIndex.end(), edge.getSecondIndex()) != contourIndex.end();
            // An edge counts as an eave when both its ends are contour corners. Hips and valleys
            // have at most one end there, so exactly one eave means that no surface spans two
            // sides or lacks its own.
            eaves += a && b;
        }
        EXPECT_EQ(eaves, 1) << s;
        EXPECT_TRUE(roof.isSurfacePlanar(s)) << s;
        EXPECT_NEAR(roof.getSurfaceSlope(s), angle, 0.01) << s;
    }
}

// Five outlines, two directions and two angles give 20 cases. An index past the end of the outline
// list would read out of bounds, since the lookup does not check it.
INSTANTIATE_TEST_SUITE_P(Outlines, HouseOutlineTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4), ::testing::Bool(),
                                            ::testing::Values(30.0, 45.0)));

}  // namespace
