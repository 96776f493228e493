/*
 * Reads a beam's two ends once, in updateGeometry, and draws, picks and reports from the stored
 * plan line. A beam that has moved therefore shows its old place until updateGeometry runs again.
 */
#include "view2d/elements/roof/edge_beam_view.h"

#include "model/walls/common_beam.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

EdgeBeamView::EdgeBeamView(logic_model::CommonBeam* b, const Color& colour) : beam(b), ownColour(colour)
{
    setKey(beam);
    updateGeometry();
}

void EdgeBeamView::updateGeometry()
{
    if (!beam)
        return;
    line.set(toPlanPoint(beam->getStartPoint()), toPlanPoint(beam->getEndPoint()));
    clearSegments();
    addSegment(model_editor::Segment{line.getStart(), line.getEnd()});
}

void EdgeBeamView::getPrimitives(PrimitiveList& out) const
{
    // Tested first and returned from, so a beam that is both disabled and selected gets no marker.
    if (!isEnabled()) {
        line.appendLine(out, getDisabledColor(), 2.0);
        return;
    }
    if (isSelected()) {
        line.appendMarker(out, getSelectedColor());
        line.appendLine(out, ownColour, 4.0);
        return;
    }
    line.appendLine(out, ownColour, 2.0);
}

void EdgeBeamView::getReportPrimitives(PrimitiveList& out) const { line.appendLine(out, Color::black(), 2.0); }

}  // namespace View2D
