#pragma once
// A point of the roof being edited, in the roof plan: a small filled diamond.
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Roof;
}

namespace View2D {

class RoofPointView : public model_editor::View {
public:
    // The state key is the roof with the point's index.
    RoofPointView(logic_model::Roof* roof, int pointIndex);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList&) const override {}
    // Inside or on the diamond.
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The all-zero box: points do not widen the roof's box.
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    // The box holds the point.
    bool hitTestRect(const math::Extent& e) const override;
    int getKind() const override { return model_editor::kRoofPointKind; }
    const void* getModelElement() const override { return roof; }

    int getRoofPoint() const { return pointIndex; }
    const math::geometry2D::Point& getPosition() const { return position; }

    // Half the diagonal of the diamond.
    static constexpr double kDiamondHalfSize = 40.0;

private:
    std::vector<math::geometry2D::Point> diamond() const;

    logic_model::Roof* roof = nullptr;
    int pointIndex = 0;
    math::geometry2D::Point position;
};

}  // namespace View2D
