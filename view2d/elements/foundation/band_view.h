#pragma once
// One strip-foundation band in the foundation plan: its axis, and while it
// is highlighted or selected its rectangle, with the numbers of its two long
// sides while the band-ledge dialog asks for them.
#include "geometry/values/point2d.h"
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class BasementBand;
}

namespace View2D {

class BandView : public model_editor::CompositeView {
public:
    explicit BandView(logic_model::BasementBand* band);

    void getPrimitives(PrimitiveList& out) const override;
    // The axis alone, black, width 1.
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override { return footprint.contains(p); }
    math::Extent getExtent() const override { return footprint.getExtent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    bool hasAxisSegment() const override { return true; }
    model_editor::Segment getAxisSegment() const override { return model_editor::Segment{startPoint, endPoint}; }
    int getKind() const override { return model_editor::kBandKind; }
    const void* getModelElement() const override { return band; }
    void refreshTree() override {}

    // Side 1 is the edge r0-r3 (along the local axis), side 2 the edge
    // r1-r2 across the band's width. Neither redraws.
    void showSideLabels() { sideLabelsShown = true; }
    void hideSideLabels() { sideLabelsShown = false; }

    // r0 = start, r1 = start + width, r2 = end + width, r3 = end: the band
    // lies on the left of its local axis.
    const Rect& getFootprint() const { return footprint; }

private:
    Rect footprint;
    math::geometry2D::Point startPoint;
    math::geometry2D::Point endPoint;
    logic_model::BasementBand* band = nullptr;
    bool sideLabelsShown = false;
};

}  // namespace View2D
