// Rows of trusses stepped along a roof edge's line: cuts perpendicular to the
// line, or cuts through the line's positions aimed at a pivot.
#include <algorithm>
#include <functional>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/values/point_order3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/roof/roof.h"
#include "model/roof/roof_truss_fill_support.h"

namespace logic_model {

namespace {

using truss_fill::Point3;
using truss_fill::Section;
using Vector3 = math::geometry3D::Vector;
using Point2 = math::geometry2D::Point;
using Sections = std::vector<Section>;

constexpr double kTolerance = 0.00001;

// What one fill does at a position: the section over the chosen surfaces and
// the one handed along with it; empty when the cut misses them.
using CutAtPosition = std::function<void(const Point3& position, const Vector3& d, Section& a, Section& b)>;
using PointOrder = bool (*)(const Point3&, const Point3&);

struct FillRequest {
    Point3 start;  // the reference line, from start to end
    Point3 end;
    std::vector<int> surfaces;
    double step = 0.0;
    double offsetFromStart = 0.0;
    double offsetFromEnd = 0.0;
    std::vector<Point2> points;
};

Point3 footOnLine(const Point3& p, const Point3& a, const Point3& b)
{
    Point2 foot;
    double distance = 0.0;
    math::geometry2D::projectPointOnLine(Point2(p.x(), p.y()), Point2(a.x(), a.y()), Point2(b.x(), b.y()), &distance,
                                         &foot);
    return Point3(foot.x, foot.y, 0.0);
}

double distanceFromLine(const Point3& p, const Point3& a, const Point3& b)
{
    double distance = 0.0;
    math::geometry2D::projectPointOnLine(Point2(p.x(), p.y()), Point2(a.x(), a.y()), Point2(b.x(), b.y()), &distance,
                                         nullptr);
    return distance;
}

// The two ends of the chosen surfaces' extent along the reference line.
void findSpan(const Roof& roof, const FillRequest& request, Point3& p0, Point3& p1)
{
    const Point3& s = request.start;
    const Point3& e = request.end;
    std::vector<Point3> outline;
    roof.getSurfacePoints(request.surfaces.front(), outline);
    const Point3 seed = outline.empty() ? s : footOnLine(outline.front(), s, e);
    double minX = seed.x();
    double maxX = seed.x();
    double minY = seed.y();
    double maxY = seed.y();
    for (int surface : request.surfaces) {
        outline.clear();
        roof.getSurfacePoints(surface, outline);
        for (const Point3& p : outline) {
            const Point3 foot = footOnLine(Point3(p.x(), p.y(), 0.0), s, e);
            minX = std::min(minX, foot.x());
            maxX = std::max(maxX, foot.x());
            minY = std::min(minY, foot.y());
            maxY = std::max(maxY, foot.y());
        }
    }
    p0 = Point3(minX, minY, 0.0);
    p1 = Point3(maxX, maxY, 0.0);
    if (!math::isEqual(distanceFromLine(p0, e, s), 0.0, kTolerance) ||
        !math::isEqual(distanceFromLine(p1, e, s), 0.0, kTolerance)) {
        p0 = Point3(minX, maxY, 0.0);
        p1 = Point3(maxX, minY, 0.0);
    }
}

bool strictlyBetween(const Point3& f, const Point3& a, const Point3& b)
{
    using math::geometry3D::lessWithTolerance;
    return (lessWithTolerance(a, f) && lessWithTolerance(f, b)) || (lessWithTolerance(b, f) && lessWithTolerance(f, a));
}

// The feet of the given points inside the span, sorted; the span itself when
// none lies there. One given point always stands for a single position: its
// foot, or the span's start when its foot lies outside.
std::vector<Point3> intervalBounds(const FillRequest& request, const Point3& p0, const Point3& p1, PointOrder order)
{
    std::vector<Point3> bounds;
    for (const Point2& given : request.points) {
        const Point3 foot = footOnLine(Point3(given.x, given.y, 0.0), request.start, request.end);
        if (strictlyBetween(foot, p0, p1) || foot == p0 || foot == p1)
            bounds.push_back(foot);
    }
    if (bounds.size() == 1) {
        bounds.push_back(bounds.front());
    } else if (bounds.empty()) {
        bounds = {p0, p1};
        std::stable_sort(bounds.begin(), bounds.end(), order);
        if (request.points.size() == 1)
            bounds.back() = bounds.front();
        return bounds;
    }
    std::stable_sort(bounds.begin(), bounds.end(), order);
    return bounds;
}

void placeOne(Roof& roof, const Point3& position, const Vector3& d, const CutAtPosition& cut)
{
    Section a;
    Section b;
    cut(position, d, a, b);
    if (a.empty())
        roof.createTrusses({}, {});
    else
        roof.createTrusses({std::move(a)}, {std::move(b)});
}

void fillAlongLine(Roof& roof, FillRequest request, PointOrder order, const CutAtPosition& cut)
{
    if (request.surfaces.empty())
        return;
    Point3 p0;
    Point3 p1;
    findSpan(roof, request, p0, p1);
    const std::vector<Point3> bounds = intervalBounds(request, p0, p1, order);

    Vector3 d = request.end - request.start;
    double step = request.step;
    double offsetFromStart = request.offsetFromStart;
    const double offsetFromEnd = request.offsetFromEnd;
    for (std::size_t k = 1; k < bounds.size(); ++k) {
        const Point3& prev = bounds[k - 1];
        const Point3& cur = bounds[k];
        if (cur != prev)
            d = cur - prev;
        d.normalize();
        if (cur == prev) {
            // One given point stands for one position, whatever the step and
            // the offsets; a point given twice among others adds nothing.
            if (bounds.size() == 2)
                placeOne(roof, prev, d, cut);
            continue;
        }
        const Point3 end = cur - d * offsetFromEnd;
        const Point3 first = prev;
        Point3 position = prev + d * offsetFromStart;
        // A shared bound then takes one truss, not two.
        if (math::isZero(offsetFromStart, kTolerance) && math::isZero(offsetFromEnd, kTolerance))
            offsetFromStart = step;
        Sections listA;
        Sections listB;
        long remaining = truss_fill::maxPositions((end - first).length(), step);
        while (remaining-- > 0) {
            if (!truss_fill::liesOnSegment(position, first, end) && step != 0.0)
                break;
            Section a;
            Section b;
            cut(position, d, a, b);
            const Point3 previous = position;
            position = position + d * step;
            if (!a.empty()) {
                listA.push_back(std::move(a));
                listB.push_back(std::move(b));
            }
            if (!truss_fill::liesOnSegment(position, first, end) && previous != end)
                position = end;
            if (math::isZero(step, kTolerance))
                step = 1.0;
        }
        roof.createTrusses(listA, listB);
    }
}

// The crossing of the plan line from q to Q with the plane normal . X + c = 0.
truss_fill::PlanCrossing planeCrossing(const Vector3& normal, double c)
{
    return [normal, c](const Point3& q, const Point3& Q, Point3& crossing) {
        return math::geometry3D::intersectLinePlane(normal, c, Q - q, q, &crossing);
    };
}

Section surfaceCrossings(const Roof& roof, int surface, const truss_fill::PlanCrossing& crossingOf)
{
    std::vector<Point3> outline;
    roof.getSurfacePoints(surface, outline);
    return truss_fill::outlineCrossings(outline, crossingOf);
}

double dot(const Vector3& a, const Point3& p) { return a.x * p.x() + a.y * p.y() + a.z * p.z(); }

}  // namespace

bool Roof::isSurfaceAcrossCut(int s, const math::geometry3D::Vector& d, const math::geometry3D::Point&) const
{
    std::vector<Point3> outline;
    getSurfacePoints(s, outline);
    const Vector3 n = math::geometry3D::polygonNormal(outline);
    const Vector3 h = Vector3(d.x, d.y, 0.0).getNormalized();
    return std::fabs(n.dot(h)) < 0.001;
}

std::vector<math::geometry2D::Point> Roof::fillTrussesPerpendicular(int edge, std::vector<int> surfaces, double step,
                                                                    double offsetFromStart, double offsetFromEnd,
                                                                    std::vector<math::geometry2D::Point> points)
{
    const std::size_t before = trusses_.size();
    const Point3 a = points_[edges_[edge].getFirstIndex()];
    const Point3 b = points_[edges_[edge].getSecondIndex()];
    const Vector3 v = b - a;
    // The line runs toward smaller x when it is nearer the x axis, else toward
    // smaller y.
    bool fromB = false;
    if (std::fabs(v.y) < std::fabs(v.x))
        fromB = v.x > 0.0;
    else
        fromB = v.y > 0.0;
    FillRequest request{fromB ? b : a, fromB ? a : b, std::move(surfaces), step, offsetFromStart, offsetFromEnd,
                        std::move(points)};
    const std::vector<int> chosen = request.surfaces;
    const int count = static_cast<int>(getSurfaceCount());
    const auto cut = [this, &chosen, count](const Point3& position, const Vector3& d, Section& sectionA,
                                            Section& sectionB) {
        const truss_fill::PlanCrossing crossingOf = planeCrossing(d, -dot(d, position));
        for (int surface : chosen) {
            const Section crossings = surfaceCrossings(*this, surface, crossingOf);
            if (crossings.size() >= 2)
                sectionA.insert(sectionA.end(), crossings.begin(), crossings.end());
        }
        for (int surface = 0; surface < count; ++surface) {
            if (!containsIndex(chosen, surface) && !isSurfaceAcrossCut(surface, d, position))
                continue;
            truss_fill::appendCleaned(sectionB, surfaceCrossings(*this, surface, crossingOf));
        }
    };
    fillAlongLine(*this, std::move(request), math::geometry3D::lessAlongDominantAxis, cut);
    return leaveOutTrussesWithoutBearing(before);
}

std::vector<math::geometry2D::Point> Roof::fillTrussesAlong(int edge, math::geometry2D::Point pivot,
                                                            std::vector<int> surfaces, double step,
                                                            double offsetFromStart, double offsetFromEnd,
                                                            std::vector<math::geometry2D::Point> points)
{
    const std::size_t before = trusses_.size();
    FillRequest request{points_[edges_[edge].getFirstIndex()],
                        points_[edges_[edge].getSecondIndex()],
                        std::move(surfaces),
                        step,
                        offsetFromStart,
                        offsetFromEnd,
                        std::move(points)};
    const std::vector<int> chosen = request.surfaces;
    const auto cut = [this, &chosen, pivot](const Point3& position, const Vector3&, Section& sectionA,
                                            Section& sectionB) {
        const double wx = pivot.x - position.x();
        const double wy = pivot.y - position.y();
        const Vector3 normal = Vector3(wy, -wx, 0.0).getNormalized();
        const truss_fill::PlanCrossing crossingOf = planeCrossing(normal, -dot(normal, position));
        for (int surface : chosen)
            truss_fill::appendCleaned(sectionA, surfaceCrossings(*this, surface, crossingOf));
        sectionB = sectionA;
    };
    fillAlongLine(*this, std::move(request), math::geometry3D::lessWithTolerance, cut);
    return leaveOutTrussesWithoutBearing(before);
}

}  // namespace logic_model
