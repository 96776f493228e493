#pragma once
// An opening in the plan of its wall: the gap in the wall and, by the
// opening's kind, the window pane or the door leaf with its swing. A child
// of the wall's plan view, in the wall's plan frame (x along the wall from
// its origin, y across its thickness).
#include <array>

#include "view2d/elements/child_embrasure_view.h"
#include "view2d/framework/arc_2d.h"

namespace View2D {

class ChildEmbrasureUpView : public ChildEmbrasureView {
public:
    ChildEmbrasureUpView(logic_model::Embrasure* embrasure, logic_model::Wall* wall);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override;
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;

    const Rect& getOutline() const { return outline; }

private:
    void appendDoor(PrimitiveList& out, const Color& color) const;

    // Quarter swings 0-90, 90-180, 180-270, 270-360 about the origin.
    std::array<Arc2D, 4> swingArcs;
    Rect outline;
};

}  // namespace View2D
