// The foundation: bands placed by guide points, plates, and the outlines and
// solids built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/basement.h"
#include "model/core/tests/model_test_support.h"

namespace {

using logic_model::Basement;
using logic_model::BasementBand;
using logic_model::BasementPlate;
using math::geometry3D::Affine;
using math::geometry3D::Point;

// Compares each coordinate separately, so the tolerance holds per axis and not for the distance.
void expectPointNear(const Point& actual, const Point& expected, double tol = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

struct Bounds {
    double x0, x1, y0, y1, z0, z1;
};

Bounds boundsOf(const std::vector<Point>& points)
{
    // The limits start inverted so that the first point sets all six. An empty list leaves each
    // minimum above its maximum.
    Bounds b{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x());
        b.x1 = std::max(b.x1, p.x());
        b.y0 = std::min(b.y0, p.y());
        b.y1 = std::max(b.y1, p.y());
        b.z0 = std::min(b.z0, p.z());
        b.z1 = std::max(b.z1, p.z());
    }
    return b;
}

class BasementTest : public model_test::ProjectFixture {
protected:
    // Four bands whose guide lines close a rectangle 9000 (along x) by 6000
    // (along z) with its corner at (x0, 0, z0).
    static void addRectangle(Basement& basement, double x0, double z0, double sx = 9000, double sz = 6000)
    {
        // The bands run head to tail and the last returns to the first corner. The shared ends are
        // what makes the four a closed ring.
        const Point a(x0, 0, z0), b(x0 + sx, 0, z0), c(x0 + sx, 0, z0 + sz), d(x0, 0, z0 + sz);
        basement.addBand(a, b);
        basement.addBand(b, c);
        basement.addBand(c, d);
        basement.addBand(d, a);
    }
};

TEST_F(BasementTest, BandReadsBackItsGuidePointsWhateverItsWidthAndOffset)
{
    struct Case {
        double width, offset;
        Point s, e;
    };
    // The cases cover a band with no offset, a slanting one with a positive offset and one running
    // towards -z with a negative offset.
    const Case cases[] = {
        {400, 0, Point(0, 0, 0), Point(5000, 0, 0)},
        {250, 60, Point(100, 0, 200), Point(-3000, 0, 4000)},
        {600, -150, Point(-10, 0, 7000), Point(-10, 0, 0)},
    };
    for (const Case& c : cases) {
        BasementBand band;
        // Width and offset are set before the guide points because a later change of width alone
        // shifts the guide line, as SetWidthAloneMovesTheGuidePointsAcross shows.
        band.setWidth(c.width);
        band.setOffset(c.offset);
        band.setGuidePoints(c.s, c.e);
        expectPointNear(band.getStartPoint(), c.s);
        expectPointNear(band.getEndPoint(), c.e);
        EXPECT_NEAR(band.getLength(), (c.e - c.s).length(), 1e-9);
    }
}

TEST_F(BasementTest, SetWidthsKeepsTheGuideLine)
{
    BasementBand band;
    ASSERT_DOUBLE_EQ(band.getWidth(), 400);
    ASSERT_DOUBLE_EQ(band.getOffset(), 0);
    const Point s(0, 0, 0), e(0, 0, 5000);
    band.setGuidePoints(s, e);
    // The arguments are the left and the right width. Their sum is the full width of 400, and the
    // offset is half their difference, (300 - 100) / 2 = 100.
    band.setWidths(100, 300);
    expectPointNear(band.getStartPoint(), s);
    expectPointNear(band.getEndPoint(), e);
    EXPECT_DOUBLE_EQ(band.getWidth(), 400);
    EXPECT_DOUBLE_EQ(band.getOffset(), 100);
    EXPECT_DOUBLE_EQ(band.getRightWidth(), 300);
    EXPECT_DOUBLE_EQ(band.getLeftWidth(), 100);
}

TEST_F(BasementTest, SetWidthAloneMovesTheGuidePointsAcross)
{
    BasementBand band;
    band.setGuidePoints(Point(0, 0, 0), Point(0, 0, 5000));
    band.setWidth(600);
    // Half the change of width along the band frame's x axis.
    const Point moved = band.getStartPoint();
    // The width grows from the default 400 to 600, so the shift is 100. Only the distance is
    // checked, so the test leaves the direction across the band open.
    EXPECT_NEAR((moved - Point(0, 0, 0)).length(), 100, 1e-9);
    EXPECT_NEAR(moved.y(), 0, 1e-9);
}

TEST_F(BasementTest, DefaultsComeFromTheProjectSettings)
{
    // Other tests build on these defaults: a width of 400 puts outlines 200 off the guide lines,
    // and a height of 1000 puts solids at y -500..500.
    BasementBand band;
    EXPECT_DOUBLE_EQ(band.getWidth(), 400);
    EXPECT_DOUBLE_EQ(band.getHeight(), 1000);
    EXPECT_DOUBLE_EQ(BasementPlate().getThickness(), 1000);
    // No section of its own: a default profile.
    const logic_model::BeamProfile none;
    EXPECT_EQ(band.getProfile()->getWidth(), none.getWidth());
    EXPECT_EQ(band.getProfile()->getRowHeight(), none.getRowHeight());
}

TEST_F(BasementTest, BandsUnderARaisedBasementStayPutThroughEdits)
{
    Basement basement;
    basement.setTransform(math::geometry3D::translation(0, -700, 0));
    basement.addBand(Point(0, 0, 0), Point(6000, 0, 0));
    BasementBand* band = basement.getBand(0);
    ASSERT_NE(band, nullptr);
    // addBand takes points in the basement's own frame, but the band reports them with the
    // basement's transform applied, so y 0 reads back as -700.
    expectPointNear(band->getStartPoint(), Point(0, -700, 0));
    expectPointNear(band->getEndPoint(), Point(6000, -700, 0));

    // Writing back what was just read must change nothing. If a setter took the points in another
    // frame than the getter gives, each round would add a further shift, and five rounds make it
    // plain.
    for (int i = 0; i < 5; ++i) {
        band->setStartPoint(band->getStartPoint());
        band->setEndPoint(band->getEndPoint());
        band->setWidths(band->getLeftWidth(), band->getRightWidth());
    }
    expectPointNear(band->getStartPoint(), Point(0, -700, 0));
    expectPointNear(band->getEndPoint(), Point(6000, -700, 0));

    // Real edits follow the neutral ones: uneven widths and a new end must still leave the start
    // where it was.
    band->setWidths(100, 300);
    band->setEndPoint(Point(6000, -700, 2000));
    expectPointNear(band->getStartPoint(), Point(0, -700, 0));
    expectPointNear(band->getEndPoint(), Point(6000, -700, 2000));
}

TEST_F(BasementTest, CopyTakesNoTransformButAssignmentDoes)
{
    Basement source;
    source.setTransform(math::geometry3D::translation(0, -700, 0));
    source.addBand(Point(0, 0, 0), Point(3000, 0, 0));
    source.addPlate({Point(0, 0, 0), Point(1000, 0, 0), Point(1000, 0, 1000)});

    Basement copy(source);
    EXPECT_TRUE(copy.localTransform() == Affine());
    ASSERT_EQ(copy.getBandsCount(), 1u);
    // The elements of a copy must name the copy as their parent, or their changes would be
    // reported to the source.
    EXPECT_EQ(copy.getBand(0)->getParent(), &copy);
    EXPECT_EQ(copy.getPlate(0)->getParent(), &copy);

    // Declared first and assigned on its own line, because an initialiser with = would call the
    // copy constructor instead.
    Basement assigned;
    assigned = source;
    EXPECT_TRUE(assigned.localTransform() == source.localTransform());
    EXPECT_EQ(assigned.getPlatesCount(), 1u);
    EXPECT_EQ(assigned.getBand(0)->getParent(), &assigned);
}

TEST_F(BasementTest, GettersGiveNullOutOfRangeAndForeignElementsAreNotRemoved)
{
    Basement a, b;
    a.addBand(Point(0, 0, 0), Point(3000, 0, 0));
    b.addBand(Point(0, 0, 0), Point(3000, 0, 0));
    // Index 1 is one past the only band, and index 0 already lies outside the empty plate list.
    EXPECT_EQ(a.getBand(1), nullptr);
    EXPECT_EQ(a.getPlate(0), nullptr);
    // Both bands have the same guide points, so this shows that removal goes by identity and not
    // by equal geometry.
    a.removeBand(b.getBand(0));
    EXPECT_EQ(a.getBandsCount(), 1u);
    EXPECT_EQ(b.getBandsCount(), 1u);
    a.removeBand(a.getBand(0));
    EXPECT_EQ(a.getBandsCount(), 0u);
}

TEST_F(BasementTest, AChangeOfABandReachesTheParentAsTheBasement)
{
    model_test::ProbeElement house;
    Basement basement(&house);
    basement.addBand(Point(0, 0, 0), Point(3000, 0, 0));
    // Forgets whatever arrived while the basement was being set up, so that the notices checked
    // below come from setHeight.
    house.received.clear();
    basement.getBand(0)->setHeight(700);
    ASSERT_FALSE(house.received.empty());
    // The parent must be told of the basement, not of the band inside it. Only the last notice is
    // checked.
    EXPECT_EQ(house.received.back(), &basement);
}

TEST_F(BasementTest, EmptyBasementHasNoOutlinesAndNoSolids)
{
    Basement basement;
    Basement::ContourList contours;
    basement.collectContours(contours);
    EXPECT_TRUE(contours.empty());
    // Having no outlines counts as valid.
    EXPECT_TRUE(basement.hasValidContours());
    EXPECT_TRUE(basement.buildGeometry3D().empty());
}

TEST_F(BasementTest, ClosedRingGivesInnerAndOuterOutlinesAndOneSolid)
{
    Basement basement;
    addRectangle(basement, 0, 0);
    Basement::ContourList contours;
    basement.collectContours(contours);
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(contours[0].size(), 2u);

    // Plan (u, v) = (model z, model x): the ring spans u 0..6000, v 0..9000.
    std::vector<Bounds> rings;
    for (const auto& outline : contours[0])
        rings.push_back(boundsOf(outline));
    // The test does not rely on the order of the two outlines. The inner one has the smaller u
    // limit, 5800 against 6200, so sorting puts it first.
    std::sort(rings.begin(), rings.end(), [](const Bounds& a, const Bounds& b) { return a.x1 < b.x1; });
    const Bounds& inner = rings[0];
    const Bounds& outer = rings[1];
    // With no offset, half of the 400 width lies on each side of the guide lines: 0 + 200 and 6000
    // - 200 inside, 0 - 200 and 6000 + 200 outside.
    EXPECT_NEAR(inner.x0, 200, 1e-6);
    EXPECT_NEAR(inner.x1, 5800, 1e-6);
    EXPECT_NEAR(inner.y0, 200, 1e-6);
    EXPECT_NEAR(inner.y1, 8800, 1e-6);
    EXPECT_NEAR(outer.x0, -200, 1e-6);
    EXPECT_NEAR(outer.x1, 6200, 1e-6);
    EXPECT_NEAR(outer.y0, -200, 1e-6);
    EXPECT_NEAR(outer.y1, 9200, 1e-6);
    EXPECT_TRUE(basement.hasValidContours());

    const auto solids = basement.buildGeometry3D();
    ASSERT_EQ(solids.size(), 1u);
    const Bounds solid = boundsOf(solids[0].points);
    // The height of 1000 is centred on the guide plane y = 0. The solid is back in model axes, so
    // the 9000 side lies along x again.
    EXPECT_NEAR(solid.y0, -500, 1e-9);
    EXPECT_NEAR(solid.y1, 500, 1e-9);
    EXPECT_NEAR(solid.x0, -200, 1e-9);
    EXPECT_NEAR(solid.x1, 9200, 1e-9);
    EXPECT_NEAR(solid.z0, -200, 1e-9);
    EXPECT_NEAR(solid.z1, 6200, 1e-9);
    // The hole is joined in: the inner corners are points of the solid.
    const auto& pts = solids[0].points;
    EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [](const Point& p) { return p == Point(200, -500, 200); }));
    EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [](const Point& p) { return p == Point(8800, 500, 5800); }));
}

