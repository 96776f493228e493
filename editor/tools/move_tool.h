#pragma once
// Moving (code 6) and copying (code 9) the selection with one click: the
// selection is taken when the tool is made, the ghost of it follows the
// cursor from the selection's centre, and the click places it. The tool then
// gives way to window selection, also when cancelled.
#include "editor/tools/editor_tool.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/base_object_2d.h"

namespace model_editor {

class MoveTool : public EditorTool {
public:
    // Takes the editor's selection and makes its centre the reference point.
    explicit MoveTool(ModelEditor& editor);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Moves the selection by current - base, then cancels.
    void finish() override;
    // Back to window selection: the tool ends here.
    void cancel() override;

    const View2D::PrimitiveList& getGhosts() const { return ghosts_; }
    const math::Extent& getSelectionExtent() const { return extent_; }
    const math::geometry2D::Point& getBase() const { return base_; }
    const math::geometry2D::Point& getCurrent() const { return current_; }
    math::geometry2D::Vector getOffset() const { return current_ - base_; }

protected:
    // What finish does with the offset: the move itself; the copy tools copy.
    virtual void place(const math::geometry2D::Vector& offset);

private:
    void track(double x, double y);

    math::geometry2D::Point base_;
    math::geometry2D::Point current_;
    math::Extent extent_;
    View2D::PrimitiveList ghosts_;
};

class CopyTool : public MoveTool {
public:
    explicit CopyTool(ModelEditor& editor) : MoveTool(editor) {}
    std::string prompt() const override;

protected:
    void place(const math::geometry2D::Vector& offset) override;
};

// The selection's box and private copies of its primitives, as the move and
// rotate tools take them when they start.
void takeSelection(ModelEditor& editor, math::Extent& extent, View2D::PrimitiveList& ghosts,
                   View** firstSelected = nullptr);

}  // namespace model_editor
