#include "view2d/annotations/label_row_syncro.h"

#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace View2D {
namespace Service {

LabelRowSyncro::LabelRowSyncro(const logic_model::BeamsRow* course, const logic_model::Wall* wall,
                               boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), course_(course), wall_(wall)
{
    update();
}

void LabelRowSyncro::update()
{
    TextLabel& l = label();
    l.setText(course_->getNumberText());
    // Ends 10 left of the wall's start and stands 20 above the course's base.
    l.setPosition(math::geometry2D::Point(wall_->getAxisOffset() - 10.0,
                                          wall_->getStartPoint().y() + course_->getOrigin().y() + 20.0));
    l.setHorizontalAlignment(0);
}

}  // namespace Service
}  // namespace View2D
