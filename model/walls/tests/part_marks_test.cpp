/*
 * Checks the marks written onto timber parts: log labels expanded from a template, notch marks and
 * beam-end marks. The log tests build walls, gather them into named axes, expand a template over
 * the axes and read the labels back from the same walls, so the axes work on the fixture's walls
 * and not on copies. Notches and beam ends go through two steps, grouping equal items and then
 * marking the groups, and the mark is read from the item itself.
 */
#include <gtest/gtest.h>

#include "model/walls/beam_end_marks.h"
#include "model/walls/house_axis.h"
#include "model/walls/log_marks.h"
#include "model/walls/notch_marks.h"
#include "model/walls/notch_request.h"
#include "model/walls/tests/timber_test_support.h"
#include "model/walls/tests/wall_test_support.h"

using logic_model::HouseAxis;
using logic_model::Wall;
using math::geometry3D::Point;

namespace {

class LogMarks : public wall_test::WallFixture {
protected:
    // A wall along z at x, courses 0 .. last, one log of the given length each.
    Wall* wall(double x, double length, int last = 2)
    {
        walls.push_back(std::make_unique<Wall>(nullptr, Wall::wallFrame(Point(x, 0, 0), Point(x, 0, length), 220.0),
                                               length, &profile, Wall::kAllFull, 0, last));
        return walls.back().get();
    }

    // Labels come out course by course and, within a course, log by log, which is the order of the
    // expected lists below.
    std::vector<std::string> labels(const Wall& w) const
    {
        std::vector<std::string> out;
        for (const auto& course : w.getRows()) {
            for (const auto& log : course.getBeamsConst())
                out.push_back(log.getLabel());
        }
        return out;
    }

    // Builds a list with a single axis, so that tests can splice several into one house. At least
    // one wall is needed, because the first is dereferenced before the loop.
    std::list<HouseAxis> axisOf(std::initializer_list<Wall*> ws, const std::string& name)
    {
        std::list<HouseAxis> axes;
        auto it = ws.begin();
        axes.emplace_back(*it);
        for (++it; it != ws.end(); ++it)
            axes.back().addWall(*it);
        axes.back().nameWalls(name);
        return axes;
    }

    // Held by pointer so that a wall keeps its address when the vector grows; the axes and the
    // tests hold raw pointers to the walls.
    std::vector<std::unique_ptr<Wall>> walls;
};

}  // namespace

TEST_F(LogMarks, IdenticalLogsShareTheirPartNumber)
{
    Wall* w = wall(0, 3000);
    w->getRow(2)->clear();
    w->getRow(2)->addBeam(0, 2000);
    std::list<HouseAxis> axes = axisOf({w}, "А");
    // With false the numbers follow ascending length: the 2000 log in the top course gets 1 and
    // the two logs of 3000 share 2. With true, further down, the same logs get 2 and 1.
    logic_model::expandAxisMarks("%a.%w-%i", axes, false);
    EXPECT_EQ(labels(*w), (std::vector<std::string>{"А.1-2", "А.1-2", "А.1-1"}));
    logic_model::expandAxisMarks("%a.%w-%i", axes, true);
    EXPECT_EQ(labels(*w), (std::vector<std::string>{"А.1-1", "А.1-1", "А.1-2"}));
}

TEST_F(LogMarks, CodesAreReplacedAsPlainTextEverywhere)
{
    Wall* first = wall(0, 3000, 0);
    Wall* second = wall(0, 6000, 0);
    // Moves the second wall to 4000..6000 on the line of the first, which covers 0..3000, so the
    // two lie one after the other on the axis.
    second->setGuidePoints(Point(0, 0, 4000), Point(0, 0, 6000));
    std::list<HouseAxis> axes = axisOf({first, second}, "Б");
    logic_model::expandAxisMarks("%w%w", axes, false);
    EXPECT_EQ(labels(*second), (std::vector<std::string>{"22"}));
    // The template is the user's text: printf sequences stay as they are.
    logic_model::expandAxisMarks("%s%d%n%%-%a", axes, false);
    // Here %n became 1 and %a became the axis name; %s, %d and the double percent are no codes and
    // pass through unchanged.
    EXPECT_EQ(labels(*first), (std::vector<std::string>{"%s%d1%%-Б"}));
    logic_model::clearLogMarks({first, second});
    EXPECT_EQ(labels(*first), (std::vector<std::string>{"3000"}));  // an unlabelled log reads its length
}

