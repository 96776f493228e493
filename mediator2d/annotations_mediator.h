#pragma once
// The annotations part: dimensions, labels, axes and guide segments of the
// editors and report drawings. The guide segments the user adds are kept here
// for the whole run of the program: every editor shows them, and neither an
// editor switch nor a new project drops them.
#include <list>

#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "view2d/annotations/guide_segment.h"
#include "view2d/framework/view.h"

namespace View2D {

class Logic2DMediatorImpl;

// What the add-segment tool hands over: the segment's two points in the
// drawing, what it stands for (Service::SegmentOrientation), whether it was
// made on a building axis in the wall editor, and that axis's model ends.
struct SegmentRecord {
    math::geometry2D::Point first;
    math::geometry2D::Point second;
    int orientation = Service::kObliqueSegment;
    bool onAxis = false;
    math::geometry3D::Point axisStart;
    math::geometry3D::Point axisEnd;
};

class AnnotationsMediator {
public:
    using SegmentList = std::list<boost::shared_ptr<Service::Segment>>;

    explicit AnnotationsMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    AnnotationsMediator(const AnnotationsMediator&) = delete;
    AnnotationsMediator& operator=(const AnnotationsMediator&) = delete;

    // For a new project and an editor rebuild; the guide segments stay.
    void reset() {}

    // --- Guide segments
    // Appends a user segment, inside one house update bracket.
    void addSegment(const SegmentRecord& record);
    // Erases the first stored segment equal to it (Service::Segment equality),
    // inside one update bracket, then updates the current editor. Nothing
    // when none is equal. The argument may be a stored segment itself.
    void deleteSegment(const Service::Segment& segment);
    // The same, under the name the tools use.
    void removeSegment(const Service::Segment& segment) { deleteSegment(segment); }
    // One SegmentView (mode 1) per stored segment, in order.
    model_editor::ViewList makeSegmentViews() const;
    const SegmentList& getSegments() const { return segments_; }

    Logic2DMediatorImpl* const mediator;

private:
    SegmentList segments_;
};

}  // namespace View2D
