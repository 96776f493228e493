// A wall drawn with the wall tool on the line of walls already standing:
// drawn on from an end, over a wall or between two, it goes on from their logs
// and is never lost, and each drawing is one undo step.
#include "mediator2d/tests/mediator_test_support.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/house_axis.h"

namespace mediator_test {
namespace {

using Plan = math::geometry2D::Point;
using WallsInLine = MediatorFixture;

// Each case draws walls, reads the house back as plain numbers and compares them with a table.
// Walls of the current house go through alongX, which turns model points and log offsets into plan
// x, and wallsAlongX puts them in order; courses builds the expected side in the same shape, same
// compares the two, and describe prints them when they differ. The first test starts a new project
// per case, draws the standing walls, takes a snapshot, draws the line under test and expects one
// undo to bring the snapshot back. The second repeats the idea with another profile active.
struct Line {
    Plan from;
    Plan to;
    // The last course stands before the first so that a case can give it alone: {from, to, 5}
    // means courses 0 to 5, and {from, to, 12, 3} means courses 3 to 12. addWallLine takes the two
    // the other way round.
    int lastCourse = 9;
    int firstCourse = 0;
};

// A stretch of logs along plan x.
struct Span {
    double from;
    double to;
};

// What the plan shows of a wall along plan x: where it starts and ends, and
// the logs of each of its courses, bottom first, in plan x.
struct WallAlongX {
    double from = 0;
    double to = 0;
    std::vector<std::vector<Span>> courses;
};

// The result doesn't show which way the wall was drawn, since ends and logs are put in ascending
// x. Plan y is ignored, so this fits walls along plan x only.
WallAlongX alongX(const logic_model::Wall& wall)
{
    const Plan s = View2D::Logic2DMediatorImpl::toPlanPoint(wall.getStartPoint());
    const Plan e = View2D::Logic2DMediatorImpl::toPlanPoint(wall.getEndPoint());
    const double direction = e.x >= s.x ? 1.0 : -1.0;
    WallAlongX seen{std::min(s.x, e.x), std::max(s.x, e.x), {}};
    for (const logic_model::BeamsRow& course : wall.getRows()) {
        std::vector<Span> logs;
        for (const logic_model::Beam& log : course.getBeamsConst()) {
            // A log's origin z is its distance from the wall's start, so it counts downward in x
            // when the wall runs backward. With a start at 10000 and an end at 6000, a log at z 0
            // of length 4000 gives a = 10000 and b = 6000, and is stored as 6000..10000.
            const double a = s.x + direction * log.getOrigin().z();
            const double b = a + direction * log.getLength();
            logs.push_back({std::min(a, b), std::max(a, b)});
        }
        std::sort(logs.begin(), logs.end(), [](const Span& p, const Span& q) { return p.from < q.from; });
        seen.courses.push_back(logs);
    }
    return seen;
}

std::vector<WallAlongX> wallsAlongX()
{
    std::vector<WallAlongX> walls;
    for (const logic_model::Wall* wall : logic_model::currentHouse()->getWalls())
        walls.push_back(alongX(*wall));
    // Sorting by the left end lets the expected walls be written left to right and compared by
    // index, whatever order the house holds them in.
    std::sort(walls.begin(), walls.end(), [](const WallAlongX& p, const WallAlongX& q) { return p.from < q.from; });
    return walls;
}

// Courses first .. last of n, each holding the given logs; the others none.
std::vector<std::vector<Span>> courses(int n, std::vector<std::pair<std::pair<int, int>, std::vector<Span>>> filled)
{
    // A course that no range names stays empty. Ranges include both ends and must stay below n,
    // because the index is not checked; where two ranges overlap, the later one replaces the logs.
    std::vector<std::vector<Span>> out(static_cast<std::size_t>(n));
    for (const auto& [range, logs] : filled)
        for (int i = range.first; i <= range.second; ++i)
            out[static_cast<std::size_t>(i)] = logs;
    return out;
}

// Log ends are rounded to whole numbers here, while same compares to 1e-4, so a tiny difference
// can fail a test and still not show in this text.
std::string describe(const std::vector<WallAlongX>& walls)
{
    std::string text;
    for (const WallAlongX& w : walls) {
        text += "wall " + std::to_string(w.from) + ".." + std::to_string(w.to) + ":";
        for (std::size_t i = 0; i < w.courses.size(); ++i) {
            text += " [" + std::to_string(i);
            for (const Span& s : w.courses[i])
                text += " " + std::to_string(static_cast<long>(std::lround(s.from))) + ".." +
                        std::to_string(static_cast<long>(std::lround(s.to)));
            text += "]";
        }
        text += "\n";
    }
    return text;
}

// Walls, courses and logs are matched by position, so both sides must be sorted alike. The sizes
// are compared at each level before b is indexed with a's counter.
bool same(const std::vector<WallAlongX>& a, const std::vector<WallAlongX>& b)
{
    const auto near = [](double p, double q) { return std::fabs(p - q) < 1e-4; };
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!near(a[k].from, b[k].from) || !near(a[k].to, b[k].to) || a[k].courses.size() != b[k].courses.size())
            return false;
        for (std::size_t i = 0; i < a[k].courses.size(); ++i) {
            const std::vector<Span>& p = a[k].courses[i];
            const std::vector<Span>& q = b[k].courses[i];
            if (p.size() != q.size())
                return false;
            for (std::size_t j = 0; j < p.size(); ++j)
                if (!near(p[j].from, q[j].from) || !near(p[j].to, q[j].to))
                    return false;
        }
    }
    return true;
}

