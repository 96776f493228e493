/*
 * Turns clicks and drags into calls on the editor's selection. SelectTool stores the press and its
 * flags, and finish() reads them back; SelectRectTool waits for the whole drag, then chooses
 * between a click and a window. In both, a right click empties the selection.
 */
#include "editor/tools/select_tools.h"

#include <cmath>

#include "editor/model_editor.h"

namespace model_editor {

using math::geometry2D::Point;

void SelectTool::onLButtonDown(double x, double y, int flags)
{
    x_ = x;
    y_ = y;
    flags_ = flags;
    finish();
}

void SelectTool::onRButtonDown(double, double, int)
{
    getEditor().clearSelection();
    cancel();
}

void SelectTool::finish()
{
    if (flags_ & (kShiftFlag | kControlFlag))
        return;
    ModelEditor& editor = getEditor();
    editor.selectAt(static_cast<int>(x_), static_cast<int>(y_), true);
    editor.render();
}

void SelectTool::cancel() { getEditor().clearSelection(); }

void SelectRectTool::apply()
{
    ModelEditor& editor = getEditor();
    const Point first = getFirst();
    Point second = getSecond();
    const EditorCanvas& canvas = *editor.getCanvas();
    // Measured in window pixels, so the limit doesn't vary with the zoom.
    if ((canvas.worldToScreen(second) - canvas.worldToScreen(first)).length() < 10.0) {
        editor.selectAt(static_cast<int>(first.x), static_cast<int>(first.y), true);
    } else {
        // Both coordinates move: (-600, 301.5) to (-400, 301.5) becomes a window ending at (-399,
        // 302.5).
        if (std::fabs(first.x - second.x) < 0.00001 || std::fabs(first.y - second.y) < 0.00001)
            second.set(second.x + 1.0, second.y + 1.0);
        editor.selectInRect(math::Extent(first.x, first.y, second.x, second.y, 0.0, 0.0));
    }
    editor.rebuildViews();
    editor.render();
}

void SelectRectTool::onRButtonDown(double, double, int)
{
    getEditor().clearSelection();
    cancel();
}

void SelectRectTool::cancel() { getEditor().clearSelection(); }

}  // namespace model_editor
