/*
 * Builds a column's side rectangle in elevation, with the model's z as the drawing's x, and offers
 * its four sides as segments. The inherited hit test and extent read that rectangle, so
 * updateGeometry must follow a change to the column.
 */
#include "view2d/elements/child_column_view.h"

#include "model/walls/column.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

ChildColumnView::ChildColumnView(logic_model::Column* c) : column(c)
{
    setKey(column);
    updateGeometry();
}

void ChildColumnView::updateGeometry()
{
    if (!column)
        return;
    const math::geometry3D::Point origin = column->getOrigin();
    const double h = column->getHeight();
    bounds = Rect(Vector(column->getWidth(), 0.0), Point(origin.z(), origin.y() + h / 2.0), h);
    CompositeView::updateGeometry();
    clearSegments();
    for (int i = 0; i < 4; ++i)
        addSegment({bounds.vertices[i], bounds.vertices[(i + 1) % 4]});
}

}  // namespace View2D
