#pragma once
// The feedback of a broken-line gesture: the blue polyline through the placed
// points and on to the cursor, with the live length of the last segment.
#include "editor/feedback/dimensioned_tool_view.h"

namespace model_editor {
class BrokenLineTool;
}

namespace View2D {

class BrokenLineToolView : public DimensionedToolView {
public:
    explicit BrokenLineToolView(const model_editor::BrokenLineTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    void updateGeometry() override;

protected:
    // For the arc variant, which shows itself in its arc mode too.
    BrokenLineToolView(const model_editor::BrokenLineTool* tool, const void* key);
    void measureLastSegment() const;
    const model_editor::BrokenLineTool* brokenLine() const { return tool_; }

private:
    const model_editor::BrokenLineTool* tool_;
};

}  // namespace View2D
