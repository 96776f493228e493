#include "report/report_snap.h"

namespace logic_model {
namespace report {

ReportSnap& ReportSnap::operator=(const ReportSnap& other)
{
    if (&other == this)
        return *this;
    Report::operator=(other);
    drawSnap = other.drawSnap;
    return *this;
}

void ReportSnap::getPrimitives(View2D::PrimitiveList& out) const { drawSnap.appendPrimitivesTo(out); }

math::Extent ReportSnap::getExtent() const { return drawSnap.getExtent(); }

void ReportSnap::getSegments(std::vector<model_editor::Segment>& out) const { drawSnap.getSegments(out); }

int ReportSnap::layout(bool keepOrientation)
{
    math::geometry2D::Affine placement;
    const boost::shared_ptr<ReportSheet> page = layoutOnOnePage(keepOrientation, PageTurn::kMirrorY, placement);
    View2D::PrimitiveList items;
    drawSnap.appendPrimitivesTo(items);
    for (const auto& item : items) {
        item->transform(placement);
        page->getItems().push_back(item);
    }
    return 1;
}

void ReportSnap::onAfterLoad(unsigned version)
{
    if (version == 3)
        layout(true);
}

}  // namespace report
}  // namespace logic_model
