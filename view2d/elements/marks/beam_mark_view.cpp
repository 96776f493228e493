/*
 * Chooses the beam's label by mode and passes it to MarkView, which does the drawing and picking.
 */
#include "view2d/elements/marks/beam_mark_view.h"

#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"

namespace View2D {

BeamMarkView::BeamMarkView(logic_model::CommonBeam* b, int m) : beam(b), mode(m)
{
    setKey(beam);
    updateGeometry();
}

void BeamMarkView::updateGeometry()
{
    const logic_model::RoofEdgeBeam* marked = nullptr;
    // The cast yields null for a null beam or another class, so a mismatch ends in clearLabel just
    // as an unknown mode does.
    if (mode == model_editor::kEndaBeamKind)
        marked = dynamic_cast<const logic_model::EndaBeam*>(beam);
    else if (mode == model_editor::kRidgeBeamKind)
        marked = dynamic_cast<const logic_model::RidgeBeam*>(beam);
    if (marked)
        setLabel(marked->getLabel(), marked->getLabelPosition(), marked->getLabelDirection());
    else
        clearLabel();
}

}  // namespace View2D
