#include "report/tables/report_table.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "geometry/values/number_text.h"
#include "report/sheet_layout/table_width_fit.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/paper_lettering.h"

namespace logic_model {
namespace report {
namespace {

// A report's print scale counts sheet units per hundred drawing units (a
// drawing's millimetre prints at 1:100 for 1.0); a table's units are the
// sheet's own, so its ratio on paper is the print scale over a hundred.
constexpr double kPrintScalePerRatio = 100.0;

// The enlargements of ГОСТ 2.302, smallest first, after the table's own size.
constexpr double kEnlargements[] = {1.0, 2.0, 2.5, 4.0, 5.0, 10.0, 20.0, 40.0, 50.0, 100.0};

// The table's columns as a sheet's width (table units) takes them: the
// table as it is when it fits; else narrowed, and wider still cut into
// bands of columns.
struct FittedColumns {
    bool fits = true;             // the width holds every band
    std::vector<Table> bands;     // none: the table as it is
    double widest = 0.0;          // the widest band
};

FittedColumns fitColumns(const Table& table, double room)
{
    FittedColumns fitted;
    fitted.widest = table.getTotalWidth();
    if (fitted.widest <= room * (1.0 + 1e-9))
        return fitted;
    Table narrowed = table;
    if (narrowTable(narrowed, room)) {
        fitted.widest = narrowed.getTotalWidth();
        fitted.bands.push_back(std::move(narrowed));
        return fitted;
    }
    fitted.fits = false;
    fitted.bands = columnBands(narrowed, room);
    fitted.widest = 0.0;
    for (const Table& band : fitted.bands)
        fitted.widest = std::max(fitted.widest, band.getTotalWidth());
    return fitted;
}

// Whether the ratio is the table's own size or one of the enlargements; a
// table is never printed smaller than its own size, where its letters
// would drop under the least.
bool isEnlargement(double ratio)
{
    return std::any_of(std::begin(kEnlargements), std::end(kEnlargements),
                       [&](double e) { return std::fabs(ratio - e) <= 1e-9 * e; });
}

// The largest ratio of ГОСТ 2.302's row, from the table's own size down,
// at which something `width` wide at that size is no wider than the room.
double fittingReduction(double width, double room)
{
    constexpr double kReductions[] = {1, 2, 2.5, 4, 5, 10, 15, 20, 25, 40, 50, 75, 100, 200, 400, 500, 800, 1000};
    for (const double n : kReductions)
        if (width / n <= room * (1.0 + 1e-9))
            return 1.0 / n;
    return 1.0 / kReductions[std::size(kReductions) - 1];
}

// Whether a label prints anything a reader sees.
bool prints(const View2D::Label2D& label)
{
    return label.getText().find_first_not_of(" \r\n") != std::string::npos;
}

// Whether every text of the table prints at least the least font on paper
// at the ratio, as its style height comes out after the placement.
bool lettersLegibleAt(const Table& table, double ratio)
{
    // A cell moves its drawing into place without scaling it: its labels'
    // sizes are those of its drawing's.
    const math::geometry2D::Affine enlarge = math::geometry2D::scaling(ratio, ratio);
    for (const auto& row : table.getRows())
        for (const auto& cell : row->getCells()) {
            if (cell->getCellKind() != TableCell::kDrawing)
                continue;
            for (const auto& primitive : static_cast<const TableCellSnap&>(*cell).getDrawing().getPrimitives()) {
                if (primitive->getTypeId() != View2D::kLabel2D)
                    continue;
                View2D::Label2D placed = static_cast<const View2D::Label2D&>(*primitive);
                if (!prints(placed))
                    continue;
                placed.transform(enlarge);
                if (placed.getTextStyle().height < Text::kLeastSheetTextHeight)
                    return false;
            }
        }
    return true;
}

double legibleRatio(const Table& table)
{
    for (const double ratio : kEnlargements)
        if (lettersLegibleAt(table, ratio))
            return ratio;
    return kEnlargements[std::size(kEnlargements) - 1];
}

// "1:1", "2:1", "2.5:1", "1:2".
std::string ratioText(double ratio)
{
    const auto number = [](double n) { return View2D::Service::numberToString(n, n == std::floor(n) ? 0 : 1); };
    if (ratio < 1.0)
        return "1:" + number(std::round(10.0 / ratio) / 10.0);
    return number(ratio) + ":1";
}

void alignPage(ReportSheet& page)
{
    if (page.getItems().empty())
        return;
    const math::Extent area = page.getDrawingArea();
    const math::Extent items = page.getItemsExtent();
    const SheetParams& paper = page.getSheetParams();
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
    const std::shared_ptr<const PagePlan> plan = planPages(keepOrientation);
    for (std::size_t i = 0; i < plan->pages.size(); ++i)
        getSheets().push_back(makePage(*plan, i));
    return static_cast<int>(getSheets().size());
}

std::shared_ptr<const ReportTable::PagePlan> ReportTable::planPages(bool keepOrientation)
{
    clearSheets();
    // A table is printed at its own size, 1:1, where its letters are set
    // for paper; one whose letters would print too small (a table of an
    // older file) is enlarged by the least standard ratio that makes them
    // legible. An enlargement the user gave stays while its letters are
    // legible; any other scale gives way to that.
    double ratio = getPrintScale() / kPrintScalePerRatio;
    if (!isEnlargement(ratio) || !lettersLegibleAt(table, ratio))
        ratio = legibleRatio(table);
    setPrintScale(kPrintScalePerRatio * ratio);

    // Upright while the table fits the width, its texts wrapped if need be;
    // else across the sheet where that gives it more room, wrapped there as
    // far as it must; what is wider yet goes on to further sheets a band of
    // columns at a time.
    SheetParams paper = getSheetParams();
    const auto room = [&](const SheetParams& sheet) {
        return ReportSheet(sheet, getFrameParams()).getDrawingArea().width() / ratio;
    };
    if (!keepOrientation && paper.getOrientation() == SheetParams::Landscape)
        paper = turnedPaper(paper);
    FittedColumns fitted = fitColumns(table, room(paper));
    if (!fitted.fits) {
        const SheetParams turned = turnedPaper(paper);
        if (room(turned) > room(paper)) {
            paper = turned;
            fitted = fitColumns(table, room(paper));
        }
    }
    // A column wider than any sheet holds (a picture too long for it) is
    // the one thing made smaller: by the standard ratio that fits it, for
    // nothing may run past the frame.
    if (fitted.widest > room(paper) * (1.0 + 1e-9)) {
        ratio = fittingReduction(fitted.widest, room(paper) * ratio);
        setPrintScale(kPrintScalePerRatio * ratio);
        fitted = fitColumns(table, room(paper));
    }

    auto plan = std::make_shared<PagePlan>();
    plan->paper = paper;
    plan->frame = getFrameParams();
    plan->frame.scaleText = ratioText(ratio);
    plan->ratio = ratio;
    plan->bands = std::move(fitted.bands);
    const ReportSheet scratch(paper, plan->frame);
    const double areaHeight = scratch.getDrawingArea().height();
    const math::geometry2D::Point origin = scratch.getDrawingOrigin();
    plan->toPage = math::geometry2D::translation(origin.x, origin.y) * math::geometry2D::scaling(1.0, -1.0) *
                   math::geometry2D::scaling(ratio, ratio);
    std::vector<const Table*> bands;
    for (const Table& band : plan->bands)
        bands.push_back(&band);
    if (bands.empty())
        bands.push_back(&table);
    for (const Table* band : bands)
        for (PageRows& rows : pageRows(*band, areaHeight / ratio))
            plan->pages.push_back(std::move(rows));
    return plan;
}

boost::shared_ptr<ReportSheet> ReportTable::makePage(const PagePlan& plan, std::size_t index)
{
    auto page = boost::make_shared<ReportSheet>(plan.paper, plan.frame);
    double y = 0.0;
    for (const auto& row : plan.pages.at(index)) {
        y += row->getHeight(false) * plan.ratio;
        View2D::PrimitiveList primitives;
        row->collectPrimitives(primitives);
        const math::geometry2D::Affine place = math::geometry2D::translation(0.0, y) * plan.toPage;
        for (const auto& primitive : primitives) {
            primitive->transform(place);
            page->getItems().push_back(primitive);
        }
    }
    alignPage(*page);
    return page;
}

void ReportTable::onAfterLoad(unsigned)
{
    // The pages a file holds were laid out by the rules of the version that
    // saved it (older ones bound a sheet turned across at its top and set
    // the lines of a cell closer than their letters): the cells are sized to
    // their texts as they print now and the pages laid out again.
    table.fitCells();
    layout(true);
}

}  // namespace report
}  // namespace logic_model
