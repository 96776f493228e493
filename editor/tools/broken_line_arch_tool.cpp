/*
 * Extends the broken-line gesture with segments that can be bent into arcs. A record in arcs_ goes
 * with each point and describes the segment ending there, so both lists must grow and be cleared
 * together. Tab moves between drawing and arc mode; in arc mode mouse moves preview the bend and a
 * click fixes it. Finishing runs the base class's finish(), which applies the line before the
 * overridden cancel() drops points and records.
 */
#include "editor/tools/broken_line_arch_tool.h"

#include <cmath>
#include <limits>

#include <boost/make_shared.hpp>

#include "editor/feedback/broken_line_arch_tool_view.h"
#include "editor/key_codes.h"
#include "editor/tools/gesture_text.h"
#include "geometry/lines/lines2d.h"

namespace model_editor {

using math::geometry2D::Point;

boost::shared_ptr<View> BrokenLineArchTool::createView()
{
    return boost::make_shared<View2D::BrokenLineArchToolView>(this);
}

// The centre is where the perpendicular bisectors of a-c and b-c cross. For (0, 0), (2, 0) and (1,
// 1) they start at (0.5, 0.5) and (1.5, 0.5) and meet at (1, 0), giving radius 1.
BrokenLineArchTool::Arc BrokenLineArchTool::arcThrough(const Point& a, const Point& b, const Point& c)
{
    const Point m1 = math::geometry2D::midpoint(a, c);
    const Point m2 = math::geometry2D::midpoint(b, c);
    const math::geometry2D::Vector u = (c - a).leftNormal();
    const math::geometry2D::Vector v = (c - b).leftNormal();
    // The crossing is written whenever the two lines cross at all.
    double ta = std::numeric_limits<double>::quiet_NaN();
    double tb = 0.0;
    Point centre;
    Arc arc;
    math::geometry2D::intersectSegments(m1, m1 + u, m2, m2 + v, &ta, &tb, &centre);
    // Collinear points, or a repeated one, give no circle: a straight segment.
    if (std::isnan(ta))
        return arc;
    arc.centre = centre;
    arc.radius = (centre - c).length();
    // Triangle m1, m2, c is a, b, c halved towards c, so it turns the same way.
    arc.side = math::geometry2D::crossProduct(m1, m2, c) > 0.0;
    return arc;
}

void BrokenLineArchTool::bendLastSegment(const Point& c)
{
    // Needs two points; arc mode is entered only with that many.
    const std::size_t n = points_.size();
    arcs_.back() = arcThrough(points_[n - 2], points_[n - 1], c);
}

void BrokenLineArchTool::closeAndFinish()
{
    points_.push_back(points_.front());
    // The closing segment is straight, and its record keeps the lists equal in length.
    arcs_.push_back(Arc());
    finish();
}

void BrokenLineArchTool::onLButtonDown(double x, double y, int)
{
    const Point p(x, y);
    if (state_ == kIdle) {
        arcs_.clear();
        points_.push_back(p);
        arcs_.push_back(Arc());
        state_ = kDrawing;
        return;
    }
    if (state_ == kArcMode) {
        bendLastSegment(p);
        state_ = kDrawing;
        return;
    }
    if (state_ != kDrawing)
        return;
    class_ = classify(p);
    switch (class_) {
    case kNewPoint:
        points_.push_back(p);
        arcs_.push_back(Arc());
        break;
    case kClosesLine:
        closeAndFinish();
        break;
    case kEndsLine:
        finish();
        break;
    case kNearFirstTooFew:
        // Two points joined by an arc already make a closed shape.
        if (points_.size() == 2 && (arcs_.front().radius > 0.0 || arcs_.back().radius > 0.0))
            closeAndFinish();
        break;
    default:
        break;
    }
}

void BrokenLineArchTool::cancel()
{
    BrokenLineTool::cancel();
    arcs_.clear();
}

void BrokenLineArchTool::onKeyDown(int key, int, int)
{
    if (key != kKeyTab)
        return;
    if (state_ == kDrawing && points_.size() > 1) {
        state_ = kArcMode;
    } else if (state_ == kArcMode) {
        state_ = kDrawing;
        // Leaving by Tab discards the previewed bend, and any earlier bend of this segment too.
        arcs_.back() = Arc();
    }
}

void BrokenLineArchTool::onMouseMove(double x, double y, int)
{
    const Point p(x, y);
    class_ = classify(p);
    cursor_ = p;
    if (state_ == kDrawing)
        showDelta(measurementText(cursor_, points_.back()));
    else if (state_ == kArcMode)
        bendLastSegment(cursor_);
}

}  // namespace model_editor
