/*
 * Carries points and rectangles between model and window coordinates for views that draw in
 * pixels. The host editor is asked for on each call and nothing is cached, so a mapping follows
 * the view's current editor. The clipping at the end uses no view and works in whatever frame its
 * arguments share.
 */
#include "view2d/annotations/window_mapping.h"

#include <cmath>
#include <limits>

#include "geometry/lines/lines2d.h"

namespace View2D {

using math::geometry2D::Point;

Point toWindow(const model_editor::View& view, const Point& p)
{
    const model_editor::ViewHost* host = view.getEditor();
    return host ? host->worldToScreen(p) : p;
}

Point fromWindow(const model_editor::View& view, const Point& p)
{
    const model_editor::ViewHost* host = view.getEditor();
    return host ? host->screenToWorld(p) : p;
}

math::AlignRect windowRect(const model_editor::View& view)
{
    const model_editor::ViewHost* host = view.getEditor();
    return host ? host->getClientRect() : math::AlignRect();
}

math::AlignRect visibleModelRect(const model_editor::View& view)
{
    const model_editor::ViewHost* host = view.getEditor();
    return host ? host->getVisibleRect() : math::AlignRect();
}

std::vector<Point> clipLineToRect(const Point& p, const Point& q, const math::AlignRect& r)
{
    struct Edge {
        Point from, to;
        bool vertical;
    };
    const Edge edges[] = {
        {Point(r.left, r.bottom), Point(r.left, r.top), true},
        {Point(r.left, r.top), Point(r.right, r.top), false},
        {Point(r.right, r.top), Point(r.right, r.bottom), true},
        {Point(r.left, r.bottom), Point(r.right, r.bottom), false},
    };
    std::vector<Point> out;
    for (const Edge& e : edges) {
        // The crossing of the two lines is written whenever they cross at
        // all; whether it lies on the edge is decided by the bounds below.
        double ta = std::numeric_limits<double>::quiet_NaN();
        double tb = 0.0;
        Point at;
        math::geometry2D::intersectSegments(p, q, e.from, e.to, &ta, &tb, &at);
        // A NaN left in ta means no crossing was written, so the point holds no result for this
        // edge.
        if (std::isnan(ta))
            continue;
        // For the square 0 to 10 and the line y = x, left keeps (0, 0) and right keeps (10, 10);
        // top and bottom meet the same corners but fail the strict x test, leaving two points.
        if (e.vertical ? (r.bottom <= at.y && at.y <= r.top) : (r.left < at.x && at.x < r.right))
            out.push_back(at);
    }
    return out;
}

}  // namespace View2D
