#pragma once
// One foundation plate in the foundation plan: its outline, drawn only while
// the plate is highlighted or selected. Its outline is read afresh from the
// plate by every operation.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BasementPlate;
}

namespace View2D {

class BasementPlateView : public model_editor::View {
public:
    explicit BasementPlateView(logic_model::BasementPlate* plate);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override { getPrimitives(out); }
    // Inside or on the outline.
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The box of the outline; the all-zero box for a plate without points.
    math::Extent getExtent() const override;
    // The outline's edges, the closing one included, as snap segments.
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    int getKind() const override { return model_editor::kBasementPlateKind; }
    const void* getModelElement() const override { return plate; }

    // The plate's world outline in plan, in the plate's point order.
    std::vector<math::geometry2D::Point> getPlanOutline() const;

private:
    logic_model::BasementPlate* plate = nullptr;
};

}  // namespace View2D
