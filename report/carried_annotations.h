#pragma once
// Moving the hand-placed annotations a rebuilt drawing takes over from its
// predecessor, by a plan vector.
#include "geometry/values/vector2d.h"
#include "mediator2d/report_part.h"

namespace View2D {

class Logic2DMediatorImpl;

void moveCarriedDimensions(Logic2DMediatorImpl& mediator, const ReportPart::DimensionList& dimensions,
                           const math::geometry2D::Vector& move);
void moveCarriedTextLabels(Logic2DMediatorImpl& mediator, const ReportPart::TextLabelList& labels,
                           const math::geometry2D::Vector& move);

}  // namespace View2D
