/*
 * Fills an annotation set with generated dimensions, axes, labels, scales and slab levels, and
 * then turns the filled set into views. The add methods either build the element from plain values
 * or take a shared one, and append it to the matching list of the caller's set; the mediator
 * itself keeps nothing of it. makeViews then walks those lists in a fixed order and appends to the
 * view list, so it has to run after the filling: an element added later gets no view from that
 * call.
 */
#include <boost/make_shared.hpp>

#include "mediator2d/annotations/annotations_mediator.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/label_synchro.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/line_dimension_view.h"
#include "view2d/annotations/segment_view.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale.h"
#include "view2d/annotations/vert_scale_view.h"

namespace View2D {

namespace {

// Tiers stand 200 drawing units apart: clear of each other's texts at the
// sheet scales the editors print.
constexpr double kTierSpacing = 200.0;

// Shared by both tier methods, which differ only in the measuring rule. The tier is used twice: it
// places the dimension line through tierPoint and is also stored as the dimension's mode, so the
// two agree.
void addThreePoints(const math::geometry2D::Point& a, const math::geometry2D::Point& b, int tier, int rule,
                    model_editor::EditorViewSet& set)
{
    auto dimension =
        boost::make_shared<Service::ThreePointsDimension>(a, b, AnnotationsMediator::tierPoint(a, b, tier), rule, false);
    dimension->setMode(tier);
    set.dimensions.push_back(dimension);
}

}  // namespace

// Starts at the midpoint of a and b and steps along the unit normal, so the distance from the
// segment does not depend on its length. From (0, 0) to (100, 0), tier 1 gives (50, 200) and tier
// 2 gives (50, 400). Swapping a and b, or negating the tier, puts the point on the other side, so
// callers choose the side by the order of the points.
math::geometry2D::Point AnnotationsMediator::tierPoint(const math::geometry2D::Point& a,
                                                       const math::geometry2D::Point& b, int tier)
{
    const math::geometry2D::Vector d = b - a;
    math::geometry2D::Vector left = d.perpendicular();
    left.normalize();
    return a + d / 2.0 + left * (kTierSpacing * tier);
}

void AnnotationsMediator::addTierDimension(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                                           int tier, model_editor::EditorViewSet& set) const
{
    addThreePoints(a, b, tier, Service::kOrthogonalValue, set);
}

// Unlike the orthogonal rule, this one follows the slope: for (0, 0) and (300, 400) it measures
// 500.
void AnnotationsMediator::addAlignedTierDimension(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                                                  int tier, model_editor::EditorViewSet& set) const
{
    addThreePoints(a, b, tier, Service::kAlignedValue, set);
}

void AnnotationsMediator::addLevelDimension(const math::geometry2D::Point& base, const math::geometry2D::Point& level,
                                            int mode, bool flag, model_editor::EditorViewSet& set) const
{
    set.dimensions.push_back(boost::make_shared<Service::LevelDimension>(base, level, mode, flag, false));
}

// Takes a bare dimension list instead of a whole set, so a caller can collect these dimensions
// outside an EditorViewSet; they get a view once they are in the dimensions of a set given to
// makeViews.
void AnnotationsMediator::addSlopeDirection(const std::vector<math::geometry3D::Point>& points,
                                            std::vector<boost::shared_ptr<Service::Dimension>>& dimensions) const
{
    dimensions.push_back(boost::make_shared<Service::SlopeDirectionDimension>(points, false));
}

void AnnotationsMediator::addVertScale(double height, double x, double base, double step,
                                       model_editor::EditorViewSet& set) const
{
    auto scale = boost::make_shared<Service::VertScale>(false);
    scale->set(height, x, base, step);
    set.vertScales.push_back(scale);
}

void AnnotationsMediator::addTextLabel(const boost::shared_ptr<Service::TextLabel>& label,
                                       model_editor::EditorViewSet& set) const
{
    // The label is shared, not copied, so the flag also changes on the caller's object.
    label->setUserDefined(false);
    set.textLabels.push_back(label);
}

void AnnotationsMediator::addPlanAxis(const boost::shared_ptr<Service::Axis>& axis,
                                      model_editor::EditorViewSet& set) const
{
    axis->setUserDefined(false);
    set.axes.push_back(axis);
}

// The position matters because makeViews hands the whole list to one view: with A and B stored,
// adding C at the front gives C, A, B. Plan axes go into a separate list and get one view each.
void AnnotationsMediator::addAxis(const boost::shared_ptr<Service::Axis>& axis, bool atFront,
                                  model_editor::EditorViewSet& set) const
{
    axis->setUserDefined(false);
    if (atFront)
        set.dimensionAxes.push_front(axis);
    else
        set.dimensionAxes.push_back(axis);
}

void AnnotationsMediator::addSlabLevel(double level, double xFrom, double xTo, bool wallAbove, bool upper,
                                       model_editor::EditorViewSet& set) const
{
    set.slabLevels.push_back(boost::make_shared<Service::SlabLevel>(level, xFrom, xTo, wallAbove, upper));
}

// Storing a synchroniser draws nothing by itself, since makeViews passes over this list. The label
// it updates must also be in the set's text labels to appear.
void AnnotationsMediator::addLabelSynchro(const boost::shared_ptr<Service::LabelSynchro>& synchro,
                                          model_editor::EditorViewSet& set) const
{
    set.labelSynchros.push_back(synchro);
}

// Appends to views without clearing it, so a second call with the same list adds every view again.
// Most views are built from raw pointers, which give them no share in ownership; keep the set's
// elements alive for as long as the views are in use.
void AnnotationsMediator::makeViews(const model_editor::EditorViewSet& set, model_editor::ViewList& views) const
{
    for (const auto& axis : set.axes)
        views.push_back(boost::make_shared<AxisView>(axis.get(), 1, 1.0));
    for (const auto& level : set.slabLevels)
        views.push_back(boost::make_shared<SlabLevelView>(level.get(), 0));
    // The chain is a single view over all its axes, so an empty list must add none.
    if (!set.dimensionAxes.empty())
        views.push_back(boost::make_shared<AxisDimView>(set.dimensionAxes, 1, 1.0));
    for (const auto& label : set.textLabels)
        views.push_back(boost::make_shared<TextLabelView>(label.get(), 0, 1.0));
    for (const auto& scale : set.vertScales)
        views.push_back(boost::make_shared<VertScaleView>(scale.get(), 1, 1.0));
    for (const auto& segment : set.segments)
        views.push_back(boost::make_shared<SegmentView>(boost::shared_ptr<const Service::Segment>(segment), 1));
    for (const auto& dimension : set.dimensions) {
        // getKind decides the static_cast, which checks nothing at run time: a kind that does not
        // match the object's real class is undefined behaviour. Entries must not be null.
        // Three-point dimensions share the line dimension's view through their common base.
        switch (dimension->getKind()) {
        case Service::kLineDimension:
        case Service::kThreePointsDimension:
            views.push_back(boost::make_shared<LineDimensionView>(
                static_cast<Service::LineDimension*>(dimension.get())));
            break;
        case Service::kLevelDimension:
            views.push_back(boost::make_shared<LevelDimensionView>(
                static_cast<Service::LevelDimension*>(dimension.get()), 0, 1.0));
            break;
        case Service::kAngleDimension:
            views.push_back(boost::make_shared<AngleDimensionView>(
                static_cast<Service::AngleDimension*>(dimension.get()), 1.0));
            break;
        case Service::kSlopeDirectionDimension:
            views.push_back(boost::make_shared<SlopeDirectionDimensionView>(
                static_cast<Service::SlopeDirectionDimension*>(dimension.get()), 1, 1.0));
            break;
        // Any other kind is passed over silently, so a new dimension kind needs its own case here
        // to be drawn.
        default:
            break;
        }
    }
}

}  // namespace View2D
