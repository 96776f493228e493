#pragma once
// The feedback of the rotate tool once its centre is placed: the ghost of
// the selection turned by the current angle about the centre, and the dashed
// line from the centre to the cursor.
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace model_editor {
class RotateTool;
}

namespace View2D {

class RotateToolView : public model_editor::View {
public:
    explicit RotateToolView(const model_editor::RotateTool* tool);

    // Nothing before the centre is placed.
    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return extent_; }
    // Copies what the tool shows, once the centre is placed.
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }

private:
    bool centrePlaced() const;

    const model_editor::RotateTool* tool_;
    PrimitiveList ghosts_;
    math::geometry2D::Point centre_;
    math::geometry2D::Point second_;
};

}  // namespace View2D
