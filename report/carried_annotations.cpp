#include "report/carried_annotations.h"

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/three_points_dimension.h"

namespace View2D {

// SEAM: the annotation part's moveDimensions and moveTextLabels take over
// here once they land; until then the dimensions the report editor places
// (three-point and angle ones) and the labels are moved directly.
void moveCarriedDimensions(Logic2DMediatorImpl&, const ReportPart::DimensionList& dimensions,
                           const math::geometry2D::Vector& move)
{
    for (const auto& dimension : dimensions) {
        if (auto* threePoints = dynamic_cast<Service::ThreePointsDimension*>(dimension.get()))
            threePoints->setPoints(threePoints->getFirstPoint() + move, threePoints->getSecondPoint() + move,
                                   threePoints->getThirdPoint() + move);
        else if (auto* angle = dynamic_cast<Service::AngleDimension*>(dimension.get()))
            angle->setPoints(angle->getFirstPoint() + move, angle->getSecondPoint() + move,
                             angle->getThirdPoint() + move, angle->getFourthPoint() + move);
    }
}

void moveCarriedTextLabels(Logic2DMediatorImpl&, const ReportPart::TextLabelList& labels,
                           const math::geometry2D::Vector& move)
{
    for (const auto& label : labels)
        label->setPosition(label->getPosition() + move);
}

}  // namespace View2D
