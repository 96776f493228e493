#pragma once

#include "geometry/values/extent.h"
#include "model/core/serialization_support.h"

#include <string>

namespace logic_model {
namespace report {

// The drawing frame and title block of a report page. Distances are in sheet
// units (0.01 mm); texts are taken as they stand, "~" marks a line break in the
// four multi-line fields.
struct ReportFrameParams {
    int frameType = 3;  // 0 none, 1 outline only, 2 simplified block, 3 full block
    double frameScale = 1.0;  // size factor of the title block
    double offsetLeft = 500.0;  // drawing area's distance from the frame
    double offsetTop = 500.0;
    double offsetRight = 500.0;
    double offsetBottom = 500.0;
    std::string documentCode;
    std::string projectName;
    std::string drawingName;
    std::string organisation;
    std::string developedBy;
    std::string checkedBy;
    std::string acceptedBy;
    std::string technicalControl;
    std::string normControl;
    std::string approvedBy;
    std::string scaleText = "1:100";
    // Carried with the record; the sheet drawing does not read them.
    int reserved1 = 1;
    int reserved2 = 1;
    // Set when the user confirms the frame dialog; the rebuild of all reports
    // then keeps the project's default frame.
    bool applyToAllReports = false;

    // The title block's box relative to the frame's lower right corner: 185 mm
    // wide, 15 mm (simplified) or 55 mm (full) high at scale 1; none without a
    // block.
    math::Extent getTitleBlockExtent() const;

    bool operator==(const ReportFrameParams& other) const;
    bool operator!=(const ReportFrameParams& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("frameType", frameType);
        ar& make_nvp("frameScale", frameScale);
        ar& make_nvp("offsetLeft", offsetLeft);
        ar& make_nvp("offsetTop", offsetTop);
        ar& make_nvp("offsetRight", offsetRight);
        ar& make_nvp("offsetBottom", offsetBottom);
        ar& make_nvp("documentCode", documentCode);
        ar& make_nvp("projectName", projectName);
        ar& make_nvp("drawingName", drawingName);
        ar& make_nvp("organisation", organisation);
        ar& make_nvp("developedBy", developedBy);
        ar& make_nvp("checkedBy", checkedBy);
        ar& make_nvp("acceptedBy", acceptedBy);
        ar& make_nvp("technicalControl", technicalControl);
        ar& make_nvp("normControl", normControl);
        ar& make_nvp("approvedBy", approvedBy);
        ar& make_nvp("scaleText", scaleText);
        ar& make_nvp("reserved1", reserved1);
        ar& make_nvp("reserved2", reserved2);
        ar& make_nvp("applyToAllReports", applyToAllReports);
    }
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportFrameParams, 0)
