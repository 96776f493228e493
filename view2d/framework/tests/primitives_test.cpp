// The 2D primitives as values: construction rules, transforms, extents and
// extent tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polygons/polygon2d.h"
#include "view2d/framework/primitives.h"

namespace {

using math::geometry2D::Affine;
using math::geometry2D::Point;
using namespace View2D;

// Both directions start at (0, 0) and have a side of 10. With repeatFirst the outline is closed by
// a fifth point equal to the first.
std::vector<Point> squarePoints(bool clockwise, bool repeatFirst)
{
    std::vector<Point> points = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    if (clockwise)
        points = {Point(0, 0), Point(0, 10), Point(10, 10), Point(10, 0)};
    if (repeatFirst)
        points.push_back(points.front());
    return points;
}

// Adds the points as they are, repeats included. Cleaning them up is left to triangulate(), which
// the tests call themselves.
Polygon2D polygonOf(const std::vector<Point>& points)
{
    Polygon2D polygon;
    for (const Point& p : points)
        polygon.addPoint(p);
    return polygon;
}

TEST(Arc2D, DefaultArcIsAFullCircleOfThirteenPoints)
{
    const Arc2D arc;
    ASSERT_EQ(arc.getPointCount(), 13u);
    // The first point lies at 30 degrees on a radius of 10: 10 * cos 30 = 8.660 and 10 * sin 30 =
    // 5.
    EXPECT_NEAR(arc.getPoints().front().x, 8.660, 1e-3);
    EXPECT_NEAR(arc.getPoints().front().y, 5.0, 1e-9);
    EXPECT_EQ(arc.getPoints().back(), arc.getPoints().front());
    EXPECT_EQ(arc.getStartAngle(), 30.0);
    EXPECT_EQ(arc.getEndAngle(), 390.0);
}

// The stored end may exceed 360, because it is kept at or above the start so that the arc can be
// walked upwards.
TEST(Arc2D, AnglesLoseWholeTurnsAndTheEndFollowsTheStart)
{
    struct Case {
        double start, end, storedStart, storedEnd;
    };
    // Whole turns come off only while an angle is above 360, so 720 becomes 360 and not 0. An end
    // that is then below the start gains a turn: 30 is under 360 and becomes 390, and 10 after 350
    // becomes 370.
    const Case cases[] = {
        {350, 10, 350, 370},  // through 0, counter-clockwise
        {0, 360, 0, 360},     // 360 stays
        {390, 400, 30, 40},
        {720, 30, 360, 390},
        {-30, 30, -30, 30},  // negative angles stay
    };
    for (const Case& c : cases) {
        Arc2D arc;
        arc.setAngles(c.start, c.end);
        EXPECT_EQ(arc.getStartAngle(), c.storedStart) << c.start << " " << c.end;
        EXPECT_EQ(arc.getEndAngle(), c.storedEnd) << c.start << " " << c.end;
    }
}

TEST(Arc2D, QuarterStepsGiveFivePointsAroundTheOrigin)
{
    const Arc2D arc(Point(100, 100), 2.0, 0.0, 360.0, 90.0);
    // Points at 0, 90, 180, 270 and 360 degrees; the last repeats the first and closes the circle.
    const std::vector<Point> expected = {Point(2, 0), Point(0, 2), Point(-2, 0), Point(0, -2), Point(2, 0)};
    ASSERT_EQ(arc.getPointCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(arc.getPoints()[i], expected[i]) << i;
    EXPECT_EQ(arc.getCenter(), Point(100, 100));  // stored, the points not moved
}

TEST(Arc2D, SetCenterMovesThePointsByTheChangeOfCentre)
{
    Arc2D arc(Point(0, 0), 2.0, 0.0, 90.0, 90.0);
    arc.setCenter(Point(5, 7));
    EXPECT_EQ(arc.getPoints().front(), Point(7, 7));
    // The move is relative to the centre before it: from (5, 7) to (6, 7) is a shift of (1, 0), so
    // (7, 7) goes to (8, 7). Adding the whole centre again would give (13, 14).
    arc.setCenter(Point(6, 7));
    EXPECT_EQ(arc.getPoints().front(), Point(8, 7));
}

TEST(Arc2D, RadiusOfZeroOrLessBecomesOne)
{
    Arc2D arc;
    arc.setRadius(-5);
    EXPECT_EQ(arc.getRadius(), 1);
    // The points are rebuilt with the corrected radius: the default arc starts at 30 degrees, and
    // on a radius of 1 its x is cos(pi / 6).
    EXPECT_NEAR(arc.getPoints().front().x, std::cos(math::pi / 6), 1e-6);
}

TEST(Arc2D, StepOfZeroOrLessIsRefusedAndTheOldStepKept)
{
    // NaN is listed because it compares false with everything, so a test for "zero or less" alone
    // would let it in.
    for (double bad : {0.0, -5.0, std::nan("")}) {
        Arc2D arc;
        arc.setStep(bad);
        EXPECT_EQ(arc.getStep(), 30) << bad;
        EXPECT_EQ(arc.getPointCount(), 13u) << bad;
        // Only the step is refused; the other values take effect. From 0 to 90 in the kept steps
        // of 30 gives 4 points.
        arc.setArc(Point(), 10, 0, 90, bad);
        EXPECT_EQ(arc.getStep(), 30) << bad;
        EXPECT_EQ(arc.getPointCount(), 4u) << bad;
        // A constructor has no earlier step to keep, so the default of 30 applies and gives the
        // same four points.
        const Arc2D made(Point(), 10, 0, 90, bad);
        EXPECT_EQ(made.getPointCount(), 4u) << bad;
    }
}

TEST(Arc2D, AFineStepStillEnds)
{
    Arc2D arc;
    // Taken literally, this step would ask for 360 / 1e-9, about 3.6e11 points.
    arc.setStep(1e-9);
    EXPECT_LE(arc.getPointCount(), static_cast<std::size_t>(Arc2D::kMaxPoints));
    // The limit on the count must not leave the circle open.
    EXPECT_EQ(arc.getPoints().back(), arc.getPoints().front());
}

TEST(Point2D, PositionIsFlooredTransformsAreNot)
{
    Point2D p;
    // Flooring goes towards minus infinity: -0.2 becomes -1, where cutting off the fraction would
    // give 0.
    p.setPosition(Point(12.7, -0.2));
    EXPECT_EQ(p.getPosition().x, 12.0);
    EXPECT_EQ(p.getPosition().y, -1.0);
    const Point2D made(Point(3.5, 4.5), Color::black(), 1.0);
    EXPECT_EQ(made.getPosition(), Point(3, 4));
    // Starts from the floored 12, so 12.25 shows that a transform keeps its fraction.
    p.transform(Affine::translation(0.25, 0.5));
    EXPECT_EQ(p.getPosition().x, 12.25);
}

// Triangulating rewrites the polygon's own points: the closing repeat goes and the direction is
// turned round. Code that holds indices or copies of the points from before must not expect them
// to match.
TEST(Polygon2D, ClockwiseSquareWithRepeatTriangulatesCounterClockwiseWithoutTheRepeat)
{
    Polygon2D polygon = polygonOf(squarePoints(true, true));
    polygon.triangulate(true);
    ASSERT_TRUE(polygon.isTriangulated());
    // Four corners give 4 - 2 = 2 triangles, three indices each.
    EXPECT_EQ(polygon.getTriangles().size(), 6u);
    EXPECT_EQ(polygon.getPointCount(), 4u);
    EXPECT_EQ(math::geometry2D::polygonOrientation(polygon.getPoints()), math::geometry2D::kCounterClockwise);
    // The indices must refer to the four points left, not to the five that were added.
    for (int i : polygon.getTriangles())
        EXPECT_TRUE(i >= 0 && i < 4);
}

TEST(Polygon2D, RepeatedNeighboursCollapseToTheirFirst)
{
    // Here (10, 0) comes twice in a row inside the outline, unlike the repeat at its end in the
    // test above.
    Polygon2D polygon = polygonOf({Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(0, 10)});
    polygon.triangulate(true);
    EXPECT_EQ(polygon.getPointCount(), 4u);
    EXPECT_TRUE(polygon.isTriangulated());
}

TEST(Polygon2D, BowTieStaysUntriangulatedWithItsPoints)
{
    // The edges (0, 0) to (10, 10) and (10, 0) to (0, 10) cross at (5, 5), so there is no inside
    // to split. The refusal must also leave the points as they were given.
    const std::vector<Point> bowTie = {Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)};
    Polygon2D polygon = polygonOf(bowTie);
    polygon.triangulate(true);
    EXPECT_FALSE(polygon.isTriangulated());
    EXPECT_TRUE(polygon.getTriangles().empty());
    EXPECT_EQ(polygon.getPoints(), bowTie);
}

TEST(Polygon2D, TrianglesCoverConvexAndConcaveOutlinesExactly)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const double r = 100.0;
    std::vector<Point> hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.emplace_back(r * std::cos(k * M_PI / 3), r * std::sin(k * M_PI / 3));
    // The rectangle has (50, 0) in the middle of a straight side, a corner without a turn. The L
    // turns inwards once, at (20, 20), and the notch twice, at (40, 10) and (60, 10); a fan from
    // one corner would not do for such outlines in general.
    const Case cases[] = {
        {"convex hexagon", hexagon},
        {"clockwise rectangle with a straight run", {Point(0, 0), Point(0, 50), Point(100, 50), Point(100, 0), Point(50, 0)}},
        {"L shape", {Point(0, 0), Point(100, 0), Point(100, 20), Point(20, 20), Point(20, 100), Point(0, 100)}},
        {"notched log side", {Point(0, 0), Point(40, 0), Point(40, 10), Point(60, 10), Point(60, 0), Point(300, 0),
                              Point(300, 30), Point(0, 30)}},
    };
    for (const Case& c : cases) {
        Polygon2D polygon = polygonOf(c.points);
        polygon.triangulate(true);
        ASSERT_TRUE(polygon.isTriangulated()) << c.name;
        const std::vector<Point>& p = polygon.getPoints();
        const std::vector<int>& t = polygon.getTriangles();
        // Checked before the loop, which reads three indices at a time.
        ASSERT_EQ(t.size() % 3, 0u) << c.name;
        double covered = 0.0;
        for (std::size_t k = 0; k < t.size(); k += 3) {
            const Point& a = p[static_cast<std::size_t>(t[k])];
            const Point& b = p[static_cast<std::size_t>(t[k + 1])];
            const Point& d = p[static_cast<std::size_t>(t[k + 2])];
            // Twice the signed area, negative for a clockwise triangle: (0, 0), (0, 10), (10, 0)
            // gives 0 * 0 - 10 * 10 = -100, an area of 50. The small allowance below admits flat
            // triangles and rounding.
            const double twice = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            EXPECT_LE(twice, 1e-9) << c.name << ": triangles are handed over clockwise";
            covered += std::fabs(twice) / 2.0;
        }
        // A gap makes the sum too small and an overlap makes it too large. For the L the sum must
        // be 100 * 20 + 20 * 80 = 3600.
        EXPECT_NEAR(covered, std::fabs(math::geometry2D::polygonArea(c.points)), 1e-6) << c.name;
    }
}

