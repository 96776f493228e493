/*
 * Turns the watched model point into polygons in window pixels. The point is read through its
 * pointer and converted on each draw, so no geometry is cached and the shape keeps its pixel size
 * at any zoom. The editor found for the draw supplies both the conversion and the current tool,
 * whose id picks the shape.
 */
#include "editor/overlays/cursor_view.h"

#include <initializer_list>

#include <boost/make_shared.hpp>

#include "editor/model_editor.h"
#include "editor/overlays/drawing_editor.h"
#include "editor/tools/tool.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

namespace {

using math::geometry2D::Point;

const Color kYellow(1.0, 1.0, 0.0, 1.0);

// Points are joined in the order given. The fill colour is set even for an unfilled polygon, where
// callers pass a default one.
boost::shared_ptr<Polygon2D> polygon(const Color& outline, bool filled, const Color& fill,
                                     std::initializer_list<Point> points)
{
    auto p = boost::make_shared<Polygon2D>(outline, filled, 1.0, kSolidStipple);
    p->setFillColor(fill);
    for (const Point& q : points)
        p->addPoint(q);
    return p;
}

// The window-selection tool is the default; every other tool shows a cross.
constexpr int kSelectRectToolId = 2;

}  // namespace

CursorView::CursorView(const Point* cursorPoint) : cursor_(cursorPoint) { setKey(cursorPoint); }

math::Extent CursorView::getExtent() const { return math::Extent(cursor_->x, cursor_->y, cursor_->x, cursor_->y, 0, 0); }

void CursorView::getPrimitives(PrimitiveList& out) const
{
    // Without an editor there is neither a conversion to pixels nor a tool to ask, so nothing is
    // drawn.
    const model_editor::ModelEditor* editor = model_editor::drawingEditor(*this);
    if (!editor)
        return;
    const Point p = editor->worldToScreen(*cursor_);
    const double x = p.x, y = p.y;
    const auto tool = editor->getTool();
    if (tool && tool->getId() == kSelectRectToolId) {
        out.push_back(polygon(Color::black(), true, kYellow, {Point(x, y), Point(x + 7, y - 14), Point(x + 14, y - 7)}));
        return;
    }
    // The fill is two crossing bars, each 20 by 2 pixels: for a cursor at (100, 100) this one
    // spans x 90 to 110 and y 99 to 101. The twelve-point black outline added last follows their
    // joint edge and is itself unfilled.
    out.push_back(polygon(kYellow, true, kYellow,
                          {Point(x - 10, y + 1), Point(x + 10, y + 1), Point(x + 10, y - 1), Point(x - 10, y - 1)}));
    out.push_back(polygon(kYellow, true, kYellow,
                          {Point(x - 1, y + 10), Point(x + 1, y + 10), Point(x + 1, y - 10), Point(x - 1, y - 10)}));
    out.push_back(polygon(Color::black(), false, Color(),
                          {Point(x - 10, y + 1), Point(x - 1, y + 1), Point(x - 1, y + 10), Point(x + 1, y + 10),
                           Point(x + 1, y + 1), Point(x + 10, y + 1), Point(x + 10, y - 1), Point(x + 1, y - 1),
                           Point(x + 1, y - 10), Point(x - 1, y - 10), Point(x - 1, y - 1), Point(x - 10, y - 1)}));
}

}  // namespace View2D
