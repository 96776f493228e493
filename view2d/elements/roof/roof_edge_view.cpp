/*
 * Draws one roof edge in plan as a straight line between two roof points. updateGeometry finds the
 * edge by its index and stores both ends in plan coordinates; drawing, picking and the extent all
 * use those stored ends, so a changed roof shows only after it runs again.
 */
#include "view2d/elements/roof/roof_edge_view.h"

#include <boost/make_shared.hpp>

#include "model/roof/roof.h"
#include "view2d/elements/segment_picking.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

RoofEdgeView::RoofEdgeView(logic_model::Roof* r, int index) : roof(r), edgeIndex(index)
{
    setKey(roof, edgeIndex);
    updateGeometry();
}

void RoofEdgeView::updateGeometry()
{
    if (!roof)
        return;
    // The edge names its ends by point index, so edges that share an index meet exactly in plan.
    const logic_model::RoofEdge& edge = roof->getEdge(edgeIndex);
    start = toPlanPoint(roof->getWorldPoint(edge.getFirstIndex()));
    end = toPlanPoint(roof->getWorldPoint(edge.getSecondIndex()));
    clearSegments();
    addSegment(model_editor::Segment{start, end});
}

void RoofEdgeView::getPrimitives(PrimitiveList& out) const
{
    Color colour = edgeColor();
    double width = 2.0;
    // The order of the tests sets the precedence: disabled hides the other states and keeps width
    // 2, and an edge both highlighted and selected takes the highlight colour.
    if (!isEnabled()) {
        colour = getDisabledColor();
    } else if (isHighlighted()) {
        colour = getHighlightColor();
        width = 4.0;
    } else if (isSelected()) {
        colour = getSelectedColor();
        width = 4.0;
    }
    auto line = boost::make_shared<Line2D>(colour, width, kSolidStipple);
    line->setPoints(start, end);
    out.push_back(line);
}

void RoofEdgeView::getReportPrimitives(PrimitiveList& out) const
{
    auto line = boost::make_shared<Line2D>(Color::black(), 2.0, kSolidStipple);
    line->setPoints(start, end);
    out.push_back(line);
}

bool RoofEdgeView::hitTest(const Point& p) const { return isNearSegment(p, start, end); }

math::Extent RoofEdgeView::getExtent() const { return extentOfPoints({start, end}); }

bool RoofEdgeView::hitTestRect(const math::Extent& e) const { return boxCatchesSegment(e, start, end); }

}  // namespace View2D
