#pragma once
// The annotations part: dimensions, labels, axes and guide segments of the
// editors and report drawings. The guide segments the user adds are kept here
// for the whole run of the program: every editor shows them, and neither an
// editor switch nor a new project drops them.
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "view2d/annotations/guide_segment.h"
#include "mediator2d/editor_view_set.h"
#include "mediator2d/report_part.h"
#include "view2d/framework/view.h"

namespace View2D {

class Logic2DMediatorImpl;

namespace Service {
class TextLabel;
class Axis;
class LabelSynchro;
}  // namespace Service

// What the three-point and perpendicular dimension tools hand over: the two
// measured points, the point the dimension line runs through and the
// measuring rule (Service::ThreePointsValueMode).
struct ThreePointsDimensionRecord {
    math::geometry2D::Point first;
    math::geometry2D::Point second;
    math::geometry2D::Point third;
    int rule = 0;
};

// What the angle tool hands over: a point of the first leg, the vertex, a
// point of the second leg and the point the arc runs through.
struct AngleDimensionRecord {
    math::geometry2D::Point first;
    math::geometry2D::Point vertex;
    math::geometry2D::Point third;
    math::geometry2D::Point arc;
};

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
    // The house's axes that reach the plan rectangle (the extent's height
    // range is ignored), with their bubbles outside it and dimension chains
    // between neighbouring straight axes; with edge dimensions also out to
    // the rectangle's edges and over its whole width and height. Given the
    // extent of what the sheet draws with them (walls of other parts of the
    // house under a wing's roof), the chains and bubbles stand their tiers
    // beyond its edges rather than the rectangle's.
    void addRoofAxes(math::Extent extent, bool withEdgeDimensions, model_editor::EditorViewSet& set,
                     const std::optional<math::Extent>& drawing = std::nullopt) const;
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

    // --- The user's own annotations of a drawing report. They are stored
    // only while the report editor shows a drawing report (ReportPart gives
    // its lists); anything made otherwise is discarded. Each stored change
    // is one undo step of the reports.
    // False, and the object left unstored, when no drawing takes it.
    bool storeTextLabel(const boost::shared_ptr<Service::TextLabel>& label);
    // Sets the dimension user-defined before it is stored.
    bool storeDimension(const boost::shared_ptr<Service::Dimension>& dimension);
    // The label dialog for a new label at the point (x, y); stored on OK.
    void createTextLabel(const math::geometry3D::Point& at);
    // A label with the outline's area in square metres at a point well inside
    // it; stored on OK. A self-crossing outline gives nothing, silently.
    void addAreaLabel(const std::vector<math::geometry2D::Point>& outline);
    void addThreePointsDimension(const ThreePointsDimensionRecord& record);
    void addAngleDimension(const AngleDimensionRecord& record);
    // The points measured, then the direction point last: a chain of
    // dimensions between neighbours along the side the direction point lies
    // beyond (right or left: a vertical chain; above or below: horizontal).
    // A direction point inside the points' box or in a corner sector, or
    // fewer than two distinct positions, gives nothing.
    void addDimensionChain(const std::vector<math::geometry2D::Point>& points);
    // Erases each listed object from the drawing (the first entry that is
    // that object). Only three-point and angle dimensions are erased.
    void deleteTextLabels(const ReportPart::TextLabelList& labels);
    void deleteDimensions(const ReportPart::DimensionList& dimensions);
    // In any editor: moves three-point and angle dimensions (texts
    // recomputed) and labels by v; other dimension kinds stay.
    void moveDimensions(const ReportPart::DimensionList& dimensions, const math::geometry2D::Vector& v);
    void moveTextLabels(const ReportPart::TextLabelList& labels, const math::geometry2D::Vector& v);
    // The label dialog on the one selected text label of the current editor;
    // on OK the label takes the edit and the editor rebuilds its views.
    void editTextLabel();
    // No two edges that are not neighbours cross.
    static bool isSimpleOutline(const std::vector<math::geometry2D::Point>& outline);

    Logic2DMediatorImpl* const mediator;

private:
    // The straight axes of one direction met so far: how many, and the
    // coordinates of the first and the last.
    struct StraightRun {
        int count = 0;
        double first = 0.0;
        double last = 0.0;
    };
    // The chains of one side of a roof plan: the first and last straight axes
    // out to the edges low and high, the overall chain, and the bubbles'
    // indices beyond them; at(c) is the chain's point at coordinate c.
    void layChains(const StraightRun& run, double low, double high,
                   const std::function<math::geometry2D::Point(double)>& at, bool upwards, bool withEdgeDimensions,
                   const std::vector<boost::shared_ptr<Service::Axis>>& axes, model_editor::EditorViewSet& set) const;

    SegmentList segments_;
};

}  // namespace View2D
