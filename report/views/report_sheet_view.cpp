/*
 * Shows one laid-out sheet as a white page with dashed margin guides and the sheet's own drawing
 * on it. The sheet counts y downwards from its top edge, the view upwards from the bottom, so
 * updateGeometry first sets the flip between them and then rebuilds the cached primitives that
 * getPrimitives hands out. Without a sheet the list and the extent are empty.
 */
#include "report/views/report_sheet_view.h"

#include <boost/make_shared.hpp>

#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {
namespace {

constexpr double kPaperOutline = 3.0;
// Half of the sixteen bits are set, which makes the guides dashed, while the outline's 0xFFFF is
// solid.
constexpr int kGuideStipple = 0xFF00;

boost::shared_ptr<Line2D> guide(const math::geometry2D::Point& from, const math::geometry2D::Point& to)
{
    auto line = boost::make_shared<Line2D>(Color::black(), 1.0, kGuideStipple);
    line->setStart(from);
    line->setEnd(to);
    return line;
}

}  // namespace

ReportSheetView::ReportSheetView(const logic_model::report::ReportSheet* shown,
                                 const logic_model::report::SheetNumber& shownNumber)
    : sheet(shown), number(shownNumber)
{
    setKey(sheet);
    updateGeometry();
}

void ReportSheetView::getPrimitives(PrimitiveList& out) const
{
    out.insert(out.end(), cachedPrimitives_.begin(), cachedPrimitives_.end());
}

math::Extent ReportSheetView::getExtent() const
{
    if (!sheet)
        return {};
    const logic_model::report::SheetParams& paper = sheet->getSheetParams();
    return math::Extent(0.0, 0.0, paper.getPaperWidth(), paper.getPaperHeight(), 0.0, 0.0);
}

void ReportSheetView::updateGeometry()
{
    const double height = sheet ? sheet->getSheetParams().getPaperHeight() : 0.0;
    // The shift applies first, then the mirror, so y becomes height - y: on a page 297 high, 0
    // goes to 297 and 277 to 20. It must be set before the rebuild, which uses it.
    pageTransform = math::geometry2D::scaling(1.0, -1.0) * math::geometry2D::translation(0.0, -height);
    rebuildPrimitives();
}

void ReportSheetView::rebuildPrimitives()
{
    cachedPrimitives_.clear();
    if (!sheet)
        return;
    const logic_model::report::SheetParams& paper = sheet->getSheetParams();
    const double w = paper.getPaperWidth();
    const double h = paper.getPaperHeight();
    auto sheetOutline = boost::make_shared<Polygon2D>(Color::black(), true, kPaperOutline, 0xFFFF);
    sheetOutline->setFillColor(Color(1.0, 1.0, 1.0, 1.0));
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(w, 0), math::geometry2D::Point(w, h),
                          math::geometry2D::Point(0, h)})
        sheetOutline->addPoint(p);
    // First in the list, so the white fill comes before the guides and the drawing rather than
    // over them.
    cachedPrimitives_.push_back(sheetOutline);

    // On the sides of the frame as the page transform shows it: the sheet's
    // top edge (y = 0) comes out at y = H.
    const double left = paper.getMarginLeft(), right = w - paper.getMarginRight();
    // Already in flipped coordinates: with a height of 297 and a top margin of 20 the guide lies
    // at 277. The guides therefore skip the page transform.
    const double top = h - paper.getMarginTop(), bottom = paper.getMarginBottom();
    cachedPrimitives_.push_back(guide({left, 0}, {left, h}));
    cachedPrimitives_.push_back(guide({right, 0}, {right, h}));
    cachedPrimitives_.push_back(guide({0, top}, {w, top}));
    cachedPrimitives_.push_back(guide({0, bottom}, {w, bottom}));

    PrimitiveList drawing;
    sheet->collectPrimitives(drawing, number);
    for (const auto& primitive : drawing) {
        // Changes the primitive in place, so it must happen exactly once for each collected
        // primitive; a second flip would turn the drawing back.
        primitive->transform(pageTransform);
        cachedPrimitives_.push_back(primitive);
    }
}

}  // namespace View2D
