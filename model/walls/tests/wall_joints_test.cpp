/*
 * Checks the joints cut where timber parts meet: bowls where two walls cross, sockets for the
 * tenons of a wall ending at another, and seats for cover beams. Each test places straight walls
 * or beams in plan, calls a fitting function on the pair, and reads the notches back from the
 * logs. Notches are kept both by the course and by its logs, and some tests compare the two
 * levels. The bar notch type is read from the shared project parameters, which the fixture resets
 * afterwards.
 */
#include "model/walls/wall_joints.h"

#include <gtest/gtest.h>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/tests/model_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/cover_beam.h"
#include "model/walls/cover_beam_seats.h"
#include "model/walls/tests/timber_test_support.h"
#include "model/walls/tests/wall_test_support.h"

using logic_model::Dish;
using logic_model::Profile;
using logic_model::Wall;
using math::geometry3D::Point;

namespace {

// A notch copied out as plain values with the index of its course, so that tests can look at it
// without holding on to the log.
struct NotchSeen {
    int course;
    int kind;
    double depth;
    double width;
    double angle;
};

// Every notch of every log of the wall, bottom course first.
std::vector<NotchSeen> notchesOf(const Wall& wall)
{
    std::vector<NotchSeen> seen;
    int i = 0;
    for (const auto& course : wall.getRows()) {
        for (const auto& log : course.getBeamsConst()) {
            for (const auto& n : log.getDishes())
                seen.push_back({i, n->getKind(), n->getDepth(), n->getWidth(), n->getAngle()});
        }
        ++i;
    }
    return seen;
}

// One entry per course, with -1 for a course without notches. If a course has several, the last
// one read decides.
std::vector<int> kindsByCourse(const Wall& wall)
{
    std::vector<int> kinds(static_cast<std::size_t>(wall.getRowCount()), -1);
    for (const NotchSeen& n : notchesOf(wall))
        kinds[static_cast<std::size_t>(n.course)] = n.kind;
    return kinds;
}

class WallJoints : public model_test::ProjectFixture {
protected:
    void TearDown() override
    {
        // The parameters are shared by the whole program, so a type left at 1 would change the
        // bowls in tests that run later.
        logic_model::getProjectParams().basic.barNotchType = 0;
        ProjectFixture::TearDown();
    }

    // Length and frame both come from the two plan points, and a to b is the wall's direction.
    // Courses run from first to last inclusive, ten by default; last below first gives a wall
    // without courses.
    Wall* wall(Profile& p, const Point& a, const Point& b, int type, int first = 0, int last = 9)
    {
        walls.push_back(std::make_unique<Wall>(nullptr, Wall::wallFrame(a, b, p.getWidth()), (b - a).length(), &p, type,
                                               first, last));
        return walls.back().get();
    }

    // A type-0 wall along z and a wall of the given type along x crossing it
    // at its middle.
    std::pair<Wall*, Wall*> crossing(Profile& p, int secondType, int secondFirst = 0)
    {
        Wall* s = wall(p, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull);
        Wall* f = wall(p, Point(3000, 0, 3000), Point(-3000, 0, 3000), secondType, secondFirst);
        return {s, f};
    }

    Profile round;
    // A rectangular section of 200 by 170, set in a lambda because the section is given by a call
    // and not by a constructor argument. The profiles stand before the walls, which point to them
    // and are destroyed first.
    Profile bars = [] {
        Profile p;
        p.setSection(timber_test::barSection(200, 170));
        return p;
    }();
    std::vector<std::unique_ptr<Wall>> walls;
};

}  // namespace

