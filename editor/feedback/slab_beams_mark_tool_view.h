#pragma once
// The feedback of the group-mark tool, in window pixels: the joists' shared
// bands (dashed) and, while the cursor lies across one, the mark line from the
// far side of the joists to the cursor with the group's label beside it.
#include "view2d/framework/view.h"

namespace model_editor {
class SlabBeamsMarkTool;
}

namespace View2D {

class SlabBeamsMarkToolView : public model_editor::View {
public:
    explicit SlabBeamsMarkToolView(const model_editor::SlabBeamsMarkTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::SlabBeamsMarkTool* tool_;
};

}  // namespace View2D