TEST_F(LogMarks, CourseCountersReachEveryCourseOfATallWall)
{
    Wall* tall = wall(0, 1000, 1004);
    std::list<HouseAxis> axes = axisOf({tall}, "А");
    logic_model::expandAxisMarks("%k/%r", axes, false);
    // Courses 0 to 1004 make 1005, and %r counts them from 1, so the top course reads 1005. Its
    // single log reads 1 for %k.
    EXPECT_EQ(labels(*tall).back(), "1/1005");
}

// Each axis numbers its own logs; the part numbers run over the whole house
// by length, equal lengths in the order of the axes.
TEST_F(LogMarks, AxesNumberTheirOwnLogsAndTheHouseNumbersThemAll)
{
    Wall* a = wall(0, 3000, 1);
    Wall* b = wall(5000, 2000, 1);
    Wall* c = wall(10000, 3000, 0);
    std::list<HouseAxis> axes = axisOf({a}, "А");
    axes.splice(axes.end(), axisOf({b}, "Б"));
    axes.splice(axes.end(), axisOf({c}, "В"));
    // The logs of 2000 on the second axis are the shortest in the house and take %p 1, so both
    // walls with logs of 3000 show %p 2. %i starts again on each axis, which is why it reads 1
    // throughout.
    logic_model::expandAxisMarks("%a-%i/%p", axes, false);
    EXPECT_EQ(labels(*a), (std::vector<std::string>{"А-1/2", "А-1/2"}));
    EXPECT_EQ(labels(*b), (std::vector<std::string>{"Б-1/1", "Б-1/1"}));
    EXPECT_EQ(labels(*c), (std::vector<std::string>{"В-1/2"}));
}

// A wall listed on two axes is labelled by each in turn: the last one's
// labels stand.
TEST_F(LogMarks, AWallOnTwoAxesKeepsTheLastAxisLabels)
{
    Wall* shared = wall(0, 3000, 0);
    Wall* other = wall(5000, 2000, 0);
    std::list<HouseAxis> axes = axisOf({shared}, "А");
    axes.splice(axes.end(), axisOf({other}, "Б"));
    axes.splice(axes.end(), axisOf({shared}, "В"));
    logic_model::expandAxisMarks("%a.%w-%i", axes, false);
    EXPECT_EQ(labels(*shared), (std::vector<std::string>{"В.1-1"}));
    EXPECT_EQ(labels(*other), (std::vector<std::string>{"Б.1-1"}));
}

TEST(NotchMarks, EqualNotchesShareTheMarkOfTheirFirstAppearance)
{
    logic_model::NotchRequest a;
    a.width = 220;
    a.depth = 85;
    logic_model::NotchRequest b = a;
    b.depth = 60;
    auto n1 = logic_model::makeDish(a);
    auto n2 = logic_model::makeDish(b);
    auto n3 = logic_model::makeDish(a);
    // The items hold raw pointers to the notches, so n1 to n3 must outlive the groups. The first
    // and third are equal, 85 deep, and the second differs in depth alone.
    std::list<logic_model::NotchMarkItem> items = {{n1.get(), {}}, {n2.get(), {}}, {n3.get(), {}}};
    std::list<logic_model::NotchGroup> groups;
    logic_model::groupNotches(items, groups);
    logic_model::markNotchGroups(groups);
    EXPECT_EQ(n1->getMark(), "Ч1");
    EXPECT_EQ(n2->getMark(), "Ч2");
    EXPECT_EQ(n3->getMark(), "Ч1");
}

TEST(BeamEndMarks, GroupsAreNumberedByKind)
{
    timber_test::SectionedMember member(timber_test::barSection(200, 170));
    member.setStartEndKind(1);   // slant, met first
    member.setFinishEndKind(0);  // default
    std::list<logic_model::BeamEnd*> ends = {member.getStartEnd(), member.getFinishEnd()};
    std::list<logic_model::BeamEndGroup> groups;
    logic_model::groupBeamEnds(ends, groups);
    logic_model::markBeamEndGroups(groups);
    // The start end is first in the list but has kind 1, so it is numbered after the finish end of
    // kind 0. Notches, in contrast, are numbered by first appearance.
    EXPECT_EQ(member.getStartEnd()->getMark(), "T2");
    EXPECT_EQ(member.getFinishEnd()->getMark(), "T1");
}
