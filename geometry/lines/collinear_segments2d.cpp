/*
 * Finds what segments have in common. For a whole list, each segment is reduced to its x and y
 * intervals, which shrink two shared ranges while they grow one bounding box; the bands are then
 * put together from both. For a pair of collinear segments, the 2D points are handed to the 3D
 * functions and the results converted back.
 */
#include "geometry/lines/collinear_segments2d.h"

#include <algorithm>

#include "geometry/values/extent.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

namespace math {
namespace geometry2D {
namespace {

// The range that all segments seen so far share along one axis; once a
// segment leaves no range of positive length it stays invalid.
struct CommonRange {
    bool valid = true;
    double lo = 0.0;
    double hi = 0.0;

    // Intersects the stored range with [l, r], where l must not exceed r. [0, 10] narrowed by [4,
    // 15] becomes [4, 10]; narrowed by [10, 20] it would be the single value 10, which counts as
    // no range.
    void narrow(double l, double r)
    {
        // An invalid range holds zeros, which a later segment around 0 could otherwise match.
        if (!valid)
            return;
        bool ok = true;
        double newLo = 0.0;
        double newHi = 0.0;
        if (l <= lo && lo <= r)
            newLo = lo;
        else if (lo <= l && l <= hi)
            newLo = l;
        else
            ok = false;
        if (l <= hi && hi <= r)
            newHi = hi;
        else if (lo <= r && r <= hi)
            newHi = r;
        else
            ok = false;
        if (!ok || !(newLo < newHi)) {
            valid = false;
            lo = 0.0;
            hi = 0.0;
            return;
        }
        lo = newLo;
        hi = newHi;
    }
};

void setRectangle(Extent* extent, double left, double bottom, double right, double top)
{
    // The qualified name picks the AlignRect version of set, even if Extent has one of its own.
    if (extent)
        extent->AlignRect::set(left, bottom, right, top);
}

}  // namespace

void commonRanges(const std::vector<Segment>& segments, Extent* xBand, Extent* yBand, Extent* box)
{
    if (segments.empty()) {
        setRectangle(xBand, 0.0, 0.0, 0.0, 0.0);
        setRectangle(yBand, 0.0, 0.0, 0.0, 0.0);
        setRectangle(box, 0.0, 0.0, 0.0, 0.0);
        return;
    }
    CommonRange xs;
    CommonRange ys;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const double l = std::min(s.a.x, s.b.x);
        const double r = std::max(s.a.x, s.b.x);
        const double b = std::min(s.a.y, s.b.y);
        const double t = std::max(s.a.y, s.b.y);
        // The first segment seeds the ranges and the box. Starting from the zeros instead would
        // pull 0 into the box and intersect every range with [0, 0].
        if (i == 0) {
            xs.lo = left = l;
            xs.hi = right = r;
            ys.lo = bottom = b;
            ys.hi = top = t;
            continue;
        }
        left = std::min(left, l);
        right = std::max(right, r);
        bottom = std::min(bottom, b);
        top = std::max(top, t);
        xs.narrow(l, r);
        ys.narrow(b, t);
    }
    setRectangle(box, left, bottom, right, top);
    // Each band takes its other axis from the finished box, so this must follow the loop. Segments
    // (0, 0)-(10, 2) and (4, 5)-(15, 8) give the x band 4 to 10 by 0 to 8, and no y band, as [0,
    // 2] and [5, 8] do not meet.
    if (xs.valid)
        setRectangle(xBand, xs.lo, bottom, xs.hi, top);
    else
        setRectangle(xBand, 0.0, 0.0, 0.0, 0.0);
    if (ys.valid)
        setRectangle(yBand, left, ys.lo, right, ys.hi);
    else
        setRectangle(yBand, 0.0, 0.0, 0.0, 0.0);
}

// The collinear tests and parameters are those of the 3D segments, in the
// plane z = 0.
int overlapCollinearSegments(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point* out0,
                             Point* out1, bool unite)
{
    geometry3D::Point from;
    geometry3D::Point to;
    const int result = geometry3D::segmentsOverlap(a0, a1, b0, b1, &from, &to, unite);
    // For the other results the caller's points keep their old values.
    if (result == 1) {
        if (out0)
            *out0 = Point(from);
        if (out1)
            *out1 = Point(to);
    }
    return result;
}

int subtractCollinearSegment(const Point& a0, const Point& a1, const Point& b0, const Point& b1,
                             std::vector<Segment>& out)
{
    // The pieces are gathered in a list of their own because the 3D function fills 3D segments;
    // out is untouched when it reports -1.
    std::vector<geometry3D::Segment> pieces;
    if (geometry3D::subtractCollinearSegment(a0, a1, b0, b1, pieces) < 0)
        return -1;
    for (const geometry3D::Segment& piece : pieces)
        out.emplace_back(Point(piece.start), Point(piece.end));
    return static_cast<int>(out.size());
}

}  // namespace geometry2D
}  // namespace math