TEST_F(WallsInLine, ALineOnTheLineOfWallsGoesOnFromTheirLogsAsOneUndoStep)
{
    const Line block{Plan(0, 0), Plan(6000, 0)};
    const std::vector<Span> whole{{0, 6000}};
    // Two cases need care. In "clear of the logs of lower courses" the standing lines already form
    // one wall to 9000, so the new logs join it across a gap: courses 0 and 1 hold 0..6000 and
    // 7000..9000. In "between two walls, over both" the open stretch 4000..6000 goes to the left
    // wall, and the two walls then meet at 6000 without merging.
    const struct {
        const char* name;
        std::vector<Line> standing;
        Line drawn;
        // Must run left to right: besides being compared by index, its first and last entries give
        // the ends expected of the axis.
        std::vector<WallAlongX> expected;
    } cases[] = {
        {"in line from the end", {block}, {Plan(6000, 0), Plan(10000, 0)},
         {{0, 10000, courses(10, {{{0, 9}, {{0, 10000}}}})}}},
        {"in line from the end, drawn toward it", {block}, {Plan(10000, 0), Plan(6000, 0)},
         {{0, 10000, courses(10, {{{0, 9}, {{0, 10000}}}})}}},
        {"in line from the start", {block}, {Plan(-4000, 0), Plan(0, 0)},
         {{-4000, 6000, courses(10, {{{0, 9}, {{-4000, 6000}}}})}}},
        {"overlapping partly", {block}, {Plan(4000, 0), Plan(9000, 0)},
         {{0, 9000, courses(10, {{{0, 9}, {{0, 9000}}}})}}},
        {"inside", {block}, {Plan(1000, 0), Plan(5000, 0)}, {{0, 6000, courses(10, {{{0, 9}, whole}})}}},
        {"in line from the end, fewer courses", {block}, {Plan(6000, 0), Plan(10000, 0), 5},
         {{0, 10000, courses(10, {{{0, 5}, {{0, 10000}}}, {{6, 9}, whole}})}}},
        {"in line from the end, more courses", {block}, {Plan(6000, 0), Plan(10000, 0), 12},
         {{0, 10000, courses(13, {{{0, 9}, {{0, 10000}}}, {{10, 12}, {{6000, 10000}}}})}}},
        {"inside, more courses", {block}, {Plan(1000, 0), Plan(5000, 0), 12},
         {{0, 6000, courses(13, {{{0, 9}, whole}, {{10, 12}, {{1000, 5000}}}})}}},
        {"overlapping the start, courses 3 to 12", {block}, {Plan(-2000, 0), Plan(2000, 0), 12, 3},
         {{-2000, 6000, courses(13, {{{0, 2}, whole}, {{3, 9}, {{-2000, 6000}}}, {{10, 12}, {{-2000, 2000}}}})}}},
        {"clear of the logs of lower courses", {block, {Plan(6000, 0), Plan(9000, 0), 9, 5}},
         {Plan(7000, 0), Plan(9000, 0), 1},
         {{0, 9000,
           courses(10, {{{0, 1}, {{0, 6000}, {7000, 9000}}}, {{2, 4}, whole}, {{5, 9}, {{0, 9000}}}})}}},
        {"clear of the wall", {block}, {Plan(7000, 0), Plan(9000, 0), 1},
         {{0, 6000, courses(10, {{{0, 9}, whole}})}, {7000, 9000, courses(2, {{{0, 1}, {{7000, 9000}}}})}}},
        {"between two walls, over both",
         {{Plan(0, 0), Plan(4000, 0)}, {Plan(6000, 0), Plan(10000, 0)}},
         {Plan(2000, 0), Plan(8000, 0)},
         {{0, 6000, courses(10, {{{0, 9}, {{0, 6000}}}})}, {6000, 10000, courses(10, {{{0, 9}, {{6000, 10000}}}})}}},
    };
    for (const auto& c : cases) {
        // A new project drops the walls and profiles of the previous case, so the wall profile has
        // to be added again before anything is drawn.
        project().newProject();
        addWallProfile();
        for (const Line& line : c.standing)
            walls().addWallLine(line.from, line.to, line.firstCourse, line.lastCourse);
        // Taken after the standing walls and before the line under test, so that the single undo
        // below has to remove all of that line and nothing more.
        const std::vector<WallAlongX> before = wallsAlongX();

        walls().addWallLine(c.drawn.from, c.drawn.to, c.drawn.firstCourse, c.drawn.lastCourse);
        EXPECT_TRUE(same(wallsAlongX(), c.expected)) << c.name << "\nexpected\n"
                                                     << describe(c.expected) << "got\n"
                                                     << describe(wallsAlongX());
        // The axis of the line holds every wall and reaches the far ends.
        ASSERT_EQ(house().getAxes().size(), 1u) << c.name;
        const logic_model::HouseAxis& axis = house().getAxes().front();
        EXPECT_EQ(axis.getWallsConst().size(), c.expected.size()) << c.name;
        const Plan s = View2D::Logic2DMediatorImpl::toPlanPoint(axis.getStartPoint());
        const Plan e = View2D::Logic2DMediatorImpl::toPlanPoint(axis.getEndPoint());
        // An axis may run either way, so its ends are ordered before they are compared.
        EXPECT_NEAR(std::min(s.x, e.x), c.expected.front().from, 1e-6) << c.name;
        EXPECT_NEAR(std::max(s.x, e.x), c.expected.back().to, 1e-6) << c.name;
        mediator().undo();
        EXPECT_TRUE(same(wallsAlongX(), before)) << c.name << " undone\n" << describe(wallsAlongX());
    }
}

