#pragma once
// A floor of a slab in the slab plan: a translucent brown area. Floors of
// other slabs in the same storey are shown greyed and disabled.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Floor;
}

namespace View2D {

class FloorView : public model_editor::View {
public:
    // own: the floor belongs to the slab being edited; else the view is
    // disabled once built.
    FloorView(logic_model::Floor* floor, bool own);

    void getPrimitives(PrimitiveList& out) const override;
    // The outline unfilled in black, width 2.
    void getReportPrimitives(PrimitiveList& out) const override;
    // Inside or on the outline.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    int getKind() const override { return model_editor::kFloorKind; }
    const void* getModelElement() const override { return floor; }

    // The floor's outline in plan, whole millimetres.
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }

    static Color foreignOutlineColor() { return Color(0.4, 0.4, 0.4, 0.4); }

private:
    std::vector<math::geometry2D::Point> outline;
    logic_model::Floor* floor = nullptr;
    bool own = true;
};

}  // namespace View2D