TEST_F(BasementTest, PlatesComeOutClockwiseInTheirOwnGroups)
{
    // Plan (u, v) = (z, x): z then x counter-clockwise.
    const std::vector<Point> ccw = {Point(0, 0, 0), Point(0, 0, 1000), Point(1000, 0, 1000), Point(1000, 0, 0)};
    // The same square entered in the opposite turn, so that one plate has to be reversed and the
    // other kept.
    std::vector<Point> cw(ccw.rbegin(), ccw.rend());
    Basement basement;
    basement.addPlate(ccw);
    basement.addPlate(cw);
    Basement::ContourList contours;
    basement.collectContours(contours);
    ASSERT_EQ(contours.size(), 2u);
    ASSERT_EQ(contours[0].size(), 1u);
    // Groups follow the order in which the plates were added, so the counter-clockwise one comes
    // first.
    const auto& reversed = contours[0][0];
    const auto& kept = contours[1][0];
    EXPECT_EQ(math::geometry3D::polygonOrientation(reversed), -1);
    EXPECT_EQ(math::geometry3D::polygonOrientation(kept), -1);
    ASSERT_EQ(kept.size(), 4u);
    // Unchanged order: the first point stays first.
    expectPointNear(kept[0], Point(0, 1000, 0));
    expectPointNear(kept[1], Point(1000, 1000, 0));
    // Reversed order: the entered first point ends up last.
    expectPointNear(reversed[3], Point(0, 0, 0));
}

