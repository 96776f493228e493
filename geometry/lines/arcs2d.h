#pragma once

#include <vector>

#include "geometry/values/point2d.h"

namespace math {
namespace geometry2D {

// A circle with a sense of travel. An arc of it runs from a start point to an
// end point passed beside the record.
struct Arc {
    Point center;
    double radius = 0.0;
    bool counterClockwise = true;
};

// Appends where the horizontal line at height y crosses the arc from start to
// end (left crossing first; a tangent point twice). Returns whether *out holds
// any point afterwards, including earlier ones.
bool intersectArcWithHorizontalLine(Arc arc, Point start, Point end, double y, std::vector<Point>* out);

// Orders the points along the arc from its start, in its sense of travel; a
// point in the start direction comes first.
void sortAlongArc(std::vector<Point>& points, Arc arc, Point start);

// The same for an arc given by its centre and sense of travel: the points by
// their angle about the centre, measured from the start point in that sense
// (angles in [0, 360), a difference within 0.00001 counting as 0).
void sortPointsAlongArc(std::vector<Point>& points, const Point& centre, const Point& start, bool counterClockwise);

}  // namespace geometry2D
}  // namespace math
