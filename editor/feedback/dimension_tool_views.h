#pragma once
// The feedback of the dimension tools, drawn in window pixels from the tool's
// points on every draw: red point markers, the red dashed box of the measured
// points with a red cross when the cursor is inside it (nothing would be
// made there), and in blue the dimension the next click would make.
#include "view2d/framework/composite_view.h"

namespace model_editor {
class ThreePointsDimTool;
class NPointsDimTool;
class AngleDimensionTool;
class DimOuterTool;
}  // namespace model_editor

namespace View2D {

// Codes 54, 55, 58 and 59.
class ThreePointsDimToolView : public model_editor::CompositeView {
public:
    explicit ThreePointsDimToolView(const model_editor::ThreePointsDimTool* tool);
    void refreshTree() override {}
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    // Shown while the tool holds a point.
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::ThreePointsDimTool* tool_;
};

// Code 56: the chain the next click would make.
class NPointsDimToolView : public model_editor::CompositeView {
public:
    explicit NPointsDimToolView(const model_editor::NPointsDimTool* tool);
    void refreshTree() override {}
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::NPointsDimTool* tool_;
};

// Code 57: the arc as a sector from the vertex and the angle in degrees.
class AngleDimensionToolView : public model_editor::View {
public:
    explicit AngleDimensionToolView(const model_editor::AngleDimensionTool* tool);
    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::AngleDimensionTool* tool_;
};

// Code 60: a red leader from the text's home to the cursor with the text on
// its shelf, and the dashed zone that puts the text back home.
class DimOuterToolView : public model_editor::View {
public:
    explicit DimOuterToolView(const model_editor::DimOuterTool* tool);
    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return tool_; }

private:
    const model_editor::DimOuterTool* tool_;
};

}  // namespace View2D
