/*
 * Serves the project's reports to editors and commands: finds the current report, moves through
 * its pages, lays it out again, turns it into views and sends reports to a file or printer. The
 * functions fetch the collection from the project when they need it, so they work on whichever
 * report is active at that moment. The views depend on the report's actual class. In the other
 * direction, a drawing report is built from an editor's views.
 */
#include "report/report_mediator.h"

#include <iterator>

#include <boost/make_shared.hpp>

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "report/io/report_registration.h"
#include "report/output/dxf_export.h"
#include "report/output/pdf_export.h"
#include "report/output/printer_document.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "report/sheet_layout/sheet_numbering.h"
#include "report/views/report_content_views.h"
#include "report/views/report_sheet_view.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/line_dimension.h"
#include "view2d/annotations/line_dimension_view.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/annotations/vert_scale_view.h"
#include "view2d/framework/composite_view.h"

namespace View2D {
namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;

logic_model::ReportsCollection& collection() { return *logic_model::ProjectSingleton::Instance().getReportsCollection(); }

}  // namespace

void ReportMediator::addReport(Report* report) { collection().addReport(report); }

void ReportMediator::removeReport(Report* report) { collection().removeReport(report); }

logic_model::ReportsCollection::ReportList* ReportMediator::getReports() { return collection().getReports(); }

void ReportMediator::clearReports() { collection().clear(); }

void ReportMediator::setCurrentReport(Report* report) { collection().setActiveReport(report); }

// Null both when nothing is active and when the active entry is not a Report, so callers need one
// check only.
Report* ReportMediator::getCurrentReport() const { return dynamic_cast<Report*>(collection().getActiveReport()); }

void ReportMediator::appendAnnotationViews(logic_model::report::ReportSnap& drawing, model_editor::ViewList& out)
{
    using namespace Service;
    // At the sizes the page prints them.
    const logic_model::report::AnnotationScales scales = drawing.annotationScales();
    for (const auto& dimension : drawing.getDimensions()) {
        if (!dimension)
            continue;
        // The kind decides the static_cast, so a dimension must report the kind of its actual
        // class. A kind not listed here gets no view.
        switch (dimension->getKind()) {
        case kLineDimension:
            // Shown as the annotation part shows it in the editors.
            out.push_back(boost::make_shared<LineDimensionView>(static_cast<LineDimension*>(dimension.get())));
            break;
        case kThreePointsDimension:
            out.push_back(
                boost::make_shared<ThreePointsDimensionView>(static_cast<ThreePointsDimension*>(dimension.get()),
                                                             scales.dimensions));
            break;
        case kLevelDimension:
            out.push_back(
                boost::make_shared<LevelDimensionView>(static_cast<LevelDimension*>(dimension.get()), 1, scales.dimensions));
            break;
        case kAngleDimension:
            out.push_back(
                boost::make_shared<AngleDimensionView>(static_cast<AngleDimension*>(dimension.get()), scales.dimensions));
            break;
        case kSlopeDirectionDimension:
            out.push_back(boost::make_shared<SlopeDirectionDimensionView>(
                static_cast<SlopeDirectionDimension*>(dimension.get()), 0, scales.dimensions));
            break;
        default:
            break;
        }
    }
    // A label's scale is worked out from its own text height, so labels in one drawing can differ.
    for (const auto& label : drawing.getTextLabels())
        if (label)
            out.push_back(
                boost::make_shared<TextLabelView>(label.get(), 1, scales.textLabel(label->getTextStyle().height)));
    for (const auto& axis : drawing.getAxes())
        if (axis)
            out.push_back(boost::make_shared<AxisView>(axis.get(), 0, scales.axisMarks));
    for (const auto& scale : drawing.getVertScales())
        if (scale)
            out.push_back(boost::make_shared<VertScaleView>(scale.get(), 0, scales.verticalScales));
    for (const auto& level : drawing.getSlabLevels())
        if (level)
            out.push_back(boost::make_shared<SlabLevelView>(level.get(), 1));
    out.push_back(boost::make_shared<AxisDimView>(drawing.getDimensionedAxes(), 0, scales.axisMarks));
}