TEST_F(WallJoints, RoundLogsInterlockWithHalfBowls)
{
    auto [s, f] = crossing(round, Wall::kBottomHalf);
    EXPECT_TRUE(logic_model::fitCrossingWalls(*s, *f));
    const auto notches = notchesOf(*s);
    ASSERT_FALSE(notches.empty());
    for (const NotchSeen& n : notches) {
        // Each bowl takes half of the 170 row height, 85, and is as wide as the 220 log crossing
        // it. The sign of the angle depends on the direction of the crossing wall, so its size
        // alone is compared.
        EXPECT_EQ(n.kind, 1);
        EXPECT_DOUBLE_EQ(n.depth, 85.0);
        EXPECT_DOUBLE_EQ(n.width, 220.0);
        EXPECT_NEAR(std::fabs(n.angle), 90.0, 1e-9);
    }
    EXPECT_FALSE(notchesOf(*f).empty());
}

TEST_F(WallJoints, CopiedWallKeepsItsCourseNotches)
{
    // An undo snapshot copies the walls; the courses' own notch lists are what
    // later re-fits and the division of long logs read.
    auto [s, f] = crossing(round, Wall::kBottomHalf);
    logic_model::fitCrossingWalls(*s, *f);
    const Wall copy(*s);
    ASSERT_EQ(copy.getRowCount(), s->getRowCount());
    std::size_t seen = 0;
    for (int i = 0; i < s->getRowCount(); ++i) {
        const auto& theirs = s->getRow(i)->getDishes();
        const auto& mine = copy.getRow(i)->getDishes();
        ASSERT_EQ(mine.size(), theirs.size()) << "course " << i;
        for (std::size_t k = 0; k < mine.size(); ++k) {
            EXPECT_DOUBLE_EQ(mine[k]->getPosition(), theirs[k]->getPosition());
            EXPECT_EQ(mine[k]->getKind(), theirs[k]->getKind());
        }
        seen += mine.size();
    }
    // Without this the comparison would also pass if no course had a notch at all.
    EXPECT_GT(seen, 0u);
}

TEST_F(WallJoints, TheNotchToolSplitsALogWhereItsNotchLiesInTheWall)
{
    // The tool's point is in the wall frame; a course whose frame is moved
    // along the wall (as a stored project may hold it) carries its logs along.
    for (const double shift : {0.0, 200.0}) {
        walls.clear();
        auto [s, f] = crossing(round, Wall::kBottomHalf);
        logic_model::fitCrossingWalls(*s, *f);
        logic_model::BeamsRow& course = *s->getRow(2);
        ASSERT_EQ(course.getBeamCount(), 1u);
        ASSERT_EQ(course.getBeam(0)->getDishCount(), 1u);
        ASSERT_DOUBLE_EQ(course.getBeam(0)->getDish(0)->getPosition(), 3000.0);
        // Moves the course along the wall and keeps its height. The notch stays at 3000 in the
        // course's own frame, but in the wall frame it is now at 3000 + shift.
        course.setLocalTransform(math::geometry3D::translation(0.0, course.getOrigin().y(), shift));
        const double level = course.getOrigin().y() + course.getHeight() / 2;

        s->splitLogAtNotch(Point(110, level, shift + 2000.0));  // no notch there
        EXPECT_EQ(course.getBeamCount(), 1u) << shift;
        // The notch is 220 wide around 3000, so it reaches to 3110 and 3100 hits it, while 2000
        // above does not. The split falls at the notch's centre and not at the point, which leaves
        // a first log of 3000.
        s->splitLogAtNotch(Point(110, level, shift + 3100.0));  // inside the notch's width
        ASSERT_EQ(course.getBeamCount(), 2u) << shift;
        EXPECT_DOUBLE_EQ(course.getBeam(0)->getLength(), 3000.0) << shift;
    }
}

