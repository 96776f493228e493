// Division of the logs longer than the maximum log length on the wall
// editor's axis. A log is cut only at a notch away from its ends, and the
// joints of a course are kept off the joints of the course below where the
// notches allow it, so that the joints are staggered.
//
// All lengths and positions are whole millimetres (rounded, then truncated).
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/values/numeric.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"
#include "platform/surface/wait.h"

namespace View2D {

namespace {

// A cut this close to a log's end would leave a piece too short to use.
constexpr int kEndMargin = 500;

int wholeMillimetres(double value) { return static_cast<int>(math::round(value, 0)); }

// Slab seats, dovetail sockets and the half-bowls beside a crossing log's end
// are no place for a joint.
bool canCutAt(const logic_model::Dish& notch)
{
    switch (notch.getKind()) {
    case logic_model::Dish::kSlabSeat:
    case logic_model::Dish::kDovetail:
    case logic_model::Dish::kEndHalfBowl:
    case logic_model::Dish::kEndHalfBowlMirrored:
        return false;
    default:
        return true;
    }
}

bool contains(const std::vector<int>& values, int v) { return std::find(values.begin(), values.end(), v) != values.end(); }

// Where a log longer than maxLength is cut, measured from its start; none when
// no notch lies far enough from both ends. jointsBelow: the log starts and
// ends of the course below, along the wall.
std::optional<int> cutPosition(const logic_model::Beam& log, int maxLength, const std::vector<int>& jointsBelow)
{
    const int length = wholeMillimetres(log.getLength());
    const int start = wholeMillimetres(log.getOrigin().z());
    std::vector<int> candidates;  // every notch away from the ends (Q)
    std::vector<int> reachable;   // those within the maximum length (R), a prefix of Q
    for (const auto& notch : log.getDishes()) {
        if (!canCutAt(*notch))
            continue;
        const int e = wholeMillimetres(notch->getPosition());
        if (!(kEndMargin < e && e < length - kEndMargin))
            continue;
        candidates.push_back(e);
        if (e < maxLength + 1)
            reachable.push_back(e);
    }
    if (reachable.empty())
        return std::nullopt;

    std::vector<int> staggered;  // (S) off every joint below
    for (int e : reachable) {
        if (!contains(jointsBelow, start + e))
            staggered.push_back(e);
    }
    const int lastReachable = reachable.back();
    if (!staggered.empty()) {
        const int b = staggered.back();
        if (b == lastReachable)
            return b;
        if (length - b < maxLength + 1)  // the rest fits
            return b;
        if (reachable.size() < candidates.size()) {
            // The rest can be cut again within the maximum length.
            const int next = candidates[reachable.size()];
            if (next - b < maxLength + 1)
                return b;
        }
    }
    return lastReachable;
}

// Cuts the too long logs of the course until none is left that can be cut.
void divideCourse(logic_model::BeamsRow& row, int maxLength, const std::vector<int>& jointsBelow)
{
    for (std::size_t i = 0; i < row.getBeamCount(); ++i) {
        logic_model::Beam* log = row.getBeam(i);
        if (!log || wholeMillimetres(log->getLength()) <= maxLength)
            continue;
        const std::optional<int> cut = cutPosition(*log, maxLength, jointsBelow);
        if (!cut)
            continue;
        const std::size_t before = row.getBeamCount();
        log->split(*cut);
        // The course changed: walk it again from its first log, so that the
        // remaining piece is examined in turn. A refused cut leaves the walk going.
        if (row.getBeamCount() != before)
            i = static_cast<std::size_t>(-1);
    }
}

std::vector<int> jointsOf(const logic_model::BeamsRow& row)
{
    std::vector<int> joints;
    for (const logic_model::Beam& log : row.getBeamsConst()) {
        for (int v : {wholeMillimetres(log.getOrigin().z()), wholeMillimetres(log.getOrigin().z() + log.getLength())}) {
            if (!contains(joints, v))
                joints.push_back(v);
        }
    }
    return joints;
}

}  // namespace

void WallsMediator::divideLongBeams(Point3 axisStart, Point3 axisEnd)
{
    WaitGuard wait;
    logic_model::HouseUpdateGuard guard;
    const int maxLength = static_cast<int>(logic_model::getProjectParams().basic.maxLogLength);
    for (logic_model::Wall* wall : mediator_support::axisWalls(*this, axisStart, axisEnd)) {
        std::vector<int> jointsBelow;
        for (logic_model::BeamsRow& row : wall->getRows()) {
            divideCourse(row, maxLength, jointsBelow);
            jointsBelow = jointsOf(row);
        }
    }
}

}  // namespace View2D
