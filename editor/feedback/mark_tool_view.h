#pragma once
// The feedback of the mark tool, in window pixels: before the first click the
// band under the cursor (dashed) with the guide line through the cursor;
// while dragging, each label at its point plus the drag with its leader,
// turned to the side the drag points to. Blue throughout.
#include "geometry/values/align_rect.h"
#include "view2d/framework/color.h"
#include "view2d/framework/view.h"

namespace model_editor {
class MarkTool;
}

namespace View2D {

class MarkToolView : public model_editor::View {
public:
    explicit MarkToolView(const model_editor::MarkTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::MarkTool* tool_;
};

// The colour of both mark tools' pictures.
Color markToolColor();
// A band's outline as a closed dashed polyline in window pixels.
void appendBandOutline(const model_editor::View& view, const math::AlignRect& band, PrimitiveList& out);

}  // namespace View2D
