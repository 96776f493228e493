#pragma once
// A column standing in the elevation of a house axis, at its signed distance
// from the axis start, with its label turned upright beside it.
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Column;
}

namespace View2D {

class ColumnInWallView : public model_editor::CompositeView {
public:
    ColumnInWallView() = default;
    ColumnInWallView(logic_model::Column* column, double offset);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override { return bounds.contains(p); }
    math::Extent getExtent() const override { return bounds.getExtent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kColumnKind; }
    const void* getModelElement() const override { return column; }
    void refreshTree() override {}

    const Rect& getBounds() const { return bounds; }

private:
    void appendPicture(PrimitiveList& out, const Color& lineColor, const Color& labelColor) const;

    double length = 0.0;
    Rect bounds;
    double offset = 0.0;
    logic_model::Column* column = nullptr;
};

}  // namespace View2D
