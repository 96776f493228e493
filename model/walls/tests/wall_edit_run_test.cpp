// A long seeded run of mixed edits on one wall (openings cut, guide points
// dragged, logs split and joined, cuts closed, courses deleted, dowels laid and
// removed) keeps the wall sound after every step.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/project_params.h"
#include "model/walls/tests/wall_test_support.h"

namespace {

using namespace wall_test;
using logic_model::Beam;
using logic_model::EmbrasurePlacement;
using logic_model::OpeningCutParams;
using math::geometry3D::Vector;

// Slack in millimetres for the positions of logs. Log lengths and dowel positions are checked
// without it.
constexpr double kTolerance = 0.001;

// Logs of a course ordered and apart, inside the wall and longer than 0;
// dowels inside their logs. Empty when all holds.
std::string soundnessProblem(const Wall& wall)
{
    std::ostringstream problem;
    // Written as a negation so that a NaN length is reported too; a test for length <= 0 would let
    // it through.
    if (!(wall.getLength() > 0.0))
        problem << "length " << wall.getLength() << "; ";
    int index = 0;
    for (const BeamsRow& course : wall.getRows()) {
        // Far below any position, so the first log of a course has no predecessor to overlap.
        double previousEnd = -1e300;
        for (const Beam& log : course.getBeamsConst()) {
            const double start = log.getOrigin().z();
            const double end = start + log.getLength();
            if (!(log.getLength() > 0.0))
                problem << "course " << index << ": log of length " << log.getLength() << "; ";
            if (start < previousEnd - kTolerance)
                problem << "course " << index << ": log at " << start << " before the previous end " << previousEnd
                        << "; ";
            if (start < -kTolerance || end > wall.getLength() + kTolerance)
                problem << "course " << index << ": log " << start << ".." << end << " outside 0.."
                        << wall.getLength() << "; ";
            for (const logic_model::DowelHole& dowel : log.getDowels()) {
                // The range is half open: a dowel at 0 is accepted, one exactly at the log's
                // length is not. Positions count from the log's own start, so an edit that
                // shortens a log from either end has to drop or shift its dowels.
                if (dowel.position < 0.0 || dowel.position >= log.getLength())
                    problem << "course " << index << ": dowel at " << dowel.position << " on a log of length "
                            << log.getLength() << "; ";
            }
            previousEnd = end;
        }
        // Counts empty courses as well, so the index in a message matches the wall's row.
        ++index;
    }
    return problem.str();
}

class WallEditRun : public WallFixture {
protected:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    // Gives 0 to count - 1. The count must be at least 1, since the distribution needs a range
    // that is not reversed.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool coin() { return pick(2) == 1; }

    // A course holding at least `logs` logs, or null.
    BeamsRow* courseWithLogs(Wall& wall, std::size_t logs)
    {
        std::vector<BeamsRow*> candidates;
        for (BeamsRow& course : wall.getRows()) {
            if (course.getBeamCount() >= logs)
                candidates.push_back(&course);
        }
        return candidates.empty() ? nullptr : candidates[pick(static_cast<int>(candidates.size()))];
    }

