/*
 * Draws two different pictures depending on the tool's state: band outlines with guide lines while
 * it waits for the start, and leaders with labels while the rubber band runs. Other states draw
 * nothing. The view holds no copy of the tool's data, so each draw reads the current points, and
 * the model points are converted to window pixels last.
 */
#include "editor/feedback/mark_tool_view.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/marks/mark_tool.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

// Label texts: 2 starts the text at the anchor, 0 ends it there.
constexpr int kTextStartsAtAnchor = 2;
constexpr int kTextEndsAtAnchor = 0;
// The knee of a leader, in model units.
constexpr double kLeaderTail = 100.0;

}  // namespace

Color markToolColor() { return Color(0.0, 0.0, 1.0, 1.0); }

void appendBandOutline(const model_editor::View& view, const math::AlignRect& band, PrimitiveList& out)
{
    auto outline = boost::make_shared<Polyline2D>(markToolColor(), 1.0, kDashedStipple);
    // The first corner is repeated as the fifth point, because the polyline needs it to draw the
    // closing side.
    for (const Point& p : {Point(band.left, band.bottom), Point(band.left, band.top), Point(band.right, band.top),
                           Point(band.right, band.bottom), Point(band.left, band.bottom)})
        outline->addPoint(toWindow(view, p));
    out.push_back(outline);
}

MarkToolView::MarkToolView(const model_editor::MarkTool* tool) : tool_(tool) { setKey(tool); }

void MarkToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const Point cursor = tool_->getEnd();
    const Point cursorWindow = toWindow(*this, cursor);
    const math::AlignRect window = windowRect(*this);
    if (tool_->getState() == model_editor::LineTool::kWaitingForStart) {
        if (tool_->isInVerticalBand()) {
            const math::AlignRect& band = tool_->getVerticalBand();
            appendBandOutline(*this, band, out);
            // The outline appears whenever the tool reports the band, but the guide needs the
            // cursor between the band's edges, both included. It spans the whole window height, so
            // it is built from window coordinates directly.
            if (band.left <= cursor.x && cursor.x <= band.right)
                out.push_back(makeLine(Point(cursorWindow.x, window.bottom), Point(cursorWindow.x, window.top),
                                       markToolColor()));
        }
        if (tool_->isInHorizontalBand()) {
            const math::AlignRect& band = tool_->getHorizontalBand();
            appendBandOutline(*this, band, out);
            if (band.bottom <= cursor.y && cursor.y <= band.top)
                out.push_back(makeLine(Point(window.left, cursorWindow.y), Point(window.right, cursorWindow.y),
                                       markToolColor()));
        }
        return;
    }
    if (tool_->getState() != model_editor::LineTool::kRubberBand)
        return;
    const Vector v = tool_->getEnd() - tool_->getStart();
    const double angle = v.angle();
    // Exactly 90 or 270 degrees counts as left. A drag of (300,200) has an angle of about 34
    // degrees, so the knee lies at the point plus (300,200) and the tail ends at plus (400,200). A
    // drag of (-300,200) ends its tail at plus (-400,200), with the text ending at the knee.
    const bool right = angle < 90.0 || angle > 270.0;
    const Vector tail(right ? kLeaderTail : -kLeaderTail, 0.0);
    const auto& points = tool_->getMarkPoints();
    const auto& labels = tool_->getLabels();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point knee = points[i] + v;
        out.push_back(makePolyline({toWindow(*this, points[i]), toWindow(*this, knee), toWindow(*this, knee + tail)},
                                   markToolColor()));
        // The label list may be shorter than the point list; a point without a label still gets
        // its leader, with an empty text.
        auto label = makeLabel(i < labels.size() ? labels[i] : std::string(), toWindow(*this, knee), markToolColor(),
                               1.0);
        label->setHorizontalAlignment(right ? kTextStartsAtAnchor : kTextEndsAtAnchor);
        out.push_back(label);
    }
}

}  // namespace View2D
