#pragma once
// A group of joists in the slab plan: a marking line across every member
// joist with a diamond at each crossing, ending at the group's base point
// where the group's mark is written.
#include <memory>
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class SlabBeamsGroup;
}

namespace View2D {

class SlabGroupView : public model_editor::View {
public:
    explicit SlabGroupView(logic_model::SlabBeamsGroup* group);

    // The mark, the diamonds and the marking line, all in the state colour;
    // reports take the same.
    void getPrimitives(PrimitiveList& out) const override;
    // Inside the box of the line.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return extent_; }
    // Members that the group names but its slab no longer holds (a stale or
    // loaded group, a slab index of -1) are left out.
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    const void* getModelElement() const override { return group; }

    // The crossings with the member joists in member order, then the base point.
    const std::vector<math::geometry2D::Point>& getPoints() const { return points; }
    int getLabelAngle() const { return labelAngle; }
    const math::geometry2D::Point& getLabelPosition() const { return labelPosition; }

private:
    std::unique_ptr<Arc2D> marker;
    logic_model::SlabBeamsGroup* group = nullptr;
    std::vector<math::geometry2D::Point> points;
    int labelAngle = 0;
    math::geometry2D::Point labelPosition;
};

}  // namespace View2D
