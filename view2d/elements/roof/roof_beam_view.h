#pragma once
// A rafter drawn in its truss's plane on the truss sheets: the closed side
// outline with its end cuts, and its mark written along it. Black whatever
// the view's state; never picked.
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class RoofBeam;
}

namespace View2D {

class RoofBeamView : public model_editor::View {
public:
    explicit RoofBeamView(logic_model::RoofBeam* rafter);

    // Reports take the same.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kRoofBeamKind; }
    const void* getModelElement() const override { return beam; }

    // The outline in the rafter's own frame (x along it from 0 to its length,
    // y across from 0 to its height), closed; empty when neither end gives
    // points.
    static std::vector<math::geometry2D::Point> sideOutline(const logic_model::RoofBeam& rafter);

    // In the truss plane.
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }
    const math::geometry2D::Point& getLabelPosition() const { return labelPosition; }
    double getLabelAngle() const { return labelAngle; }

private:
    std::vector<math::geometry2D::Point> outline;
    math::geometry2D::Point labelPosition;
    double labelAngle = 0.0;
    std::string labelText;
    logic_model::RoofBeam* beam = nullptr;
};

}  // namespace View2D
