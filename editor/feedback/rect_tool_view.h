#pragma once
// The feedback of a rectangle gesture: the rectangle's blue outline in window
// pixels, shown only while the gesture runs (the selection window while the
// button is down). Views of other rectangle tools derive from it and read
// their tool's corners.
#include "geometry/values/point2d.h"
#include "view2d/framework/composite_view.h"

namespace model_editor {
class RectOneClickTool;
}

namespace View2D {

class RectToolView : public model_editor::CompositeView {
public:
    explicit RectToolView(const model_editor::RectOneClickTool* tool);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    // Shown while the gesture runs, then the children.
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }
    void refreshTree() override {}

protected:
    // For a view of another rectangle tool, which overrides the readers below.
    explicit RectToolView(const void* tool);

    virtual math::geometry2D::Point firstCorner() const;
    virtual math::geometry2D::Point secondCorner() const;
    // Whether the first corner is placed (the tool's state 1).
    virtual bool gestureRuns() const;

private:
    const void* tool_;
    const model_editor::RectOneClickTool* rectTool_ = nullptr;
};

}  // namespace View2D
