/*
 * Checks the label-point search and its circle solvers against values worked out by hand, and then
 * innerPoint against random outlines. The fixed outlines are written counter-clockwise, and
 * reversed() supplies the clockwise ones, since findInnerPoint and innerPoint treat orientation
 * differently. findInnerPoint and the area functions take flat arrays from flatten(), whose point
 * count must be passed along separately. Random outlines have no known answer, so for them only
 * the winding test decides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/label_point/label_point.h"
#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"

namespace {

using math::geometry2D::EdgeLine;
using math::geometry2D::Point;
using math::geometry2D::Polygon;

std::vector<double> flatten(const Polygon& polygon)
{
    std::vector<double> xy;
    for (const Point& p : polygon) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    return xy;
}

Polygon reversed(Polygon p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// The reflex corner is (10, 10), at index 3. The area is 30 * 10 + 10 * 20 = 500 and the centroid
// (11, 11) falls outside.
const Polygon kLShape{Point(0, 0), Point(30, 0), Point(30, 10), Point(10, 10), Point(10, 30), Point(0, 30)};
const Polygon kUShape{Point(0, 0),   Point(30, 0),  Point(30, 30), Point(20, 30),
                      Point(20, 10), Point(10, 10), Point(10, 30), Point(0, 30)};
// Its area is 1000 * 1e-6 / 2 = 5e-4 against a limit of 1e-9 * 1e6 = 1e-3, so the search rejects
// it although its points run counter-clockwise.
const Polygon kSliver{Point(0, 0), Point(1000, 1000), Point(1000, 1000.000001)};

// Radius of the circle in the corner of the L that touches both outer edges
// and the reflex corner (10, 10).
const double kCornerRadius = 10 * std::sqrt(2.0) / (1 + std::sqrt(2.0));

struct LabelCase {
    std::string name;
    Polygon polygon;
    Point centre;
    double radius;
};

// The U holds two equally large circles, one in each lower corner. The walk from the bottom edge
// starts at that edge's end, (30, 0), so the right one is expected.
const std::vector<LabelCase> kLabelCases{
    {"square", {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, Point(5, 5), 5},
    // Of equally large circles the first met wins.
    {"rectangle", {Point(0, 0), Point(20, 0), Point(20, 10), Point(0, 10)}, Point(15, 5), 5},
    {"triangle", {Point(0, 0), Point(10, 0), Point(0, 10)}, Point(10 / (2 + std::sqrt(2.0)), 10 / (2 + std::sqrt(2.0))),
     10 / (2 + std::sqrt(2.0))},
    {"L shape", kLShape, Point(kCornerRadius, kCornerRadius), kCornerRadius},
    {"U shape", kUShape, Point(30 - kCornerRadius, kCornerRadius), kCornerRadius},
};

// Random star-shaped outline round a random centre, with spiky radii so that
// many corners are reflex.
Polygon randomStar(std::mt19937& gen)
{
    std::uniform_int_distribution<int> count(3, 60);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = count(gen);
    const double cx = 2000 * unit(gen) - 1000;
    const double cy = 2000 * unit(gen) - 1000;
    Polygon p;
    for (int k = 0; k < n; ++k) {
        // Each corner stays in the first 80 percent of its own angular slot, so the angles rise
        // strictly and no two corners share one.
        const double a = (k + 0.8 * unit(gen)) / n * 2 * math::pi;
        // The product of two uniform numbers favours small values, which leaves a few long spikes
        // between short radii from 5 up to 505.
        const double r = 5 + 500 * unit(gen) * unit(gen);
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

}  // namespace

// findInnerPoint gets the outline as written and must succeed with centre and radius; innerPoint
// must then give the same centre for both orientations.
TEST(LabelPoint, AcceptanceTable)
{
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> xy = flatten(c.polygon);
        double centre[2] = {-1, -1};
        double radius = 0;
        ASSERT_TRUE(math::geometry2D::findInnerPoint(static_cast<unsigned>(c.polygon.size()), xy.data(), centre, &radius));
        EXPECT_NEAR(centre[0], c.centre.x, 1e-9);
        EXPECT_NEAR(centre[1], c.centre.y, 1e-9);
        EXPECT_NEAR(radius, c.radius, 1e-9);

        for (const Polygon& given : {c.polygon, reversed(c.polygon)}) {
            const Point label = math::geometry2D::innerPoint(given);
            EXPECT_NEAR(label.x, c.centre.x, 1e-9);
            EXPECT_NEAR(label.y, c.centre.y, 1e-9);
        }
    }
}

TEST(LabelPoint, AcceptanceValuesToFourDecimals)
{
    // The circle touches x = 0 and y = 0 and passes through (10, 10), so its radius r satisfies
    // (10 - r) * sqrt(2) = r, which gives 5.8579. In the U the same circle sits at 30 - 5.8579 =
    // 24.1421.
    const Point l = math::geometry2D::innerPoint(kLShape);
    EXPECT_NEAR(l.x, 5.8579, 5e-5);
    EXPECT_NEAR(l.y, 5.8579, 5e-5);
    const Point u = math::geometry2D::innerPoint(kUShape);
    EXPECT_NEAR(u.x, 24.1421, 5e-5);
    EXPECT_NEAR(u.y, 5.8579, 5e-5);
}

TEST(LabelPoint, SearchRejectsAndLeavesOutputsAlone)
{
    struct Rejected {
        std::string name;
        Polygon polygon;
    };
    // The cases reach different checks: a negative area, the sliver ratio, an edge of length zero,
    // and a zero area from too few or collinear points.
    const std::vector<Rejected> cases{
        {"clockwise", reversed(kLShape)},
        {"sliver", kSliver},
        {"repeated point", {Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(0, 10)}},
        {"two points", {Point(0, 0), Point(10, 0)}},
        {"collinear", {Point(0, 0), Point(5, 0), Point(10, 0)}},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> xy = flatten(c.polygon);
        // No real result here can be a radius of -7, so an unchanged value shows that nothing was
        // written.
        double centre[2] = {-7, -7};
        double radius = -7;
        EXPECT_FALSE(math::geometry2D::findInnerPoint(static_cast<unsigned>(c.polygon.size()), xy.data(), centre, &radius));
        EXPECT_EQ(centre[0], -7);
        EXPECT_EQ(centre[1], -7);
        EXPECT_EQ(radius, -7);
    }
}

TEST(LabelPoint, RejectedOutlinesStillGetADefinedPoint)
{
    // The sliver is rejected by the search; its centroid lies on it.
    const Point sliver = math::geometry2D::innerPoint(kSliver);
    EXPECT_TRUE(std::isfinite(sliver.x) && std::isfinite(sliver.y));
    // Rounding may put the centroid of so thin a triangle on its boundary or just inside, so
    // either is accepted.
    EXPECT_NE(math::geometry2D::windingTest(sliver, kSliver), math::geometry2D::kOutside);
    EXPECT_NEAR(sliver.x, 2000.0 / 3, 1e-6);

    // A repeated corner rejects the L; its centroid (11, 11) lies outside, so
    // the grid finds the point.
    Polygon lWithRepeat = kLShape;
    // Inserting a second (10, 10) before the one at index 3 creates the edge of length zero. The
    // result is tested against the plain L, which has the same inside.
    lWithRepeat.insert(lWithRepeat.begin() + 3, Point(10, 10));
    EXPECT_EQ(math::geometry2D::windingTest(math::geometry2D::innerPoint(lWithRepeat), kLShape),
              math::geometry2D::kInside);

    // A rejected convex outline gets its centroid.
    const Polygon squareWithRepeat{Point(0, 0), Point(10, 0), Point(10, 10), Point(10, 10), Point(0, 10)};
    const Point square = math::geometry2D::innerPoint(squareWithRepeat);
    EXPECT_NEAR(square.x, 5, 1e-9);
    EXPECT_NEAR(square.y, 5, 1e-9);
}

TEST(LabelPoint, DegenerateInputGivesADefinedPoint)
{
    const Point none = math::geometry2D::innerPoint({});
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    // With one point the mean, every grid cell and the first corner are all the same place, so
    // exact equality can be asked for.
    const Point single = math::geometry2D::innerPoint({Point(3, 4)});
    EXPECT_EQ(single.x, 3);
    EXPECT_EQ(single.y, 4);
    // Two points enclose no area, so the centroid falls back to their mean.
    const Point segment = math::geometry2D::innerPoint({Point(0, 0), Point(10, 0)});
    EXPECT_NEAR(segment.x, 5, 1e-12);
    EXPECT_NEAR(segment.y, 0, 1e-12);
}

TEST(LabelPoint, TwiceSignedArea)
{
    const std::vector<double> ccw = flatten(kLShape);
    EXPECT_DOUBLE_EQ(math::geometry2D::twiceSignedArea(6, ccw.data()), 1000);
    EXPECT_DOUBLE_EQ(math::geometry2D::signedArea(6, ccw.data()), 500);
    const std::vector<double> cw = flatten(reversed(kLShape));
    EXPECT_DOUBLE_EQ(math::geometry2D::twiceSignedArea(6, cw.data()), -1000);
    // The array holds six points, but a count of two must give 0 without summing.
    EXPECT_EQ(math::geometry2D::twiceSignedArea(2, ccw.data()), 0);
}

TEST(LabelPointCircles, CircumcircleAndCollinearPoints)
{
    const double a[2] = {0, 0};
    const double b[2] = {2, 0};
    const double c[2] = {0, 2};
    const double d[2] = {4, 0};
    double centre[2];
    double r2 = 0;
    ASSERT_TRUE(math::geometry2D::circumcircle(a, b, c, centre, &r2));
    EXPECT_DOUBLE_EQ(centre[0], 1);
    EXPECT_DOUBLE_EQ(centre[1], 1);
    EXPECT_DOUBLE_EQ(r2, 2);
    // (0, 0), (2, 0) and (4, 0) make the determinant exactly 0, the only condition on which the
    // solver refuses.
    EXPECT_FALSE(math::geometry2D::circumcircle(a, b, d, centre, &r2));
}

TEST(LabelPointCircles, TwoPointsAndALine)
{
    const EdgeLine below10{0, 1, -10};  // y = 10, inside below
    double centres[2][2];
    double radii[2];
    // Points straight below the line's normal: the linear branch.
    const double p1[2] = {-1, 0};
    const double p2[2] = {1, 0};
    ASSERT_EQ(math::geometry2D::circleThroughTwoPointsTangentToLine(p1, p2, below10, centres, radii), 1);
    EXPECT_DOUBLE_EQ(centres[0][0], 0);
    EXPECT_DOUBLE_EQ(centres[0][1], 4.95);
    EXPECT_DOUBLE_EQ(radii[0], 5.05);
    // A slanted pair has two circles, the nearer centre first.
    const double q1[2] = {0, 0};
    const double q2[2] = {4, 4};
    ASSERT_EQ(math::geometry2D::circleThroughTwoPointsTangentToLine(q1, q2, below10, centres, radii), 2);
    // The check is by definition instead of by stored numbers: the centre is one radius away from
    // both points and from the line y = 10.
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(std::hypot(centres[k][0] - q1[0], centres[k][1] - q1[1]), radii[k], 1e-9);
        EXPECT_NEAR(std::hypot(centres[k][0] - q2[0], centres[k][1] - q2[1]), radii[k], 1e-9);
        EXPECT_NEAR(10 - centres[k][1], radii[k], 1e-9);
    }
    // Midpoint beyond the line: none.
    const double r1[2] = {0, 20};
    const double r2[2] = {2, 20};
    EXPECT_EQ(math::geometry2D::circleThroughTwoPointsTangentToLine(r1, r2, below10, centres, radii), 0);
}

TEST(LabelPointCircles, PointAndTwoLines)
{
    const EdgeLine left{-1, 0, 0};    // x = 0, inside x > 0
    const EdgeLine bottom{0, -1, 0};  // y = 0, inside y > 0
    const EdgeLine top{0, 1, -10};    // y = 10, inside y < 10
    double centres[2][2];
    double radii[2];
    const double p[2] = {1, 2};
    ASSERT_EQ(math::geometry2D::circleThroughPointTangentToTwoLines(p, left, bottom, centres, radii), 2);
    // The distances -1 and -2 give radii 3 - 2 and 3 + 2. The smaller circle comes first, and its
    // centre (1, 1) lies straight below the point.
    EXPECT_NEAR(radii[0], 1, 1e-12);
    EXPECT_NEAR(centres[0][0], 1, 1e-12);
    EXPECT_NEAR(centres[0][1], 1, 1e-12);
    EXPECT_NEAR(radii[1], 5, 1e-12);
    EXPECT_NEAR(centres[1][0], 5, 1e-12);
    EXPECT_NEAR(centres[1][1], 5, 1e-12);
    // Between two opposite lines every circle is half the strip wide.
    const double mid[2] = {0, 5};
    ASSERT_EQ(math::geometry2D::circleThroughPointTangentToTwoLines(mid, bottom, top, centres, radii), 2);
    EXPECT_DOUBLE_EQ(radii[0], 5);
    // The point lies on the middle line of the strip, so the centres are one radius, 5, to either
    // side of it. The first is on the right because the bottom line is passed first.
    EXPECT_DOUBLE_EQ(centres[0][0], 5);
    EXPECT_DOUBLE_EQ(centres[0][1], 5);
    EXPECT_DOUBLE_EQ(centres[1][0], -5);
    // A point outside either line: none.
    const double outside[2] = {-1, 2};
    // The point is at x = -1, a distance of +1 from the left line, and no circle on the inner side
    // can reach it.
    EXPECT_EQ(math::geometry2D::circleThroughPointTangentToTwoLines(outside, left, bottom, centres, radii), 0);
}

TEST(LabelPointCircles, ThreeLines)
{
    const EdgeLine bottom{0, -1, 0};
    const EdgeLine right{1, 0, -10};
    const EdgeLine top{0, 1, -10};
    // It has the same normal as bottom and another offset, so no point is equally far from both
    // and the determinant is 0.
    const EdgeLine parallel{0, -1, -5};
    double centre[2];
    double radius = 0;
    ASSERT_TRUE(math::geometry2D::circleTangentToThreeLines(bottom, right, top, centre, &radius));
    EXPECT_DOUBLE_EQ(centre[0], 5);
    EXPECT_DOUBLE_EQ(centre[1], 5);
    EXPECT_DOUBLE_EQ(radius, 5);
    EXPECT_FALSE(math::geometry2D::circleTangentToThreeLines(bottom, parallel, right, centre, &radius));
}

TEST(LabelPoint, RandomStarShapedOutlinesGetAnInsidePoint)
{
    // The fixed seed repeats the same outlines on each run with a given standard library, and the
    // trace below names the index of a failing one.
    std::mt19937 gen(20240611);
    for (int i = 0; i < 400; ++i) {
        const Polygon polygon = randomStar(gen);
        SCOPED_TRACE(i);
        for (const Polygon& given : {polygon, reversed(polygon)}) {
            const Point label = math::geometry2D::innerPoint(given);
            // The label must be strictly inside; a point on the boundary fails too. Reversing the
            // corners does not change the inside, so both results are tested against the same
            // polygon.
            ASSERT_EQ(math::geometry2D::windingTest(label, polygon), math::geometry2D::kInside);
        }
    }
}
