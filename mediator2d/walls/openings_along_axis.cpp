// Openings copied along the wall editor's axis by a displacement drawn in the
// elevation, and openings whose outline the user drew as a broken line. The
// place on the axis picks the wall; the wall checks that the opening fits.
#include "geometry/values/numeric.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/update_guard.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

constexpr double kEps = 0.00001;

}  // namespace

void WallsMediator::copyEmbrasuresAlongAxis(Point3 axisStart, Point3 axisEnd, const EmbrasureList& openings,
                                            double dx, double dy)
{
    if (openings.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    const std::vector<logic_model::Wall*> walls = mediator_support::axisWalls(*this, axisStart, axisEnd);
    for (const logic_model::Embrasure* opening : openings) {
        const auto* source = opening ? dynamic_cast<const logic_model::Wall*>(opening->getParent()) : nullptr;
        if (!source)
            continue;
        const math::geometry3D::Point at = opening->getPosition();
        const double place = source->getAxisOffset() + dx + at.z();
        const double level = at.y() + dy;
        // Copies: adding to a wall of the list must not disturb the source.
        const logic_model::EmbrasureContour contour = opening->getContour();
        const int kind = opening->getKind();
        for (logic_model::Wall* wall : walls) {
            const double a = wall->getAxisOffset();
            if (!(a < place && place < a + wall->getLength()) || !(level >= 0.0 && level < wall->getHeight()))
                continue;
            logic_model::EmbrasurePlacement placement;
            placement.offset = place - a;
            placement.level = level;
            wall->addEmbrasure(placement, contour, kind);
            break;
        }
    }
}

void WallsMediator::addEmbrasureOutline(Point3 axisStart, Point3 axisEnd, const std::vector<Point3>& outline,
                                        double referenceHeight, double place)
{
    const std::vector<logic_model::Wall*> walls = mediator_support::axisWalls(*this, axisStart, axisEnd);
    for (auto it = walls.rbegin(); it != walls.rend(); ++it) {
        logic_model::Wall* wall = *it;
        const double a = wall->getAxisOffset();
        if (!math::isLessOrEqual(a, place, kEps))
            continue;
        logic_model::EmbrasurePlacement placement;
        placement.offset = place - a;
        placement.level = referenceHeight - wall->getStartPoint().y();
        logic_model::EmbrasureContour contour;
        contour.setPoints(outline);
        // The wall's own bracket makes the one undo step.
        wall->addEmbrasure(placement, contour, logic_model::Embrasure::kEmptyOpening);
        return;
    }
}

}  // namespace View2D
