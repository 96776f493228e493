// Area fill of a slab: the joists of one beam line lie where the strip of the
// joists' width around the line lies inside the area's outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"

namespace logic_model {

using math::geometry3D::Point;

namespace {

constexpr double kOnEdge = 1e-5;

// The fill works in two plan coordinates: `along` the joists and `across`
// them (x and z for joists along x, z and x for joists along z).
struct FillAxes {
    bool alongX;
    double along(const Point& p) const { return alongX ? p.x() : p.z(); }
    double across(const Point& p) const { return alongX ? p.z() : p.x(); }
    Point shiftedAcross(const Point& p, double d) const
    {
        return alongX ? Point(p.x(), p.y(), p.z() + d) : Point(p.x() + d, p.y(), p.z());
    }
    Point withAlong(const Point& p, double a) const
    {
        return alongX ? Point(a, p.y(), p.z()) : Point(p.x(), p.y(), a);
    }
};

struct FillEvent {
    double along;
    bool minimum;
    bool returning;
};

// The crossings of the outline with the strip edges, each with the outline
// vertex that lies inside the strip next to a crossing.
std::vector<Point> collectCrossings(const std::vector<Point>& outline, const FillAxes& axes, const Point& a0,
                                    const Point& a1, const Point& b0, const Point& b1)
{
    std::vector<Point> crossings;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Point& k = outline[i - 1];
        const Point& p = outline[i];
        const bool rising = std::trunc(axes.across(k)) < axes.across(p);
        const Point& f0 = rising ? a0 : b0;
        const Point& f1 = rising ? a1 : b1;
        const Point& s0 = rising ? b0 : a0;
        const Point& s1 = rising ? b1 : a1;
        Point at;
        const bool firstCrossed = math::geometry3D::intersectSegments(f0, f1, k, p, nullptr, nullptr, &at) == 1;
        if (firstCrossed)
            crossings.push_back(at);
        const bool secondCrossed = math::geometry3D::intersectSegments(s0, s1, k, p, nullptr, nullptr, &at) == 1;
        if (secondCrossed)
            crossings.push_back(at);
        if (firstCrossed != secondCrossed) {
            if (secondCrossed) {
                const Point crossing = crossings.back();
                crossings.pop_back();
                crossings.push_back(k);
                crossings.push_back(crossing);
            } else {
                crossings.push_back(p);
            }
        }
    }
    return crossings;
}

// Runs of the crossing list between points on the strip edges, each giving
// its low and high coordinate along the line.
std::vector<FillEvent> collectEvents(const std::vector<Point>& crossings, const FillAxes& axes, double edgeA,
                                     double edgeB)
{
    std::vector<FillEvent> events;
    const std::size_t n = crossings.size();
    auto onEdge = [&](const Point& p) {
        return math::isEqual(axes.across(p), edgeA, kOnEdge) || math::isEqual(axes.across(p), edgeB, kOnEdge);
    };
    const auto first = std::find_if(crossings.begin(), crossings.end(), onEdge);
    if (first == crossings.end())
        return events;
    std::size_t pos = static_cast<std::size_t>(first - crossings.begin());
    std::size_t consumed = 0;
    auto at = [&](std::size_t i) -> const Point& { return crossings[i % n]; };
    while (consumed < n) {
        const Point& p = at(pos);
        if (!onEdge(p) || math::isEqual(axes.across(at(pos + 1)), axes.across(p), kOnEdge)) {
            ++consumed;
            ++pos;
            continue;
        }
        double low = axes.along(p);
        double high = low;
        const double firstAcross = axes.across(p);
        ++consumed;
        ++pos;
        // An on-edge point exists, so this ends within one round of the list.
        while (!onEdge(at(pos))) {
            low = std::min(low, axes.along(at(pos)));
            high = std::max(high, axes.along(at(pos)));
            ++consumed;
            ++pos;
        }
        const Point& last = at(pos);
        low = std::min(low, axes.along(last));
        high = std::max(high, axes.along(last));
        ++consumed;
        ++pos;
        const bool returning = math::isEqual(axes.across(last), firstAcross, kOnEdge);
        events.push_back({low, true, returning});
        events.push_back({high, false, returning});
    }
    return events;
}

void layBeams(Slab& slab, const SlabBeamLine& line, const FillAxes& axes)
{
    const House* house = slab.getOwningHouse();
    const ProfileLibrary* library = house ? house->getProfileLibrary() : nullptr;
    Profile* profile = library ? library->getActiveProfile(Profile::kFloorBeams) : nullptr;
    if (!profile)
        return;  // no joist section to lay
    const double w = profile->getWidth();
    const Point a0 = axes.shiftedAcross(line.first, -w / 2.0);
    const Point a1 = axes.shiftedAcross(line.second, -w / 2.0);
    const Point b0 = axes.shiftedAcross(line.first, w / 2.0);
    const Point b1 = axes.shiftedAcross(line.second, w / 2.0);

    const std::vector<Point> crossings = collectCrossings(line.outline, axes, a0, a1, b0, b1);
    std::vector<FillEvent> events = collectEvents(crossings, axes, axes.across(a0), axes.across(b0));
    std::stable_sort(events.begin(), events.end(),
                     [](const FillEvent& l, const FillEvent& r) { return l.along < r.along; });

    bool r = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].minimum || events[i].returning != r)
            continue;
        const double from = events[i].along;
        std::size_t next = i + 1;
        while (next < events.size() && !events[next].minimum)
            ++next;
        i = next;
        if (next >= events.size())
            break;
        r = events[next].returning;
        slab.addCoverBeam(axes.withAlong(line.first, from - line.startExtension),
                          axes.withAlong(line.second, events[next].along + line.endExtension), profile);
        if (!r)
            ++i;
    }
}

}  // namespace

void Slab::layBeamsAlongX(const SlabBeamLine& line) { layBeams(*this, line, FillAxes{true}); }

void Slab::layBeamsAlongZ(const SlabBeamLine& line) { layBeams(*this, line, FillAxes{false}); }

}  // namespace logic_model
