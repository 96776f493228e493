/*
 * Gives a stored picture out either in its own coordinates or placed on a single sheet, building a
 * new image primitive for each request, so placing one leaves the others where they were.
 */
#include "report/snaps/report_snap_3d.h"

#include <boost/make_shared.hpp>

#include "report/pages/picture_image.h"

namespace logic_model {
namespace report {

ReportSnap3D& ReportSnap3D::operator=(const ReportSnap3D& other)
{
    if (&other == this)
        return *this;
    Report::operator=(other);
    snap = other.snap;
    return *this;
}

void ReportSnap3D::getPrimitives(View2D::PrimitiveList& out) const
{
    out.push_back(boost::make_shared<View2D::Image2D>(pictureImage(snap.getImage())));
}

math::Extent ReportSnap3D::getExtent() const { return pictureExtent(snap.getImage()); }

int ReportSnap3D::layout(bool keepOrientation)
{
    math::geometry2D::Affine placement;
    // Sets `placement` from the page's layout, so it has to run before the image is transformed.
    const boost::shared_ptr<ReportSheet> page = layoutOnOnePage(keepOrientation, PageTurn::kHalfTurn, placement);
    auto image = boost::make_shared<View2D::Image2D>(pictureImage(snap.getImage()));
    image->transform(placement);
    page->getItems().push_back(image);
    return 1;
}

}  // namespace report
}  // namespace logic_model
