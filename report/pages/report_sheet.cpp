/*
 * Copies a report page, gathers its primitives for output and works out the boxes they are laid
 * out in. Items are held through shared pointers, so both copying and gathering clone each one,
 * and a change to the result never reaches the page it came from.
 */
#include "report/pages/report_sheet.h"

#include <vector>

#include "view2d/framework/label_2d.h"

namespace logic_model {
namespace report {

ReportSheet& ReportSheet::operator=(const ReportSheet& other)
{
    if (&other == this)
        return *this;
    // The self-assignment test above must come first: clearing the items would otherwise empty the
    // very list about to be cloned.
    sheetParams = other.sheetParams;
    frameParams = other.frameParams;
    items.clear();
    for (const auto& item : other.items)
        items.push_back(boost::shared_ptr<View2D::BaseObject2D>(item->clone().release()));
    return *this;
}

void ReportSheet::collectPrimitives(View2D::PrimitiveList& out, const SheetNumber& number) const
{
    // Primitives are appended to what `out` already holds, the title block ahead of the items.
    drawSheetTitleBlock(sheetParams, frameParams, out, number);
    for (const auto& item : items) {
        boost::shared_ptr<View2D::BaseObject2D> copy(item->clone().release());
        if (copy->getTypeId() == View2D::kLabel2D) {
            auto& label = static_cast<View2D::Label2D&>(*copy);
            if (hasSheetReference(label.getText()))
                label.setText(withSheetNumbers(label.getText(), number));
        }
        out.push_back(copy);
    }
}

math::geometry2D::Point ReportSheet::getDrawingOrigin() const
{
    // The same sums as the left and top of getDrawingArea, so change them together.
    return {sheetParams.getMarginLeft() + frameParams.offsetLeft, sheetParams.getMarginTop() + frameParams.offsetTop};
}

math::Extent ReportSheet::getDrawingArea() const
{
    const double left = sheetParams.getMarginLeft() + frameParams.offsetLeft;
    const double top = sheetParams.getMarginTop() + frameParams.offsetTop;
    const double right = sheetParams.getPaperWidth() - sheetParams.getMarginRight() - frameParams.offsetRight;
    // With paper 29700 high, bottom margin 500, no offset and a block of 1500, the bottom is
    // 27700.
    const double bottom = sheetParams.getPaperHeight() - sheetParams.getMarginBottom() - frameParams.offsetBottom -
                          frameParams.getTitleBlockExtent().height();
    return math::Extent(left, top, right, bottom, 0.0, 0.0);
}

math::Extent ReportSheet::getItemsExtent() const
{
    std::vector<math::Extent> extents;
    extents.reserve(items.size());
    for (const auto& item : items)
        extents.push_back(item->getExtent());
    return extents.empty() ? math::Extent() : math::Extent::unionOf(extents);
}

}  // namespace report
}  // namespace logic_model
