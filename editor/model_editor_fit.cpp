// Keeping the house's drawing in view: after an edit that takes it out of
// the window, and after a drawing gesture that ends outside it, the view
// fits the whole drawing, its annotations included, into the part of the
// window that the side panel and the caption box leave free.
#include <algorithm>
#include <cmath>

#include "editor/model_editor.h"
#include "editor/overlays/label_editor_view.h"
#include "editor/side_panel.h"
#include "model/core/project.h"
#include "view2d/framework/screen_box.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

using math::geometry2D::Point;

namespace {

// The fitted drawing stands this many pixels clear of the free part's edges:
// a bubble or a chain's figure touching the window's edge reads as cut.
constexpr double kFitMargin = 24.0;
// Annotations keep their size on screen, so their size in the model follows
// the scale being chosen: each pass fits what the last one drew, and the
// scale settles within a few passes.
constexpr int kFitPasses = 8;
constexpr double kSettledScale = 1e-4;
// A side narrower than this counts as none (a single straight wall).
constexpr double kFlatSide = 1e-6;

// The report and print editors show sheets, which have fits of their own.
bool showsHouse(int editorKind) { return editorKind >= 0 && editorKind != 6 && editorKind != 7; }

}  // namespace

std::optional<math::Extent> ModelEditor::drawingExtent() const
{
    std::optional<math::Extent> extent;
    const auto add = [&extent](const math::Extent& e) { extent = extent ? *extent + e : e; };
    for (const auto& view : views_) {
        if (view && !view->isHidden())
            add(view->getExtent());
    }
    // The annotations draw in window pixels, their texts set by the screen's
    // fonts: what they cover is read off what they draw. The user's guide
    // lines are no part of the house and run across the whole window.
    View2D::PrimitiveList drawn;
    for (const auto& view : segmentViews_) {
        if (view && !view->isHidden() && view->getKind() != kSegmentKind)
            view->getPrimitives(drawn);
    }
    const ViewportMapping& mapping = canvas_->getMapping();
    for (const auto& primitive : drawn) {
        if (!primitive)
            continue;
        const math::Extent box = View2D::screenBox(*primitive);
        const Point a = mapping.toWorld(Point(box.left, box.bottom));
        const Point b = mapping.toWorld(Point(box.right, box.top));
        add(math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0));
    }
    return extent;
}

math::AlignRect ModelEditor::freeWindowRect(double margin) const
{
    const double width = canvas_->getWindowWidth();
    const double height = canvas_->getWindowHeight();
    double right = width;
    const double covered = sidePanel(getEditorKind()).coveredWidth();
    if (covered > 0.0 && width > 2.0 * covered)
        right = width - covered;
    double top = height;
    if (const auto* caption = dynamic_cast<const View2D::LabelEditorView*>(canvas_->captionView.get())) {
        for (const Point& corner : caption->getBoxCorners())
            top = std::min(top, corner.y);
    }
    return math::AlignRect(margin, margin, std::max(margin, right - margin), std::max(margin, top - margin));
}

bool ModelEditor::showsWhole(const math::Extent& extent) const
{
    const math::AlignRect free = freeWindowRect();
    const Point a = canvas_->worldToScreen(Point(extent.left, extent.bottom));
    const Point b = canvas_->worldToScreen(Point(extent.right, extent.top));
    return free.contains(a) && free.contains(b);
}

void ModelEditor::fitDrawing()
{
    const math::AlignRect free = freeWindowRect(kFitMargin);
    const double windowWidth = canvas_->getWindowWidth();
    const double windowHeight = canvas_->getWindowHeight();
    if (!(free.width() > 0.0) || !(free.height() > 0.0) || !(windowWidth > 0.0) || !(windowHeight > 0.0))
        return;
    double scale = canvas_->getMapping().scaleX();
    for (int pass = 0; pass < kFitPasses; ++pass) {
        const std::optional<math::Extent> extent = drawingExtent();
        if (!extent)
            return;
        // Pixels per model unit that fit each side; a flat side sets none.
        double fitted = 0.0;
        if (extent->width() > kFlatSide)
            fitted = free.width() / extent->width();
        if (extent->height() > kFlatSide)
            fitted = fitted > 0.0 ? std::min(fitted, free.height() / extent->height()) : free.height() / extent->height();
        if (fitted > 0.0 && std::isfinite(fitted))
            scale = fitted;
        if (!(scale > 0.0) || !std::isfinite(scale))
            return;
        const double previous = canvas_->getMapping().scaleX();
        const Point centre = extent->center();
        const Point target = free.center();
        canvas_->setWorldRectXYWH(centre.x - target.x / scale, centre.y - target.y / scale, windowWidth / scale,
                                  windowHeight / scale);
        if (std::fabs(scale - previous) <= kSettledScale * scale)
            break;
    }
    // The program chose this view: it follows the next edit as a fit would.
    canvas_->fittedByProgram = true;
    if (toolView_)
        toolView_->updateGeometry();
}

void ModelEditor::keepDrawingInView()
{
    if (!showsHouse(getEditorKind()))
        return;
    const unsigned long edit = logic_model::ProjectSingleton::Instance().editCount();
    const std::optional<math::Extent> before = drawn_;
    const bool edited = edit != drawnAtEdit_;
    drawnAtEdit_ = edit;
    drawn_ = drawingExtent();
    if (!edited || !canvas_->isSizeKnown() || !drawn_)
        return;
    // A view the user moved off part of the drawing is theirs to keep; one
    // the program fitted (and the user left as it was) follows the drawing.
    if (showsWhole(*drawn_) || (before && !showsWhole(*before) && !canvas_->fittedByProgram))
        return;
    fitDrawing();
    drawn_ = drawingExtent();
}

void ModelEditor::bringIntoView(const std::vector<Point>& points)
{
    const math::AlignRect free = freeWindowRect();
    const bool shown = std::all_of(points.begin(), points.end(),
                                   [this, &free](const Point& p) { return free.contains(canvas_->worldToScreen(p)); });
    if (shown)
        return;
    fitDrawing();
    drawn_ = drawingExtent();
    render();
}

}  // namespace model_editor
