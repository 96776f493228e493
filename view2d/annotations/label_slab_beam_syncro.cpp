/*
 * Rewrites a joist's label from the beam at construction and on each update, so that its size
 * text, middle and direction change together.
 */
#include "view2d/annotations/label_slab_beam_syncro.h"

#include "geometry/values/number_text.h"
#include "geometry/values/vector2d.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {
namespace Service {

LabelSlabBeamSyncro::LabelSlabBeamSyncro(const logic_model::CommonBeam* beam, boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), beam_(beam)
{
    update();
}

void LabelSlabBeamSyncro::update()
{
    TextLabel& l = label();
    // The last number comes from cutLength, not from the distance between the plan points used
    // below.
    l.setText(numberToString(beam_->getWidth(), 0) + "x" + numberToString(beam_->getHeight(), 0) + "x" +
              numberToString(logic_model::cutLength(*beam_), 0));
    const math::geometry2D::Point start = toPlanPoint(beam_->getStartPoint());
    const math::geometry2D::Point end = toPlanPoint(beam_->getEndPoint());
    // Ends at x 0 and 4000 put the label at 2000.
    l.setPosition(start + (end - start) * 0.5);
    // Measured from start to end, so swapping the ends turns the text half a circle.
    l.setAngle((end - start).angle());
    l.setHorizontalAlignment(1);
    l.setVerticalAlignment(1);
}

}  // namespace Service
}  // namespace View2D
