#pragma once
// A course's number in its wall (from 1 at the bottom), ending just left of
// the wall's start in the row-layout sheet, a little above the course's base.
#include "view2d/annotations/label_synchro.h"

namespace logic_model {
class BeamsRow;
class Wall;
}  // namespace logic_model

namespace View2D {
namespace Service {

class LabelRowSyncro : public LabelSynchro {
public:
    LabelRowSyncro(const logic_model::BeamsRow* course, const logic_model::Wall* wall,
                   boost::shared_ptr<TextLabel> label);
    void update() override;
    const logic_model::BeamsRow* getCourse() const { return course_; }
    const logic_model::Wall* getWall() const { return wall_; }

private:
    const logic_model::BeamsRow* course_;
    const logic_model::Wall* wall_;
};

}  // namespace Service
}  // namespace View2D
