// A course's notches: where a crossing member meets the logs, the notches it
// cuts into them or the gap it cuts through them, and the fitting of the
// course's notches onto a log that changed.
#include <algorithm>
#include <cmath>

#include "model/core/update_guard.h"
#include "model/walls/beams_row.h"
#include "model/walls/course_span.h"
#include "model/walls/dish_dovetail.h"

namespace logic_model {

using course_span::endOf;
using course_span::lessOrNear;
using course_span::near;
using course_span::startOf;

namespace {

NotchRequest requestFrom(const Dish& notch, double position)
{
    NotchRequest r;
    r.position = position;
    r.width = notch.getWidth();
    r.depth = notch.getDepth();
    r.profile = notch.getProfile();
    r.angle = notch.getAngle();
    r.kind = notch.getKind();
    r.size1 = notch.getSize1();
    r.size2 = notch.getSize2();
    r.flag = notch.getFlag() ? 1 : 0;
    // Only a dovetail notch holds these last three values; the others get zeros and the code 4, so
    // that the request is fully filled in.
    if (const auto* dovetail = dynamic_cast<const DishDovetail*>(&notch)) {
        r.size3 = dovetail->getSize3();
        r.size4 = dovetail->getSize4();
        r.code = dovetail->getCode();
    } else {
        r.size3 = 0.0;
        r.size4 = 0.0;
        r.code = 4;
    }
    return r;
}

}  // namespace

int BeamsRow::classifyPosition(double x) const
{
    int result = kOnNoLog;
    for (const Beam& log : logs) {
        const double s = startOf(log);
        const double e = endOf(log);
        if (near(s, x)) {
            // Two logs meeting at x count as one unbroken log, which relies on the earlier log
            // coming first in the list. With logs from 0 to 2000 and 2000 to 4000, x 2000 is
            // inside a log, while 4000 is at a log end.
            if (result == kAtLogEnd)
                return kInsideLog;
            result = kAtLogStart;
        } else if (near(x, e)) {
            result = kAtLogEnd;
        } else if (s < x && x < e) {
            return kInsideLog;
        }
    }
    return result;
}
void BeamsRow::addNotch(const NotchRequest& request)
{
    UpdateGuard guard(this);
    const double p0 = request.position;
    const double w = request.width;
    const double d = request.depth;
    const double hw = w / 2.0;
    int kind = request.kind;
    bool keep = true;
    // Clearing scan leaves the logs untouched but still records the notch; keep is cleared by a
    // through cut, which exists only as a gap and would otherwise be laid onto logs again by
    // fitNotches.
    bool scan = true;
    if (mode == kUpperHalfCourse && !logs.empty()) {
        // No log of a top half course takes an upper half-bowl; a bowl there is
        // only its lower half.
        if (kind == Dish::kUpperHalfBowl)
            scan = false;
        else if (kind == Dish::kBowl)
            kind = Dish::kLowerHalfBowl;
    }
    const double theta = math::degToRad(request.angle);
    const double sectionWidth = getWidth();
    const double rowHeight = getHeight();
    for (auto it = logs.begin(); scan && it != logs.end(); ++it) {
        Beam& log = *it;
        const double s = startOf(log);
        const double e = endOf(log);
        // Stopping here relies on the logs being in order of their starts. Logs that only touch
        // the notch's edge still count as met.
        if (s > p0 + hw && !near(s, p0 + hw))
            break;
        if (e < p0 - hw && !near(e, p0 - hw))
            continue;
        // None of these terms depends on the log, so the answer is the same for the whole course.
        // An angle of 0 fails the first test for a section of real width, which keeps the
        // divisions below from a zero sine.
        const bool through = lessOrNear(sectionWidth, std::fabs(std::sin(theta)) * request.size2) &&
                             lessOrNear(request.size1, 0.0) && lessOrNear(rowHeight, d + request.size1);
        if (through) {
            keep = false;
            // The gap's length along the log depends on the angle: at 90 degrees it equals w,
            // while at 45 degrees with w 300 and a section width of 100 it is 424.3 - 100 = 324.3,
            // starting 162.1 before p0.
            const double g = w / std::fabs(std::sin(theta)) - sectionWidth / std::fabs(std::tan(theta));
            const double p = p0 - g / 2.0;
            if (e > p && p > s && !near(s, p + g))
                cutGap(&log, p - s, g);
            continue;
        }
        NotchRequest local = request;
        local.position = p0 - s;
        local.kind = kind;
        log.addDish(local);
    }
    if (!keep)
        return;
    NotchRequest recorded = request;
    recorded.kind = kind;
    insertByPosition(notches, makeDish(recorded));
}
void BeamsRow::copyNotchesOf(const BeamsRow& other)
{
    // Without this test the clear below would empty the source as well.
    if (&other == this)
        return;
    notches.clear();
    notches.reserve(other.notches.size());
    for (const std::unique_ptr<Dish>& notch : other.notches)
        notches.push_back(notch->clone());
    auto from = other.logs.begin();
    // Logs are paired by their order in the two lists, not by position; surplus logs of this
    // course keep the notches they have.
    for (Beam& log : logs) {
        if (from == other.logs.end())
            break;
        log.copyDishesOf(*from++);
    }
}

std::unique_ptr<Dish> BeamsRow::takeNotchAt(double position)
{
    for (auto it = notches.begin(); it != notches.end(); ++it) {
        if (near((*it)->getPosition(), position)) {
            // Ownership passes to the caller. Only the course's record goes: notches already cut
            // into the logs stay until those logs are fitted again.
            std::unique_ptr<Dish> taken = std::move(*it);
            notches.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void BeamsRow::fitNotches(Beam& log)
{
    const double s = startOf(log);
    const double e = endOf(log);
    // Clearing first lets a log be fitted repeatedly without doubling its notches. Edges that
    // touch count as in addNotch: on a log from 0 to 3000, a notch at 3100 of width 200 is still
    // added.
    log.clearDishes();
    for (const std::unique_ptr<Dish>& notch : notches) {
        const double p = notch->getPosition();
        const double hw = notch->getWidth() / 2.0;
        if (p - hw > e && !near(p - hw, e))
            break;
        if (p + hw < s && !near(p + hw, s))
            continue;
        log.addDish(requestFrom(*notch, p - s));
    }
}

}  // namespace logic_model
