#pragma once
// A staircase in the floor plan: the side lines of its flights (thicker
// where a railing runs), a line per step and a walking line with an
// arrowhead pointing the way up. The drawing is made once per change in the
// stairs' own frame (x across the first flight, y along it) and only copied,
// coloured and placed for each frame.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Stairs;
}

namespace View2D {

class StairsPlanView : public model_editor::View {
public:
    explicit StairsPlanView(logic_model::Stairs* stairs);

    // The cached drawing, red when selected, placed by the stairs' plan
    // transform; highlighting does not show.
    void getPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    // Inside or on the footprint.
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The box of the placed footprint, so that a turned stairs lies inside it.
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override { rebuildPrimitives(); }
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kStairsPlanKind; }
    const void* getModelElement() const override { return stairs; }
    logic_model::Stairs* getStairs() const { return stairs; }

    // The footprint in plan.
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }
    // The drawing in the stairs' own frame, black.
    const PrimitiveList& getLocalDrawing() const { return cachedPrimitives_; }

private:
    std::vector<math::geometry2D::Point> outline;
    logic_model::Stairs* stairs = nullptr;
};

}  // namespace View2D
