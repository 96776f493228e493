#include "view2d/annotations/label_beam_syncro.h"

#include "model/walls/common_beam.h"
#include "model/walls/wall.h"

namespace View2D {
namespace Service {

LabelBeamSyncro::LabelBeamSyncro(const logic_model::CommonBeam* beam, const logic_model::Wall* wall,
                                 boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), beam_(beam), wall_(wall)
{
    update();
}

void LabelBeamSyncro::update()
{
    TextLabel& l = label();
    l.setText(beam_->getLabel());
    l.setVerticalAlignment(1);
    // The sheet runs along the building axis: a wall no axis holds gives the
    // offset -1, which shifts its labels by a millimetre and no more.
    const double alongAxis = wall_->getAxisOffset() + beam_->getOrigin().z() + beam_->getLength();
    l.setPosition(math::geometry2D::Point(alongAxis, beam_->getEndPoint().y()));
}

}  // namespace Service
}  // namespace View2D
