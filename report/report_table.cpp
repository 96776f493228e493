/*
 * Settles one print scale for the whole table, cuts its rows into pages by the height that scale
 * leaves, then places and aligns each page's primitives. The scale is stored in the report, so a
 * later layout starts from the one settled before. Paper and frame are local copies, so turning
 * the paper or writing the scale text leaves the report's own parameters alone.
 */
#include "report/report_table.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "report/table_pages.h"

namespace logic_model {
namespace report {
namespace {

void alignPage(ReportSheet& page)
{
    if (page.getItems().empty())
        return;
    const math::Extent area = page.getDrawingArea();
    const math::Extent items = page.getItemsExtent();
    const SheetParams& paper = page.getSheetParams();
    // The offsets come from sizes alone, not from where the items stand, so the rows must already
    // be placed from the drawing origin. Items 60 wide in an area of 100 leave 40 to share out.
    const math::geometry2D::Affine shift =
        math::geometry2D::translation(Report::alignmentOffset(paper.getHorizontalAlignment(), area.width() - items.width()),
                                      Report::alignmentOffset(paper.getVerticalAlignment(), area.height() - items.height()));
    for (const auto& item : page.getItems())
        item->transform(shift);
}

}  // namespace

ReportTable& ReportTable::operator=(const ReportTable& other)
{
    if (&other == this)
        return *this;
    Report::operator=(other);
    table = other.table;
    return *this;
}

int ReportTable::layout(bool keepOrientation)
{
    constexpr double kAutomatic = 0.00001;
    clearSheets();
    const math::Extent extent = table.getExtent();
    SheetParams paper = getSheetParams();
    // A table runs down its pages, so a fixed scale stays while the table's
    // width fits the drawing area at it; a wider table is fitted anew, so no
    // column runs over the frame.
    if (!math::isZero(getPrintScale(), kAutomatic)) {
        // The slack keeps a table that just fills the width from being fitted again over rounding.
        constexpr double kSameWidth = 1e-9;
        const double room = ReportSheet(paper, getFrameParams()).getDrawingArea().width();
        // A table 300 wide at scale 0.5 takes 150; with room for 140 the scale is zeroed, which
        // sends it into the fitting below.
        if (extent.width() * std::fabs(getPrintScale()) > room * (1.0 + kSameWidth))
            setPrintScale(0.0);
    }
    if (math::isZero(getPrintScale(), kAutomatic)) {
        // A table runs down its pages: it is fitted to the width of an upright sheet.
        if (!keepOrientation && paper.getOrientation() == SheetParams::Landscape)
            paper = turnedPaper(paper);
        const ReportSheet scratch(paper, getFrameParams());
        setPrintScale(wholeRatioScale(fittingScale(extent, scratch.getDrawingArea())));
    }
    const double s = getPrintScale();
    ReportFrameParams frame = getFrameParams();
    // Written only once the scale is final, since the fitting above may have replaced it.
    frame.scaleText = scaleText(s);
    const ReportSheet scratch(paper, frame);
    const double areaHeight = scratch.getDrawingArea().height();
    const math::geometry2D::Point origin = scratch.getDrawingOrigin();
    const math::geometry2D::Affine toPage = math::geometry2D::translation(origin.x, origin.y) *
                                            math::geometry2D::scaling(1.0, -1.0) * math::geometry2D::scaling(s, s);

    // The area's height is turned into table units: 250 on the page at scale 0.5 holds 500 of
    // rows.
    for (const PageRows& rows : pageRows(table, areaHeight / std::fabs(s))) {
        auto page = boost::make_shared<ReportSheet>(paper, frame);
        double y = 0.0;
        for (const auto& row : rows) {
            // The row's height is added before it is placed: rows 20 and 30 high at scale 0.5 are
            // shifted by 10 and 25. The sum starts again on each page.
            y += row->getHeight(false) * s;
            View2D::PrimitiveList primitives;
            row->collectPrimitives(primitives);
            const math::geometry2D::Affine place = math::geometry2D::translation(0.0, y) * toPage;
            for (const auto& primitive : primitives) {
                primitive->transform(place);
                page->getItems().push_back(primitive);
            }
        }
        alignPage(*page);
        getSheets().push_back(page);
    }
    return static_cast<int>(getSheets().size());
}

void ReportTable::onAfterLoad(unsigned version)
{
    // The orientation is kept, so loading does not turn the paper.
    if (version == 1)
        layout(true);
}

}  // namespace report
}  // namespace logic_model
