/*
 * Draws the bands the tool offers and, where the cursor lies inside one, a guide line with the
 * mark text beside the cursor. The two directions are tested independently, so both can appear in
 * one draw. Everything is read from the tool each time, and only the label gap is in pixels.
 */
#include "editor/feedback/slab_beams_mark_tool_view.h"

#include "editor/feedback/mark_tool_view.h"
#include "editor/tools/marks/slab_beams_mark_tool.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

constexpr int kCentred = 1;
// The label's distance from the cursor, in window pixels.
constexpr double kLabelGap = 10.0;

}  // namespace

SlabBeamsMarkToolView::SlabBeamsMarkToolView(const model_editor::SlabBeamsMarkTool* tool) : tool_(tool)
{
    setKey(tool);
}

void SlabBeamsMarkToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const math::Extent& bands = tool_->getBands();
    const math::Extent& overall = tool_->getExtent();
    const Point cursor(tool_->getCursor().x(), tool_->getCursor().y());
    const Point cursorWindow = toWindow(*this, cursor);
    if (tool_->hasVerticalBand()) {
        // A vertical band takes its sides from the bands extent and its height from the overall
        // extent; the horizontal one below swaps these roles.
        appendBandOutline(*this, math::AlignRect(bands.left, overall.bottom, bands.right, overall.top), out);
        if (bands.left <= cursor.x && cursor.x <= bands.right) {
            // The third point leads back from the top end to the cursor, over the line already
            // drawn, so the polyline ends where the label stands.
            out.push_back(makePolyline({toWindow(*this, Point(cursor.x, overall.bottom)),
                                        toWindow(*this, Point(cursor.x, overall.top)), cursorWindow},
                                       markToolColor()));
            // The gap is subtracted after the conversion to pixels, so it stays the same at any
            // zoom: a cursor at (200,150) puts this turned label at (190,150).
            auto label = makeLabel(tool_->getMarkText(), Point(cursorWindow.x - kLabelGap, cursorWindow.y),
                                   markToolColor(), 1.0);
            label->setHorizontalAlignment(kCentred);
            label->setAngle(90.0);
            out.push_back(label);
        }
    }
    if (tool_->hasHorizontalBand()) {
        appendBandOutline(*this, math::AlignRect(overall.left, bands.bottom, overall.right, bands.top), out);
        if (bands.bottom <= cursor.y && cursor.y <= bands.top) {
            out.push_back(makePolyline({toWindow(*this, Point(overall.left, cursor.y)),
                                        toWindow(*this, Point(overall.right, cursor.y)), cursorWindow},
                                       markToolColor()));
            // Unturned text is moved along y instead: the same cursor at (200,150) gives
            // (200,160).
            auto label = makeLabel(tool_->getMarkText(), Point(cursorWindow.x, cursorWindow.y + kLabelGap),
                                   markToolColor(), 1.0);
            label->setHorizontalAlignment(kCentred);
            out.push_back(label);
        }
    }
}

}  // namespace View2D
