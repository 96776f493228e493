/*
 * Moves the view while the left button is held. Pressing records a reference position, each move
 * changes the view by the difference and renews the reference, and release ends the drag. Panning
 * keeps its reference in model coordinates, zooming in window ones.
 */
#include "editor/tools/canvas_tools.h"

#include <cmath>

#include "editor/model_editor.h"

namespace model_editor {

using math::geometry2D::Point;

void MoveCanvasTool::onLButtonDown(double x, double y, int)
{
    if (dragging_)
        return;
    dragging_ = true;
    anchor_.set(x, y);
}

void MoveCanvasTool::onMouseMove(double x, double y, int)
{
    if (!dragging_)
        return;
    ModelEditor& editor = getEditor();
    EditorCanvas& canvas = *editor.getCanvas();
    // Taken before the pan, while the mouse's model point still matches its window position. The y
    // flip is needed because the two conversions measure y from opposite edges.
    Point w = canvas.worldToScreen(Point(x, y));
    w.y = canvas.getWindowHeight() - w.y;
    editor.panBy(x - anchor_.x, y - anchor_.y);
    // The pan changes which model point lies under the mouse, so the anchor is read again.
    anchor_ = canvas.screenToWorld(w.x, w.y);
    editor.render();
}

// No movement gives 1; a full window height gives 0.05 upwards and 20 downwards. The height must
// be above zero.
double ZoomCanvasTool::zoomFactor(double dy, int windowHeight)
{
    const double h = static_cast<double>(windowHeight);
    return dy >= 0.0 ? 1.0 / (1.0 + 19.0 * std::fabs(dy) / h) : 1.0 / (1.0 - 0.95 * std::fabs(dy) / h);
}

void ZoomCanvasTool::onLButtonDown(double x, double y, int)
{
    if (dragging_)
        return;
    previous_ = getEditor().getCanvas()->worldToScreen(Point(x, y));
    dragging_ = true;
}

void ZoomCanvasTool::onMouseMove(double x, double y, int)
{
    if (!dragging_)
        return;
    ModelEditor& editor = getEditor();
    const Point s = editor.getCanvas()->worldToScreen(Point(x, y));
    const double dy = s.y - previous_.y;
    const int height = static_cast<int>(editor.getCanvas()->getWindowHeight());
    previous_ = s;
    // Without a window height there is no proportion to zoom by.
    if (height <= 0)
        return;
    editor.zoomAbout(Point(x, y), zoomFactor(dy, height));
    editor.render();
}

std::string MoveCanvasTool::prompt() const
{
    return "Перетащите чертёж, удерживая левую кнопку мыши";
}

std::string ZoomCanvasTool::prompt() const
{
    return "Ведите мышь с нажатой левой кнопкой: вверх — крупнее, вниз — мельче";
}

}  // namespace model_editor
