#pragma once
// The feedback of the move and copy tools: the ghost of the selection at the
// cursor, the dashed displacement from the base point and the dashed box of
// the selection around the cursor.
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace model_editor {
class MoveTool;
}

namespace View2D {

class MoveToolView : public model_editor::View {
public:
    explicit MoveToolView(const model_editor::MoveTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    // The selection's box as the tool took it.
    math::Extent getExtent() const override { return extent_; }
    // Copies what the tool shows now.
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::MoveTool* tool_;
    PrimitiveList ghosts_;
    math::geometry2D::Point base_;
    math::geometry2D::Point current_;
};

}  // namespace View2D