TEST_F(BasementTest, SeparateNetworksAndAPlateInsideARingKeepTheirOwnGroups)
{
    Basement basement;
    addRectangle(basement, 0, 0);
    // This ring starts at x 20000, far beyond the first one's outer edge at 9200, so the two share
    // no band ends and form separate networks.
    addRectangle(basement, 20000, 0, 4000, 4000);
    // The plate lies wholly within the first ring's opening, which spans 200..8800 in x and
    // 200..5800 in z, yet it must not be joined to that ring's group.
    basement.addPlate({Point(2000, 0, 2000), Point(2000, 0, 3000), Point(3000, 0, 3000), Point(3000, 0, 2000)});
    Basement::ContourList contours;
    basement.collectContours(contours);
    ASSERT_EQ(contours.size(), 3u);
    EXPECT_EQ(contours[0].size(), 2u);
    EXPECT_EQ(contours[1].size(), 2u);
    EXPECT_EQ(contours[2].size(), 1u);

    const auto solids = basement.buildGeometry3D();
    ASSERT_EQ(solids.size(), 3u);
    // The solids come in the order of the groups, so the plate is the third. Its default thickness
    // of 1000 gives y -500..500.
    const Bounds plate = boundsOf(solids[2].points);
    EXPECT_NEAR(plate.x0, 2000, 1e-9);
    EXPECT_NEAR(plate.x1, 3000, 1e-9);
    EXPECT_NEAR(plate.y0, -500, 1e-9);
    EXPECT_NEAR(plate.y1, 500, 1e-9);
}

TEST_F(BasementTest, PointsEqualAfterRoundingAppearOnceInTheSolid)
{
    Basement basement;
    // The third point rounds to (0, 0, 1000) and so falls on the second.
    basement.addPlate({Point(0, 0, 0), Point(0, 0, 1000), Point(0.2, 0, 1000.3), Point(1000, 0, 1000),
                       Point(1000, 0, 0)});
    const auto solids = basement.buildGeometry3D();
    ASSERT_EQ(solids.size(), 1u);
    const auto& pts = solids[0].points;
    // Looks at the lower face, y = -500, where the doubled corner must be left just once.
    EXPECT_EQ(std::count_if(pts.begin(), pts.end(), [](const Point& p) { return p == Point(0, -500, 1000); }), 1);
}

}  // namespace
