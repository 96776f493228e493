#pragma once
// A surface of the roof being edited, in the roof plan: an invisible pick
// area that fills when highlighted or selected, and a red outline that warns
// while the surface is not planar.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Roof;
}

namespace View2D {

class RoofSurffaceView : public model_editor::View {
public:
    // The state key is the roof with the surface's index.
    RoofSurffaceView(logic_model::Roof* roof, int surfaceIndex);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList&) const override {}
    // Inside or on the outline.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    // Surfaces are never caught by a selection box.
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kRoofSurfaceKind; }
    const void* getModelElement() const override { return roof; }

    int getSurface() const { return surfaceIndex; }
    bool isPlanar() const { return planar; }
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }

    static Color selectedFillColor() { return Color(0.8, 0.6, 0.6, 0.8); }
    // Full red at half opacity.
    static Color nonPlanarColor() { return Color(1.0, 0.0, 0.0, 0.5); }

private:
    logic_model::Roof* roof = nullptr;
    int surfaceIndex = 0;
    bool planar = true;
    std::vector<math::geometry2D::Point> outline;
};

}  // namespace View2D
