/*
 * Reports the grid's rectangle as its extent and classifies it by counting sides.
 */
#include "view2d/framework/grid_2d.h"

namespace View2D {

math::Extent Grid2D::getExtent() const
{
    return math::Extent(rect_.left, rect_.bottom, rect_.right, rect_.top, 0.0, 0.0);
}

int Grid2D::testExtent(const math::Extent& e) const
{
    // Equal sides do not count: 0 to 10 against 0 to 20 in both directions gives two, so partly
    // inside.
    const bool sides[4] = {rect_.left > e.left, rect_.right < e.right, rect_.bottom > e.bottom, rect_.top < e.top};
    int holding = 0;
    for (bool side : sides)
        holding += side ? 1 : 0;
    if (holding == 4)
        return kInsideExtent;
    return holding == 0 ? kOutsideExtent : kPartlyInsideExtent;
}

}  // namespace View2D