TEST_F(WallJoints, BarNotchTypeChoosesTheBowlKinds)
{
    {
        // The crossing wall's bottom course is empty: only a log above course 0.
        auto [s, f] = crossing(bars, Wall::kBottomHalf, 1);
        logic_model::fitCrossingWalls(*s, *f);
        const auto kinds = kindsByCourse(*s);
        // Type 0 gives kind 2 in the bottom course, which has a crossing log above it but none
        // below, and kind 3 in course 4, which has crossing logs on both sides.
        EXPECT_EQ(kinds[0], 2);
        EXPECT_EQ(kinds[4], 3);
    }
    // With type 1 the bottom course gets no bowl at all, and the courses further up get the half
    // bowls of kind 1 that round logs have.
    logic_model::getProjectParams().basic.barNotchType = 1;
    {
        auto [s, f] = crossing(bars, Wall::kBottomHalf, 1);
        logic_model::fitCrossingWalls(*s, *f);
        const auto kinds = kindsByCourse(*s);
        EXPECT_EQ(kinds[0], -1);
        EXPECT_EQ(kinds[4], 1);
    }
}

TEST_F(WallJoints, WallsStartingAlikeOrEmptyDoNotInterlock)
{
    Wall* a = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kBottomHalf);
    // Both walls begin with a half course, so their courses lie level with each other instead of
    // half a course apart.
    Wall* b = wall(round, Point(3000, 0, 3000), Point(-3000, 0, 3000), Wall::kBothHalves);
    logic_model::fitCrossingWalls(*a, *b);
    EXPECT_TRUE(notchesOf(*a).empty());
    EXPECT_TRUE(notchesOf(*b).empty());

    // Last below first: a wall with no courses. The call still returns true, so the result alone
    // does not mean that a notch was cut.
    Wall* empty = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull, 10, 9);
    Wall* half = wall(round, Point(3000, 0, 3000), Point(-3000, 0, 3000), Wall::kBottomHalf);
    EXPECT_TRUE(logic_model::fitCrossingWalls(*empty, *half));
    EXPECT_TRUE(notchesOf(*half).empty());
}

TEST_F(WallJoints, OppositeParallelWallsAreNotJoined)
{
    Wall* a = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull);
    // Runs back along z, 500 beside the first wall, so the two directions never cross in plan. The
    // call returns false and must leave both walls uncut.
    Wall* b = wall(round, Point(500, 0, 6000), Point(500, 0, 0), Wall::kBottomHalf);
    EXPECT_FALSE(logic_model::fitCrossingWalls(*a, *b));
    EXPECT_TRUE(notchesOf(*a).empty());
    EXPECT_TRUE(notchesOf(*b).empty());
}

TEST_F(WallJoints, CrossingGeometry)
{
    auto [s, f] = crossing(round, Wall::kBottomHalf);
    // The position is measured from the start of the first wall passed. Each wall is 6000 long and
    // is crossed in its middle, so both orders give 3000. The face offset below is this less half
    // the other wall's width: 3000 - 110 = 2890.
    EXPECT_DOUBLE_EQ(logic_model::crossingPosition(*s, *f), 3000.0);
    EXPECT_DOUBLE_EQ(logic_model::crossingPosition(*f, *s), 3000.0);
    // From s's start to f's near face, and from f's start to s's near face.
    EXPECT_DOUBLE_EQ(logic_model::crossingFaceOffset(*s, *f, 110.0), 2890.0);
    EXPECT_NEAR(std::fabs(logic_model::crossingAngle(*s, *f)), 90.0, 1e-9);
}

