/*
 * Carries a copy of the selection under the cursor and hands the displacement to the editor. The
 * constructor fixes base_ and the ghosts once, mouse events change only current_, and finish
 * passes current_ - base_ to the virtual place, the one step in which moving and copying differ.
 * Both a finished and an abandoned gesture go through cancel, which replaces the tool.
 */
#include "editor/tools/move_tool.h"

#include <boost/make_shared.hpp>

#include "editor/editor_frame.h"
#include "editor/feedback/move_tool_view.h"
#include "editor/model_editor.h"
#include "editor/tools/gesture_text.h"

namespace model_editor {

using math::geometry2D::Point;

namespace {

const int kWallEditorKind = 1;

}  // namespace

// firstSelected may be null, and it is left unwritten when nothing is selected, so a caller sets
// its pointer to null beforehand.
void takeSelection(ModelEditor& editor, math::Extent& extent, View2D::PrimitiveList& ghosts, View** firstSelected)
{
    ViewList selection;
    editor.getSelection(selection);
    extent = math::Extent();
    ghosts.clear();
    bool first = true;
    for (const boost::shared_ptr<View>& view : selection) {
        // The box starts from the first view's own extent, so the bounds of a default Extent never
        // enter the sum.
        if (first) {
            extent = view->getExtent();
            if (firstSelected)
                *firstSelected = view.get();
            first = false;
        }
        extent += view->getExtent();
        View2D::PrimitiveList own;
        view->getPrimitives(own);
        // Cloned because the constructor may transform the ghosts in place, which must not alter
        // primitives a view still holds.
        for (const auto& primitive : own)
            ghosts.push_back(boost::shared_ptr<View2D::BaseObject2D>(primitive->clone().release()));
    }
}

MoveTool::MoveTool(ModelEditor& editor) : EditorTool(editor)
{
    View* first = nullptr;
    takeSelection(editor, extent_, ghosts_, &first);
    // With left 100 and width 400 the base gets x 300.
    base_.set(extent_.left + extent_.width() / 2.0, extent_.bottom + extent_.height() / 2.0);
    // Views of the wall elevation live in a transformed composite.
    if (editor.getKind() == kWallEditorKind && first && first->getParent()) {
        // Only base_ and the ghosts are brought into the parent's coordinates; extent_ keeps the
        // views' own.
        const math::geometry2D::Affine t = first->getParent()->getLocalTransform();
        base_ *= t;
        for (const auto& ghost : ghosts_)
            ghost->transform(t);
    }
    // Until the first mouse event the offset is zero.
    current_ = base_;
    // Typed points (Space) are then offsets from the selection's centre.
    editor.getCanvas()->referencePoint().set(base_.x, base_.y);
}

boost::shared_ptr<View> MoveTool::createView() { return boost::make_shared<View2D::MoveToolView>(this); }

void MoveTool::track(double x, double y) { current_ = snapCoordinates(Point(x, y), base_, 1.0); }

void MoveTool::onMouseMove(double x, double y, int)
{
    track(x, y);
    showDelta(measurementText(current_, base_));
}

void MoveTool::onLButtonDown(double x, double y, int)
{
    // Tracks once more so that the offset comes from the click itself, not from the last mouse
    // move.
    track(x, y);
    finish();
}

void MoveTool::place(const math::geometry2D::Vector& offset) { getEditor().moveSelected(offset); }

void CopyTool::place(const math::geometry2D::Vector& offset) { getEditor().copySelected(offset); }

void MoveTool::finish()
{
    clearDelta();
    // From base (300, 200) to current (450, 200) the offset is (150, 0). It must be used before
    // cancel, which gives the tool up.
    place(current_ - base_);
    cancel();
}

void MoveTool::cancel()
{
    clearDelta();
    ghosts_.clear();
    editorFrame().uncheckMainToolBar();
    editorFrame().checkMainToolBarButton(kCommandSelectMode);
    ModelEditor& editor = getEditor();
    editor.resetReferencePoint();
    // Replaces this tool; the editor keeps it alive until the event handler
    // returns, and nothing here touches it afterwards.
    editor.setTool(2);
}

std::string MoveTool::prompt() const
{
    return nextPointPrompt("Укажите, куда перенести выделенные элементы");
}

std::string CopyTool::prompt() const
{
    return nextPointPrompt("Укажите, куда скопировать выделенные элементы");
}

}  // namespace model_editor
