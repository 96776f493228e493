#pragma once

#include <vector>

#include "geometry/lines/lines2d.h"

namespace math {

class Extent;

namespace geometry2D {

// Over a set of segments: the x range all of them share (xBand, spanning the
// box's y range), the y range all share (yBand, spanning the box's x range)
// and their bounding box. Only the rectangle part of each extent is written;
// a band without a common range of positive length, and every output for an
// empty list, is the all-zero rectangle.
void commonRanges(const std::vector<Segment>& segments, Extent* xBand, Extent* yBand, Extent* box);

// Common part (unite false) or union (unite true) of two collinear segments:
// -1 not collinear, 0 no overlap (touching ends included), 1 written.
int overlapCollinearSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                             Point* out0, Point* out1, bool unite);

// Appends the pieces of a that the collinear segment b does not cover: -1 when
// not collinear, else the number of segments in out afterwards.
int subtractCollinearSegment(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                             std::vector<Segment>& out);

}  // namespace geometry2D
}  // namespace math
