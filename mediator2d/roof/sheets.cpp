// The pieces of the roof sheets: the roof outline with its slopes, the walls
// and columns under a roof, and the side drawing of one truss.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include <boost/make_shared.hpp>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/roof/roof_supports.h"
#include "mediator2d/roof/truss_sheet_supports.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/cut_length.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/annotations/axis.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/roof/roof_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/support_outline_view.h"
#include "view2d/elements/wall_side_view.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

// Below the truss: the axis chain, and the axis bubbles hanging from its
// points, which stand a bubble's step below them clear of the chain's texts.
constexpr double kChainDrop = 500.0;
// The chain's tiers stand upwards from its points, the overall dimension two
// tiers (400) up with its figure above it: where the walls' courses reach
// further down than the truss, the chain's points stand this far under the
// lowest course, so that the overall figure keeps clear of the logs rather
// than printing inside one.
constexpr double kChainBelowWalls = 600.0;
// The height dimension stands left of the truss's start, and this far left
// of its overhang where that reaches further out, so that neither its line
// nor its figure runs into the rafter's tail.
constexpr double kHeightDimensionX = -300.0;

// A rafter's point in the sheet: its frame turned into the truss's plane, the
// first two coordinates.
Point sheetPoint(const logic_model::RoofBeam& rafter, double along, double across)
{
    math::geometry3D::Affine t = rafter.localTransform();
    t.rotate(-90.0, 0.0, 1.0, 0.0);
    const Point3 p = t.apply(Point3(along, across, 0.0));
    return Point(p.x(), p.y());
}

// The lowest sheet y of a section drawn under the truss.
double lowestPoint(const model_editor::View& view)
{
    double lowest = std::numeric_limits<double>::infinity();
    auto take = [&lowest](const std::vector<Point>& points) {
        for (const Point& p : points)
            lowest = std::min(lowest, p.y);
    };
    if (const auto* wall = dynamic_cast<const WallSideView*>(&view))
        for (const auto& outline : wall->getSectionOutlines())
            take(outline);
    if (const auto* support = dynamic_cast<const SupportOutlineView*>(&view))
        take(support->getOutline());
    if (const auto* beam = dynamic_cast<const BeamSideView*>(&view))
        take(beam->getPoints());
    return lowest;
}

}  // namespace

void RoofMediator::addSurfaceOutlines(int index, model_editor::EditorViewSet& set) const
{
    if (!isValidRoofIndex(index))
        return;
    addSlopeDimensions(*logic_model::currentHouse()->getRoof(index), set.dimensions);
    mediator->walls->makeAxisViews(set, 0);
}

void RoofMediator::addSlopeDimensions(const logic_model::Roof& roof,
                                      std::vector<boost::shared_ptr<Service::Dimension>>& dimensions) const
{
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()); ++s) {
        std::vector<Point3> outline;
        roof.getSurfaceWorldOutline(s, outline);
        mediator->annotations->addSlopeDirection(outline, dimensions);
    }
}

void RoofMediator::makeRoofOutlineViews(int index, model_editor::ViewList& views,
                                        model_editor::EditorViewSet& set) const
{
    if (!isValidRoofIndex(index))
        return;
    logic_model::Roof* roof = logic_model::currentHouse()->getRoof(index);
    for (int e = 0; e < roof->getEdgeCount(); ++e)
        views.push_back(boost::make_shared<RoofEdgeView>(roof, e));
    addSlopeDimensions(*roof, set.dimensions);
}

void RoofMediator::makeRoofUnderlayViews(int index, model_editor::ViewList& views) const
{
    if (!isValidRoofIndex(index))
        return;
    const logic_model::House& house = *logic_model::currentHouse();
    const logic_model::Roof& roof = *house.getRoof(index);
    const math::Extent extent = roof.getExtent();
    // The roof stands on the highest courses: the walls whose top stops a
    // half course short of its eaves (they start with a half course where
    // they cross the eave walls) carry it as well, and so does the wall whose
    // top course stands just under its lowest point.
    double course = 0.0;
    for (const logic_model::Wall* wall : house.getWallsConst())
        course = std::max(course, wall->getSection().getRowHeight());
    // Not below the ground, where the walls' courses begin.
    const double lowest = std::max(extent.minZ() - course, std::min(extent.minZ(), 0.0));
    mediator->walls->makeWallViewsForLevel(views, lowest, extent.maxZ(), extent);
    mediator->walls->makeColumnViewsForLevel(views, extent.minZ(), extent.maxZ(), extent);
    // The beams over rows of columns, which the trusses lie on as on a wall.
    for (const ColumnBeam& beam : columnBeamsUnder(house, roof))
        views.push_back(boost::make_shared<SupportOutlineView>(beam.columns.front(), beam.plan.corners()));
}

