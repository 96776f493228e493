/*
 * Places an opening's bounding rectangle in the wall's elevation, with position z running along
 * the wall and y upwards, and offers its edges as segments.
 */
#include "view2d/elements/child_embrasure_view.h"

#include "model/walls/embrasure.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

ChildEmbrasureView::ChildEmbrasureView(logic_model::Embrasure* e, logic_model::Wall*) : embrasure(e)
{
    setKey(embrasure);
    // A virtual call made here runs this class's version, so a derived view calls its own
    // updateGeometry.
    updateGeometry();
}

void ChildEmbrasureView::updateGeometry()
{
    if (!embrasure)
        return;
    const math::geometry3D::Point p = embrasure->getPosition();
    const double w = embrasure->getWidth();
    const double h = embrasure->getHeight();
    bounds = Rect(Vector(w, 0.0), Point(p.z(), p.y() + h / 2.0), h);
    CompositeView::updateGeometry();
    clearSegments();
    for (int i = 0; i < 4; ++i)
        addSegment({bounds.vertices[i], bounds.vertices[(i + 1) % 4]});
}

}  // namespace View2D
