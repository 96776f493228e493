// Building every generated report: the equivalence rule by which a new report
// takes the place of its predecessor, the capture of a drawing from element
// views, the mark lists and the rebuild that runs the makers.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "platform/threads/parallel_tasks.h"
#include "platform/surface/wait.h"
#include "report/rebuild/parallel_layout.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/snaps/report_snap_3d.h"
#include "report/pages/report_titles.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/vert_scale.h"
#include "view2d/framework/composite_view.h"
#include "view2d/framework/text/label_metrics.h"

namespace View2D {
namespace {

using logic_model::report::Report;
using logic_model::report::ReportParam;
using logic_model::report::ReportSnap;
using logic_model::report::ReportTable;

logic_model::ReportsCollection& collection() { return *logic_model::ProjectSingleton::Instance().getReportsCollection(); }

bool isCuttingReport(const Report& report)
{
    const ReportParam* param = report.getParam();
    return param && (param->getType() == logic_model::report::ReportBeamsCutsSpecificationParam::kType ||
                     param->getType() ==
                         logic_model::report::ReportBeamsCutsConsolidaratedSpecificationParam::kType);
}

// How far the new axis starts along the old one: negative when it starts
// before it (the axis grew at its start).
double axisStartShift(const ReportParam& oldParam, const ReportParam& newParam)
{
    const auto* before = dynamic_cast<const logic_model::report::ReportAxisWallsParam*>(&oldParam);
    const auto* after = dynamic_cast<const logic_model::report::ReportAxisWallsParam*>(&newParam);
    if (!before || !after)
        return 0.0;
    const math::geometry3D::Vector moved = before->getAxisStart() - after->getAxisStart();
    const math::geometry3D::Vector along = before->getAxisStart() - before->getAxisEnd();
    const double shift = moved.length();
    return moved.getNormalized() != along.getNormalized() ? -shift : shift;
}

const char* labelsSheetTitle(int kind)
{
    switch (kind) {
    case 1:
        return "Маркировки стен";
    case 2:
        return "Маркировки перекрытий";
    case 3:
        return "Маркировки столбов";
    default:
        return "Маркировки крыши";
    }
}

// What a drawing captures of the views: the report primitives (and snap
// segments) of each shown, enabled one, the last view first.
void captureDrawing(const model_editor::ViewList& views, PrimitiveList& primitives,
                    std::vector<model_editor::Segment>* segments)
{
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        const model_editor::View& view = **it;
        if (view.isHidden() || !view.isEnabled())
            continue;
        view.getReportPrimitives(primitives);
        if (segments)
            view.getSegments(*segments);
        if (const auto* composite = dynamic_cast<const model_editor::CompositeView*>(&view))
            composite->collectReportPrimitives(primitives);
    }
}

}  // namespace

std::list<double> ReportMediator::parseNumberList(const std::string& text)
{
    std::list<double> numbers;
    std::string piece;
    auto flush = [&] {
        // strtod takes the longest leading number and gives 0 for none.
        numbers.push_back(std::strtod(piece.c_str(), nullptr));
        piece.clear();
    };
    for (char c : text) {
        if (c == ';' || c == ',')
            flush();
        else
            piece += c;
    }
    if (!piece.empty())
        flush();
    return numbers;
}

void ReportMediator::carryUserAnnotations(ReportSnap& from, ReportSnap& to, double shift)
{
    const math::geometry2D::Vector move(-shift, 0.0);
    DimensionList carriedDimensions;
    for (const auto& dimension : from.getDimensions())
        if (dimension && dimension->isUserDefined()) {
            to.getDimensions().push_back(dimension);
            carriedDimensions.push_back(dimension);
        }
    if (!carriedDimensions.empty())
        mediator->annotations->moveDimensions(carriedDimensions, move);
    TextLabelList carriedLabels;
    for (const auto& label : from.getTextLabels())
        if (label && label->isUserDefined()) {
            to.getTextLabels().push_back(label);
            carriedLabels.push_back(label);
        }
    if (!carriedLabels.empty())
        mediator->annotations->moveTextLabels(carriedLabels, move);
}