ReportPart::DimensionList* ReportMediator::currentDrawingDimensions()
{
    // Null when the current report is not a drawing or there is none. Otherwise the result points
    // at the list the drawing hands out, without a copy.
    auto* drawing = dynamic_cast<logic_model::report::ReportSnap*>(getCurrentReport());
    return drawing ? &drawing->getDimensions() : nullptr;
}

ReportPart::TextLabelList* ReportMediator::currentDrawingTextLabels()
{
    auto* drawing = dynamic_cast<logic_model::report::ReportSnap*>(getCurrentReport());
    return drawing ? &drawing->getTextLabels() : nullptr;
}

ReportSheet* ReportMediator::getCurrentSheet() const
{
    const Report* report = getCurrentReport();
    return report ? report->getCurrentSheet() : nullptr;
}

int ReportMediator::getSheetCount() const
{
    const Report* report = getCurrentReport();
    return report ? static_cast<int>(report->getSheets().size()) : 0;
}

int ReportMediator::getCurrentSheetNumber() const
{
    const Report* report = getCurrentReport();
    if (!report)
        return 1;
    const ReportSheet* current = report->getCurrentSheet();
    int number = 1;
    // Counts until the current page is met: the second of three gives 2. With no current page
    // nothing matches, and three pages give 4.
    for (const auto& sheet : report->getSheets()) {
        if (sheet.get() == current)
            return number;
        ++number;
    }
    return number;
}

int ReportMediator::selectAdjacentSheet(bool forward)
{
    Report* report = getCurrentReport();
    int number = getCurrentSheetNumber();
    // A current page means the number lies within the list, so number - 1 is a valid offset.
    // Without one no page is selected and the number stays as counted.
    if (report && report->getCurrentSheet()) {
        auto& sheets = report->getSheets();
        auto current = std::next(sheets.begin(), number - 1);
        // The iterator and the number must move together, since one sets the page and the other is
        // returned. On page 3 of 3, forward finds no next page and keeps 3; from page 2 both move
        // to 3.
        if (forward && std::next(current) != sheets.end()) {
            ++current;
            ++number;
        } else if (!forward && current != sheets.begin()) {
            --current;
            --number;
        }
        report->setCurrentSheet(current->get());
    }
    // Runs even when the page did not change, provided the editor services are present.
    if (EditorManagerServices* editors = editorManagerServices())
        editors->updateCurrentEditor();
    return number;
}

void ReportMediator::setSheetSettings(logic_model::report::SheetParams sheet, double* printScale,
                                      logic_model::report::ReportFrameParams frame, int rebuild)
{
    Report* report = getCurrentReport();
    if (!report || !printScale)
        return;
    // Stored before the layout so that it can use them. The scale is both input and output: it is
    // read here and overwritten once the layout is done, so the caller's value may change.
    report->setSheetSettings(sheet, frame, *printScale);
    report->layout(rebuild != 0);
    *printScale = report->getPrintScale();
    report->setCurrentSheetIndex(0);
    collection().noteChanged();
}

logic_model::report::ReportFrameParams* ReportMediator::getDefaultFrameParams(
    logic_model::report::ReportFrameParams* out) const
{
    if (out)
        *out = logic_model::ProjectSingleton::Instance().getParams().frame;
    return out;
}

void ReportMediator::setDefaultFrameParams(const logic_model::report::ReportFrameParams& frame)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    // The parameters are copied whole, altered and put back, so the project's other parameters
    // keep their values.
    logic_model::ProjectParams params = project.getParams();
    params.frame = frame;
    project.setParams(params);
}

void ReportMediator::rebuildCurrentReport()
{
    Report* report = getCurrentReport();
    if (!report)
        return;
    report->layout(true);
    // Looked up after the layout, so the page chosen belongs to the list the layout left. An empty
    // list clears the current page.
    report->setCurrentSheet(report->getSheets().empty() ? nullptr : report->getSheets().front().get());
}

