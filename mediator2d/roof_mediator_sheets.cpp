// The pieces of the roof sheets: the roof outline with its slopes, the walls
// and columns under a roof, and the side drawing of one truss.
#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "mediator2d/walls_mediator.h"
#include "model/core/house.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/annotations/axis.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/roof/roof_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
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
// A wall side shows two courses under the truss's foot: the plate it rests on
// and the course below, as the carpenter needs to see the seat.
constexpr int kCoursesBelowFoot = 2;

// A rafter's point in the sheet: its frame turned into the truss's plane, the
// first two coordinates.
Point sheetPoint(const logic_model::RoofBeam& rafter, double along, double across)
{
    math::geometry3D::Affine t = rafter.localTransform();
    t.rotate(-90.0, 0.0, 1.0, 0.0);
    const Point3 p = t.apply(Point3(along, across, 0.0));
    return Point(p.x(), p.y());
}

// The lowest course a wall side shows: two below the one at the height h
// above the wall's bottom.
int lowestShownCourse(const logic_model::Wall& wall, double h)
{
    int course = 0;
    if (!wall.findRowAtLevel(h, course))
        course = h < 0.0 ? 0 : wall.getRowCount();
    return std::max(0, course - kCoursesBelowFoot);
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
    const math::Extent extent = logic_model::currentHouse()->getRoof(index)->getExtent();
    mediator->walls->makeWallViewsForLevel(views, extent.minZ(), extent.maxZ(), extent);
    mediator->walls->makeColumnViewsForLevel(views, extent.minZ(), extent.maxZ(), extent);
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
        const double h = rafter->getHeight();
        notes.addAlignedTierDimension(sheetPoint(*rafter, 0.0, h), sheetPoint(*rafter, rafter->getLength(), h), 1,
                                      set);
    }
    const double heightX = std::min(kHeightDimensionX, left + kHeightDimensionX);
    notes.addTierDimension(Point(heightX, top), Point(heightX, bottom), 1, set);

    const Point3 start = truss.getStartPoint();
    const Point3 end = truss.getEndPoint();
    std::vector<math::geometry2D::Vector> ridgeCrossings;
    std::vector<int> ridgeIndices;
    findRidgeCrossings(truss, ridgeCrossings, ridgeIndices);
    if (const auto* roof = dynamic_cast<const logic_model::Roof*>(truss.getParent())) {
        const std::vector<logic_model::RidgeBeam*> ridges = roof->getRidgeBeams();
        for (std::size_t i = 0; i < ridgeCrossings.size(); ++i) {
            logic_model::RidgeBeam* ridge = ridges.at(static_cast<std::size_t>(ridgeIndices[i]));
            const math::geometry2D::Vector at(reference.x + ridgeCrossings[i].x,
                                              reference.y + ridgeCrossings[i].y - start.y() - ridge->getHeight());
            views.push_back(boost::make_shared<BeamSideView>(ridge, at));
        }
    }

    // The axes the truss crosses, each with its walls under the truss, drawn
    // first: the chain and the bubbles stand below the lowest course drawn.
    struct Crossing {
        const logic_model::HouseAxis* axis;
        double x;
        std::vector<boost::shared_ptr<WallSideView>> walls;
    };
    const std::vector<double> positions = truss.getAxisCrossings();
    const std::vector<int> refs = truss.getAxisCrossingRefs();
    std::vector<const logic_model::HouseAxis*> axes;
    for (const logic_model::HouseAxis& axis : logic_model::currentHouse()->getAxes())
        axes.push_back(&axis);
    const Point planStart = Logic2DMediatorImpl::toPlanPoint(start);
    const Point planEnd = Logic2DMediatorImpl::toPlanPoint(end);
    std::vector<Crossing> crossings;
    double wallsBottom = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < positions.size() && i < refs.size(); ++i) {
        if (refs[i] < 0 || refs[i] >= static_cast<int>(axes.size()))
            continue;
        Crossing crossing{axes[static_cast<std::size_t>(refs[i])], reference.x + positions[i], {}};
        for (logic_model::Wall* wall : crossing.axis->getWallsConst()) {
            const Point wallStart = Logic2DMediatorImpl::toPlanPoint(wall->getStartPoint());
            const Point wallEnd = Logic2DMediatorImpl::toPlanPoint(wall->getEndPoint());
            double along = 0.0;
            if (math::geometry2D::intersectSegments(wallStart, wallEnd, planStart, planEnd, &along, nullptr,
                                                    nullptr) != 1)
                continue;
            const int lowest = lowestShownCourse(*wall, start.y() - wall->getStartPoint().y());
            const int highest = wall->getLastFilledRow();
            if (highest < lowest || highest >= wall->getRowCount())
                continue;
            const double cut = along * (wallEnd - wallStart).length();
            auto side = boost::make_shared<WallSideView>(wall, cut, lowest, highest,
                                                         Point(crossing.x, reference.y - start.y()));
            for (const auto& outline : side->getSectionOutlines())
                for (const Point& p : outline)
                    wallsBottom = std::min(wallsBottom, p.y);
            crossing.walls.push_back(side);
        }
        crossings.push_back(std::move(crossing));
    }

    const double chainY = std::min(bottom - kChainDrop, wallsBottom - kChainBelowWalls);
    const double bubbleY = chainY;
    Point chain(left, chainY);
    for (const Crossing& crossing : crossings) {
        auto axis = boost::make_shared<Service::Axis>(false);
        axis->setPosition(Point(crossing.x, bubbleY));
        axis->setName(crossing.axis->getName());
        notes.addAxis(axis, false, set);
        const Point next(crossing.x, chainY);
        if (!(next == chain))
            notes.addTierDimension(chain, next, 1, set);
        chain = next;
        views.insert(views.end(), crossing.walls.begin(), crossing.walls.end());
    }
    if (!crossings.empty() && !(Point(right, chainY) == chain))
        notes.addTierDimension(chain, Point(right, chainY), 1, set);
    notes.addTierDimension(Point(left, chainY), Point(right, chainY), 2, set);
}

}  // namespace View2D