bool ReportMediator::replaceEquivalentReport(Report* report)
{
    const auto& params = logic_model::getProjectParams();
    logic_model::report::ReportFrameParams frame = params.frame;
    frame.drawingName = report->getTitle();
    report->setSheetSettings(params.sheet, frame, 0.0);
    const ReportParam* param = report->getParam();
    if (!param)
        return false;

    bool wasCurrent = false;
    auto& reports = *collection().getReports();
    for (auto it = reports.begin(); it != reports.end(); ++it) {
        auto* old = dynamic_cast<Report*>(it->get());
        // A report made by hand from an editor has no parameter: nothing
        // generated replaces it. A project saved with an older spelling of
        // a title finds its reports under the title written now.
        if (!old || !old->getParam() || !old->getParam()->equals(*param) ||
            logic_model::report::currentReportTitle(old->getTitle()) != report->getTitle())
            continue;
        // One made earlier in this rebuild is read as it was made, not as
        // its layout left it (nor while it is being laid out).
        if (layingOut)
            layingOut->takeBack(*old);
        if (!applyDefaultSheetSettings) {
            logic_model::report::ReportFrameParams carried = old->getFrameParams();
            // The sheet's name the rebuild gave follows the title; one the
            // designer typed stays.
            if (carried.drawingName == old->getTitle())
                carried.drawingName = report->getTitle();
            report->setSheetSettings(old->getSheetParams(), carried, old->getPrintScale());
        }
        wasCurrent = wasCurrent || old == getCurrentReport();
        if (auto* oldDrawing = dynamic_cast<ReportSnap*>(old)) {
            if (auto* newDrawing = dynamic_cast<ReportSnap*>(report))
                carryUserAnnotations(*oldDrawing, *newDrawing, axisStartShift(*old->getParam(), *param));
            removeReport(old);
            return wasCurrent;
        }
        if (dynamic_cast<ReportTable*>(old) || dynamic_cast<logic_model::report::ReportSnap3D*>(old)) {
            removeReport(old);
            return wasCurrent;
        }
    }
    return wasCurrent;
}

void ReportMediator::addGeneratedReport(Report* report, const std::string& title, std::unique_ptr<ReportParam> param)
{
    // A list with nothing in it is no sheet: it is not made, and a rebuild
    // drops the one made before.
    if (const auto* table = dynamic_cast<const ReportTable*>(report); table && table->getTable().listsNothing()) {
        std::unique_ptr<Report> nothingListed(report);
        return;
    }
    report->setTitle(title);
    report->setParam(std::move(param));
    replaceEquivalentReport(report);
    addReport(report);
}

ReportSnap* ReportMediator::makeDrawingSnap(const model_editor::ViewList& views,
                                            const model_editor::EditorViewSet& annotations, const std::string& title)
{
    auto* report = new ReportSnap();
    report->setTitle(title);
    PrimitiveList primitives;
    std::vector<model_editor::Segment> segments;
    captureDrawing(views, primitives, &segments);
    report->getDrawSnap().takePrimitives(std::move(primitives));
    report->getDrawSnap().addSegments(segments);
    for (const auto& dimension : annotations.dimensions)
        if (dimension)
            report->getDimensions().push_back(boost::shared_ptr<Service::Dimension>(dimension->clone().release()));
    for (const auto& label : annotations.textLabels)
        if (label)
            report->getTextLabels().push_back(boost::make_shared<Service::TextLabel>(*label));
    for (const auto& axis : annotations.axes)
        if (axis)
            report->getAxes().push_back(boost::make_shared<Service::Axis>(*axis));
    for (const auto& axis : annotations.dimensionAxes)
        if (axis)
            report->getDimensionedAxes().push_back(boost::make_shared<Service::Axis>(*axis));
    for (const auto& level : annotations.slabLevels)
        if (level)
            report->getSlabLevels().push_back(boost::make_shared<Service::SlabLevel>(*level));
    for (const auto& scale : annotations.vertScales)
        if (scale)
            report->getVertScales().push_back(boost::make_shared<Service::VertScale>(*scale));
    return report;
}

std::optional<math::Extent> ReportMediator::drawnExtent(const model_editor::ViewList& views)
{
    PrimitiveList primitives;
    captureDrawing(views, primitives, nullptr);
    if (primitives.empty())
        return std::nullopt;
    return Text::printedExtent(primitives);
}

void ReportMediator::makeLabelsSheet(int kind, logic_model::report::Table marks)
{
    const int columns = logic_model::report::markGridColumns();
    if (!marks.getRows().empty()) {
        auto& last = *marks.getRows().back();
        while (static_cast<int>(last.getCellCount()) < columns) {
            const std::size_t before = last.getCellCount();
            logic_model::report::addGridCell("     ", marks);
            if (last.getCellCount() == before)
                break;
        }
    }
    marks.arrange();
    auto param = std::make_unique<logic_model::report::ReportLabelsParam>();
    param->setMarkKind(kind);
    addGeneratedReport(new ReportTable(std::move(marks)), labelsSheetTitle(kind), std::move(param));
}

