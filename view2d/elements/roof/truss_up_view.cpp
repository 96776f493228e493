/*
 * Reduces a truss to a single plan line running from the outer end of its first rafter to the
 * outer end of its last. The line is worked out in updateGeometry and kept with a flag; drawing,
 * picking and reports only read them, so a changed truss needs updateGeometry before it shows.
 */
#include "view2d/elements/roof/truss_up_view.h"

#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

using P3 = math::geometry3D::Point;

namespace {

// The point of the rafter's side outline, in the truss plane, lying farthest
// along the truss's x in the given direction (+1 the largest x, -1 the
// smallest); the first wins a tie.
P3 outermostPoint(const logic_model::RoofBeam& rafter, double side)
{
    math::geometry3D::Affine t = rafter.localTransform();
    t.rotate(-90.0, 0.0, 1.0, 0.0);
    bool found = false;
    P3 best;
    for (const math::geometry2D::Point& p : rafter.getSideOutline()) {
        const P3 q = t.apply(P3(p.x, p.y, 0.0));
        // Multiplying by side lets one comparison serve both directions: with side -1, x 100 beats
        // x 300 because -100 is greater than -300.
        if (!found || side * q.x() > side * best.x()) {
            best = q;
            found = true;
        }
    }
    return P3(best.x(), best.y(), 0.0);
}

}  // namespace

TrussUpView::TrussUpView(logic_model::Truss* shown) : TrussView(shown) { TrussUpView::updateGeometry(); }

void TrussUpView::updateGeometry()
{
    // Reset before the early returns, so a truss that has lost its rafters keeps no old line or
    // snap segment.
    clearSegments();
    hasLine = false;
    if (!truss)
        return;
    const std::vector<logic_model::RoofBeam*> rafters = truss->getBeams();
    if (rafters.empty())
        return;
    const math::geometry3D::Affine toWorld = truss->globalTransform();
    // This relies on the order of getBeams: the first rafter must hold the smallest x and the last
    // the largest.
    line.set(toPlanPoint(toWorld.apply(outermostPoint(*rafters.front(), -1.0))),
             toPlanPoint(toWorld.apply(outermostPoint(*rafters.back(), 1.0))));
    hasLine = true;
    addSegment(model_editor::Segment{line.getStart(), line.getEnd()});
}

void TrussUpView::getPrimitives(PrimitiveList& out) const
{
    if (!hasLine)
        return;
    if (!isEnabled()) {
        line.appendLine(out, getDisabledColor(), 1.0);
    } else if (isSelected()) {
        line.appendMarker(out, Color::black());
        line.appendLine(out, selectedTrussColor(), 4.0);
    } else {
        line.appendLine(out, Color::black(), 1.0);
    }
}

void TrussUpView::getReportPrimitives(PrimitiveList& out) const
{
    if (hasLine)
        line.appendLine(out, Color::black(), 3.0);
}

}  // namespace View2D
