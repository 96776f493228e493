#pragma once
// The report part of the mediator: the one door to the project's reports for
// the report commands, the reports panel and the report and print editors:
// the list and the current report, its current page and page navigation, the
// sheet settings, the default title block, re-layout, the views of a page,
// the drawing report made from an editor's views, the PDF and DXF exports and
// printing; and its second half, the sheet makers that build every generated
// report from the model, the rebuild that runs them and the cutting maps.
// Everything lives in the project; the part only knows whether a rebuild is
// handing out the default page settings.
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "mediator2d/editor_view_set.h"
#include "mediator2d/report_part.h"
#include "model/core/reports_collection.h"
#include "model/core/snap3d_params.h"
#include "platform/threads/late_release.h"
#include "report/cutting/cutting_maps_summary.h"
#include "report/pages/report_base.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "view2d/framework/view.h"
#include "view2d/framework/view_host.h"

namespace logic_model {
class HouseAxis;
}

namespace logic_model::report {
struct PrintRequest;
class ReportLayoutStream;
}

namespace View2D {

class ReportMediator : public ReportPart {
public:
    explicit ReportMediator(Logic2DMediatorImpl* owner) : ReportPart(owner) {}

    // --- The report list. The collection takes ownership.
    void addReport(logic_model::report::Report* report);
    void removeReport(logic_model::report::Report* report);
    logic_model::ReportsCollection::ReportList* getReports();
    void clearReports() override;
    // Null makes none current; a report not in the list leaves none current.
    void setCurrentReport(logic_model::report::Report* report);
    logic_model::report::Report* getCurrentReport() const;
    DimensionList* currentDrawingDimensions() override;
    TextLabelList* currentDrawingTextLabels() override;

    // --- Pages of the current report. Without a current report nothing
    // changes: no page, count 0, number 1.
    logic_model::report::ReportSheet* getCurrentSheet() const;
    int getSheetCount() const;
    // 1-based; the count + 1 when no page is current.
    int getCurrentSheetNumber() const;
    // One page on, or back, staying on the last or first; the new 1-based
    // position. The current editor rebuilds its views.
    int selectAdjacentSheet(bool forward);

    // --- Settings. The report is laid out again (rebuild as its argument),
    // the scale it took goes back to the caller and the first page is current.
    void setSheetSettings(logic_model::report::SheetParams sheet, double* printScale,
                          logic_model::report::ReportFrameParams frame, int rebuild);
    logic_model::report::ReportFrameParams* getDefaultFrameParams(logic_model::report::ReportFrameParams* out) const;
    void setDefaultFrameParams(const logic_model::report::ReportFrameParams& frame);

    // Lays the current report out again and makes its first page current.
    void rebuildCurrentReport();

    // --- Views of a page. The report editor: the annotation views of a
    // drawing, then the report view (holding its drawing, table or picture)
    // last. The print editor: the sheet view of the current page, or none.
    void buildSheetViews(model_editor::ViewList& out);
    void getCurrentSheetViews(model_editor::ViewList& out);

    // --- A drawing report of what an editor shows: the report primitives and
    // snap segments of every shown, enabled view, the editor's last view
    // first. Not yet in the collection.
    logic_model::report::ReportSnap* createDrawingReport(const model_editor::ViewList& views,
                                                         model_editor::ViewHost* editor, const std::string& title);

    // --- Output. The reports in order, into one file; a failure is told to
    // the user.
    bool exportReportsToPdf(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports,
                            const std::string& fileName);
    // Every page of every report, 20 mm apart, into one DXF drawing; the
    // user is told how it went.
    bool exportReportsToDxf(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports,
                            const std::string& fileName);
    // The print dialog, then the chosen area of the project's reports on the
    // chosen printer (or into the PDF file chosen where no printer is set
    // up). False when cancelled or when a job did not go out; the request
    // tells where the pages went and how many.
    bool printReports(logic_model::report::PrintRequest& request);
    bool printReports();

    // --- Building the generated reports (each maker adds its reports at the
    // end of the collection through replaceEquivalentReport).
    using SheetMaker = std::function<void()>;
    // The makers in the order a rebuild runs them.
    std::vector<SheetMaker> sheetMakers();
    void buildAllReports() { buildAllReports(sheetMakers()); }
    // Runs the makers, drops the old reports no maker replaced (cutting maps
    // and reports made by hand stay), clears the notches and lays every
    // report out; the last one stays current. Each maker's reports are laid
    // out on the machine's other cores while the makers after it run; the
    // reports replaced are freed on a thread of their own.
    void buildAllReports(const std::vector<SheetMaker>& makers);
    // Gives the new report (titled, with its parameter) its page settings and
    // removes its predecessor, whose page settings and hand-placed
    // annotations it takes over; true when that was the current report.
    bool replaceEquivalentReport(logic_model::report::Report* report);
    // A drawing of the views (captured as createDrawingReport does) with
    // copies of the annotations of the set. Not yet in the collection.
    logic_model::report::ReportSnap* makeDrawingSnap(const model_editor::ViewList& views,
                                                     const model_editor::EditorViewSet& annotations,
                                                     const std::string& title);
    // What a drawing of the views covers as printed (its texts at their
    // printed size), in the views' own units: what the axis chains of a plan
    // stand clear of. None when the views draw nothing.
    static std::optional<math::Extent> drawnExtent(const model_editor::ViewList& views);
    // The mark list of kind 1 walls, 2 slabs, 3 columns, 4 roofs from a grid
    // of marks (padded to full rows), through the equivalence rule into the
    // collection.
    void makeLabelsSheet(int kind, logic_model::report::Table marks);
    // "30;abc,7.5x" gives 30, 0, 7.5: each piece's leading number, 0 for none.
    static std::list<double> parseNumberList(const std::string& text);
    bool isApplyingDefaultSheetSettings() const { return applyDefaultSheetSettings; }

