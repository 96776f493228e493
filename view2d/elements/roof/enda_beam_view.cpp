/*
 * Passes its fixed colour to EdgeBeamView, which does all the drawing.
 */
#include "view2d/elements/roof/enda_beam_view.h"

#include "model/roof/enda_beam.h"

namespace View2D {

EndaBeamView::EndaBeamView(logic_model::EndaBeam* beam) : EdgeBeamView(beam, valleyColor()) {}

}  // namespace View2D