void ReportMediator::runSheetMakers(const std::vector<SheetMaker>& makers, const std::function<void()>& afterEach)
{
    const auto& params = logic_model::getProjectParams();
    applyDefaultSheetSettings = params.frame.applyToAllReports || params.sheet.getApplyToAllReports();
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clearing{applyDefaultSheetSettings};

    // The sheets only read the plan: every log's label asks its wall's
    // offset along the axis, found through the axis index meanwhile.
    logic_model::House* house = logic_model::currentHouse();
    struct AxisLookup {
        logic_model::House* house;
        ~AxisLookup()
        {
            if (house)
                house->closeAxisLookup();
        }
    } lookup{house};
    if (house)
        house->openAxisLookup();
    for (const auto& maker : makers) {
        maker();
        if (afterEach)
            afterEach();
    }
}

void ReportMediator::buildAllReports(const std::vector<SheetMaker>& makers)
{
    // Held until nothing reads them, and let go meanwhile.
    std::vector<boost::shared_ptr<logic_model::report::ReportRoot>> oldReports(collection().getReports()->begin(),
                                                                                collection().getReports()->end());
    // A maker is done with its reports when it ends: they are laid out on
    // the other cores while the makers after it run, and the old reports
    // they replaced are let go. A report is known by its address: the new
    // ones are held to the end, so that none taken out again by a later
    // maker can leave its address to another.
    const unsigned threads = platform::parallelThreads();
    logic_model::report::ReportLayoutStream layout(threads);
    struct LayingOut {
        logic_model::report::ReportLayoutStream*& current;
        ~LayingOut() { current = nullptr; }
    } layingOutNow{layingOut = &layout};
    std::unordered_set<const logic_model::report::ReportRoot*> handedOver;
    std::vector<boost::shared_ptr<logic_model::report::ReportRoot>> newReports;
    for (const auto& old : oldReports)
        handedOver.insert(old.get());
    // One thread frees them as it goes, as it would any other work.
    const bool oneThread = threads == 1;
    const auto letGo = [oneThread, this](std::vector<boost::shared_ptr<logic_model::report::ReportRoot>> reports) {
        if (oneThread)
            reports.clear();
        else if (!reports.empty())
            replacedReports.hand([reports = std::move(reports)]() mutable { reports.clear(); });
    };
    const auto afterMaker = [&] {
        std::unordered_set<const logic_model::report::ReportRoot*> present;
        for (const auto& report : *collection().getReports()) {
            present.insert(report.get());
            if (handedOver.insert(report.get()).second) {
                newReports.push_back(report);
                layout.layOut(report);
            }
        }
        std::vector<boost::shared_ptr<logic_model::report::ReportRoot>> replaced;
        for (auto& old : oldReports)
            if (old && present.count(old.get()) == 0) {
                handedOver.erase(old.get());
                replaced.push_back(std::move(old));
            }
        letGo(std::move(replaced));
    };
    runSheetMakers(makers, afterMaker);

    const auto current = *collection().getReports();
    for (const auto& old : oldReports) {
        auto* report = dynamic_cast<Report*>(old.get());
        if (!report || !report->getParam() || isCuttingReport(*report))
            continue;
        if (std::find(current.begin(), current.end(), old) != current.end())
            removeReport(report);
    }
    // The reports kept from before (made by hand, the cutting maps) are laid
    // out again as well.
    for (const auto& report : *collection().getReports())
        if (report && std::find(oldReports.begin(), oldReports.end(), report) != oldReports.end())
            layout.layOut(report);

    letGo(std::move(oldReports));
    const std::string total = std::to_string(layout.reportsHandedOver());
    layout.finish([&total](std::size_t done) {
        platform::setWaitProgress("Отчеты: " + std::to_string(done) + " из " + total);
    });
    // The notches were fitted for the mark pass and the reports' content,
    // and go once nothing runs beside the calling thread: the house is not
    // changed while other threads may read it.
    if (logic_model::House* house = logic_model::currentHouse())
        house->clearAllNotches();
    // The last report stays current, as when each was made current to be
    // laid out in turn.
    Report* last = nullptr;
    for (const auto& stored : *collection().getReports())
        if (auto* report = dynamic_cast<Report*>(stored.get()))
            last = report;
    if (last)
        setCurrentReport(last);
}

}  // namespace View2D