TEST_F(WallJoints, TenonsGetSocketsOnlyAtRightAnglesWithinTolerance)
{
    struct Case {
        double angle;
        bool sockets;
    };
    // The two angles close in on the tolerance: 0.000005 degrees off a right angle is still
    // accepted, 0.00002 is not.
    for (const Case c : {Case{89.999995, true}, Case{89.99998, false}}) {
        walls.clear();
        // o runs along x at z = 6000; w comes up to its near face and ends in tenons.
        Wall* o = wall(round, Point(3000, 0, 6000), Point(-3000, 0, 6000), Wall::kAllFull);
        // A one-course wall built just to read how long the tenon of end kind 7 is. The real wall
        // needs that number before it can be built, because its length includes the tenon.
        Wall probe(nullptr, Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 1000), 220), 1000, &round, Wall::kAllFull, 0, 0);
        probe.getRow(0)->getBeam(0)->setFinishEndKind(7);
        const double depth = probe.getRow(0)->getBeam(0)->getFinishEnd()->getParams().at(0).value;
        // The near face of o is at 6000 - 110 = 5890, so the extra depth carries the tenon into o
        // while the shoulder stops at the face.
        const double length = 5890.0 + depth;
        const double tilt = math::degToRad(90.0 - c.angle);
        // Turns w about its start by the missing angle and keeps its length, so the end moves
        // sideways a little and the joint is no longer exactly square.
        Wall* w = wall(round, Point(0, 0, 0), Point(length * std::sin(tilt), 0, length * std::cos(tilt)), Wall::kAllFull);
        for (auto& course : w->getRows())
            course.getBeam(0)->setFinishEndKind(7);
        logic_model::fitPerpendicularWalls(*w, *o);
        bool socket = false;
        for (const NotchSeen& n : notchesOf(*o))
            socket = socket || n.kind == 5;
        EXPECT_EQ(socket, c.sockets) << c.angle;
    }
}

TEST_F(WallJoints, SecondTenonAtOneSpotWidensTheSocket)
{
    // o runs along x at z = 6000; w comes up to its near face and ends in tenons.
    Wall* o = wall(round, Point(3000, 0, 6000), Point(-3000, 0, 6000), Wall::kAllFull);
    Wall probe(nullptr, Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 1000), 220), 1000, &round, Wall::kAllFull, 0, 0);
    probe.getRow(0)->getBeam(0)->setFinishEndKind(7);
    const double depth = probe.getRow(0)->getBeam(0)->getFinishEnd()->getParams().at(0).value;
    Wall* w = wall(round, Point(0, 0, 0), Point(0, 0, 5890.0 + depth), Wall::kAllFull);
    for (auto& course : w->getRows())
        course.getBeam(0)->setFinishEndKind(7);

    logic_model::fitPerpendicularWalls(*w, *o);
    struct Socket {
        double low;
        double depth;
    };
    // The sockets after the first fit, one per course from the bottom up; the second fit is
    // compared with them in the same order.
    std::vector<Socket> first;
    for (const auto& course : o->getRows())
        for (const auto& log : course.getBeamsConst())
            for (const auto& n : log.getDishes())
                if (n->getKind() == Dish::kDovetail)
                    first.push_back({n->getSize1(), n->getDepth()});
    ASSERT_EQ(first.size(), static_cast<std::size_t>(o->getRowCount()));

    // The same fit again brings a second tenon to the same spot in each course. It must be merged
    // into the socket already there and not added as another notch.
    logic_model::fitPerpendicularWalls(*w, *o);
    std::size_t i = 0;
    for (const auto& course : o->getRows()) {
        int courseSockets = 0;
        for (const auto& n : course.getDishes())
            courseSockets += n->getKind() == Dish::kDovetail;
        // Checked in the course's own list and then in the log's, since both keep the notch and a
        // merge has to reach the two of them.
        EXPECT_EQ(courseSockets, 1);
        for (const auto& log : course.getBeamsConst()) {
            ASSERT_EQ(log.getDishCount(), 1u);
            const Dish& socket = *log.getDish(0);
            ASSERT_LT(i, first.size());
            EXPECT_DOUBLE_EQ(socket.getSize1(), first[i].low);
            // The low edge stays where it was and the depth doubles, so the socket grows to one
            // side.
            EXPECT_DOUBLE_EQ(socket.getDepth(), 2.0 * first[i].depth);
            ++i;
        }
    }
}

namespace {

// Adds cover beams to the wall fixture, with readers for the seats they leave in the logs.
class CoverBeamSeats : public WallJoints {
protected:
    std::unique_ptr<logic_model::CoverBeam> beam(const Point& a, const Point& b)
    {
        return std::make_unique<logic_model::CoverBeam>(nullptr, &joists, a, b);
    }

