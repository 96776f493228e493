#pragma once

#include <vector>

#include "geometry/label_point/label_point_circles.h"
#include "geometry/values/point2d.h"

// The label point of a polygon: the centre of the largest circle met on a
// walk along the polygon's medial axis, so that it lies deep inside also for
// L- and U-shaped outlines whose centroid falls outside. Point arrays are n
// (x, y) pairs of doubles, counter-clockwise, closed implicitly.
namespace math {
namespace geometry2D {

// One boundary site of the search. An edge site names its edge (index) and
// the edge's end point (link); a vertex site, kept only at reflex or straight
// corners, names its vertex (index) and the edge that ends there (link).
struct LabelSite {
    unsigned int index = 0;
    unsigned int link = 0;
    bool isVertex = false;
};

// Twice the signed area, positive counter-clockwise; 0 below three points.
double twiceSignedArea(unsigned int n, const double* xy);
double signedArea(unsigned int n, const double* xy);

// Whether centre c lies in the region of each of the sites p, b, f (taken
// in that cyclic order), with a slack of radius * 1e-12.
bool isValidTangentCircle(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                          const LabelSite& f, const double c[2], double radius);

// The valid circle tangent to the three sites that lies ahead of s along d
// and nearest to s; false when there is none.
bool tangentCircle(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                   const LabelSite& f, const double s[2], const double d[2], double* radius, double centre[2]);

// The medial-axis walk. False, outputs untouched, for a polygon that is not
// counter-clockwise, a sliver (area below 1e-9 of its bounding box), one with
// a zero-length edge, or when two corner sites coincide on the walk. True
// otherwise; when no circle is met the radius is 0 and centre is untouched.
bool findInnerPoint(unsigned int n, const double* xy, double centre[2], double* radius);

// A point well inside the polygon for a label, for either orientation. When
// the walk gives nothing: the centroid if it lies inside, else an inside
// point of a grid over the bounding box, else the centroid if it lies on the
// boundary, else the first vertex; the origin for an empty polygon.
Point innerPoint(std::vector<Point> polygon);

}  // namespace geometry2D
}  // namespace math
