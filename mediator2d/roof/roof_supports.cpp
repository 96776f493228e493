#include "mediator2d/roof/roof_supports.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "geometry/values/affine3d.h"
#include "geometry/values/extent.h"
#include "model/core/house.h"
#include "model/roof/roof.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;
using Point3 = math::geometry3D::Point;

// Roof points a millimetre apart in height lie level: an edge between them
// runs along the eaves or the ridge.
constexpr double kLevel = 1.0;
// Directions closer than this (the sine of the angle between them) are one.
constexpr double kSameDirection = 1e-6;
// A column whose top stands this far below the roof's lowest point carries
// no part of it (a rail post on a veranda).
constexpr double kTopReach = 1.0;

// The box of the frame's local x in [0, width] and the local axis `depth`
// points along in [0, length], seen from above.
PlanBox boxOfFrame(const math::geometry3D::Affine& frame, const Point3& depth, double width, double length)
{
    const Point origin = toPlanPoint(frame.apply(Point3(0.0, 0.0, 0.0)));
    const Point x = toPlanPoint(frame.apply(Point3(1.0, 0.0, 0.0)));
    const Point d = toPlanPoint(frame.apply(depth));
    PlanBox box;
    box.corner = origin;
    box.across = (x - origin).getNormalized();
    box.along = (d - origin).getNormalized();
    box.width = width;
    box.length = length;
    return box;
}

// Liang-Barsky: narrows [t0, t1] to where p + t * d keeps s within [lo, hi],
// s being p's coordinate s0 growing by ds per unit of t.
bool clipToRange(double s0, double ds, double lo, double hi, double& t0, double& t1)
{
    if (std::fabs(ds) < 1e-12)
        return s0 >= lo && s0 <= hi;
    double a = (lo - s0) / ds;
    double b = (hi - s0) / ds;
    if (a > b)
        std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

// The plan directions of the roof's level edges, each once.
std::vector<Vector> levelEdgeDirections(const logic_model::Roof& roof)
{
    std::vector<Vector> found;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        const Vector d = toPlanPoint(b) - toPlanPoint(a);
        if (std::fabs(a.y() - b.y()) > kLevel || d.length() < kLevel)
            continue;
        const Vector u = d.getNormalized();
        const bool known = std::any_of(found.begin(), found.end(), [&u](const Vector& v) {
            return std::fabs(u.x * v.y - u.y * v.x) < kSameDirection;
        });
        if (!known)
            found.push_back(u);
    }
    return found;
}

struct Standing {
    const logic_model::Column* column;
    Point centre;
    double top;
};

// The rows of the columns along u: those whose centres lie on one line along
// u within half a column's width, two or more of them.
void addRowsAlong(const Vector& u, std::vector<Standing> columns, std::vector<ColumnBeam>& beams)
{
    const Vector n = u.perpendicular();
    auto offset = [&n](const Standing& s) { return n.dot(s.centre - Point(0.0, 0.0)); };
    std::sort(columns.begin(), columns.end(),
              [&offset](const Standing& a, const Standing& b) { return offset(a) < offset(b); });
    std::size_t first = 0;
    while (first < columns.size()) {
        std::size_t last = first + 1;
        while (last < columns.size() &&
               offset(columns[last]) - offset(columns[last - 1]) <=
                   std::min(columns[last].column->getWidth(), columns[last - 1].column->getWidth()) / 2.0)
            ++last;
        if (last - first >= 2) {
            ColumnBeam beam;
            double lo = 0.0, hi = 0.0, across = 0.0, width = 0.0;
            for (std::size_t i = first; i < last; ++i) {
                const Standing& s = columns[i];
                const double along = u.dot(s.centre - Point(0.0, 0.0));
                const double half = s.column->getWidth() / 2.0;
                lo = i == first ? along - half : std::min(lo, along - half);
                hi = i == first ? along + half : std::max(hi, along + half);
                across += offset(s) / static_cast<double>(last - first);
                width = std::max(width, s.column->getWidth());
                beam.top = i == first ? s.top : std::max(beam.top, s.top);
                beam.columns.push_back(s.column);
            }
            beam.height = width;
            beam.plan.along = u;
            beam.plan.across = n;
            beam.plan.length = hi - lo;
            beam.plan.width = width;
            beam.plan.corner = Point(0.0, 0.0) + u * lo + n * (across - width / 2.0);
            beams.push_back(std::move(beam));
        }
        first = last;
    }
}

}  // namespace

std::vector<Point> PlanBox::corners() const
{
    return {corner, corner + along * length, corner + along * length + across * width, corner + across * width};
}

std::optional<std::pair<double, double>> PlanBox::stretchOver(const Point& a, const Point& b, double grow) const
{
    const Vector d = b - a;
    const Vector fromCorner = a - corner;
    double t0 = 0.0, t1 = 1.0;
    if (!clipToRange(along.dot(fromCorner), along.dot(d), -grow, length + grow, t0, t1) ||
        !clipToRange(across.dot(fromCorner), across.dot(d), -grow, width + grow, t0, t1))
        return std::nullopt;
    return std::make_pair(t0, t1);
}

PlanBox wallFootprint(const logic_model::Wall& wall)
{
    return boxOfFrame(wall.globalTransform(), Point3(0.0, 0.0, 1.0), wall.getWidth(), wall.getLength());
}

PlanBox columnFootprint(const logic_model::Column& column)
{
    return boxOfFrame(column.globalTransform(), Point3(0.0, 1.0, 0.0), column.getWidth(), column.getHeight());
}

std::vector<ColumnBeam> columnBeamsUnder(const logic_model::House& house, const logic_model::Roof& roof)
{
    double lowest = 0.0, highest = 0.0;
    roof.getWorldHeightRange(lowest, highest);
    math::Extent plan = roof.getExtent();
    plan.zmin = plan.zmax = 0.0;
    std::vector<Standing> columns;
    for (int i = 0; i < house.getColumnsCount(); ++i) {
        const logic_model::Column* column = house.getColumn(i);
        if (!column)
            continue;
        const Point3 base =
            column->globalTransform().apply(Point3(column->getWidth() / 2.0, column->getHeight() / 2.0, 0.0));
        const double top = base.y() + column->getLength();
        const Point centre = toPlanPoint(base);
        if (top < lowest - kTopReach || top > highest || !plan.contains(Point3(centre.x, centre.y, 0.0)))
            continue;
        columns.push_back({column, centre, top});
    }
    std::vector<ColumnBeam> beams;
    if (columns.size() < 2)
        return beams;
    for (const Vector& u : levelEdgeDirections(roof))
        addRowsAlong(u, columns, beams);
    return beams;
}

}  // namespace View2D
