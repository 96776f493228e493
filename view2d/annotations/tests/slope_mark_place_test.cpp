// A slope's mark on a sheet stands inside its own face: a big face keeps it
// at its deepest point; a hip's end, a face narrowing to an inner corner, a
// narrow strip and a pyramid's small face move, shorten or set the figure
// beside the shaft until the whole mark keeps its clearance off the edges;
// a sliver takes the smallest arrow as deep as it goes. The marks of a plan,
// placed together, keep their figures apart, and a small roof tells its
// slope once.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/label_point/label_point.h"
#include "geometry/polygons/polygon2d.h"
#include "view2d/annotations/slope_mark_place.h"

namespace {

using math::geometry2D::Point;
using View2D::SlopeFigureAt;
using View2D::SlopeMarkPlace;
using View2D::SlopeMarkRoom;

// The sheet's arrow at a text scale of 1 and a figure "30.0" behind its
// tail, 900 x 350 model units, centred across the tail of an arrow pointing
// down the page (as the mark aligns it).
SlopeMarkRoom roomOf(const std::vector<Point>& face, double direction)
{
    SlopeMarkRoom room;
    room.face = face;
    room.deepest = math::geometry2D::innerPoint(face);
    room.direction = direction;
    room.arrow = {-100.0, 150.0, 75.0, 300.0};
    room.withFigure = true;
    const double a = direction * M_PI / 180.0;
    // Behind the tail: the box on the side away from the arrow.
    const double cx = -std::cos(a) * 450.0, cy = -std::sin(a) * 175.0;
    room.figure = math::AlignRect(cx - 450.0, cy - 175.0, cx + 450.0, cy + 175.0);
    room.clearance = 0.35 * 350.0;
    room.enough = 350.0;
    room.strokesApart = 0.25 * 350.0;
    room.figuresApart = 1.15 * 350.0;
    room.text = "30.0";
    return room;
}

// The gap between two upright boxes given by their corners.
double boxGap(const std::vector<Point>& a, const std::vector<Point>& b)
{
    const auto span = [](const std::vector<Point>& p, bool x) {
        double low = x ? p[0].x : p[0].y, high = low;
        for (const Point& q : p) {
            low = std::min(low, x ? q.x : q.y);
            high = std::max(high, x ? q.x : q.y);
        }
        return std::make_pair(low, high);
    };
    const auto [al, ar] = span(a, true);
    const auto [bl, br] = span(b, true);
    const auto [ab, at] = span(a, false);
    const auto [bb, bt] = span(b, false);
    return std::hypot(std::max({0.0, al - br, bl - ar}), std::max({0.0, ab - bt, bb - at}));
}

struct FaceCase {
    const char* name;
    std::vector<Point> face;
    double direction;
    bool staysAtTheDeepest;
};

class SlopeMarkInItsFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(SlopeMarkInItsFace, KeepsItsClearanceOffTheEdges)
{
    const FaceCase& c = GetParam();
    const SlopeMarkRoom room = roomOf(c.face, c.direction);
    const SlopeMarkPlace place = View2D::placeSlopeMark(room);
    ASSERT_TRUE(place.inside) << c.name;
    EXPECT_NE(place.figure, SlopeFigureAt::kLeftToTheSheet) << c.name;
    EXPECT_GE(View2D::slopeMarkClearance(room, place.anchor, place.size, place.figure), room.clearance - 1e-6)
        << c.name;
    if (c.staysAtTheDeepest) {
        EXPECT_NEAR(place.anchor.x, room.deepest.x, 1e-9) << c.name;
        EXPECT_NEAR(place.anchor.y, room.deepest.y, 1e-9) << c.name;
        EXPECT_EQ(place.size, 1.0) << c.name;
        EXPECT_EQ(place.figure, SlopeFigureAt::kBehindTheTail) << c.name;
    } else {
        // Where it stood before, the mark reached out of its face or came
        // closer to its edges than the clearance.
        EXPECT_LT(View2D::slopeMarkClearance(room, room.deepest, 1.0, SlopeFigureAt::kBehindTheTail),
                  room.clearance)
            << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, SlopeMarkInItsFace,
    ::testing::Values(
        FaceCase{"BigSquare", {Point(0, 0), Point(6000, 0), Point(6000, 6000), Point(0, 6000)}, 270.0, true},
        // A hip's end, the slope falling to its eave along plan x.
        FaceCase{"HipEnd", {Point(0, 0), Point(1800, 1800), Point(0, 3600)}, 180.0, false},
        // A face of a T's stem between its valley and its ridge, narrowing
        // to the inner corner, the slope falling across the stem.
        FaceCase{"StemSideAtTheInnerCorner",
                 {Point(1500, 0), Point(1500, 5000), Point(0, 3500), Point(0, -1000), Point(1500, -1000)},
                 180.0, false},
        // A narrow strip along its eave, the slope falling to the eave.
        FaceCase{"NarrowStrip", {Point(0, 0), Point(8000, 0), Point(7400, 1200), Point(600, 1200)}, 270.0, false},
        // One of a pyramid's eight faces, falling out at 45 degrees.
        FaceCase{"PyramidFace", {Point(0, 0), Point(1800, 0), Point(900, 2200)}, 270.0, false}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST(SlopeMarkPlace, ASliverTakesTheSmallestArrowAsDeepAsItGoes)
{
    const std::vector<Point> sliver{Point(0, 0), Point(3000, 0), Point(3000, 60)};
    const SlopeMarkRoom room = roomOf(sliver, 270.0);
    const SlopeMarkPlace place = View2D::placeSlopeMark(room);
    EXPECT_FALSE(place.inside);
    EXPECT_EQ(place.figure, SlopeFigureAt::kLeftToTheSheet);
    EXPECT_EQ(place.size, View2D::kLoneSlopeArrowSizes[std::size(View2D::kLoneSlopeArrowSizes) - 1]);
}

// Two narrow faces of one roof falling either way from their ridge: alone,
// each mark stands in the middle of its strip, the figures one above the
// other across the ridge; placed together, the second keeps its figure a
// row and more off the first's.
TEST(SlopeMarksOfAPlan, FiguresOfFacesAcrossARidgeDoNotCrowd)
{
    const std::vector<SlopeMarkRoom> rooms{
        roomOf({Point(0, 0), Point(6000, 0), Point(6000, 600), Point(0, 600)}, 270.0),
        roomOf({Point(0, 600), Point(6000, 600), Point(6000, 1200), Point(0, 1200)}, 90.0)};
    const auto figureOf = [&](std::size_t i, const SlopeMarkPlace& place) {
        return View2D::slopeMarkTaken(rooms[i], place).figure;
    };
    ASSERT_LT(boxGap(figureOf(0, View2D::placeSlopeMark(rooms[0])), figureOf(1, View2D::placeSlopeMark(rooms[1]))),
              rooms[0].figuresApart);
    const std::vector<SlopeMarkPlace> places = View2D::placeSlopeMarks(rooms);
    ASSERT_EQ(places.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(places[i].fits) << i;
        EXPECT_NE(places[i].figure, SlopeFigureAt::kLeftToTheSheet) << i;
        EXPECT_NE(places[i].figure, SlopeFigureAt::kToldNextDoor) << i;
    }
    EXPECT_GE(boxGap(figureOf(0, places[0]), figureOf(1, places[1])), rooms[0].figuresApart - 1e-6);
}

// A hip roof too small at the sheet's scale for any of its figures: one
// figure, its largest face's, tells the slope of all four, out of the roof
// past that face's eave rather than where the four arrows meet.
TEST(SlopeMarksOfAPlan, ASmallHipRoofTellsItsSlopeOnce)
{
    const std::vector<SlopeMarkRoom> rooms{
        roomOf({Point(0, 0), Point(400, 400), Point(0, 800)}, 180.0),
        roomOf({Point(0, 0), Point(1200, 0), Point(800, 400), Point(400, 400)}, 270.0),
        roomOf({Point(1200, 0), Point(1200, 800), Point(800, 400)}, 0.0),
        roomOf({Point(0, 800), Point(400, 400), Point(800, 400), Point(1200, 800)}, 90.0)};
    const std::vector<SlopeMarkPlace> places = View2D::placeSlopeMarks(rooms);
    ASSERT_EQ(places.size(), 4u);
    ASSERT_EQ(places[1].figure, SlopeFigureAt::kBeyondTheEave);
    for (const Point& corner : View2D::slopeMarkTaken(rooms[1], places[1]).figure)
        EXPECT_LT(corner.y, -rooms[1].strokesApart + 1e-6);
    for (const std::size_t i : {0u, 2u, 3u})
        EXPECT_EQ(places[i].figure, SlopeFigureAt::kToldNextDoor) << i;
}

TEST(SlopeMarkPlace, NoFaceLeavesTheMarkAtItsDeepestPoint)
{
    SlopeMarkRoom room = roomOf({Point(0, 0), Point(10, 0)}, 0.0);
    room.deepest = Point(5, 0);
    const SlopeMarkPlace place = View2D::placeSlopeMark(room);
    EXPECT_FALSE(place.inside);
    EXPECT_EQ(place.anchor.x, 5.0);
}

}  // namespace