    // Level and run are the notch's two general size values, named here for what they hold in a
    // seat.
    struct Seat {
        int course;
        double level;
        double run;
        bool flag;
        double width;
        double depth;
    };
    std::vector<Seat> seats(const Wall& w)
    {
        std::vector<Seat> out;
        int i = 0;
        for (const auto& course : w.getRows()) {
            for (const auto& log : course.getBeamsConst()) {
                for (const auto& n : log.getDishes()) {
                    // Kind 4 marks the seat of a cover beam; notches of other kinds are passed
                    // over.
                    if (n->getKind() == 4)
                        out.push_back({i, n->getSize1(), n->getSize2(), n->getFlag(), n->getWidth(), n->getDepth()});
                }
            }
            ++i;
        }
        return out;
    }

    Profile joists = [] {
        Profile p;
        p.setKind(Profile::kFloorBeams);
        return p;
    }();
};

}  // namespace

TEST_F(CoverBeamSeats, BeamThroughAWallIsSeatedInTheCoursesItCovers)
{
    Wall* w = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull, 0, 19);
    auto b = beam(Point(-2000, 2600, 3000), Point(2000, 2600, 3000));
    EXPECT_TRUE(logic_model::fitCoverBeams(*w, *b, 0.0));
    const auto s = seats(*w);
    ASSERT_EQ(s.size(), 2u);
    // Courses are 170 high, so course 15 starts at 2550 and course 16 at 2720. The beam runs from
    // 2600 up to 2750 and cuts into both. The level is taken from the bottom of each course: 2600
    // - 2550 = 50, and 2600 - 2720 = -120.
    EXPECT_EQ(s[0].course, 15);
    EXPECT_EQ(s[1].course, 16);
    EXPECT_NEAR(s[0].level, 50.0, 1e-9);
    EXPECT_NEAR(s[1].level, -120.0, 1e-9);
    EXPECT_DOUBLE_EQ(s[0].width, 50.0);
    EXPECT_DOUBLE_EQ(s[0].depth, 150.0);
    // The beam passes right through the wall, so no end lies inside and the run is 0.
    EXPECT_DOUBLE_EQ(s[0].run, 0.0);
    EXPECT_TRUE(s[0].flag);
}

TEST_F(CoverBeamSeats, BeamEndingInTheWallGetsItsEndRun)
{
    Wall* w = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull, 0, 19);
    auto b = beam(Point(-2000, 2600, 3000), Point(100, 2600, 3000));
    EXPECT_TRUE(logic_model::fitCoverBeams(*w, *b, 0.0));
    const auto s = seats(*w);
    ASSERT_FALSE(s.empty());
    // The beam comes in through the face at x = -110 and stops at 100, so it runs 210 into the
    // wall, 10 short of the far face.
    EXPECT_NEAR(s[0].run, 210.0, 1e-9);
}

TEST_F(CoverBeamSeats, FlatCrossingsAndBeamsAboveTheWallGetNoSeat)
{
    Wall* w = wall(round, Point(0, 0, 0), Point(0, 0, 6000), Wall::kAllFull, 0, 19);
    // The beam passes over the wall's line at only 8 degrees to it, too flat for a seat, though
    // its level would suit.
    const double a = math::degToRad(8.0);
    auto flat = beam(Point(-2000 * std::sin(a), 2600, 3000 - 2000 * std::cos(a)),
                     Point(2000 * std::sin(a), 2600, 3000 + 2000 * std::cos(a)));
    EXPECT_FALSE(logic_model::fitCoverBeams(*w, *flat, 0.0));
    // Ten courses of 170 end at 1700, well under the beam's 2600, so the two cross in plan but
    // never touch.
    Wall* low = wall(round, Point(1000, 0, 0), Point(1000, 0, 6000), Wall::kAllFull, 0, 9);
    auto above = beam(Point(-2000, 2600, 3000), Point(2000, 2600, 3000));
    EXPECT_FALSE(logic_model::fitCoverBeams(*low, *above, 0.0));
    EXPECT_TRUE(seats(*w).empty());
    EXPECT_TRUE(seats(*low).empty());
}
