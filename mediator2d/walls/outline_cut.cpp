// Cutting the logs of the walls on the wall editor's axis along a drawn
// outline (a broken line with arcs, or the region above a roof line) or along
// the contours of openings. The outline is placed in the frame of every wall
// it reaches, the walls cut their courses, the axis is re-fitted and walls
// that fell apart are split; the whole cut is one house update bracket.
#include <algorithm>
#include <cstddef>

#include "geometry/values/numeric.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/row_edits_support.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/update_guard.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

constexpr double kEps = 0.00001;

bool within(double v, double lo, double hi)
{
    return math::isGreaterOrEqual(v, lo, kEps) && math::isLessOrEqual(v, hi, kEps);
}

// Whether the wall's stretch [s, e] along the axis meets the outline's [o, p];
// touching counts.
bool outlineReaches(double s, double e, double o, double p)
{
    return within(o, s, e) || within(p, s, e) || (within(s, o, p) && within(e, o, p));
}

}  // namespace

void WallsMediator::cutBeamsByPolyline(Point3 axisStart, Point3 axisEnd,
                                       const std::vector<math::geometry2D::Arc>& arcs,
                                       const std::vector<Point3>& outline, const Point3& origin, bool setEnds)
{
    logic_model::HouseUpdateGuard guard;
    const std::vector<logic_model::Wall*> walls = mediator_support::axisWalls(*this, axisStart, axisEnd);

    // The outline's extents, an arc's radius reaching beyond its end point.
    double lengthExtent = 0.0;
    double heightExtent = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double r = i < arcs.size() ? arcs[i].radius : 0.0;
        lengthExtent = std::max(lengthExtent, outline[i].z() + r);
        heightExtent = std::max(heightExtent, outline[i].y() + r);
    }

    // A cut passes plain ends only: no key grooves, no casing flat cuts.
    logic_model::OpeningCutParams params;
    params.keyGrooves = false;
    params.casingFlatCut = false;

    const double o = origin.z();
    const double p = o + lengthExtent;
    double height = heightExtent;
    for (logic_model::Wall* wall : walls) {
        const double s = wall->getAxisOffset();
        const double e = s + wall->getLength();
        if (!outlineReaches(s, e, o, p))
            continue;
        const double dz = o - s;
        const double dy = origin.y() - wall->getStartPoint().y();
        // An outline starting below the wall's bottom must still reach its top.
        if (dy < 0.0)
            height = heightExtent - dy;
        wall->cutByOutline(outline, arcs, Point3(0.0, dy, dz), lengthExtent, height, params, setEnds);
    }

    updateAxisWalls(axisStart, axisEnd);
    wall_edits::splitWallEditorWalls(*this);
}

void WallsMediator::cutByOpenings(const EmbrasureList& openings, const logic_model::OpeningCutParams& params,
                                  Point3 axisStart, Point3 axisEnd)
{
    if (openings.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    const std::vector<logic_model::Wall*> walls = mediator_support::axisWalls(*this, axisStart, axisEnd);
    for (const logic_model::Embrasure* opening : openings) {
        if (!opening)
            continue;
        // Each wall acts on its own openings only.
        for (logic_model::Wall* wall : walls)
            wall->cutOpening(*opening, params);
    }
    wall_edits::afterLogEdit(*this);
}

}  // namespace View2D
