// A fan of trusses around a pivot: each truss lies along a half-line from the
// pivot, stepped by angle.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/numeric.h"
#include "model/roof/roof.h"
#include "model/roof/roof_truss_fill_support.h"

namespace logic_model {

namespace {

using truss_fill::Point3;
using truss_fill::Section;
using Point2 = math::geometry2D::Point;
using Vector2 = math::geometry2D::Vector;

constexpr double kTolerance = 0.00001;
// A crossing this near the pivot is at the pivot: the designer picks the apex
// of a pavilion, whose faces meet within a millimetre of it.
constexpr double kPivotReach = 1.0;

// The crossing of the plan line from q to Q with the half-line from the pivot
// at angle degrees; the crossing of the two lines serves even outside the
// edge, which the caller checks.
truss_fill::PlanCrossing halfLineCrossing(const Point2& pivot, double angle)
{
    const double radians = math::degToRad(angle);
    const Point2 ahead(pivot.x + std::cos(radians), pivot.y + std::sin(radians));
    return [pivot, ahead, angle](const Point3& q, const Point3& Q, Point3& crossing) {
        const Point2 a(q.x(), q.y());
        const Point2 b(Q.x(), Q.y());
        double ta = std::numeric_limits<double>::quiet_NaN();
        double tb = 0.0;
        Point2 at;
        const int kind = math::geometry2D::intersectSegments(a, b, pivot, ahead, &ta, &tb, &at);
        if (kind < 0) {
            if (!(pivot == a || pivot == b))
                return false;
            at = pivot;
        } else if (std::isnan(ta)) {
            return false;  // a degenerate edge or a singular system
        }
        if (!(at == pivot) && (at - pivot).length() >= kPivotReach) {
            const double direction = (at - pivot).angle();
            if (!math::isEqual(direction, angle, kTolerance) && !math::isEqual(direction, angle - 360.0, kTolerance))
                return false;
        }
        crossing = Point3(at.x, at.y, 0.0);
        return true;
    };
}

// Whether the pivot lies in the surface's plan outline or within reach of it.
bool holdsPivot(const std::vector<Point3>& outline, const Point2& pivot)
{
    math::geometry2D::Polygon plan;
    for (const Point3& p : outline)
        plan.emplace_back(p.x(), p.y());
    if (plan.size() < 3)
        return false;
    if (math::geometry2D::isInsideOrOnPolygon(pivot, plan))
        return true;
    for (std::size_t i = 0, j = plan.size() - 1; i < plan.size(); j = i++) {
        double distance = 0.0;
        Point2 foot;
        math::geometry2D::projectPointOnLine(pivot, plan[j], plan[i], &distance, &foot);
        if (distance < kPivotReach && math::geometry2D::projectsOntoSegment(foot, plan[j], plan[i]))
            return true;
        if ((plan[i] - pivot).length() < kPivotReach)
            return true;
    }
    return false;
}

bool isInside(double angle, double first, double end)
{
    return (first < angle || math::isEqual(angle, first, kTolerance)) &&
           (end > angle || math::isEqual(end, angle, kTolerance));
}

}  // namespace

TrussFillReport Roof::fillTrussesRadial(math::geometry2D::Point pivot, std::vector<int> surfaces, double step,
                                        double offsetFromStart, double offsetFromEnd,
                                        std::vector<math::geometry2D::Point> points)
{
    const std::size_t before = trusses_.size();
    placeTrussesRadially(pivot, surfaces, step, offsetFromStart, offsetFromEnd, points);
    return finishFill(before, surfaces, step, false, {}, {});
}

void Roof::placeTrussesRadially(const math::geometry2D::Point& pivot, const std::vector<int>& surfaces, double step,
                                double offsetFromStart, double offsetFromEnd,
                                const std::vector<math::geometry2D::Point>& points)
{
    if (surfaces.empty())
        return;
    std::vector<double> bounds;
    for (const Point2& p : points)
        bounds.push_back((p - pivot).angle());
    if (bounds.empty())
        bounds = {0.0, 360.0};

    const auto sectionAt = [this, pivot, &surfaces](double angle) {
        const truss_fill::PlanCrossing crossingOf = halfLineCrossing(pivot, angle);
        Section section;
        for (int surface : surfaces) {
            std::vector<Point3> outline;
            getSurfacePoints(surface, outline);
            const double radians = math::degToRad(angle);
            if (truss_fill::runsAlongFace(math::geometry3D::Vector(-std::sin(radians), std::cos(radians), 0.0),
                                          outline))
                continue;
            Section crossings = truss_fill::outlineCrossings(outline, crossingOf);
            // The half-line starts at the pivot: a surface holding it is
            // crossed from there, though its edges meet the half-line's
            // start at a glancing angle (a fan along a hip) or not at all.
            const bool fromPivot = std::any_of(crossings.begin(), crossings.end(), [&](const Point3& c) {
                return (Point2(c.x(), c.y()) - pivot).length() < kPivotReach;
            });
            if (!fromPivot && holdsPivot(outline, pivot))
                crossings.insert(crossings.begin(), Point3(pivot.x, pivot.y, getSurfaceLocalHeightAt(surface, pivot)));
            truss_fill::appendCleaned(section, std::move(crossings));
        }
        return section;
    };
    if (points.size() == 1) {
        // One given point stands for one position, whatever the step and the
        // offsets.
        std::vector<Section> sections;
        if (Section section = sectionAt(bounds.front()); !section.empty())
            sections.push_back(std::move(section));
        createTrusses(sections, sections);
        return;
    }
    for (std::size_t k = 1; k < bounds.size(); ++k) {
        const double s = bounds[k - 1];
        const double e = bounds[k];
        const double wrapped = e < s ? e + 360.0 : e;
        // Every interval runs counter-clockwise over at most half a turn.
        double first = s;
        double last = wrapped;
        if (wrapped - s > 180.0) {
            first = e;
            last = e > s ? s + 360.0 : s;
        }
        const double end = last - offsetFromEnd;
        double angle = first + offsetFromStart;
        if (math::isZero(offsetFromStart, kTolerance) && math::isZero(offsetFromEnd, kTolerance))
            offsetFromStart = step;

        std::vector<Section> sections;
        long remaining = truss_fill::maxPositions(end - first, step);
        while (remaining-- > 0) {
            if (!isInside(angle, first, end) && step != 0.0)
                break;
            Section section = sectionAt(angle);
            if (!section.empty())
                sections.push_back(std::move(section));
            const double previous = angle;
            angle += step;
            if (!(first < angle && angle < end) && !math::isEqual(end, previous, kTolerance))
                angle = end;
            if (math::isZero(step, kTolerance))
                break;
        }
        createTrusses(sections, sections);
    }
}

}  // namespace logic_model
