#pragma once
// The slope-direction arrow of the roof surface tool: the drawn line and, from
// its middle, a 30-pixel arrow on its right-hand side.
#include "view2d/framework/view.h"

namespace model_editor {
class LineTool;
}

namespace View2D {

class LineToolAngleDirectView : public model_editor::View {
public:
    explicit LineToolAngleDirectView(const model_editor::LineTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    // Shown while the line is drawn.
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::LineTool* tool_;
};

}  // namespace View2D
