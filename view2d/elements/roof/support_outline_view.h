#pragma once
// What a truss bears on where the house holds no member of that shape: the
// beam laid over a row of columns, seen from above on a rafter scheme or cut
// across on a truss sheet, and a column cut by a truss's plane. A plain closed
// outline drawn as a wall's logs are; never picked.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Column;
}

namespace View2D {

class SupportOutlineView : public model_editor::View {
public:
    // The outline in drawing coordinates, not closed: the view closes it.
    SupportOutlineView(const logic_model::Column* column, std::vector<math::geometry2D::Point> outline);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override;
    void updateGeometry() override {}
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return column; }

    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }

private:
    void append(PrimitiveList& out, double width) const;

    const logic_model::Column* column = nullptr;
    std::vector<math::geometry2D::Point> outline;
};

}  // namespace View2D
