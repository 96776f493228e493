// Questions about the courses and logs of an axis or a wall.
#include "mediator2d/walls/walls_mediator.h"

#include "geometry/values/numeric.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace View2D {

using namespace mediator_support;

namespace {

constexpr double kEps = 0.00001;

}  // namespace

bool WallsMediator::axisHasRows(Point3 axisStart, Point3 axisEnd, int count) const
{
    // The count must be reached by one wall alone; courses are not added up over the axis. Walls
    // of 3 and 5 courses satisfy a count of 5 but not 6.
    for (const logic_model::Wall* wall : axisWalls(*this, axisStart, axisEnd))
        if (wall->getRowCount() >= count)
            return true;
    return false;
}

void WallsMediator::collectAxisBeams(Point3 axisStart, Point3 axisEnd, std::list<logic_model::LogGroup>& groups,
                                     int firstCourse, int lastCourse) const
{
    const std::vector<logic_model::Wall*> walls = axisWalls(*this, axisStart, axisEnd);
    // With no walls on the axis the groups are left as the caller passed them.
    if (walls.empty())
        return;
    std::list<logic_model::Beam*> logs;
    logic_model::collectRowBeams(std::list<logic_model::Wall*>(walls.begin(), walls.end()), logs, firstCourse,
                                 lastCourse);
    logic_model::groupIdenticalLogs(logs, groups);
}

bool WallsMediator::hasLogGap(const logic_model::Wall* wall) const
{
    if (!wall)
        return false;
    bool any = false;
    double s = 0.0;
    double e = 0.0;
    // The run grows from the first log by every log that overlaps or touches
    // it, until a pass over all logs adds nothing.
    for (bool grown = true; grown;) {
        // One pass is not enough, since the logs come in course order. With logs 0-2000, 4000-6000
        // and 2000-4000, the first pass reaches 4000 and only the second takes in the log up to
        // 6000. The loop ends because the run only ever widens, and only to ends of existing logs.
        grown = false;
        for (const logic_model::BeamsRow& course : wall->getRows()) {
            for (const logic_model::Beam& log : course.getBeamsConst()) {
                const double o = log.getOrigin().z();
                const double end = o + log.getLength();
                if (!any) {
                    any = true;
                    s = o;
                    e = end;
                    continue;
                }
                // The start is moved before the end is tested, so a log covering the whole run
                // widens it both ways in one visit: a run 1000-2000 meeting a log 0-3000 becomes
                // 0-3000.
                if (o < s && math::isGreaterOrEqual(end, s, kEps)) {
                    s = o;
                    grown = true;
                }
                if (math::isGreaterOrEqual(o, s, kEps) && math::isLessOrEqual(o, e, kEps) && end > e) {
                    e = end;
                    grown = true;
                }
            }
        }
    }
    // Only the length of the run is compared, so bare wall at an end counts as a gap too: logs
    // covering 0-5000 of a 6000 wall give true. A wall without any logs gives false.
    return any && math::isNotEqual(e - s, wall->getLength(), kEps);
}

double WallsMediator::getTotalDowelLength() const { return logic_model::currentHouse()->getDowelsLength(); }

}  // namespace View2D