TEST_F(WallsInLine, ALineOfAnotherSectionOnFromAnEndIsAWallOfItsOwn)
{
    addWallProfile();
    walls().addWallLine(Plan(0, 0), Plan(6000, 0), 0, 9);
    logic_model::Profile thinner;
    thinner.setSection(logic_model::BeamProfile(180, 140, "Бревно 180", "Б"));
    logic_model::ProfileLibrary& library = *house().getProfileLibrary();
    // From here on new walls take the thinner section, while the wall already standing keeps its
    // own. That difference alone keeps the next line from joining it, as the same line does join
    // in the first table case.
    library.setActiveProfile(library.indexOf(library.addProfile(thinner)), logic_model::Profile::kWalls);

    walls().addWallLine(Plan(6000, 0), Plan(10000, 0), 0, 9);
    ASSERT_EQ(house().getWallsCount(), 2);
    const std::vector<WallAlongX> seen = wallsAlongX();
    EXPECT_TRUE(same(seen, {{0, 6000, courses(10, {{{0, 9}, {{0, 6000}}}})},
                            {6000, 10000, courses(10, {{{0, 9}, {{6000, 10000}}}})}}))
        << describe(seen);
    // Walls are indexed here in house order, not by position: 1 is the wall drawn second.
    EXPECT_EQ(house().getWall(1)->getLinkedProfile(), library.getActiveProfile(logic_model::Profile::kWalls));

    // Over the first wall, the line adds to it whatever section is active.
    walls().addWallLine(Plan(3000, 0), Plan(6000, 0), 0, 11);
    // The line lies wholly within 0..6000, so no third wall appears; courses 10 and 11 are new to
    // the first wall and bring it from 10 courses to 12.
    ASSERT_EQ(house().getWallsCount(), 2);
    EXPECT_EQ(alongX(*house().getWall(0)).courses.size(), 12u);
    mediator().undo();
    // The wall is asked from the house again after the undo, so nothing depends on an earlier
    // pointer or reference to it.
    EXPECT_EQ(alongX(*house().getWall(0)).courses.size(), 10u);
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 1);
}

}  // namespace
}  // namespace mediator_test
