/*
 * Converts between mouse, window and model coordinates through one viewport mapping, and keeps
 * that mapping right as the window is resized or the view is fitted to a rectangle. Changes of the
 * visible rectangle after construction go through setWorldRectXYWH, which also drops the fitted
 * mark; resize and zoomToFit therefore set the mark again afterwards. The projection methods load
 * the same mapping into GL and switch the font manager to match. Snapping and view states are thin
 * layers over the snap data and a map keyed by view.
 */
#include "editor/editor_canvas.h"

#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_font_manager.h"

namespace model_editor {

using math::geometry2D::Point;

EditorCanvas::EditorCanvas(ModelEditor* editor) : editor_(editor) { reset(); }

// Inverse of worldToScreen with the mouse's y flipped first. With a window height of 600, scales
// of 0.2 and no offset, mouse (200, 150) gives x = 200 / 0.2 = 1,000 and y = 450 / 0.2 = 2,250.
Point EditorCanvas::screenToWorld(double x, double y) const
{
    return Point((x - mapping_.offsetX()) / mapping_.scaleX(),
                 (mapping_.windowHeight() - y - mapping_.offsetY()) / mapping_.scaleY());
}

Point EditorCanvas::worldToScreen(const Point& p) const { return mapping_.toScreen(p); }

// Flips with the screen rectangle's height, while screenToWorld uses the window height;
// setWindowSize keeps the two equal.
Point EditorCanvas::mouseToScreen(double x, double y) const { return Point(x, getWindowRect().height() - y); }

math::AlignRect EditorCanvas::getVisibleRect() const { return mapping_.worldRect(); }

math::AlignRect EditorCanvas::getWindowRect() const { return mapping_.screenRect(); }

math::AlignRect EditorCanvas::getClientRect() const
{
    return math::AlignRect(0.0, 0.0, mapping_.windowWidth(), mapping_.windowHeight());
}

// Only the mapping and its two flags go back; snap data, pick list, view states and overlay views
// stay.
void EditorCanvas::reset()
{
    mapping_ = ViewportMapping();
    mapping_.setWorldRect(math::AlignRect(0.0, 0.0, 1.0, 1.0));
    sizeKnown_ = false;
    fittedByProgram = false;
}

void EditorCanvas::setWorldRectXYWH(double x, double y, double w, double h)
{
    mapping_.setWorldRect(math::AlignRect(x, y, x + w, y + h));
    fittedByProgram = false;
}

void EditorCanvas::setScreenRectXYWH(double x, double y, double w, double h)
{
    mapping_.setScreenRect(math::AlignRect(x, y, x + w, y + h));
}

void EditorCanvas::setWindowSize(double width, double height)
{
    mapping_.setWindowHeight(height);
    mapping_.setWindowWidth(width);
    sizeKnown_ = true;
    setScreenRectXYWH(0.0, 0.0, width, height);
}

void EditorCanvas::resize(double width, double height)
{
    // A window with a zero side would make the scales infinite; the last
    // mapping stays until a real size arrives.
    if (width <= 0.0 || height <= 0.0)
        return;
    // Ratios of 1 leave the visible rectangle as it is when the first real size arrives. Later,
    // going from 800 to 1,200 pixels wide gives rx = 1.5, so 4,000 visible units become 6,000 and
    // a pixel still covers 5.
    double rx = 1.0;
    double ry = 1.0;
    if (sizeKnown_) {
        const math::AlignRect client = getClientRect();
        if (client.width() > 0.0 && client.height() > 0.0) {
            rx = width / client.width();
            ry = height / client.height();
        }
    }
    // Rectangle and mark are both read before the calls below, which change the mapping and clear
    // the mark.
    const math::AlignRect world = getVisibleRect();
    const bool fitted = fittedByProgram;
    setWindowSize(width, height);
    setWorldRectXYWH(world.left, world.bottom, world.width() * rx, world.height() * ry);
    fittedByProgram = fitted;
}

void EditorCanvas::zoomToFit(const math::AlignRect& rect)
{
    const math::AlignRect client = getClientRect();
    double aspect = 1.0;
    if (client.width() != 0.0 && client.height() != 0.0)
        aspect = client.width() / client.height();
    const double w = rect.width();
    const double h = rect.height();
    // A flat rectangle (h = 0, w > 0) gives infinity and takes the branch where the width decides.
    const double ratio = w / h;
    double shownW = 0.0;
    double shownH = 0.0;
    if (ratio < 1.0) {
        shownH = h;
        shownW = h * aspect;
    } else if (ratio >= aspect) {
        shownW = w;
        shownH = w / aspect;
    } else {
        shownH = h;
        shownW = h * aspect;
    }
    // Scaling the side margins by the aspect keeps both scales equal. In a 1200 x 900 window, a
    // 10,000 x 5,000 rectangle has ratio 2 against 1.33, so 10,000 x 7,500 is shown; the margins
    // make it about 10,533 x 7,900, still 4:3.
    setWorldRectXYWH(rect.left - (shownW - w) / 2.0 - 200.0 * aspect, rect.bottom - (shownH - h) / 2.0 - 200.0,
                     shownW + 400.0 * aspect, shownH + 400.0);
    // Has to follow setWorldRectXYWH, which clears it.
    fittedByProgram = true;
}

namespace {

void applyViewport(const math::AlignRect& screen)
{
    glViewport(static_cast<GLint>(screen.left), static_cast<GLint>(screen.bottom),
               static_cast<GLsizei>(screen.width()), static_cast<GLsizei>(screen.height()));
}

}  // namespace

// Needs a current GL context. Leaves the model-view matrix selected and at identity, so transforms
// applied afterwards do not touch the projection.
void EditorCanvas::applyWorldProjection() const
{
    const math::AlignRect world = getVisibleRect();
    View2D::GlApi& gl = View2D::glApi();
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    gl.ortho2D(world.left, world.right, world.bottom, world.top);
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    applyViewport(getWindowRect());
    Text::GLFontManager::Instance().setWorldMode();
}

void EditorCanvas::applyScreenProjection() const
{
    View2D::GlApi& gl = View2D::glApi();
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    gl.ortho2D(0.0, mapping_.windowWidth(), 0.0, mapping_.windowHeight());
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    applyViewport(getWindowRect());
    Text::GLFontManager::Instance().setScreenMode();
}

void EditorCanvas::recordViewState(const View& view)
{
    ViewState state;
    state.highlighted = view.isHighlighted();
    state.hidden = view.isHidden();
    state.selected = view.isSelected();
    // The first record for a key wins, so fresh flags are only taken after clearViewStates().
    viewStates_.emplace(view.getStateKey(), state);
}

void EditorCanvas::restoreViewState(View& view) const
{
    // A rebuilt view gets its flags back only if its key equals that of the view recorded before.
    const auto found = viewStates_.find(view.getStateKey());
    if (found == viewStates_.end())
        return;
    if (found->second.highlighted)
        view.setHighlighted();
    if (found->second.selected)
        view.select();
}

Point EditorCanvas::snapPoint(const Point& w, const Point& p)
{
    SnapSettings settings;
    settings.reference = Point(referencePoint_.x, referencePoint_.y);
    // Without grid snapping the step is still 10 model units, not zero.
    settings.roundingStep = snapToGrid ? gridParams_.getStep() : 10.0;
    settings.toGeometry = snapToGeometry;
    return snapData_.snap(w, p, settings, mapping_, activeGuidePoints_);
}

bool EditorCanvas::findGuideLineThrough(const Point& p, Point& a, Point& b) const
{
    return snapData_.findGuideLineThrough(p, a, b);
}

}  // namespace model_editor
