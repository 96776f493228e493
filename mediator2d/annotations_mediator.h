#pragma once
// The annotations part: dimensions, labels, axes and guide segments of the
// editors and report drawings. The guide segments the user adds are kept here
// for the whole run of the program: every editor shows them, and neither an
// editor switch nor a new project drops them.
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "view2d/annotations/guide_segment.h"
#include "mediator2d/editor_view_set.h"
#include "view2d/framework/view.h"

namespace View2D {

class Logic2DMediatorImpl;

namespace Service {
class TextLabel;
class Axis;
class LabelSynchro;
}  // namespace Service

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

    // --- Filling an annotation set: what the program generates, never
    // user-defined. No update bracket: the set belongs to a drawing.
    // The point of a dimension line `tier` x 200 to the left of a -> b, halfway.
    static math::geometry2D::Point tierPoint(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                                             int tier);
    // Measures the horizontal or vertical span of a and b.
    void addTierDimension(const math::geometry2D::Point& a, const math::geometry2D::Point& b, int tier,
                          model_editor::EditorViewSet& set) const;
    // Measures the straight distance of a and b.
    void addAlignedTierDimension(const math::geometry2D::Point& a, const math::geometry2D::Point& b, int tier,
                                 model_editor::EditorViewSet& set) const;
    void addLevelDimension(const math::geometry2D::Point& base, const math::geometry2D::Point& level, int mode,
                           bool flag, model_editor::EditorViewSet& set) const;
    void addSlopeDirection(const std::vector<math::geometry3D::Point>& points,
                           std::vector<boost::shared_ptr<Service::Dimension>>& dimensions) const;
    void addVertScale(double height, double x, double base, double step, model_editor::EditorViewSet& set) const;
    void addTextLabel(const boost::shared_ptr<Service::TextLabel>& label, model_editor::EditorViewSet& set) const;
    void addPlanAxis(const boost::shared_ptr<Service::Axis>& axis, model_editor::EditorViewSet& set) const;
    // Into the dimension chain of axes, at its front or its end.
    void addAxis(const boost::shared_ptr<Service::Axis>& axis, bool atFront, model_editor::EditorViewSet& set) const;
    void addSlabLevel(double level, double xFrom, double xTo, bool wallAbove, bool upper,
                      model_editor::EditorViewSet& set) const;
    void addLabelSynchro(const boost::shared_ptr<Service::LabelSynchro>& synchro,
                         model_editor::EditorViewSet& set) const;

    // Updates the set's synchronised labels; one whose wall, course or log
    // has left the house since the set was filled is passed over, as its
    // element may be freed.
    void updateLabelSynchros(model_editor::EditorViewSet& set) const;

    // Appends the views of a set: axes, slab levels, the axis chain, labels,
    // scales, segments, then dimensions by kind. Synchronisers draw nothing.
    void makeViews(const model_editor::EditorViewSet& set, model_editor::ViewList& views) const;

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
