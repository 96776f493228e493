/*
 * Turns the selection about a centre in two clicks: the first sets the centre, the second the
 * direction. Between them each mouse move updates second_ and angle_ for the preview, and the
 * second click passes the final angle to the editor. finish ends in cancel, which replaces the
 * tool, so the gesture runs once.
 */
#include "editor/tools/rotate_tool.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/rotate_tool_view.h"
#include "editor/model_editor.h"
#include "editor/tools/gesture_text.h"
#include "editor/tools/move_tool.h"
#include "geometry/values/numeric.h"

namespace model_editor {

using math::geometry2D::Point;

RotateTool::RotateTool(ModelEditor& editor) : EditorTool(editor)
{
    takeSelection(editor, extent_, ghosts_);
    // A provisional centre, the middle of the selection's box, until the first click replaces it.
    centre_.set(extent_.left + extent_.width() / 2.0, extent_.bottom + extent_.height() / 2.0);
}

boost::shared_ptr<View> RotateTool::createView() { return boost::make_shared<View2D::RotateToolView>(this); }

void RotateTool::aim(double x, double y) { second_ = snapCoordinates(Point(x, y), centre_, 100.0); }

void RotateTool::onLButtonDown(double x, double y, int)
{
    if (state_ == kWaitingForCentre) {
        centre_.set(x, y);
        getEditor().getCanvas()->referencePoint().set(x, y);
        // Runs before the state changes, so it only puts second_ on the centre and shows no
        // measurement yet.
        onMouseMove(x, y, 0);
        state_ = kWaitingForDirection;
        return;
    }
    aim(x, y);
    // The applied angle is rounded to no decimals, 44.6 to 45, while the preview keeps the
    // unrounded one.
    angle_ = math::round((second_ - centre_).angle(), 0);
    finish();
}

void RotateTool::onMouseMove(double x, double y, int)
{
    // While the centre is still being chosen, second_ just follows the cursor, unsnapped.
    second_.set(x, y);
    if (state_ != kWaitingForDirection)
        return;
    aim(x, y);
    angle_ = (second_ - centre_).angle();
    showDelta(measurementText(second_, centre_, 0));
}

void RotateTool::finish()
{
    clearDelta();
    // Centre and angle are used before cancel gives the tool up.
    getEditor().rotateSelected(centre_, angle_);
    cancel();
}

void RotateTool::cancel()
{
    ghosts_.clear();
    clearDelta();
    ModelEditor& editor = getEditor();
    editor.resetReferencePoint();
    // Replaces this tool; the editor keeps it alive until the event handler
    // returns, and nothing here touches it afterwards.
    editor.setTool(2);
}

std::string RotateTool::prompt() const
{
    return nextPointPrompt(getState() == kWaitingForCentre ? "Укажите центр поворота"
                                                           : "Укажите направление поворота");
}

}  // namespace model_editor
