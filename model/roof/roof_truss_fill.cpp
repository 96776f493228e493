// Rows of trusses stepped along a roof edge's line: cuts perpendicular to the
// line, or cuts through the line's positions aimed at a pivot.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "geometry/label_point/label_point.h"
#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/values/point_order3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/plan_point.h"
#include "model/roof/roof.h"
#include "model/roof/roof_truss_bearing.h"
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

double dot(const Vector3& a, const Point3& p) { return a.x * p.x() + a.y * p.y() + a.z * p.z(); }

// A member's middle this near a surface's plane, in roof millimetres, lies in
// it: the truss's outline is kept in whole millimetres.
constexpr double kInFace = 5.0;
// Ends of an edge this near the lowest height of its surface lie on its eave.
constexpr double kOnEave = 1.0;

// Whether the roof point lies in the surface of that outline: on its plane
// and over it in the plan.
bool liesIn(const std::vector<Point3>& outline, const Vector3& unitNormal, const Point3& p)
{
    if (outline.size() < 3 || std::fabs(unitNormal.dot(p - outline.front())) > kInFace)
        return false;
    math::geometry2D::Polygon plan;
    for (const Point3& q : outline)
        plan.emplace_back(q.x(), q.y());
    return math::geometry2D::isInsideOrOnPolygon(Point2(p.x(), p.y()), plan);
}

// The surface's eave: its longest level edge at its lowest height, from
// `from` to `to`; false when it has none.
bool eaveOf(const std::vector<Point3>& outline, Point3& from, Point3& to)
{
    if (outline.size() < 3)
        return false;
    double lowest = outline.front().z();
    for (const Point3& p : outline)
        lowest = std::min(lowest, p.z());
    double longest = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point3& a = outline[i];
        const Point3& b = outline[(i + 1) % outline.size()];
        if (std::fabs(a.z() - lowest) > kOnEave || std::fabs(b.z() - lowest) > kOnEave)
            continue;
        const double plan = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (plan > longest) {
            longest = plan;
            from = a;
            to = b;
        }
    }
    return longest > kOnEave;
}

// sin 1 degree: a member this near square to a row's direction runs as its
// cuts do.
constexpr double kSquare = 0.017452;
// Positions along a row this near are one: the members' outlines are kept in
// whole millimetres.
constexpr double kSamePosition = 2.0;

// Where along a row a face needs more members beyond its outermost ones,
// given the positions of the members square to the row in it (held) and the
// face's extent along the row (low to high), at the ends given (toLow,
// toHigh). A member frames the face half a step either way, and the face's
// end is framed half a step in by the faces beyond it (a hip end's jacks in
// its corner); where what lies between them is framed nowhere over more than
// a step, positions a step apart from the member, none within half a step of
// the end.
std::vector<double> positionsToFrame(std::vector<double> held, double low, double high, double step, bool toLow,
                                     bool toHigh)
{
    std::vector<double> out;
    if (held.empty() || !(step > kTolerance))
        return out;
    std::sort(held.begin(), held.end());
    const double half = step / 2.0;
    const auto fill = [&](double from, double to) {
        const double way = to < from ? -1.0 : 1.0;
        if (std::fabs(to - from) <= 2.0 * step + kSamePosition)
            return;
        for (double p = from + way * step; way * (to - p) > half + kSamePosition; p += way * step)
            out.push_back(p);
    };
    if (toLow)
        fill(held.front(), low);
    if (toHigh)
        fill(held.back(), high);
    return out;
}

}  // namespace

struct Roof::RowCuts {
    math::geometry2D::Vector u;           // the row's plan direction, a unit vector
    std::vector<std::vector<double>> at;  // per surface, the positions along u of the cuts crossing it
};

bool Roof::isSurfaceAcrossCut(int s, const math::geometry3D::Vector& d, const math::geometry3D::Point&) const
{
    std::vector<Point3> outline;
    getSurfacePoints(s, outline);
    const Vector3 n = math::geometry3D::polygonNormal(outline);
    const Vector3 h = Vector3(d.x, d.y, 0.0).getNormalized();
    return std::fabs(n.dot(h)) < 0.001;
}

