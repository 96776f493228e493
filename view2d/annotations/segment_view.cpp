/*
 * Puts a guide segment on screen as a line through two reference points and offers the same line
 * for snapping. isShownHere decides whether the attached editor shows it; placedEnds gives the
 * ends, and the reference points are derived from those. Drawing and picking map them to window
 * pixels on every call, while the snap segment is set only when updateGeometry runs, so a changed
 * segment or editor reaches it only after another run.
 */
#include "view2d/annotations/segment_view.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

const int kWallEditorKind = 1;
const double kHitPixels = 5.0;

bool sameCoordinates(const math::geometry3D::Point& a, const math::geometry3D::Point& b)
{
    return math::isEqual(a.x(), b.x(), 0.00001) && math::isEqual(a.y(), b.y(), 0.00001) &&
           math::isEqual(a.z(), b.z(), 0.00001);
}

}  // namespace

SegmentView::SegmentView(const Service::Segment* segment, int mode) : View(nullptr), segment_(segment), mode_(mode)
{
    setKey(segment);
    updateGeometry();
}

// shared_ keeps the segment alive, and segment_ is the raw pointer the methods read. The key is
// that raw pointer too, so both constructors key the same segment alike.
SegmentView::SegmentView(const boost::shared_ptr<const Service::Segment>& segment, int mode)
    : View(nullptr), shared_(segment), segment_(segment.get()), mode_(mode)
{
    setKey(segment_);
    updateGeometry();
}

// A null segment is never shown, and the drawing and picking methods rely on this test before they
// read the segment. With no editor attached, the view is treated as being outside a wall
// elevation.
bool SegmentView::isShownHere() const
{
    if (!segment_)
        return false;
    const model_editor::ViewHost* host = getEditor();
    if (host && host->getEditorKind() == kWallEditorKind) {
        math::geometry3D::Point start, end;
        // Start is compared with start and end with end, so an axis running the other way does not
        // match.
        return segment_->isOnAxis() && host->getShownAxis(start, end) &&
               sameCoordinates(segment_->getAxisStart(), start) && sameCoordinates(segment_->getAxisEnd(), end);
    }
    return !segment_->isOnAxis();
}

void SegmentView::placedEnds(Point& s1, Point& s2) const
{
    s1 = segment_->getFirstPoint();
    s2 = segment_->getSecondPoint();
    const model_editor::ViewHost* host = getEditor();
    math::geometry3D::Point start, end;
    if (segment_->isOnAxis() && host && host->getEditorKind() == kWallEditorKind && host->getShownAxis(start, end)) {
        // The elevation runs along the axis from its start: a segment made on
        // the axis stands at its distance from that start.
        const double along = (segment_->getAxisStart() - start).length();
        s1.x += along;
        s2.x += along;
    }
}

Point SegmentView::getFirstReference() const
{
    Point s1, s2;
    placedEnds(s1, s2);
    switch (segment_->getOrientation()) {
    case Service::kHorizontalSegment:
        // The mean height, with x 0 here and 1 in the second reference, keeps the line exactly
        // level: ends at y 100 and 104 give (0, 102) and (1, 102).
        return Point(0.0, s2.y - (s2.y - s1.y) / 2.0);
    case Service::kVerticalSegment:
        return Point(s2.x - (s2.x - s1.x) / 2.0, 0.0);
    default:
        return s1;
    }
}

Point SegmentView::getSecondReference() const
{
    Point s1, s2;
    placedEnds(s1, s2);
    switch (segment_->getOrientation()) {
    case Service::kHorizontalSegment:
        return Point(1.0, s2.y - (s2.y - s1.y) / 2.0);
    case Service::kVerticalSegment:
        return Point(s2.x - (s2.x - s1.x) / 2.0, 1.0);
    default:
        return s2;
    }
}

model_editor::Segment SegmentView::getAxisSegment() const
{
    if (!segment_)
        return model_editor::Segment();
    return model_editor::Segment{getFirstReference(), getSecondReference()};
}

void SegmentView::updateGeometry()
{
    // Cleared first, so repeated calls leave one snap segment at most and a hidden guide leaves
    // none.
    clearSegments();
    if (isShownHere())
        addSegment(getAxisSegment());
}

void SegmentView::getPrimitives(PrimitiveList& out) const
{
    if (!isShownHere())
        return;
    // The reference points, not the segment's own ends: a horizontal or
    // vertical guide is drawn where the user sees it snap.
    const Point p = toWindow(*this, getFirstReference());
    const Point q = toWindow(*this, getSecondReference());
    auto polyline = boost::make_shared<Polyline2D>(Color(0.0, 0.0, 1.0, 0.5), 1.0, 0xCCCC);
    for (const Point& at : clipLineToRect(p, q, windowRect(*this)))
        polyline->addPoint(at);
    out.push_back(polyline);
}

bool SegmentView::hitTest(const Point& p) const
{
    if (!isShownHere())
        return false;
    const Point a = toWindow(*this, getFirstReference());
    const Point b = toWindow(*this, getSecondReference());
    // Both references fall on one pixel position when a free segment has no length; there is then
    // no line to measure from.
    if (math::isEqual((b - a).length(), 0.0, 1e-9))
        return false;
    double distance = 0.0;
    math::geometry2D::projectPointOnLine(p, a, b, &distance, nullptr);
    // A point 4.9 pixels away hits, one exactly 5 away does not.
    return distance < kHitPixels;
}

}  // namespace View2D
