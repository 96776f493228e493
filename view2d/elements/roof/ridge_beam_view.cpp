/*
 * Leaves geometry, drawing and picking to EdgeBeamView, adding just a colour.
 */
#include "view2d/elements/roof/ridge_beam_view.h"

#include "model/roof/ridge_beam.h"

namespace View2D {

RidgeBeamView::RidgeBeamView(logic_model::RidgeBeam* beam) : EdgeBeamView(beam, ridgeColor()) {}

}  // namespace View2D