TrussFillReport Roof::fillTrussesPerpendicular(int edge, std::vector<int> surfaces, double step, double offsetFromStart,
                                               double offsetFromEnd, std::vector<math::geometry2D::Point> points)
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
    // A row, not a single truss, frames what it left bare from its own eave.
    const bool row = points.size() != 1 && step > kTolerance;
    FillRequest request{fromB ? b : a, fromB ? a : b, std::move(surfaces), step, offsetFromStart, offsetFromEnd,
                        std::move(points)};
    const std::vector<int> chosen = request.surfaces;
    const int count = static_cast<int>(getSurfaceCount());
    std::vector<std::vector<Point3>> outlines(static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s)
        getSurfacePoints(s, outlines[static_cast<std::size_t>(s)]);
    std::vector<int> crossedAlong;
    std::vector<int> crossed;
    RowCuts rowCuts;
    rowCuts.u = math::geometry2D::Vector(v.x, v.y);
    if (rowCuts.u.length() > kTolerance)
        rowCuts.u = rowCuts.u * (1.0 / rowCuts.u.length());
    rowCuts.at.resize(static_cast<std::size_t>(count));
    const auto cut = [this, &chosen, &outlines, &crossedAlong, &crossed, &rowCuts, count](
                         const Point3& position, const Vector3& d, Section& sectionA, Section& sectionB) {
        const truss_fill::PlanCrossing crossingOf = planeCrossing(d, -dot(d, position));
        const Vector3 normal(d.x, d.y, 0.0);
        for (int surface : chosen) {
            const std::vector<Point3>& outline = outlines[static_cast<std::size_t>(surface)];
            Section crossings = truss_fill::outlineCrossings(outline, crossingOf);
            if (crossings.size() < 2)
                continue;
            if (truss_fill::runsAlongFace(normal, outline)) {
                truss_fill::removeRepeatedPoints(crossings);
                if (crossings.size() >= 2 && !containsIndex(crossedAlong, surface))
                    crossedAlong.push_back(surface);
                continue;
            }
            // A face the cut only touches at a corner (a cut along an end
            // eave) gives no piece.
            Section distinct = crossings;
            truss_fill::removeRepeatedPoints(distinct);
            if (distinct.size() < 2)
                continue;
            if (!containsIndex(crossed, surface))
                crossed.push_back(surface);
            rowCuts.at[static_cast<std::size_t>(surface)].push_back(rowCuts.u.x * position.x() +
                                                                    rowCuts.u.y * position.y());
            sectionA.insert(sectionA.end(), crossings.begin(), crossings.end());
        }
        for (int surface = 0; surface < count; ++surface) {
            if (!containsIndex(chosen, surface) && !isSurfaceAcrossCut(surface, d, position))
                continue;
            truss_fill::appendCleaned(sectionB,
                                      truss_fill::outlineCrossings(outlines[static_cast<std::size_t>(surface)],
                                                                   crossingOf));
        }
    };
    fillAlongLine(*this, std::move(request), math::geometry3D::lessAlongDominantAxis, cut);
    // A point given twice places one truss: no row to go on with.
    double firstCut = 0.0;
    double lastCut = 0.0;
    bool any = false;
    for (const std::vector<double>& positions : rowCuts.at)
        for (double p : positions) {
            firstCut = any ? std::min(firstCut, p) : p;
            lastCut = any ? std::max(lastCut, p) : p;
            any = true;
        }
    const bool interval = any && lastCut - firstCut > kSamePosition && rowCuts.u.length() > kTolerance;
    return finishFill(before, chosen, step, row, crossedAlong, crossed, interval ? &rowCuts : nullptr);
}

