// The views of everything standing on one house axis, seen from the front:
// where the roofs cut the axis's plane, the columns on the axis line, then
// every wall of the axis with its openings, its courses and their logs.
#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon_intersection3d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/roof/roof.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/column_in_wall_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/roof/roof_on_axis_view.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;
using Vector3 = math::geometry3D::Vector;

// The section plane reaches this far beyond each end of the axis and this
// high: past any overhang and over any ridge.
constexpr double kSectionOverhang = 3000.0;
constexpr double kSectionHeight = 30000.0;
// Unit directions closer than this per component are one straight run.
constexpr double kStraightRun = 1e-7;

bool sameDirection(Vector3 a, Vector3 b)
{
    a.normalize();
    b.normalize();
    return std::fabs(a.x - b.x) <= kStraightRun && std::fabs(a.y - b.y) <= kStraightRun &&
           std::fabs(a.z - b.z) <= kStraightRun;
}

// The outline without the inner points that lie on a straight run: the
// polygon operation wants every vertex to turn.
std::vector<Point3> withoutStraightRuns(std::vector<Point3> outline)
{
    std::size_t i = 1;
    while (outline.size() > 2 && i + 1 < outline.size()) {
        if (sameDirection(outline[i] - outline[i - 1], outline[i + 1] - outline[i]))
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return outline;
}

// The stretch of the axis, from its start A along its unit direction u, that
// its walls' logs cover, their ends past the corners included: what stands
// on the axis stands there.
struct Stretch {
    double from = 0.0;
    double to = 0.0;
    bool overlaps(double a, double b) const { return std::max(a, b) > from && std::min(a, b) < to; }
};

Stretch logsAlongAxis(const logic_model::HouseAxis& axis, const Point& a, const math::geometry2D::Vector& u)
{
    Stretch stretch{0.0, (Logic2DMediatorImpl::toPlanPoint(axis.getEndPoint()) - a).length()};
    for (const logic_model::Wall* wall : axis.getWallsConst()) {
        const math::geometry3D::Affine frame = wall->globalTransform();
        auto along = [&](double z) {
            return u.dot(Logic2DMediatorImpl::toPlanPoint(frame.apply(Point3(0.0, 0.0, z))) - a);
        };
        for (const logic_model::BeamsRow& row : wall->getRows())
            for (const logic_model::Beam& log : row.getBeamsConst()) {
                const double s = along(log.getOrigin().z());
                const double e = along(log.getOrigin().z() + log.getLength());
                stretch.from = std::min({stretch.from, s, e});
                stretch.to = std::max({stretch.to, s, e});
            }
    }
    return stretch;
}

// The lines where every roof's covering cuts the vertical plane of the axis
// from A to B (model points), over the stretch the axis's walls hold up: a
// roof cut only beyond it (a porch roof further along the line) stands on
// something else.
void appendRoofCuts(logic_model::House& house, const Point3& a, const Point3& b, const Stretch& walls,
                    model_editor::ViewList& views)
{
    Vector3 d = b - a;
    d.normalize();
    const Point3 low0 = a - d * kSectionOverhang;
    const Point3 low1 = b + d * kSectionOverhang;
    const std::vector<Point3> section{low0, low1, Point3(low1.x(), kSectionHeight, low1.z()),
                                      Point3(low0.x(), kSectionHeight, low0.z())};
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        const logic_model::Roof* roof = house.getRoof(r);
        std::vector<std::vector<Point3>> outlines;
        roof->getRaisedSurfaceOutlines(roof->getRafterProfileSize(), outlines);
        for (const std::vector<Point3>& outline : outlines) {
            std::vector<math::geometry3D::Segment> cuts;
            if (math::geometry3D::intersectPlanarPolygons(section, withoutStraightRuns(outline), 3, cuts, false) <= 0)
                continue;
            for (const math::geometry3D::Segment& cut : cuts)
                if (walls.overlaps(d.dot(cut.start - a), d.dot(cut.end - a)))
                    views.push_back(boost::make_shared<RoofOnAxisView>(cut.start, cut.end, a));
        }
    }
}

// The columns standing on the axis line within the stretch its walls' logs
// cover, at their signed distance from the axis start (negative behind it).
// Columns beside the line, or on it clear of the walls, are not shown.
void appendColumnsOnAxis(logic_model::House& house, const Point& a, const Point& b, const Stretch& walls,
                         model_editor::ViewList& views)
{
    for (logic_model::Column& column : house.getColumns()) {
        const Point p = Logic2DMediatorImpl::toPlanPoint(column.getStartPoint());
        const int position = math::geometry2D::classifyPoint(p, a, b);
        if (position == math::geometry2D::kPointLeft || position == math::geometry2D::kPointRight)
            continue;
        const double distance = (p - a).length();
        const double offset = position == math::geometry2D::kPointBehindStart ? -distance : distance;
        const double half = column.getWidth() / 2.0;
        if (!walls.overlaps(offset - half, offset + half))
            continue;
        views.push_back(boost::make_shared<ColumnInWallView>(&column, offset));
    }
}

boost::shared_ptr<CompositeWallView> makeWallElevation(logic_model::Wall* wall)
{
    auto wallView = boost::make_shared<CompositeWallView>(wall);
    for (logic_model::Embrasure& opening : wall->getEmbrasures())
        wallView->addChild(boost::make_shared<ChildEmbrasureFrontView>(&opening, wall));
    for (logic_model::BeamsRow& row : wall->getRows()) {
        auto rowView = boost::make_shared<BeamRowView>(&row);
        for (logic_model::Beam& log : row.getBeams())
            rowView->addChild(boost::make_shared<ChildBeamView>(&log));
        // Added once its logs are in, so the course's state reaches them too.
        wallView->addChild(rowView);
    }
    return wallView;
}

}  // namespace

void WallsMediator::makeWallElevationViews(const logic_model::HouseAxis& axis, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const Point a = Logic2DMediatorImpl::toPlanPoint(axis.getStartPoint());
    const Point b = Logic2DMediatorImpl::toPlanPoint(axis.getEndPoint());
    const Stretch walls = logsAlongAxis(axis, a, (b - a).getNormalized());
    appendRoofCuts(*house, axis.getStartPoint(), axis.getEndPoint(), walls, views);
    appendColumnsOnAxis(*house, a, b, walls, views);
    for (logic_model::Wall* wall : axis.getWallsConst())
        views.push_back(makeWallElevation(wall));
}

}  // namespace View2D
