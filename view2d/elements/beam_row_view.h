#pragma once
// One course of a log wall in the elevation of a house axis: it holds a view
// of each of its logs, placed in the course's frame, and draws only a dashed
// frame round the course band while it is highlighted or selected.
#include "geometry/values/affine2d.h"
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class BeamsRow;
}

namespace View2D {

class BeamRowView : public model_editor::CompositeView {
public:
    BeamRowView() = default;
    explicit BeamRowView(logic_model::BeamsRow* row);

    void getPrimitives(PrimitiveList& out) const override;
    // A report holds the logs only.
    void getReportPrimitives(PrimitiveList&) const override {}
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The band in the parent's frame; the logs do not enter it.
    math::Extent getExtent() const override { return band.getExtent(); }
    void updateGeometry() override;
    // A course holding logs is never caught: the box picks its logs.
    bool hitTestRect(const math::Extent& e) const override;
    math::geometry2D::Affine getLocalTransform() const override { return localFrame; }
    int getKind() const override { return model_editor::kBeamRowKind; }
    const void* getModelElement() const override { return row; }
    void refreshTree() override;
    // The band follows from the course alone, and its logs' views from their
    // logs: inserting the course into its wall rebuilds none of them.
    bool geometryFollowsParent() const override { return false; }

    const Rect& getBand() const { return band; }
    logic_model::BeamsRow* getRow() const { return row; }

private:
    math::geometry2D::Affine parentInverse() const;

    Rect band;
    math::geometry2D::Affine localFrame;
    logic_model::BeamsRow* row = nullptr;
};

}  // namespace View2D