void RoofMediator::makeTrussSheetViews(logic_model::Truss& truss, model_editor::ViewList& views,
                                       model_editor::EditorViewSet& set) const
{
    set.clear();
    const std::vector<logic_model::RoofBeam*> rafters = truss.getBeams();
    if (rafters.empty())
        return;
    const AnnotationsMediator& notes = *mediator->annotations;
    const math::Extent extent = truss.getExtent();
    const double left = extent.left, right = extent.right;
    const double bottom = std::min(extent.bottom, extent.top), top = std::max(extent.bottom, extent.top);
    const Point reference = sheetPoint(*rafters.front(), 0.0, 0.0);

    for (logic_model::RoofBeam* rafter : rafters) {
        views.push_back(boost::make_shared<RoofBeamView>(rafter));
        // Along its top line, over what the rafter takes of the stock.
        const double h = rafter->getHeight();
        const logic_model::AxisSpan span = logic_model::cutSpan(*rafter);
        notes.addAlignedTierDimension(sheetPoint(*rafter, span.from, h), sheetPoint(*rafter, span.to, h), 1, set);
    }
    const double heightX = std::min(kHeightDimensionX, left + kHeightDimensionX);
    notes.addTierDimension(Point(heightX, top), Point(heightX, bottom), 1, set);

    // What the truss bears on and passes over, drawn first: the chain and
    // the bubbles stand below the lowest of them.
    const Point3 start = truss.getStartPoint();
    const TrussOnSheet sheet{reference, start.y(), Logic2DMediatorImpl::toPlanPoint(start),
                             Logic2DMediatorImpl::toPlanPoint(truss.getEndPoint())};
    const std::size_t firstSection = views.size();
    std::vector<AxisUnderTruss> crossings = addSupportSections(truss, sheet, views);
    // Axes crossed where no wall stands under the truss keep their bubble.
    const std::vector<double> positions = truss.getAxisCrossings();
    const std::vector<int> refs = truss.getAxisCrossingRefs();
    std::vector<const logic_model::HouseAxis*> axes;
    for (const logic_model::HouseAxis& axis : logic_model::currentHouse()->getAxes())
        axes.push_back(&axis);
    for (std::size_t i = 0; i < positions.size() && i < refs.size(); ++i)
        if (refs[i] >= 0 && refs[i] < static_cast<int>(axes.size()))
            crossings.push_back({axes[static_cast<std::size_t>(refs[i])], sheet.x(positions[i])});

    double sectionsBottom = std::numeric_limits<double>::infinity();
    for (auto view = std::next(views.begin(), static_cast<std::ptrdiff_t>(firstSection)); view != views.end(); ++view)
        sectionsBottom = std::min(sectionsBottom, lowestPoint(**view));
    const double chainY = std::min(bottom - kChainDrop, sectionsBottom - kChainBelowWalls);
    const double bubbleY = chainY;

    // The chain's points stand at whole millimetres from its left end, so its
    // links, each the difference of two rounded positions, add up to the
    // overall figure; points that round together make one.
    auto chainX = [left](double x) { return left + std::round(x - left); };
    std::sort(crossings.begin(), crossings.end(),
              [](const AxisUnderTruss& a, const AxisUnderTruss& b) { return a.x < b.x; });
    std::vector<double> chain{left};
    std::vector<const logic_model::HouseAxis*> named;
    std::optional<double> lastBubble;
    for (const AxisUnderTruss& crossing : crossings) {
        const double x = chainX(std::clamp(crossing.x, left, right));
        if (std::find(named.begin(), named.end(), crossing.axis) != named.end())
            continue;
        named.push_back(crossing.axis);
        if (lastBubble == x)
            continue;  // one bubble where two axes cross under the truss
        lastBubble = x;
        auto axis = boost::make_shared<Service::Axis>(false);
        axis->setPosition(Point(x, bubbleY));
        axis->setName(crossing.axis->getName());
        notes.addAxis(axis, false, set);
        if (x != chain.back())
            chain.push_back(x);
    }
    const double end = chainX(right);
    if (chain.size() > 1 && end != chain.back())
        chain.push_back(end);
    // A chain of one link would print the overall figure twice, one over
    // the other: the overall dimension stands alone then.
    if (chain.size() > 2)
        for (std::size_t i = 1; i < chain.size(); ++i)
            notes.addTierDimension(Point(chain[i - 1], chainY), Point(chain[i], chainY), 1, set);
    notes.addTierDimension(Point(left, chainY), Point(right, chainY), 2, set);
}

}  // namespace View2D