    // --- Cutting maps: replaces every cutting report with the maps of each
    // ticked category, its mark list, the parts left out and the summary;
    // answers what it cut.
    logic_model::report::CuttingMapsSummary buildCuttingMaps();

    // --- The sheet makers, in the order a rebuild runs them; a maker whose
    // report flag is off, or whose part of the model is empty, adds nothing.
    void makeFloorPlanSheets();
    void makeBasementPlanSheet();
    void makeAnchorBoardPlanSheet();
    void makeAxisWallSheets();
    void makeSlabSheets();
    void makeColumnSpecificationSheet();
    void makeRowSpecificationSheets();
    void makeRoofSheets();
    void makeSummarySpecificationSheet();
    void makeDishSpecificationSheet();
    void makeBeamEndTypesSheet();
    void makeFlatCutsSheet();
    // The four standard views of the house, then the project's named views,
    // through the installed 3D snapshot pass; none without one or when it
    // cannot begin.
    void makeSnap3DSheets();
    // Needs the snapshot pass begun; null without a pass.
    logic_model::report::ReportSnap3D* makeSnap3DReport(const View3D::Snap3DParams& params);

    // --- Table wrappers: a fresh table filled by its builder (not titled,
    // not added).
    logic_model::report::ReportTable* buildSummarySpecificationTable();
    logic_model::report::ReportTable* buildDishSpecificationTable();
    logic_model::report::ReportTable* buildBeamEndTypesTable();
    logic_model::report::ReportTable* buildSlabSpecificationTable(int slabIndex, logic_model::report::Table& marks);
    // Null when there are no flat cuts.
    logic_model::report::ReportTable* buildFlatCutsTable();
    logic_model::report::ReportTable* buildRoofSpecificationTable(int roofIndex, logic_model::report::Table& marks);
    logic_model::report::ReportTable* buildAxisSpecificationTable(const math::geometry3D::Point& start,
                                                                  const math::geometry3D::Point& end,
                                                                  logic_model::report::Table& marks);
    // Also makes the column mark list when the columns have marks.
    logic_model::report::ReportTable* buildColumnSpecificationTable();
    // Courses first .. last - 1 over every axis of the house (the main
    // view's row part-list command calls it too).
    logic_model::report::ReportTable* buildRowSpecificationTable(int firstCourse, int lastCourse);

    // The maker of a report: the report made, titled and with its parameter,
    // goes through the equivalence rule into the collection.
    void addGeneratedReport(logic_model::report::Report* report, const std::string& title,
                            std::unique_ptr<logic_model::report::ReportParam> param);

private:
    // What one axis adds: its course plan and its part list (none where
    // their flags are off), and the marks the part list lists, in order.
    struct AxisSheets {
        std::unique_ptr<logic_model::report::ReportSnap> coursePlan;
        std::unique_ptr<logic_model::report::ReportTable> partList;
        logic_model::report::Table marks;
    };
    // Reads the model and the walls part's views only: the axes are made
    // side by side.
    AxisSheets makeAxisSheets(const logic_model::HouseAxis& axis);

    // Runs the makers while the default page settings are handed out and the
    // house's axis index is open; `afterEach` after each maker.
    void runSheetMakers(const std::vector<SheetMaker>& makers, const std::function<void()>& afterEach = {});
    // Hand-placed dimensions and text labels of the old drawing join the new
    // one, moved back by the shift of its axis start.
    void carryUserAnnotations(logic_model::report::ReportSnap& from, logic_model::report::ReportSnap& to,
                              double shift);

    bool applyDefaultSheetSettings = false;
    // The layout of a rebuild under way, which lays reports out as they are
    // made: a report it holds is taken back before it is replaced.
    logic_model::report::ReportLayoutStream* layingOut = nullptr;
    // The reports a rebuild replaced are freed here, off the thread that
    // waits for the new ones.
    platform::LateRelease replacedReports;

    // The report editor's views of a drawing's annotations: dimensions (by
    // kind), text labels, axes, vertical scales, slab levels, then the chain
    // of the dimensioned axes.
    static void appendAnnotationViews(logic_model::report::ReportSnap& drawing, model_editor::ViewList& out);
};

// The mediator's report part whole; null before the mediator was created with
// the factory of installReportMediator.
ReportMediator* reportMediator();
// Makes every mediator created from now on build the full report part. The
// program's start-up and the tests call it before createInstance.
void installReportMediator();

}  // namespace View2D
