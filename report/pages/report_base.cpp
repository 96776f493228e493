#include "report/pages/report_base.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/values/numeric.h"
#include "report/sheet_layout/drawing_scale.h"
#include "report/sheet_layout/standard_scales.h"

namespace logic_model {
namespace report {

void Report::getSegments(std::vector<model_editor::Segment>&) const {}

void Report::setSheetSettings(const SheetParams& sheet, const ReportFrameParams& frame, double scale)
{
    sheetParams = sheet;
    frameParams = frame;
    printScale = scale;
}

void Report::setCurrentSheet(const ReportSheet* sheet)
{
    if (!sheet) {
        currentSheet = -1;
        return;
    }
    int index = 0;
    for (const auto& page : sheets) {
        if (page.get() == sheet)
            break;
        ++index;
    }
    currentSheet = index;
}

ReportSheet* Report::getCurrentSheet() const
{
    if (currentSheet < 0 || static_cast<std::size_t>(currentSheet) >= sheets.size())
        return nullptr;
    return std::next(sheets.begin(), currentSheet)->get();
}

Report& Report::operator=(const Report& other)
{
    if (&other == this)
        return *this;
    ReportRoot::operator=(other);
    params = cloneParam(other.params);
    sheets.clear();
    for (const auto& page : other.sheets)
        sheets.push_back(boost::make_shared<ReportSheet>(*page));
    currentSheet = other.currentSheet;
    sheetParams = other.sheetParams;
    frameParams = other.frameParams;
    printScale = other.printScale;
    return *this;
}

void Report::onAfterLoad(unsigned version)
{
    if ((version == 2 || version == 3) && !sheets.empty()) {
        sheetParams = sheets.front()->getSheetParams();
        frameParams = sheets.front()->getFrameParams();
        printScale = 0.0;
    }
}

std::string Report::scaleText(double scale) { return ratioText(scale); }

double Report::fittingScale(const math::Extent& extent, const math::Extent& area)
{
    if (extent.width() <= 0.0 && extent.height() <= 0.0)
        return 1.0;
    const double byWidth = extent.width() > 0.0 ? area.width() / extent.width() : HUGE_VAL;
    const double byHeight = extent.height() > 0.0 ? area.height() / extent.height() : HUGE_VAL;
    return std::min(byWidth, byHeight);
}

SheetParams Report::turnedPaper(const SheetParams& sheet)
{
    return paperLying(sheet, sheet.getOrientation() == SheetParams::Portrait);
}

double Report::alignmentOffset(int alignment, double room)
{
    if (alignment == 1)
        return room / 2.0;
    return alignment == 2 ? room : 0.0;
}

bool Report::fitsAt(const math::Extent& extent, const math::Extent& area, double scale)
{
    // Scales are compared as whole ratios: a hair of rounding is no reason to
    // lay a sheet out again.
    constexpr double kSameScale = 1e-9;
    // Nothing to draw fits at any scale.
    if (extent.width() <= 0.0 && extent.height() <= 0.0)
        return true;
    return std::fabs(scale) <= wholeRatioScale(fittingScale(extent, area)) * (1.0 + kSameScale);
}

double Report::wholeRatioScale(double scale)
{
    // The nearest whole ratio may be larger than the fitted scale, and then
    // the drawing runs past its area by up to half a step: take the next
    // whole ratio below. The slack keeps a scale that is a whole ratio but
    // for rounding from going one step down.
    constexpr double kSlack = 1e-9;
    int sign = 1, nearest = 0;
    math::scaleToRatio(scale / 100.0, &sign, &nearest);
    if (nearest <= 0)
        return 1.0;
    const double denominator = std::ceil(100.0 / std::fabs(scale) - kSlack);
    return static_cast<double>(sign) / std::max(denominator, 1.0) * 100.0;
}

boost::shared_ptr<ReportSheet> Report::layoutOnOnePage(bool keepOrientation, PageTurn turn,
                                                       math::geometry2D::Affine& placement)
{
    // Within this of zero the scale is automatic.
    constexpr double kAutomatic = 0.00001;
    clearSheets();
    const math::Extent extent = getExtent();
    auto page = boost::make_shared<ReportSheet>(sheetParams, frameParams);
    double k = printScale;
    // A fixed scale stays while the drawing fits the area at it no worse than
    // at the scale the layout would choose itself; a drawing that has grown
    // since (a rebuilt plan, a typed scale too large) is fitted anew, so that
    // nothing runs over the frame.
    if (!math::isZero(k, kAutomatic) && !fitsAt(extent, page->getDrawingArea(), k))
        k = 0.0;
    if (math::isZero(k, kAutomatic)) {
        k = fittingScale(extent, page->getDrawingArea());
        if (!keepOrientation) {
            auto other = boost::make_shared<ReportSheet>(turnedPaper(sheetParams), frameParams);
            const double kOther = fittingScale(extent, other->getDrawingArea());
            if (!(kOther < k)) {
                page = other;
                k = kOther;
            }
        }
        k = standardScaleAtMost(k);
        printScale = k;
    }
    writeScaleText(*page, k);
    placement = placementOnPage(*page, extent, k, turn);
    sheets.push_back(page);
    return page;
}

void Report::writeScaleText(ReportSheet& page, double scale)
{
    ReportFrameParams frame = page.getFrameParams();
    frame.scaleText = scaleText(scale);
    page.setFrameParams(frame);
}

math::geometry2D::Affine Report::placementOnPage(const ReportSheet& page, const math::Extent& extent, double scale,
                                                 PageTurn turn)
{
    const math::Extent area = page.getDrawingArea();
    const math::geometry2D::Point origin = page.getDrawingOrigin();
    const math::geometry2D::Affine turnOver =
        turn == PageTurn::kMirrorY ? math::geometry2D::scaling(1.0, -1.0) : math::geometry2D::scaling(-1.0, -1.0);
    const SheetParams& paper = page.getSheetParams();
    const double dx = alignmentOffset(paper.getHorizontalAlignment(), area.width() - extent.width() * scale);
    const double dy = alignmentOffset(paper.getVerticalAlignment(), area.height() - extent.height() * scale);
    // Applied right to left: to the extent's upper left corner, scaled, turned,
    // onto the drawing origin, aligned.
    return math::geometry2D::translation(origin.x + dx, origin.y + dy) * turnOver *
           math::geometry2D::scaling(scale, scale) * math::geometry2D::translation(-extent.left, -extent.top);
}

}  // namespace report
}  // namespace logic_model
