#pragma once
// An edge of a roof in the roof plan: a dark red line, heavier while
// highlighted or selected.
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Roof;
}

namespace View2D {

class RoofEdgeView : public model_editor::View {
public:
    // The state key is the roof with the edge's index.
    RoofEdgeView(logic_model::Roof* roof, int edgeIndex);

    void getPrimitives(PrimitiveList& out) const override;
    // Black, width 2.
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 10 of the edge, between its ends.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override;
    void updateGeometry() override;
    // An end in the box, or the edge across one of its sides.
    bool hitTestRect(const math::Extent& e) const override;
    int getKind() const override { return model_editor::kRoofEdgeKind; }
    const void* getModelElement() const override { return roof; }

    int getEdge() const { return edgeIndex; }
    const math::geometry2D::Point& getStart() const { return start; }
    const math::geometry2D::Point& getEnd() const { return end; }

    static Color edgeColor() { return Color(0.6, 0.1, 0.1, 1.0); }

private:
    logic_model::Roof* roof = nullptr;
    int edgeIndex = 0;
    math::geometry2D::Point start;
    math::geometry2D::Point end;
};

}  // namespace View2D
