#pragma once
// Pieces the three truss fills share: the crossings of one cut with a
// surface's outline, the cleaning of a closed run of crossings and the bound
// on the positions of one interval.
#include <cmath>
#include <functional>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace logic_model {
namespace truss_fill {

using Point3 = math::geometry3D::Point;
using Section = std::vector<Point3>;

// Where the plan line from q to Q crosses the cut, at z = 0; false for none.
using PlanCrossing = std::function<bool(const Point3& q, const Point3& Q, Point3& crossing)>;

// The crossings of a cut with a closed outline, edge by edge from the closing
// edge on, each raised to the height of the edge at that plan point.
Section outlineCrossings(const std::vector<Point3>& outline, const PlanCrossing& crossingOf);

// Removes neighbouring equal points (the repeats of a vertex the cut passes
// through) and a last point equal to the first.
void removeRepeatedPoints(Section& points);

// The crossings of a cut with one surface cleaned of repeats and appended to
// the section; nothing when fewer than two distinct points remain: a cut that
// only touches a surface at a corner (a fan's pivot at the apex every face
// shares) crosses nothing of it.
void appendCleaned(Section& section, Section crossings);

// Whether a vertical cut whose plan normal is cutNormal runs along the face
// of that outline: the line it draws in a sloped face turns less than 16
// degrees from the face's level line (15, and one for the rounding of the
// trusses' outlines), so that a piece there would lie in the roof's face
// instead of falling with it. A flat face has no fall and
// nothing runs along it.
bool runsAlongFace(const math::geometry3D::Vector& cutNormal, const std::vector<Point3>& outline);

// Whether p lies on the segment ab; a segment of zero length holds no point.
bool liesOnSegment(const Point3& p, const Point3& a, const Point3& b);

// The most positions an interval of the given length may take: its length
// over the step plus two; a single one without a positive step.
inline long maxPositions(double length, double step)
{
    const double magnitude = std::fabs(step);
    if (!(magnitude > 1e-5))
        return 1;
    const double count = std::floor(std::fabs(length) / magnitude) + 2.0;
    return count > 1e9 ? 1000000000L : static_cast<long>(count);
}

}  // namespace truss_fill
}  // namespace logic_model
