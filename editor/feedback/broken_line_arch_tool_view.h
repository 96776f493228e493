#pragma once
// The feedback of a broken line with arcs: straight runs as polylines, each
// arc segment as an arc through its recorded centre, and the rubber band
// from the last point to the cursor.
#include "editor/feedback/broken_line_tool_view.h"

namespace model_editor {
class BrokenLineArchTool;
}

namespace View2D {

class BrokenLineArchToolView : public BrokenLineToolView {
public:
    explicit BrokenLineArchToolView(const model_editor::BrokenLineArchTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    // Shown while drawing and in arc mode.
    void updateGeometry() override;

private:
    const model_editor::BrokenLineArchTool* tool_;
};

}  // namespace View2D
