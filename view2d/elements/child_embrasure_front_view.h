#pragma once
// An opening's contour in its wall's elevation: a child of the composite wall
// view, placed at the opening's position.
#include <vector>

#include "geometry/values/affine2d.h"
#include "view2d/elements/child_embrasure_view.h"

namespace View2D {

class ChildEmbrasureFrontView : public ChildEmbrasureView {
public:
    // The wall argument is not kept.
    ChildEmbrasureFrontView(logic_model::Embrasure* embrasure, logic_model::Wall* wall);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override;
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    math::geometry2D::Affine getLocalTransform() const override { return localFrame; }

    const std::vector<math::geometry2D::Point>& getContour() const { return contour; }

private:
    boost::shared_ptr<BaseObject2D> contourPolygon(const Color& color, double width) const;

    math::geometry2D::Affine localFrame;
    std::vector<math::geometry2D::Point> contour;
};

}  // namespace View2D
