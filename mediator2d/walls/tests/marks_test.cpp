// The marking passes: equal notches share "Ч" and a number, equal log ends
// "T" and a number, the numbers running from 1 without gaps; the groups are
// kept for the part tables of the reports.
#include <map>
#include <set>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/flat_cut.h"
#include "model/walls/notch_marks.h"

namespace mediator_test {
namespace {

using logic_model::Beam;
using logic_model::Dish;

// The passes are run on small houses, and the marks they write on notches and log ends are checked
// against the groups they leave in the walls mediator. The fixture supplies the walk over the logs
// that the numbering is compared with, and a reader for the number in a mark. Old groups and marks
// are planted before the passes run, so a pass that only adds to what it finds is caught. The log
// pointers lead into the courses of the house and hold only while those stay unchanged.
class WallsMediatorMarks : public MediatorFixture {
protected:
    // Every log of the house, walls in house order, courses bottom first.
    std::vector<Beam*> logs()
    {
        std::vector<Beam*> all;
        for (logic_model::Wall* wall : house().getWalls())
            for (logic_model::BeamsRow& row : wall->getRows())
                for (Beam& log : row.getBeams())
                    all.push_back(&log);
        return all;
    }
    // The prefix is measured in bytes, so a Cyrillic letter, two bytes in UTF-8, is skipped whole.
    // EXPECT is used because ASSERT needs a function returning void; after a wrong prefix
    // std::stoi may still throw, which also fails the test.
    static int numberOf(const std::string& mark, const std::string& prefix)
    {
        EXPECT_EQ(mark.compare(0, prefix.size(), prefix), 0) << mark;
        return std::stoi(mark.substr(prefix.size()));
    }
};

TEST_F(WallsMediatorMarks, HouseWithoutWallsLeavesEveryGroupEmpty)
{
    // An empty group is put into each list first, so the checks below hold only if the passes
    // clear old results even when there is nothing to mark.
    walls().flatCutGroups.push_back({});
    walls().beamEndGroups.push_back({});
    walls().flatCutBeamGroups.push_back({});
    walls().markFlatCuts();
    walls().markBeamEnds();
    EXPECT_TRUE(walls().flatCutGroups.empty());
    EXPECT_TRUE(walls().beamEndGroups.empty());
    EXPECT_TRUE(walls().flatCutBeamGroups.empty());
    // The null entry plays the same part: the collecting call must replace the contents of the
    // list, not append to them.
    std::list<logic_model::BeamEnd*> ends{nullptr};
    walls().collectBeamEndRepresentatives(ends);
    EXPECT_TRUE(ends.empty());
}

TEST_F(WallsMediatorMarks, EqualNotchesShareAMarkNumberedInOrderOfFirstOccurrence)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 9000));
    drawWall(Point(6000, 0, 0), Point(6000, 0, 9000));
    drawWall(Point(0, 0, 0), Point(6000, 0, 0));
    drawWall(Point(0, 0, 9000), Point(6000, 0, 9000));
    drawWall(Point(0, 0, 4500), Point(6000, 0, 4500));
    {
        logic_model::HouseUpdateGuard guard;
        house().refitAllWalls();
    }
    std::size_t notchCount = 0;
    for (Beam* log : logs()) {
        // A notch the pass overlooks keeps this text and fails in numberOf.
        for (const auto& notch : log->getDishes())
            notch->setMark("stale");
        notchCount += log->getDishes().size();
    }
    // With no notches at all, the loops below would have nothing to check and would pass.
    ASSERT_GT(notchCount, 0u);

    walls().markFlatCuts();

    // Walking the notches as the pass met them, each new mark is the next number.
    std::map<int, const Dish*> firstOfMark;
    int highest = 0;
    for (Beam* log : logs()) {
        for (const auto& notch : log->getDishes()) {
            const int n = numberOf(notch->getMark(), "Ч");
            // For marks 1, 1, 2 the first sets highest to 1, the second is compared with the
            // first, and the third must be 2. A skipped number, or one that appears too early,
            // fails here.
            if (firstOfMark.count(n) == 0) {
                EXPECT_EQ(n, highest + 1);
                highest = n;
                firstOfMark[n] = notch.get();
            }
            EXPECT_TRUE(logic_model::isSameNotch(*firstOfMark[n], *notch)) << notch->getMark();
        }
    }
    ASSERT_EQ(walls().flatCutGroups.size(), static_cast<std::size_t>(highest));

    std::size_t members = 0;
    int n = 1;
    for (const View2D::NotchLogGroup& group : walls().flatCutGroups) {
        // Groups stand in the order of their numbers, the nth holding mark n, and each begins with
        // the notch met first.
        EXPECT_EQ(group.front().first, firstOfMark[n]);
        for (const View2D::NotchLogPair& member : group) {
            EXPECT_EQ(member.first->getMark(), "Ч" + std::to_string(n));
            bool carried = false;
            // The pair must name the very log that owns the notch, so the pointers are compared;
            // an equal notch in another log is not enough.
            for (const auto& notch : member.second->getDishes())
                carried = carried || notch.get() == member.first;
            EXPECT_TRUE(carried);
        }
        members += group.size();
        ++n;
    }
    // A notch left out of the groups, or one listed twice, changes this sum.
    EXPECT_EQ(members, notchCount);
}

TEST_F(WallsMediatorMarks, EqualLogEndsShareALatinTMarkAndOneRepresentative)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000), 3);
    std::vector<Beam*> all = logs();
    ASSERT_GE(all.size(), 4u);
    // Ends left from drawing are removed, so only those set below can form groups.
    for (Beam* log : all) {
        log->setStartEnd(nullptr);
        log->setFinishEnd(nullptr);
    }
    all[0]->setStartEndKind(1);   // slant
    all[1]->setFinishEndKind(1);  // slant, plain start: one end from this log
    all[2]->setStartEndKind(2);   // step
    all[2]->getStartEnd()->setMark("stale");
    logic_model::FlatCut inner;
    inner.setType(logic_model::FlatCut::kFront);
    inner.setInner(true);
    inner.setWidth(400);
    inner.setDepth(20);
    all[3]->addFlatCut(inner);

    // This pass also fills the list of logs with flat cuts, checked at the end of the test.
    walls().markBeamEnds();

    ASSERT_EQ(walls().beamEndGroups.size(), 2u);
    // The start of log 0 and the finish of log 1 fall into one group, so the side of the log an
    // end is on makes no difference.
    EXPECT_EQ(walls().beamEndGroups.front().size(), 2u);
    EXPECT_EQ(all[0]->getStartEnd()->getMark(), "T1");
    EXPECT_EQ(all[1]->getFinishEnd()->getMark(), "T1");
    EXPECT_EQ(all[2]->getStartEnd()->getMark(), "T2");

    std::list<logic_model::BeamEnd*> ends;
    walls().collectBeamEndRepresentatives(ends);
    // Each group is represented by its first end, in group order, which leaves out the finish of
    // log 1.
    EXPECT_EQ(ends, (std::list<logic_model::BeamEnd*>{all[0]->getStartEnd(), all[2]->getStartEnd()}));

    ASSERT_EQ(walls().flatCutBeamGroups.size(), 1u);
    EXPECT_EQ(walls().flatCutBeamGroups.front().logs, std::list<Beam*>{all[3]});
}

}  // namespace
}  // namespace mediator_test
