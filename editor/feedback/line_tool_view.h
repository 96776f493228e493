#pragma once
// The feedback of a two-point line gesture: the blue line from the start to
// the cursor with its live length, shown from the first click to the second.
#include "editor/feedback/dimensioned_tool_view.h"

namespace model_editor {
class LineTool;
}

namespace View2D {

class LineToolView : public DimensionedToolView {
public:
    explicit LineToolView(const model_editor::LineTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    void updateGeometry() override;

private:
    const model_editor::LineTool* tool_;
};

}  // namespace View2D
