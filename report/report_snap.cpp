#include "report/report_snap.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/annotations/vert_scale_view.h"

namespace logic_model {
namespace report {
namespace {

using namespace View2D;
using namespace View2D::Service;

// The view's primitives, each placed, appended.
void appendPlaced(const model_editor::View& view, const math::geometry2D::Affine& placement, PrimitiveList& out)
{
    PrimitiveList scratch;
    view.getPrimitives(scratch);
    for (const auto& primitive : scratch) {
        primitive->transform(placement);
        out.push_back(primitive);
    }
}

// The view drawing a dimension on a page, by its kind; none for a level mark
// whose flag is off and for kinds without a report view.
std::unique_ptr<model_editor::View> drawingView(Dimension& dimension, double textScale)
{
    switch (dimension.getKind()) {
    case kThreePointsDimension:
        return std::make_unique<ThreePointsDimensionView>(static_cast<ThreePointsDimension*>(&dimension), textScale);
    case kLevelDimension:
        if (!dimension.getFlag())
            return nullptr;
        return std::make_unique<LevelDimensionView>(static_cast<LevelDimension*>(&dimension), 1, textScale);
    case kAngleDimension:
        return std::make_unique<AngleDimensionView>(static_cast<AngleDimension*>(&dimension), textScale);
    case kSlopeDirectionDimension:
        return std::make_unique<SlopeDirectionDimensionView>(static_cast<SlopeDirectionDimension*>(&dimension), 0,
                                                             textScale);
    default:
        return nullptr;
    }
}

// The view measuring a dimension: a level mark always counts, a slope
// direction never.
std::unique_ptr<model_editor::View> measuringView(Dimension& dimension, double textScale)
{
    switch (dimension.getKind()) {
    case kThreePointsDimension:
        return std::make_unique<ThreePointsDimensionView>(static_cast<ThreePointsDimension*>(&dimension), textScale);
    case kLevelDimension:
        return std::make_unique<LevelDimensionView>(static_cast<LevelDimension*>(&dimension), 0, textScale);
    case kAngleDimension:
        return std::make_unique<AngleDimensionView>(static_cast<AngleDimension*>(&dimension), textScale);
    default:
        return nullptr;
    }
}

template <class T>
void copyEach(const std::list<boost::shared_ptr<T>>& from, std::list<boost::shared_ptr<T>>& to)
{
    to.clear();
    for (const auto& object : from)
        if (object)
            to.push_back(boost::make_shared<T>(*object));
}

}  // namespace

ReportSnap& ReportSnap::operator=(const ReportSnap& other)
{
    if (&other == this)
        return *this;
    Report::operator=(other);
    copyContent(other);
    return *this;
}

void ReportSnap::copyContent(const ReportSnap& other)
{
    drawSnap = other.drawSnap;
    dimensions.clear();
    for (const auto& dimension : other.dimensions)
        if (dimension)
            dimensions.push_back(boost::shared_ptr<Dimension>(dimension->clone().release()));
    copyEach(other.textLabels, textLabels);
    copyEach(other.axes, axes);
    copyEach(other.dimensionedAxes, dimensionedAxes);
    copyEach(other.slabLevels, slabLevels);
    copyEach(other.vertScales, vertScales);
}

void ReportSnap::appendAnnotations(PrimitiveList& out, const math::geometry2D::Affine& placement,
                                   bool withVertScales) const
{
    const TextScales& scales = getSheetParams().getTextScales();
    for (const auto& dimension : dimensions)
        if (dimension)
            if (const auto view = drawingView(*dimension, scales.dimensions))
                appendPlaced(*view, placement, out);
    for (const auto& label : textLabels)
        if (label)
            appendPlaced(TextLabelView(label.get(), 1, scales.labels), placement, out);
    for (const auto& axis : axes)
        if (axis)
            appendPlaced(AxisView(axis.get(), 1, scales.axisMarks), placement, out);
    if (!dimensionedAxes.empty())
        appendPlaced(AxisDimView(dimensionedAxes, 1, scales.axisMarks), placement, out);
    for (const auto& level : slabLevels)
        if (level)
            appendPlaced(SlabLevelView(level.get(), 1), placement, out);
    if (withVertScales)
        for (const auto& scale : vertScales)
            if (scale)
                appendPlaced(VertScaleView(scale.get(), 0, scales.verticalScales), placement, out);
}

void ReportSnap::appendAnnotationExtents(std::vector<math::Extent>& out) const
{
    const TextScales& scales = getSheetParams().getTextScales();
    for (const auto& dimension : dimensions)
        if (dimension)
            if (const auto view = measuringView(*dimension, scales.dimensions))
                out.push_back(view->getExtent());
    for (const auto& label : textLabels)
        if (label)
            out.push_back(TextLabelView(label.get(), 1, scales.labels).getExtent());
    for (const auto& axis : axes)
        if (axis)
            out.push_back(AxisView(axis.get(), 0, scales.axisMarks).getExtent());
    for (const auto& axis : dimensionedAxes)
        if (axis)
            out.push_back(AxisView(axis.get(), 0, scales.axisMarks).getExtent());
    for (const auto& level : slabLevels)
        if (level)
            out.push_back(SlabLevelView(level.get(), 0).getExtent());
    for (const auto& scale : vertScales)
        if (scale)
            out.push_back(VertScaleView(scale.get(), 1, scales.verticalScales).getExtent());
}

void ReportSnap::getPrimitives(PrimitiveList& out) const
{
    drawSnap.appendPrimitivesTo(out);
    appendAnnotations(out, math::geometry2D::Affine(), false);
}

math::Extent ReportSnap::getExtent() const
{
    std::vector<math::Extent> extents{drawSnap.getExtent()};
    appendAnnotationExtents(extents);
    return math::Extent::unionOf(extents);
}

void ReportSnap::getSegments(std::vector<model_editor::Segment>& out) const { drawSnap.getSegments(out); }

int ReportSnap::layout(bool keepOrientation)
{
    math::geometry2D::Affine placement;
    const boost::shared_ptr<ReportSheet> page = layoutOnOnePage(keepOrientation, PageTurn::kMirrorY, placement);
    PrimitiveList items;
    drawSnap.appendPrimitivesTo(items);
    for (const auto& item : items)
        item->transform(placement);
    appendAnnotations(items, placement, true);
    page->getItems().splice(page->getItems().end(), items);
    return 1;
}

void ReportSnap::onAfterLoad(unsigned version)
{
    if (version == 3)
        layout(true);
}

}  // namespace report
}  // namespace logic_model
