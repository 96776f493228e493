// The wall's dowel layout: vertical dowels pin logs of n consecutive courses
// together at common positions along the wall, kept away from the ends of the
// logs' common overlap, from notches and from dowels already there.
#include <cmath>
#include <iterator>
#include <list>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/dowel_hole.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

// A candidate that keeps moving after this many adjustments is given up: a
// snap back onto an existing dowel can put it into a notch zone again, and the
// two rules then hand it back and forth.
constexpr int kMaxAdjustments = 1000;

// The delete-dowel tool takes a dowel closer than this to the picked point.
constexpr double kRemoveReach = 50.0;

struct DowelSettings {
    double step;
    double fromEnds;
    double fromNotches;
    double minDistance;
    double diameter;
    bool snap;
};

// One log of a stack with the wall position of its start.
struct StackLog {
    Beam* log;
    double start;
};

using Stack = std::vector<StackLog>;

double adjustDowelPosition(const Stack& stack, double p, const DowelSettings& s)
{
    const double spacing = s.minDistance - s.diameter;
    for (const StackLog& entry : stack) {
        for (const auto& notch : entry.log->getDishes()) {
            const double w = entry.start + notch->getPosition();
            if (w - s.fromNotches < p && p < w + s.fromNotches)
                p = w + s.fromNotches;
        }
        for (const DowelHole& dowel : entry.log->getDowels()) {
            const double d = entry.start + dowel.position;
            if (d - spacing < p && p < d + spacing)
                p = s.snap ? d : d + s.minDistance;
        }
    }
    return p;
}

// Adjusts until the candidate stays put; false when it does not settle.
bool settle(const Stack& stack, double& p, const DowelSettings& s)
{
    for (int i = 0; i < kMaxAdjustments; ++i) {
        const double next = adjustDowelPosition(stack, p, s);
        if (next == p)
            return true;
        p = next;
    }
    return false;
}

unsigned placeAt(const Stack& stack, double p)
{
    for (const StackLog& entry : stack)
        entry.log->addDowel(p - entry.start, DowelHole::kPlacedKind);
    return static_cast<unsigned>(stack.size());
}

unsigned placeDowelsInStack(const Stack& stack, const DowelSettings& s)
{
    double lo = 0.0;
    double hi = 0.0;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const double start = stack[i].start;
        const double end = start + stack[i].log->getLength();
        lo = i == 0 ? std::fmax(0.0, start) : std::fmax(lo, start);
        hi = i == 0 ? end : std::fmin(hi, end);
    }
    if (stack.empty() || !(lo < hi))
        return 0;

    unsigned placed = 0;
    const double E = s.fromEnds;
    if (lo + 2.0 * E + s.minDistance < hi && s.step > 0.0) {
        double cur = lo + E;
        for (;;) {
            bool usable = true;
            if (cur + 1.0 != cur)
                usable = settle(stack, cur, s);
            if (usable && cur + E < hi)
                placed += placeAt(stack, cur);
            cur += s.step;
            if (!(cur + s.minDistance + E < hi))
                break;
        }
    }
    // The closing dowel; an overlap shorter than the end distance would put
    // it before the stack's common start, outside some log.
    const double p = hi - E;
    if (p >= lo && math::isEqual(adjustDowelPosition(stack, p, s), p, 0.00001))
        placed += placeAt(stack, p);
    return placed;
}

// Every combination of one log from each course first .. last-1.
unsigned collectLogStacks(Stack& chain, std::list<BeamsRow>::iterator course, int first, int last,
                          const DowelSettings& s)
{
    if (first >= last)
        return placeDowelsInStack(chain, s);
    unsigned placed = 0;
    const double courseStart = course->getOrigin().z();
    for (Beam& log : course->getBeams()) {
        chain.push_back({&log, courseStart + log.getOrigin().z()});
        placed += collectLogStacks(chain, std::next(course), first + 1, last, s);
        chain.pop_back();
    }
    return placed;
}

}  // namespace

void Wall::placeDowels(double step, double fromEnds, double fromNotches, double minDistance, double length,
                       double diameter)
{
    UpdateGuard guard(this);
    clearDowels();

    const double rowHeight = section.getRowHeight();
    if (!(rowHeight > 0.0) || !std::isfinite(length))
        return;
    DowelSettings settings{step, fromEnds, fromNotches, minDistance, diameter, false};
    double span = 2.0;
    if (rowHeight < length)
        span = std::ceil(length / rowHeight);
    else
        settings.snap = true;
    const int count = getRowCount();
    if (span >= static_cast<double>(count))
        return;
    const int n = static_cast<int>(span);

    unsigned placed = 0;
    int i = 0;
    for (;;) {
        Stack chain;
        placed += collectLogStacks(chain, std::next(courses.begin(), i), i, i + n, settings);
        if (i == count - n)
            break;
        i = (i + 2 * n - 1 < count) ? i + n - 1 : count - n;
    }
    if (House* house = getHouse())
        house->setDowelCount(house->getDowelCount() + placed);
}

void Wall::clearDowels()
{
    for (BeamsRow& course : courses)
        for (Beam& log : course.getBeams())
            log.clearDowels();
}

void Wall::removeDowelNear(const math::geometry3D::Point& point)
{
    for (BeamsRow& course : courses) {
        const double bottom = course.getOrigin().y();
        if (!(bottom < point.y() && point.y() < bottom + course.getHeight()))
            continue;
        for (Beam& log : course.getBeams()) {
            const double start = course.getOrigin().z() + log.getOrigin().z();
            if (!(start < point.z() && point.z() < start + math::round(log.getLength(), 0)))
                continue;
            const double local = point.z() - start;
            for (const DowelHole& dowel : log.getDowels()) {
                if (dowel.position - kRemoveReach < local && local < dowel.position + kRemoveReach) {
                    UpdateGuard guard(this);
                    log.removeDowelAt(dowel.position);
                    return;
                }
            }
            return;
        }
        return;
    }
}

}  // namespace logic_model