    // Makes one random edit and returns its name for the failure message. The name comes back even
    // when nothing was changed, for example when no course has two logs to join.
    std::string edit(Wall& wall)
    {
        // Read before the edit, so that the random ranges below refer to the wall as it stands.
        // The vector points from start to end: a positive shift along it shortens the wall at the
        // start and lengthens it at the end.
        const Point start = wall.getStartPoint();
        const Point end = wall.getEndPoint();
        const Vector along = (end - start).getNormalized();
        const double length = wall.getLength();
        const double height = wall.getHeight();
        switch (pick(10)) {
            case 0: {
                const double w = uniform(300, 1500);
                const double h = uniform(300, 1500);
                // The start may lie up to 200 before the wall or 100 short of its end, so openings
                // that overhang the wall are tried as well.
                const EmbrasurePlacement placement{uniform(-200, length - 100), uniform(0, height - 200), false};
                // A refused placement adds nothing, and the last embrasure would then be an older
                // one or none at all; hence the cut is made on success alone.
                if (wall.addEmbrasure(placement, rectangle(w, h), pick(3))) {
                    OpeningCutParams params;
                    params.keyGrooves = coin();
                    params.casingFlatCut = coin();
                    // The type goes with the flag: 1 to 3 with a casing flat cut, 0 without.
                    params.flatCutType = params.casingFlatCut ? 1 + pick(3) : 0;
                    params.wholeLogsAbove = pick(3);
                    params.wholeLogsBelow = pick(3);
                    wall.cutOpening(*wall.getEmbrasure(wall.getEmbrasureCount() - 1), params);
                }
                return "cut opening";
            }
            case 1:
                // Taking off at most length - 600 leaves 600 or more: a wall of 1000 loses up to
                // 400. The test replaces walls shorter than 1000 after each step, which keeps the
                // lower bound of the range below the upper one.
                wall.setStartPoint(start + along * uniform(-500, std::min(500.0, length - 600)));
                return "drag start";
            case 2:
                wall.setEndPoint(end + along * uniform(-std::min(500.0, length - 600), 500));
                return "drag end";
            case 3: {
                if (BeamsRow* course = courseWithLogs(wall, 1)) {
                    Beam& log = *course->getBeam(pick(static_cast<int>(course->getBeamCount())));
                    log.split(uniform(0, log.getLength()));
                }
                return "split";
            }
            case 4: {
                if (BeamsRow* course = courseWithLogs(wall, 2)) {
                    // Picks the left log of a neighbouring pair. With three logs the index is 0 or
                    // 1, so i + 1 is still a log of the course.
                    const std::size_t i = pick(static_cast<int>(course->getBeamCount()) - 1);
                    course->joinBeams({*course->getBeam(i), *course->getBeam(i + 1)});
                }
                return "join";
            }
            case 5:
                wall.closeCutAt(Point(0, uniform(1, height - 1), uniform(1, length - 1)));
                return "close";
            case 6:
                // Deleting stops at 8 courses, so that it cannot by itself wear the wall down
                // until height - 200 is no longer a valid upper bound for an opening.
                if (wall.getRowCount() > 8)
                    wall.deleteRow(pick(wall.getRowCount()));
                return "delete course";
            case 7: {
                const logic_model::ProjectParamsNagel d;
                // The project defaults, with the length swapped for 400 about half the time so
                // that dowels joining more courses are laid too.
                wall.placeDowels(d.step, d.distanceFromEnds, d.distanceFromNotches, d.minDistance,
                                 coin() ? d.length : 400.0, d.diameter);
                return "dowels";
            }
            case 8:
                wall.removeDowelNear(Point(0, uniform(1, height - 1), uniform(1, length - 1)));
                return "remove dowel";
            default: {
                // Both ends get the same shift, with no change in height, so length and direction
                // are kept.
                const Vector shift(uniform(-1000, 1000), 0, uniform(-1000, 1000));
                wall.moveTo(start + shift, end + shift);
                return "move";
            }
        }
    }

    // A fixed seed makes a failing step repeatable. The edits all draw from this one generator, so
    // an added or removed draw changes the steps after it. The standard fixes the generator's
    // numbers but not those of the distributions, so another standard library may run other edits.
    std::mt19937 random{20261214};
};

TEST_F(WallEditRun, WallStaysSoundThroughSeededEdits)
{
    auto wall = makeWall(Wall::kBottomHalf, 0, 11);
    int rebuilt = 0;
    for (int step = 0; step < 400; ++step) {
        const std::string what = edit(*wall);
        const std::string problem = soundnessProblem(*wall);
        // Stops at the first unsound step, because later edits would start from a broken wall and
        // hide which one broke it.
        ASSERT_TRUE(problem.empty()) << "step " << step << " (" << what << "): " << problem;
        // The house removes a wall left without logs; start a new one then.
        if (wall->getFirstFilledRow() == wall->getRowCount() || wall->getLength() < 1000) {
            // The new wall is in place before the next edit, whose ranges rely on a wall with some
            // length and height.
            wall = makeWall(pick(2) == 0 ? Wall::kAllFull : Wall::kBothHalves, 0, 9);
            ++rebuilt;
        }
    }
    // Fewer than 50 replacements in 400 steps means that a wall lasts about eight edits or more on
    // average, so that edits really pile up on one wall.
    EXPECT_LT(rebuilt, 50);
}

}  // namespace
