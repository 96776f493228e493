/*
 * Compares frame records by value and derives the title block's box from frame type and scale.
 */
#include "model/core/report_frame_params.h"

#include <tuple>

namespace logic_model {
namespace report {

namespace {
// The tuple holds references, so no text is copied, but it must not outlive `p`. A field left out
// here would be ignored by the comparison.
auto fields(const ReportFrameParams& p) {
    return std::tie(p.frameType, p.frameScale, p.offsetLeft, p.offsetTop, p.offsetRight,
                    p.offsetBottom, p.documentCode, p.projectName, p.drawingName, p.organisation,
                    p.developedBy, p.checkedBy, p.acceptedBy, p.technicalControl, p.normControl,
                    p.approvedBy, p.scaleText, p.reserved1, p.reserved2, p.applyToAllReports);
}
}  // namespace

// Exact comparison: the record is a stored value, not a measured one.
bool ReportFrameParams::operator==(const ReportFrameParams& other) const {
    return fields(*this) == fields(other);
}

math::Extent ReportFrameParams::getTitleBlockExtent() const {
    constexpr double kBlockWidth = 18500.0;
    // Type 3 at scale 0.5 reaches 9250 to the left and 2750 in height.
    if (frameType == 2)
        return math::Extent(-kBlockWidth * frameScale, 0.0, 0.0, 1500.0 * frameScale, 0.0, 0.0);
    if (frameType == 3)
        return math::Extent(-kBlockWidth * frameScale, 0.0, 0.0, 5500.0 * frameScale, 0.0, 0.0);
    return math::Extent();
}

}  // namespace report
}  // namespace logic_model