TrussFillReport Roof::fillTrussesAlong(int edge, math::geometry2D::Point pivot, std::vector<int> surfaces, double step,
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
    std::vector<int> crossedAlong;
    std::vector<int> crossed;
    const auto cut = [this, &chosen, &crossedAlong, &crossed, pivot](const Point3& position, const Vector3&,
                                                                     Section& sectionA, Section& sectionB) {
        const double wx = pivot.x - position.x();
        const double wy = pivot.y - position.y();
        const Vector3 normal = Vector3(wy, -wx, 0.0).getNormalized();
        const truss_fill::PlanCrossing crossingOf = planeCrossing(normal, -dot(normal, position));
        for (int surface : chosen) {
            std::vector<Point3> outline;
            getSurfacePoints(surface, outline);
            Section crossings = truss_fill::outlineCrossings(outline, crossingOf);
            if (!truss_fill::runsAlongFace(normal, outline)) {
                const std::size_t before = sectionA.size();
                truss_fill::appendCleaned(sectionA, std::move(crossings));
                if (sectionA.size() > before && !containsIndex(crossed, surface))
                    crossed.push_back(surface);
                continue;
            }
            truss_fill::removeRepeatedPoints(crossings);
            if (crossings.size() >= 2 && !containsIndex(crossedAlong, surface))
                crossedAlong.push_back(surface);
        }
        sectionB = sectionA;
    };
    fillAlongLine(*this, std::move(request), math::geometry3D::lessWithTolerance, cut);
    return finishFill(before, chosen, step, false, crossedAlong, crossed);
}

std::vector<int> Roof::surfacesWithoutMembers(const std::vector<int>& surfaces, std::size_t first) const
{
    std::vector<int> bare;
    for (int surface : surfaces) {
        std::vector<Point3> outline;
        getSurfacePoints(surface, outline);
        const Vector3 normal = math::geometry3D::polygonNormal(outline).getNormalized();
        bool held = false;
        for (std::size_t t = first; t < trusses_.size() && !held; ++t) {
            const Truss& truss = *trusses_[t];
            const std::vector<Point2>& points = truss.getOutline();
            const math::geometry3D::Affine toRoof = truss.localTransform();
            for (std::size_t i = 0; i + 1 < points.size() && !held; ++i) {
                const Point2 middle = points[i] + (points[i + 1] - points[i]) * 0.5;
                held = liesIn(outline, normal, toRoof.apply(Point3(middle.x, middle.y, 0.0)));
            }
        }
        if (!held)
            bare.push_back(surface);
    }
    return bare;
}