TEST(Polygon2D, OutlineWindingTwiceStaysUntriangulated)
{
    // Every turn goes the same way, but the star goes round twice: not simple.
    std::vector<Point> star;
    // Each corner is 144 degrees on from the last, so five of them make 720 degrees, two full
    // turns.
    for (int k = 0; k < 5; ++k)
        star.emplace_back(100 * std::cos(k * 4 * M_PI / 5), 100 * std::sin(k * 4 * M_PI / 5));
    Polygon2D polygon = polygonOf(star);
    polygon.triangulate(true);
    EXPECT_FALSE(polygon.isTriangulated());
}

TEST(Polygon2D, TriangulateOffForgetsTheTriangles)
{
    Polygon2D polygon = polygonOf(squarePoints(false, false));
    polygon.triangulate(true);
    polygon.triangulate(false);
    EXPECT_FALSE(polygon.isTriangulated());
    EXPECT_TRUE(polygon.getTriangles().empty());
}

TEST(Polygon2D, CopiesCarryTheTriangulation)
{
    Polygon2D polygon = polygonOf(squarePoints(false, false));
    polygon.setFilled(true);
    polygon.triangulate(true);
    const auto copy = polygon.clone();
    // This cast does not check the type, so the test relies on clone() returning a Polygon2D.
    const auto& copied = static_cast<const Polygon2D&>(*copy);
    EXPECT_TRUE(copied.isTriangulated());
    EXPECT_EQ(copied.getTriangles(), polygon.getTriangles());
    EXPECT_TRUE(copied.isFilled());
}