void ReportMediator::buildSheetViews(model_editor::ViewList& out)
{
    Report* report = getCurrentReport();
    if (!report)
        return;
    auto reportView = boost::make_shared<ReportView>(report);
    // The report's class picks the one child of the report view. A report of another class still
    // gets a report view, but with no child. The child views are given pointers into the report,
    // not copies.
    if (auto* drawing = dynamic_cast<logic_model::report::ReportSnap*>(report)) {
        reportView->addChild(boost::make_shared<DrawSnapView>(&drawing->getDrawSnap()));
        // These views go straight into the list and not under the report view, so they come before
        // it.
        appendAnnotationViews(*drawing, out);
    } else if (auto* table = dynamic_cast<logic_model::report::ReportTable*>(report)) {
        reportView->addChild(boost::make_shared<TableView>(&table->getTable()));
    } else if (auto* picture = dynamic_cast<logic_model::report::ReportSnap3D*>(report)) {
        reportView->addChild(boost::make_shared<ImageView>(&picture->getSnap().getImage()));
    }
    reportView->updateGeometry();
    out.push_back(reportView);
}

void ReportMediator::getCurrentSheetViews(model_editor::ViewList& out)
{
    if (const ReportSheet* sheet = getCurrentSheet())
        out.push_back(boost::make_shared<ReportSheetView>(sheet, ownSheetNumber(*getCurrentReport(), sheet)));
}

// Walks the views backwards, gathers primitives and segments from each into two common lists, then
// hands both to the new report at the end. The caller receives a raw pointer and must pass the
// report to the collection or delete it.
logic_model::report::ReportSnap* ReportMediator::createDrawingReport(const model_editor::ViewList& views,
                                                                     model_editor::ViewHost* editor,
                                                                     const std::string& title)
{
    auto* report = new logic_model::report::ReportSnap();
    report->setTitle(title);
    PrimitiveList primitives;
    std::vector<model_editor::Segment> segments;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        model_editor::View& view = **it;
        if (view.isHidden() || !view.isEnabled())
            continue;
        // The view is tied to the given editor only while it is read. An earlier attachment is not
        // restored: the view ends attached to none.
        view.attachEditor(editor);
        view.getReportPrimitives(primitives);
        // A composite's segments already hold its whole tree.
        view.getSegments(segments);
        // Primitives, unlike segments, need a second call for a composite to bring in those of its
        // tree.
        if (const auto* composite = dynamic_cast<const model_editor::CompositeView*>(&view))
            composite->collectReportPrimitives(primitives);
        view.attachEditor(nullptr);
    }
    report->getDrawSnap().addPrimitives(primitives);
    report->getDrawSnap().addSegments(segments);
    return report;
}

bool ReportMediator::exportReportsToPdf(const std::list<boost::shared_ptr<Report>>& reports,
                                        const std::string& fileName)
{
    return report_output::exportReportsToPdf(reports, fileName);
}

bool ReportMediator::exportReportsToDxf(const std::list<boost::shared_ptr<Report>>& reports,
                                        const std::string& fileName)
{
    return logic_model::report::exportReportsToDxf(reports, fileName);
}

bool ReportMediator::printReports()
{
    logic_model::report::PrintRequest request;
    return printReports(request);
}

bool ReportMediator::printReports(logic_model::report::PrintRequest& request)
{
    // The dialog comes first, since the request it works on also steers the printing below.
    // Cancelling ends the call before any report is gathered.
    if (!logic_model::report::choosePrinter(request))
        return false;
    std::list<boost::shared_ptr<Report>> reports;
    // Entries that are not a Report are left out. The shared pointers keep the listed reports
    // alive while they are printed.
    for (const auto& stored : *getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            reports.push_back(report);
    return logic_model::report::printReportArea(request, reports, getCurrentReport());
}

ReportMediator* reportMediator()
{
    Logic2DMediatorImpl* core = Logic2DMediatorImpl::Instance();
    // Null also when the mediator holds another kind of report part, as the cast then fails.
    return core ? dynamic_cast<ReportMediator*>(core->report.get()) : nullptr;
}

void installReportMediator()
{
    logic_model::report::linkReportClasses();
    // Only the factory is registered here: the part itself is made when the factory is called,
    // with the mediator passed in as its owner.
    installReportPartFactory(
        [](Logic2DMediatorImpl* owner) -> std::unique_ptr<ReportPart> { return std::make_unique<ReportMediator>(owner); });
}

}  // namespace View2D
