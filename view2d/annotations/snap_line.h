#pragma once
// The guide lines of the last snap: each pair of consecutive points is an
// infinite line, drawn from edge to edge of the visible model rectangle as a
// dotted, translucent blue line.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace View2D {

class SnapLine : public model_editor::View {
public:
    // The points belong to the editor canvas, which fills and clears them.
    explicit SnapLine(const std::vector<math::geometry2D::Point>* guidePoints);

    // One polyline per pair (empty when the line misses the rectangle); an
    // unpaired last point is ignored.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return guidePoints_; }

private:
    const std::vector<math::geometry2D::Point>* guidePoints_;
};

}  // namespace View2D
