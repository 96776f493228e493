#pragma once
// A guide segment in an editor: an infinite dotted, translucent blue line
// across the window that the cursor snaps to. Segments made on a building axis
// show only in that axis's wall elevation; the others in every other editor.
// Drawn and picked in window pixels.
#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "view2d/annotations/guide_segment.h"
#include "view2d/framework/view.h"

namespace View2D {

class SegmentView : public model_editor::View {
public:
    // The segment outlives the view.
    SegmentView(const Service::Segment* segment, int mode);
    // Shares the segment: an editor may still hold the view for a moment
    // after the segment is deleted.
    SegmentView(const boost::shared_ptr<const Service::Segment>& segment, int mode);

    void getPrimitives(PrimitiveList& out) const override;
    // p in window pixels: on the drawn line within a few pixels.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    // Offers the line as a snap segment while the segment is shown here.
    void updateGeometry() override;
    bool hasAxisSegment() const override { return true; }
    model_editor::Segment getAxisSegment() const override;
    int getKind() const override { return model_editor::kSegmentKind; }
    const void* getModelElement() const override { return segment_; }

    const Service::Segment* getSegment() const { return segment_; }
    // Two model points of the drawn line.
    math::geometry2D::Point getFirstReference() const;
    math::geometry2D::Point getSecondReference() const;
    // Whether the editor the view is attached to shows the segment.
    bool isShownHere() const;

private:
    // The segment's ends as drawn in the attached editor.
    void placedEnds(math::geometry2D::Point& s1, math::geometry2D::Point& s2) const;

    boost::shared_ptr<const Service::Segment> shared_;
    const Service::Segment* segment_;
    int mode_;
};

}  // namespace View2D
