/*
 * Carries model primitives into window pixels as recoloured copies, using a mapping rebuilt from
 * probe points.
 */
#include "editor/feedback/feedback_style.h"

#include <boost/make_shared.hpp>

#include "view2d/framework/view.h"

namespace View2D {

math::geometry2D::Affine windowMapping(const model_editor::View& view)
{
    using math::geometry2D::Point;
    const Point origin = toWindow(view, Point(0.0, 0.0));
    math::geometry2D::Affine w;
    // A mapped unit step minus the mapped origin leaves the scale alone, so only axis-aligned
    // mappings are represented.
    w.m[0][0] = toWindow(view, Point(1.0, 0.0)).x - origin.x;
    w.m[1][1] = toWindow(view, Point(0.0, 1.0)).y - origin.y;
    w.m[2][0] = origin.x;
    w.m[2][1] = origin.y;
    return w;
}

void appendGhosts(const PrimitiveList& ghosts, const math::geometry2D::Affine& placed, PrimitiveList& out)
{
    for (const auto& ghost : ghosts) {
        // Cloned because the ghosts are drawn again later; transforming them in place would add up
        // from draw to draw.
        boost::shared_ptr<BaseObject2D> copy(ghost->clone());
        copy->transform(placed);
        copy->setColor(ghostColor());
        out.push_back(copy);
    }
}

}  // namespace View2D
