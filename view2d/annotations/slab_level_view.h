#pragma once
// A slab level as a dashed horizontal line at its height: across the whole
// window in an editor, from its start x to its end x on a report sheet. It
// offers the level as a horizontal snap direction and is never picked.
#include "view2d/annotations/slab_level.h"
#include "view2d/framework/view.h"

namespace View2D {

class SlabLevelView : public model_editor::View {
public:
    enum Mode : int { kWindowMode = 0, kSheetMode = 1 };

    // The level outlives the view; its height is read once, here.
    SlabLevelView(Service::SlabLevel* level, int mode);

    // Black, whatever the state.
    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    const void* getModelElement() const override { return level_; }

private:
    // The line's height in the mode's units.
    double drawnY() const;

    Service::SlabLevel* level_;
    int mode_;
    double height_;
};

}  // namespace View2D
