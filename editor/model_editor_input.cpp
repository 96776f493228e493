// Window events of the editor base: window points become snapped model
// points for the current tool; the shared editing keys.
//
// Every call into the tool goes through a local copy of its shared pointer:
// move, copy and rotate end themselves with setTool from inside their own
// handler, and must outlive that handler.
#include <locale>
#include <sstream>

#include "editor/editor_dialogs.h"
#include "editor/editors_manager.h"
#include "editor/key_codes.h"
#include "editor/model_editor.h"
#include "editor/status_bar.h"
#include "editor/tools/tool.h"

namespace model_editor {

using math::geometry2D::Point;

Point ModelEditor::snapMousePoint(int x, int y)
{
    return canvas_->snapPoint(canvas_->mouseToScreen(x, y), canvas_->screenToWorld(x, y));
}

void ModelEditor::dispatchToTool(void (Tool::*handler)(double, double, int), double x, double y, int flags)
{
    const boost::shared_ptr<Tool> tool = tool_;
    if (tool)
        ((*tool).*handler)(x, y, flags);
    // A click or a typed point may take the gesture to its next step.
    if (handler != &Tool::onMouseMove && handler != &Tool::onMouseHover)
        showPrompt();
}

bool ModelEditor::askTypedPoint(Point& point)
{
    const math::geometry2D::Vector& reference = canvas_->referencePoint();
    double dx = point.x - reference.x;
    double dy = point.y - reference.y;
    if (!editorDialogs().askPosition(dx, dy))
        return false;
    point.set(dx + reference.x, dy + reference.y);
    return true;
}

void ModelEditor::onMouseMove(int x, int y, unsigned /*flags*/)
{
    const Point p = canvas_->screenToWorld(x, y);
    const Point q = snapMousePoint(x, y);
    canvas_->cursorPoint() = q;

    std::ostringstream text;
    // The program's locale must not turn the numbers into "1 230,5".
    text.imbue(std::locale::classic());
    text << "координаты курсора: x=" << q.x << " y=" << q.y;
    gui::IStatusBar::Instance().setText(text.str());

    if (canvas_->panning) {
        const math::geometry3D::Point& start = canvas_->panStart;
        panBy(p.x - start.x(), p.y - start.y());
    }
    dispatchToTool(&Tool::onMouseMove, q.x, q.y, 0);
    if (const boost::shared_ptr<View> toolView = toolView_)
        toolView->updateGeometry();
}

void ModelEditor::onMouseHover(int x, int y, unsigned /*flags*/)
{
    const Point q = snapMousePoint(x, y);
    dispatchToTool(&Tool::onMouseHover, q.x, q.y, 0);
}

void ModelEditor::onLButtonDown(int /*x*/, int /*y*/, unsigned flags)
{
    Point point = canvas_->cursorPoint();
    if ((flags & kMouseControl) && !askTypedPoint(point))
        return;
    if (flags & kMouseShift) {
        setReferencePoint(point);
        if (canvas_->anchorView)
            canvas_->anchorView->updateGeometry();
        rebuildSnapCandidates();
    }
    dispatchToTool(&Tool::onLButtonDown, point.x, point.y, static_cast<int>(flags));
}

void ModelEditor::onLButtonUp(int x, int y, unsigned flags)
{
    const Point q = snapMousePoint(x, y);
    dispatchToTool(&Tool::onLButtonUp, q.x, q.y, static_cast<int>(flags));
}

void ModelEditor::onLButtonDblClk(int /*x*/, int /*y*/, unsigned /*flags*/)
{
    const Point cursor = canvas_->cursorPoint();
    dispatchToTool(&Tool::onLButtonDblClk, cursor.x, cursor.y, 0);
}

void ModelEditor::onRButtonDown(int x, int y, unsigned flags)
{
    if (!(flags & kMouseShift)) {
        const Point p = canvas_->screenToWorld(x, y);
        dispatchToTool(&Tool::onRButtonDown, p.x, p.y, static_cast<int>(flags));
        return;
    }
    Point point = canvas_->cursorPoint();
    if ((flags & kMouseControl) && !askTypedPoint(point))
        return;
    setReferencePoint(point);
}

void ModelEditor::onMButtonDown(int x, int y, unsigned /*flags*/)
{
    canvas_->panning = true;
    canvas_->panStart = math::geometry3D::Point(canvas_->screenToWorld(x, y));
}

void ModelEditor::onMButtonUp(int /*x*/, int /*y*/, unsigned /*flags*/) { canvas_->panning = false; }

void ModelEditor::onMouseWheel(int x, int y, int notches, unsigned /*flags*/)
{
    const Point centre = canvas_->screenToWorld(x, y);
    // Forward zooms in by one step however many notches the message carries;
    // backward zooms out by 1.2 per notch; no notch is a refused step.
    double factor = 0.0;
    if (notches > 0)
        factor = 0.8;
    else if (notches < 0)
        factor = 1.2 * -notches;
    zoomAbout(centre, factor);
    render();
}

void ModelEditor::onKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    const double step = 0.1 * canvas_->getVisibleRect().height();
    Point& cursor = canvas_->cursorPoint();
    switch (key) {
    case kKeyEscape: {
        const boost::shared_ptr<Tool> tool = tool_;
        if (tool)
            tool->cancel();
        break;
    }
    case kKeySpace:
    case kKeyMultiply: {
        Point point(canvas_->referencePoint().x, canvas_->referencePoint().y);
        if (!askTypedPoint(point))
            break;
        setReferencePoint(point);
        dispatchToTool(&Tool::onLButtonDown, point.x, point.y, 0);
        break;
    }
    case kKeyLeft:
        panBy(step, 0.0);
        cursor.set(cursor.x - step, cursor.y);
        break;
    case kKeyRight:
        panBy(-step, 0.0);
        cursor.set(cursor.x + step, cursor.y);
        break;
    case kKeyUp:
        panBy(0.0, -step);
        cursor.set(cursor.x, cursor.y + step);
        break;
    case kKeyDown:
        panBy(0.0, step);
        cursor.set(cursor.x, cursor.y - step);
        break;
    case kKeyDelete: {
        EditorsManagerImpl* manager = EditorsManagerImpl::Instance();
        ModelEditor* current = manager ? manager->currentEditor() : nullptr;
        (current ? current : this)->deleteSelected();
        break;
    }
    case kKeyAdd:
        zoomAbout(canvas_->getVisibleRect().center(), 0.8);
        break;
    case kKeySubtract:
        zoomAbout(canvas_->getVisibleRect().center(), 1.2);
        break;
    default: {
        const boost::shared_ptr<Tool> tool = tool_;
        if (tool)
            tool->onKeyDown(static_cast<int>(key), static_cast<int>(repeat), static_cast<int>(flags));
        break;
    }
    }
    // A key the tool took may move its gesture on; a key it did not (a
    // command's, F9) leaves the command's message standing.
    showPrompt(false);
}

void ModelEditor::showPrompt(bool evenUnchanged)
{
    const std::string prompt = tool_ ? tool_->prompt() : std::string();
    if (!evenUnchanged && prompt == shownPrompt_)
        return;
    // Told again after every step, so a prompt outlasts the edit its last
    // click made (which ends a command's message); a tool without one takes
    // back only what a tool said.
    if (!prompt.empty() || !shownPrompt_.empty())
        gui::tellCommandResult(prompt);
    shownPrompt_ = prompt;
}

}  // namespace model_editor
