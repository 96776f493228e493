#include "model/roof/roof_truss_fill_support.h"

#include <cmath>

#include "geometry/lines/lines3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/numeric.h"

namespace logic_model {
namespace truss_fill {

namespace {
constexpr double kTolerance = 0.00001;
// sin 16 degrees: a line in a face rises at the face's slope times the sine
// of its plan angle from the face's level line. A member within 15 degrees
// of the level line lies in the face; the fill leaves a degree more, so
// that a piece cut at the bound stays clear of it once its outline is kept
// in whole millimetres.
constexpr double kAlongFace = 0.2756374;
// tan 0.5 degree: a face flatter than this is flat.
constexpr double kFlat = 0.0087269;
}  // namespace

Section outlineCrossings(const std::vector<Point3>& outline, const PlanCrossing& crossingOf)
{
    Section out;
    if (outline.empty())
        return out;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point3& q = outline[i];
        const Point3& Q = outline[i == 0 ? outline.size() - 1 : i - 1];
        const Point3 flatQ(q.x(), q.y(), 0.0);
        const Point3 flatPrev(Q.x(), Q.y(), 0.0);
        Point3 x;
        if (!crossingOf(flatQ, flatPrev, x) || !math::geometry3D::projectsOntoSegment(x, flatQ, flatPrev))
            continue;
        double t = 0.0;
        if (!math::isZero(q.x() - Q.x(), kTolerance))
            t = (x.x() - Q.x()) / (q.x() - Q.x());
        else if (!math::isZero(q.y() - Q.y(), kTolerance))
            t = (x.y() - Q.y()) / (q.y() - Q.y());
        out.emplace_back(x.x(), x.y(), Q.z() + (q.z() - Q.z()) * t);
    }
    return out;
}

void removeRepeatedPoints(Section& points)
{
    for (std::size_t i = 0; i + 1 < points.size();) {
        if (points[i] == points[i + 1]) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (!points.empty() && points.back() == points.front())
        points.pop_back();
}

void appendCleaned(Section& section, Section crossings)
{
    if (crossings.size() < 2)
        return;
    removeRepeatedPoints(crossings);
    if (crossings.size() < 2)
        return;
    section.insert(section.end(), crossings.begin(), crossings.end());
}

bool runsAlongFace(const math::geometry3D::Vector& cutNormal, const std::vector<Point3>& outline)
{
    if (outline.size() < 3)
        return false;
    math::geometry3D::Vector n = math::geometry3D::polygonNormal(outline);
    if (n.length() <= 0.0)
        return false;
    n.normalize();
    const double fall = std::hypot(n.x, n.y);
    if (fall <= kFlat * std::fabs(n.z))
        return false;
    const math::geometry3D::Vector line = cutNormal.cross(n);
    const double plan = std::hypot(line.x, line.y);
    if (plan <= 0.0)
        return false;
    // rise / plan of the line against the face's own rise / plan
    return std::fabs(line.z) * std::fabs(n.z) < kAlongFace * fall * plan;
}

bool liesOnSegment(const Point3& p, const Point3& a, const Point3& b)
{
    return a != b && math::geometry3D::projectsOntoSegment(p, a, b);
}

}  // namespace truss_fill
}  // namespace logic_model
