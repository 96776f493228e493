/*
 * Decides whether a selection box catches a rectangle or a closed outline. Both entry points sort
 * the two given corners into a Box, test containment in both directions, and only then compare box
 * sides with shape edges. The first hit ends the search.
 */
#include "view2d/elements/box_picking.h"

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

struct Box {
    double left, right, bottom, top;

    // The corners may come in any order: (5, 1) and (2, 7) give left 2, right 5, bottom 1 and top
    // 7.
    Box(const Point& a, const Point& b)
        : left(math::minOf(a.x, b.x)), right(math::maxOf(a.x, b.x)), bottom(math::minOf(a.y, b.y)),
          top(math::maxOf(a.y, b.y))
    {
    }
    // In the order the views test them.
    std::vector<Point> corners() const
    {
        return {Point(left, bottom), Point(left, top), Point(right, top), Point(right, bottom)};
    }
    Rect asRect() const { return Rect(Point(left, bottom), Point(right, top)); }
};

// The left side and the top side: two sides meeting at one corner are
// enough for a box that is not wholly inside or outside.
bool sidesCrossEdges(const Box& box, const std::vector<Point>& closed)
{
    const Point lb(box.left, box.bottom), lt(box.left, box.top), rt(box.right, box.top);
    const std::size_t n = closed.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = closed[i];
        // The modulo closes the ring: with four points, i = 3 joins point 3 back to point 0.
        const Point& b = closed[(i + 1) % n];
        if (math::geometry2D::intersectSegments(lb, lt, a, b, nullptr, nullptr, nullptr) == 1 ||
            math::geometry2D::intersectSegments(rt, lt, a, b, nullptr, nullptr, nullptr) == 1)
            return true;
    }
    return false;
}

}  // namespace

bool boxCatchesRect(const Rect& shape, const Point& corner1, const Point& corner2)
{
    const Box box(corner1, corner2);
    for (const Point& c : box.corners())
        if (shape.contains(c))
            return true;
    const Rect query = box.asRect();
    for (const Point& v : shape.vertices)
        if (query.contains(v))
            return true;
    // Needed when the figures cross like a plus sign: with a shape 0..100 by 0..10 and a box
    // 40..60 by -5..15 neither holds a corner of the other, but the box's left side at x = 40 cuts
    // the shape's long edges.
    return sidesCrossEdges(box, std::vector<Point>(std::begin(shape.vertices), std::end(shape.vertices)));
}

bool boxCatchesOutline(const std::vector<Point>& outline, const Point& corner1, const Point& corner2)
{
    // An outline without points is caught by no box.
    if (outline.empty())
        return false;
    const Box box(corner1, corner2);
    for (const Point& c : box.corners())
        if (math::geometry2D::isInsideOrOnPolygon(c, outline))
            return true;
    const Rect query = box.asRect();
    for (const Point& p : outline)
        if (query.contains(p))
            return true;
    return sidesCrossEdges(box, outline);
}

}  // namespace View2D