TEST(Label2D, StyleHeightIsScaledAndRoundedWithTiesDown)
{
    struct Case {
        int height;
        double scale;
        int expected;
    };
    // Two cases are exact ties, since these scales have exact binary values: 16 * 0.15625 and 10 *
    // 0.25 are both 2.5 and must give 2. Rounding halves up would give 3.
    const Case cases[] = {{16, 0.15625, 2}, {16, 1.25, 20}, {16, 0.5, 8}, {16, 1.0, 16}, {10, 0.25, 2}};
    for (const Case& c : cases) {
        Label2D label;
        TextStyle style;
        style.height = c.height;
        label.setTextStyle(style);
        label.setScale(c.scale);
        EXPECT_EQ(label.getTextStyle().height, c.expected) << c.height << " x " << c.scale;
    }
}

TEST(Label2D, UniformScaleReachesTheLabelUnlessItsSizeIsFixed)
{
    Affine half;
    half.setScale(0.5, 0.5);
    Label2D label;
    label.setPosition(Point(10, 20));
    label.transform(half);
    EXPECT_EQ(label.getScale(), 0.5);
    // The default height of 16, halved. The getter applies the scale, so the label's scale and its
    // drawn height change together.
    EXPECT_EQ(label.getTextStyle().height, 8);
    EXPECT_EQ(label.getPosition(), Point(5, 10));

    Label2D fixed;
    fixed.setFixedSize(true);
    fixed.transform(half);
    EXPECT_EQ(fixed.getScale(), 1.0);
}

