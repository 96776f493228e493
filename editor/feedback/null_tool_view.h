#pragma once
// The feedback of a tool that shows nothing while it works.
#include "view2d/framework/view.h"

namespace View2D {

class NullToolView : public model_editor::View {
public:
    explicit NullToolView(const void* tool = nullptr) : tool_(tool) { setKey(tool); }

    void getPrimitives(PrimitiveList&) const override {}
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return tool_; }

private:
    const void* tool_;
};

}  // namespace View2D
