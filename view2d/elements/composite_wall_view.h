#pragma once
// One wall in the elevation of a house axis: its outline, with the views of
// its openings and of its courses (each holding its logs) as children,
// placed on the axis elevation by the wall's distance from the axis start
// and its height.
#include "geometry/values/affine2d.h"
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Wall;
}

namespace View2D {

class CompositeWallView : public model_editor::CompositeView {
public:
    CompositeWallView() = default;
    explicit CompositeWallView(logic_model::Wall* wall);

    void getPrimitives(PrimitiveList& out) const override;
    // A report holds the openings and the logs only.
    void getReportPrimitives(PrimitiveList&) const override {}
    bool hitTest(const math::geometry2D::Point& p) const override { return outline.contains(p); }
    math::Extent getExtent() const override { return outline.getExtent(); }
    void updateGeometry() override;
    math::geometry2D::Affine getLocalTransform() const override { return localFrame; }
    int getKind() const override { return model_editor::kWallKind; }
    const void* getModelElement() const override { return wall; }
    void refreshTree() override;

    const Rect& getOutline() const { return outline; }
    logic_model::Wall* getWall() const { return wall; }

private:
    math::geometry2D::Affine localFrame;
    Rect outline;
    logic_model::Wall* wall = nullptr;
};

}  // namespace View2D