TEST(Image2D, SizeStartsAtZeroAndFollowsTheXScale)
{
    PixelBuffer pixels;
    pixels.resize(2, 3, 4);
    Image2D image(Point(1.5, 2.5), pixels);
    EXPECT_EQ(image.getWidth(), 0.0);
    EXPECT_EQ(image.getHeight(), 0.0);
    EXPECT_EQ(image.getPosition(), Point(1, 2));
    EXPECT_EQ(image.getPixels(), pixels);
    image.setSize(30, 20);
    // The position was floored to (1, 2), and a quarter turn takes (x, y) to (-y, x), so (-2, 1).
    // The size is a length and does not change with the turn.
    image.transform(Affine::rotation(90));
    EXPECT_NEAR(image.getWidth(), 30.0, 1e-9);
    EXPECT_NEAR(image.getHeight(), 20.0, 1e-9);
    EXPECT_EQ(image.getPosition(), Point(-2, 1));
    Affine twice;
    // Unequal factors show which one counts: both sides grow by the x factor of 2, so the height
    // is 20 * 2 = 40 and not 20 * 3 = 60.
    twice.setScale(2, 3);
    image.transform(twice);
    EXPECT_NEAR(image.getWidth(), 60.0, 1e-9);
    EXPECT_NEAR(image.getHeight(), 40.0, 1e-9);
}

TEST(Extents, EveryPrimitiveReportsItsBox)
{
    Polyline2D empty;
    // A primitive without points reports the same extent as a default one, not a box at the origin
    // made up for it.
    EXPECT_EQ(empty.getExtent(), math::Extent());

    Polyline2D line;
    line.addPoint(Point(3, -1));
    line.addPoint(Point(-2, 4));
    EXPECT_EQ(line.getExtent(), math::Extent(-2, -1, 3, 4, 0, 0));

    // One step of 90 degrees gives the points (1, 0) and (0, 1); moved by the centre they become
    // (11, 10) and (10, 11).
    Arc2D arc(Point(), 1.0, 0.0, 90.0, 90.0);
    arc.setCenter(Point(10, 10));
    EXPECT_EQ(arc.getExtent(), math::Extent(10, 10, 11, 11, 0, 0));

    Line2D segment;
    // The ends run from right to left, so the smaller and larger values must be sorted for each
    // axis.
    segment.setPoints(Point(5, 1), Point(1, 5));
    EXPECT_EQ(segment.getExtent(), math::Extent(1, 1, 5, 5, 0, 0));

    Grid2D grid;
    grid.setRect(math::AlignRect(-5, -6, 7, 8));
    EXPECT_EQ(grid.getExtent(), math::Extent(-5, -6, 7, 8, 0, 0));

    Image2D image;
    image.setPosition(Point(1, 2));
    image.setSize(10, 20);
    // The position is the lower corner: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_EQ(image.getExtent(), math::Extent(1, 2, 11, 22, 0, 0));
}