std::vector<std::pair<int, math::geometry3D::Point>> Roof::frameBeyondRow(
    const RowCuts& row, const std::vector<int>& crossed, std::size_t first, double step,
    const std::function<std::vector<math::geometry2D::Point>(std::size_t)>& leaveOut)
{
    const math::geometry2D::Vector& u = row.u;
    const auto along = [&u](const Point3& p) { return u.x * p.x() + u.y * p.y(); };
    // The members of a truss as roof points, end to end.
    const auto piecesOf = [](const Truss& truss) {
        std::vector<std::pair<Point3, Point3>> pieces;
        const std::vector<Point2>& points = truss.getOutline();
        const math::geometry3D::Affine toRoof = truss.localTransform();
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            pieces.emplace_back(toRoof.apply(Point3(points[i].x, points[i].y, 0.0)),
                                toRoof.apply(Point3(points[i + 1].x, points[i + 1].y, 0.0)));
        return pieces;
    };
    const auto square = [&u](const Point3& a, const Point3& b) {
        const math::geometry2D::Vector plan(b.x() - a.x(), b.y() - a.y());
        return std::fabs(plan.x * u.x + plan.y * u.y) <= kSquare * plan.length() + kSamePosition;
    };
    std::vector<std::vector<Point3>> outlines(getSurfaceCount());
    // The positions wanted, each with the faces that want it: two faces
    // meeting at a ridge get one truss over it.
    std::vector<std::pair<double, std::vector<int>>> wanted;
    for (int surface : crossed) {
        std::vector<Point3>& outline = outlines[static_cast<std::size_t>(surface)];
        getSurfacePoints(surface, outline);
        if (outline.size() < 3)
            continue;
        const Vector3 normal = math::geometry3D::polygonNormal(outline).getNormalized();
        // The row's own positions there, kept or left out: where a truss was
        // left out the fill has said so.
        std::vector<double> held = row.at[static_cast<std::size_t>(surface)];
        bool framedAcross = false;
        for (std::size_t t = 0; t < first && t < trusses_.size(); ++t)
            for (const auto& [a, b] : piecesOf(*trusses_[t])) {
                if (!liesIn(outline, normal, a + (b - a) * 0.5))
                    continue;
                if (square(a, b))
                    held.push_back(along(a + (b - a) * 0.5));
                else
                    framedAcross = true;
            }
        // A face another fill framed across the row is the designer's.
        if (framedAcross || held.empty())
            continue;
        // The face's extent along the row, and its eave's: the row's
        // interval is given along the eave, and only where the face runs on
        // past its eave's end (up a valley from an inner corner) does the
        // row go on over it.
        double low = along(outline.front());
        double high = low;
        double lowest = outline.front().z();
        for (const Point3& p : outline) {
            low = std::min(low, along(p));
            high = std::max(high, along(p));
            lowest = std::min(lowest, p.z());
        }
        double eaveLow = high;
        double eaveHigh = low;
        for (const Point3& p : outline)
            if (std::fabs(p.z() - lowest) <= kOnEave) {
                eaveLow = std::min(eaveLow, along(p));
                eaveHigh = std::max(eaveHigh, along(p));
            }
        const double half = step / 2.0;
        for (double position :
             positionsToFrame(held, low, high, step, low < eaveLow - half, high > eaveHigh + half)) {
            const auto same = std::find_if(wanted.begin(), wanted.end(), [position](const auto& w) {
                return std::fabs(w.first - position) < kSamePosition;
            });
            if (same != wanted.end())
                same->second.push_back(surface);
            else
                wanted.push_back({position, {surface}});
        }
    }
    std::vector<std::pair<int, Point3>> bare;
    if (wanted.empty())
        return bare;
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vector3 d(u.x, u.y, 0.0);
    std::vector<Section> sections;
    // A point of each wanted piece, per position and face.
    std::vector<std::vector<Point3>> middles;
    for (const auto& [position, faces] : wanted) {
        const truss_fill::PlanCrossing crossingOf = planeCrossing(d, -position);
        Section section;
        middles.emplace_back();
        for (int surface : faces) {
            const Section crossings = truss_fill::outlineCrossings(outlines[static_cast<std::size_t>(surface)],
                                                                   crossingOf);
            Section distinct = crossings;
            truss_fill::removeRepeatedPoints(distinct);
            middles.back().push_back(distinct.size() >= 2 ? distinct[0] + (distinct[1] - distinct[0]) * 0.5
                                                          : Point3());
            if (distinct.size() >= 2)
                section.insert(section.end(), crossings.begin(), crossings.end());
        }
        sections.push_back(std::move(section));
    }
    const std::size_t before = trusses_.size();
    createTrusses(sections, {});
    leaveOut(before);
    // A wanted piece no member now lies in stayed bare: its members bore on
    // nothing.
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        const auto& [position, faces] = wanted[w];
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const int surface = faces[f];
            const std::vector<Point3>& outline = outlines[static_cast<std::size_t>(surface)];
            const Vector3 normal = math::geometry3D::polygonNormal(outline).getNormalized();
            bool framed = false;
            for (std::size_t t = before; t < trusses_.size() && !framed; ++t)
                for (const auto& [a, b] : piecesOf(*trusses_[t]))
                    framed = framed || (std::fabs(along(a + (b - a) * 0.5) - position) < kInFace &&
                                        liesIn(outline, normal, a + (b - a) * 0.5));
            const bool named =
                std::any_of(bare.begin(), bare.end(), [surface](const auto& b) { return b.first == surface; });
            if (!framed && !named)
                bare.push_back({surface, middles[w][f]});
        }
    }
    return bare;
}

