#pragma once
// The foundation as a whole: the merged outline of its bands and the
// outlines of its plates, always drawn; never picked.
#include "geometry/values/rect.h"
#include "model/core/basement.h"
#include "view2d/framework/view.h"

namespace View2D {

class BasementView : public model_editor::View {
public:
    explicit BasementView(logic_model::Basement* basement);

    void getPrimitives(PrimitiveList& out) const override;
    // The same outlines in black.
    void getReportPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return bounds.getExtent(); }
    void updateGeometry() override;
    const void* getModelElement() const override { return basement; }

    // The band outlines' sets first, then one set per plate; plan points as
    // (x, y, 0).
    const logic_model::Basement::ContourList& getContours() const { return contours; }
    const Rect& getBounds() const { return bounds; }

private:
    void appendOutlines(PrimitiveList& out, const Color& color) const;

    logic_model::Basement::ContourList contours;
    Rect bounds;
    logic_model::Basement* basement = nullptr;
};

}  // namespace View2D
