/*
 * Keeps a report's pages, page settings and current page. The current page is held as an index
 * into the page list, with -1 for none, and is turned back into a page on request.
 */
#include "report/report_base.h"

#include <cstdio>
#include <iterator>

#include "geometry/values/numeric.h"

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
    // A page that is not in the list leaves the index equal to the page count, which
    // getCurrentSheet answers with null.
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
    // Pages are copied one by one in order, so the index taken over below picks the matching page.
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
    // Without pages there is nothing to take the settings from, and the members stay as they are.
    if ((version == 2 || version == 3) && !sheets.empty()) {
        sheetParams = sheets.front()->getSheetParams();
        frameParams = sheets.front()->getFrameParams();
        printScale = 0.0;
    }
}

std::string Report::scaleText(double scale)
{
    const int sign = scale < 0.0 ? -1 : 1;
    // The scale is a percentage: 2 gives 1 / 0.02 = 50, so "1:50", and -2 gives "-1:50".
    const double denominator = math::round(1.0 / (scale / 100.0), 0);
    char text[48];
    std::snprintf(text, sizeof text, "%d:%d", sign, static_cast<int>(std::fabs(denominator)));
    return text;
}

}  // namespace report
}  // namespace logic_model