bool Roof::frameFromOwnEave(int surface, double step)
{
    std::vector<Point3> outline;
    getSurfacePoints(surface, outline);
    Point3 from;
    Point3 to;
    if (!eaveOf(outline, from, to) || !(step > kTolerance))
        return false;
    // Jacks a step apart centred on the eave, none nearer its ends than half
    // a step: a jack there would be a stub under the hip.
    const Point2 a(from.x(), from.y());
    const Point2 b(to.x(), to.y());
    const double length = (b - a).length();
    const double count = std::max(1.0, std::floor(length / step));
    const Point2 middle = a + (b - a) * 0.5;
    const math::geometry2D::Vector half = (b - a) * ((count - 1.0) * step / 2.0 / length);
    std::vector<Point2> points{middle - half};
    if (count > 1.0)
        points.push_back(middle + half);
    FillRequest request{from, to, {surface}, step, 0.0, 0.0, std::move(points)};
    const auto cut = [&outline](const Point3& position, const Vector3& d, Section& sectionA, Section& sectionB) {
        const Section crossings = truss_fill::outlineCrossings(outline, planeCrossing(d, -dot(d, position)));
        if (crossings.size() >= 2 && !truss_fill::runsAlongFace(Vector3(d.x, d.y, 0.0), outline))
            sectionA = crossings;
        sectionB = sectionA;
    };
    fillAlongLine(*this, std::move(request), math::geometry3D::lessAlongDominantAxis, cut);
    return true;
}

TrussFillReport Roof::finishFill(std::size_t first, const std::vector<int>& surfaces, double step, bool frameBare,
                                 const std::vector<int>& crossedAlong, const std::vector<int>& crossed,
                                 const RowCuts* row)
{
    TrussFillReport report;
    const std::vector<int> uncut = surfacesWithoutMembers(surfaces, first);
    // The roof's lines do not change while it is filled. A roof standing in
    // no house has nothing to judge by and keeps every truss.
    const House* house = owningHouse();
    std::optional<TrussBearings> bearings;
    if (house)
        bearings.emplace(*house, *this);
    std::vector<int> valleys;
    const auto leaveOut = [&](std::size_t from) {
        return bearings ? leaveOutTrussesWithoutBearing(from, *bearings, valleys) : std::vector<Point2>();
    };
    report.leftOut = leaveOut(first);
    // The row's faces run on beyond its interval (a wing's faces on to where
    // its valleys meet): framed there too, and whatever bears on nothing
    // there goes unasked, the part named instead.
    std::vector<std::pair<int, Point3>> partsBare;
    if (frameBare && row)
        partsBare = frameBeyondRow(*row, crossed, first, step, leaveOut);
    std::vector<int> bare = surfacesWithoutMembers(surfaces, first);
    std::set<int> unborne;
    for (int surface : bare)
        if (!containsIndex(uncut, surface))
            unborne.insert(surface);
    if (frameBare) {
        for (int surface : bare) {
            if (!unborne.count(surface) && !containsIndex(crossedAlong, surface))
                continue;
            const std::size_t jacks = trusses_.size();
            if (!frameFromOwnEave(surface, step))
                continue;
            if (trusses_.size() > jacks)
                unborne.insert(surface);
            // The jacks of a face that bear on nothing go unasked: the face
            // is named instead.
            leaveOut(jacks);
        }
        bare = surfacesWithoutMembers(bare, first);
    }
    placeValleyBeams(valleys);
    for (int surface : bare) {
        BareFace face;
        face.surface = surface;
        if (unborne.count(surface))
            face.reason = BareFaceReason::kNoBearing;
        else if (containsIndex(crossedAlong, surface))
            face.reason = BareFaceReason::kRunsAlong;
        else if (containsIndex(crossed, surface))
            face.reason = BareFaceReason::kTooNarrow;
        else
            face.reason = BareFaceReason::kNotReached;
        std::vector<Point3> world;
        getSurfaceWorldOutline(surface, world);
        std::vector<Point2> plan;
        for (const Point3& p : world)
            plan.push_back(toPlanPoint(p));
        face.at = math::geometry2D::innerPoint(plan);
        report.bareFaces.push_back(face);
    }
    for (const auto& [surface, at] : partsBare) {
        if (containsIndex(bare, surface))
            continue;
        BareFace face;
        face.surface = surface;
        face.reason = BareFaceReason::kNoBearing;
        face.at = toPlanPoint(globalTransform().apply(at));
        report.bareFaces.push_back(face);
    }
    return report;
}

}  // namespace logic_model
