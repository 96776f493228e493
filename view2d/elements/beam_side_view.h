#pragma once
// The cross-section of a beam, seen end-on, at a point of a truss sheet: a
// plain closed outline in the primitives' default colour; never picked.
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class BeamSideView : public model_editor::View {
public:
    // The middle of the section's width lands on position.x and its y = 0
    // on position.y; the offset is fixed from the width at construction.
    BeamSideView(logic_model::CommonBeam* beam, const math::geometry2D::Vector& position);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    // The all-zero box, whatever the beam.
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return beam; }

    // The placed outline, its first point repeated at the end.
    const std::vector<math::geometry2D::Point>& getPoints() const { return points; }

private:
    logic_model::CommonBeam* beam = nullptr;
    math::geometry2D::Vector offset;
    std::vector<math::geometry2D::Point> points;
};

}  // namespace View2D