TEST(ExtentTests, PointsLinesAndGridsByTheirRules)
{
    const math::Extent box(0, 0, 10, 10, 0, 0);
    Polyline2D line;
    EXPECT_EQ(line.testExtent(box), kInsideExtent);  // no points: all of them inside
    line.addPoint(Point(1, 1));
    EXPECT_EQ(line.testExtent(box), kInsideExtent);
    line.addPoint(Point(20, 1));
    EXPECT_EQ(line.testExtent(box), kPartlyInsideExtent);
    Polyline2D outside;
    outside.addPoint(Point(20, 20));
    EXPECT_EQ(outside.testExtent(box), kOutsideExtent);

    Point2D onBorder;
    // A point exactly on the corner of the box counts as inside.
    onBorder.setPosition(Point(10, 10));
    EXPECT_EQ(onBorder.testExtent(box), kInsideExtent);

    Line2D segment;
    // One end is outside the box, yet the answer is inside, where a polyline with one point out is
    // only partly inside.
    segment.setPoints(Point(-5, -5), Point(5, 5));
    EXPECT_EQ(segment.testExtent(box), kInsideExtent);

    Grid2D grid;
    grid.setRect(math::AlignRect(1, 1, 9, 9));
    EXPECT_EQ(grid.testExtent(box), kInsideExtent);
    grid.setRect(math::AlignRect(1, 1, 19, 9));
    EXPECT_EQ(grid.testExtent(box), kPartlyInsideExtent);
    // This rectangle covers the whole box and is still reported as outside, as none of its corners
    // lies in the box. The one before it has corners on both sides and is partly inside.
    grid.setRect(math::AlignRect(-1, -1, 19, 19));
    EXPECT_EQ(grid.testExtent(box), kOutsideExtent);
}

TEST(Line2D, VersionZeroTakesItsEndsFromThe3DPoints)
{
    Line2D line;
    line.setPoints(Point(1, 2), Point(3, 4));
    // A current version leaves the 2D ends alone; only version 0 replaces them.
    line.onAfterLoad(1);
    EXPECT_EQ(line.getStart(), Point(1, 2));
    line.onAfterLoad(0);
    EXPECT_EQ(line.getStart(), Point(0, 0));  // the 3D points are at their default
}

TEST(Grid2D, MajorPeriodZeroHasNoMajorLines)
{
    Grid2D grid;
    EXPECT_TRUE(grid.isMajorLine(0));
    // The argument is a line's index, not a coordinate, and multiples below zero count as well.
    EXPECT_TRUE(grid.isMajorLine(-10));
    EXPECT_FALSE(grid.isMajorLine(5));
    // Zero needs a case of its own, because a remainder by zero is undefined in C++.
    grid.setMajorPeriod(0);
    for (long long i : {-10LL, 0LL, 10LL})
        EXPECT_FALSE(grid.isMajorLine(i)) << i;
}

TEST(PixelBuffer, DefaultAndCopies)
{
    const PixelBuffer empty;
    EXPECT_EQ(empty.getBytesPerPixel(), 3);
    EXPECT_EQ(empty.getWidth(), 0);
    EXPECT_EQ(empty.getHeight(), 0);

    PixelBuffer source;
    source.resize(2, 2, 4);
    // Two rows of two pixels with four bytes each: 16 bytes.
    for (int i = 0; i < 16; ++i)
        source.getData()[i] = static_cast<unsigned char>(i);
    PixelBuffer copy;
    copy = source;
    ASSERT_EQ(copy.getByteSize(), 16u);
    EXPECT_EQ(copy, source);
    // Writing to the copy must leave the source's first byte at 0, so the two do not share their
    // storage.
    copy.getData()[0] = 99;
    EXPECT_EQ(source.getPixels()[0], 0);
}

TEST(PixelBuffer, ReadBack3DPictureHasRowsFirst)
{
    // A viewport of 824 x 618 read back less the 3D view's margins.
    PixelBuffer picture;
    // Rows come first in resize(), and getWidth() returns that first number. The picture is
    // therefore 600 "wide" and 800 "high", although its rows are 800 pixels long.
    picture.resize(618 - 18, 824 - 24, 4);
    EXPECT_EQ(picture.getWidth(), 600);
    EXPECT_EQ(picture.getHeight(), 800);
}

}  // namespace
