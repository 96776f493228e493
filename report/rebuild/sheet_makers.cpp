// The sheet makers: one per kind of generated report, in the order a rebuild
// runs them. Each gives its reports their titles and parameters and passes
// them through the equivalence rule into the collection.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "model/core/profile.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/threads/parallel_tasks.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/part_lists/element_part_lists.h"
#include "report/part_lists/house_part_lists.h"
#include "report/part_lists/wall_log_part_lists.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_titles.h"
#include "report/sheet_layout/drawing_legibility.h"

namespace View2D {
namespace {

using logic_model::report::ReportTable;
using logic_model::report::Table;
using Service::numberToString;

const logic_model::ProjectParamsReports& settings() { return logic_model::getProjectParams().reports; }
using logic_model::ReportKind;
bool makes(ReportKind kind) { return settings().makes(kind); }
// Needs a current house: the pointer is dereferenced unchecked. runSheetMakers allows for none,
// but the makers that call this do not, so they may run only while a house is open.
logic_model::House& house() { return *logic_model::currentHouse(); }

// Formats the counts in report titles without decimals. replaceEquivalentReport compares titles,
// so a change in this format would keep a new sheet from matching the one made before, and the
// designer's dimensions, labels and sheet settings would not be carried over.
std::string whole(double value) { return numberToString(value, 0); }

// Builds a parameter whose fields are all set by one init call, so that it can be written inside
// the addGeneratedReport call. Parameters filled through set or single setters are built by hand
// in the makers instead.
template <class Param, class... Args>
std::unique_ptr<Param> param(Args... args)
{
    auto made = std::make_unique<Param>();
    made->init(args...);
    return made;
}

// The zero-based number of a slab named "Перекрытие №n"; its index otherwise.
int slabNumber(const std::string& name, int index)
{
    // The sign takes several bytes in UTF-8, so the search and the skip below go by the string's
    // size and not by one character.
    const std::string sign = "№";
    const auto at = name.find(sign);
    if (at == std::string::npos)
        return index;
    char* end = nullptr;
    const long number = std::strtol(name.c_str() + at + sign.size(), &end, 10);
    // strtol leaves end where it started when no digits follow the sign, and the index is then
    // used. With digits the number becomes zero-based: "Перекрытие №3" gives 2 whatever the slab's
    // index is.
    return end == name.c_str() + at + sign.size() ? index : static_cast<int>(number) - 1;
}

// Decides both whether a roof gets a rafter scheme and whether it gets a part list. One member of
// one of these three kinds is enough.
bool hasRoofMembers(const logic_model::Roof& roof)
{
    return !roof.getTrusses().empty() || !roof.getRidgeBeams().empty() || !roof.getEndaBeams().empty();
}

// The log a plan's or course plan's pieces overlap by: the widest wall's.
double widestLog(const std::list<logic_model::Wall*>& walls)
{
    // Stays 0.0 when the list is empty or no wall in it has a profile; null walls are passed over.
    double widest = 0.0;
    for (logic_model::Wall* wall : walls)
        if (wall && wall->getProfile())
            widest = std::max(widest, wall->getProfile()->getWidth());
    return widest;
}

double widestLogOfHouse()
{
    // Holds only pointers to the walls, gathered from each axis so that widestLog can treat the
    // house as one list. It is gathered anew on each call, so a plan made after an edit sees the
    // present walls.
    std::list<logic_model::Wall*> walls;
    for (const logic_model::HouseAxis& axis : house().getAxes())
        for (logic_model::Wall* wall : axis.getWallsConst())
            walls.push_back(wall);
    return widestLog(walls);
}

// Returns the pointer it was given so that it can wrap makeDrawingSnap inside a call; ownership
// passes through unchanged. The plan must not be null.
logic_model::report::ReportSnap* legiblePlan(logic_model::report::ReportSnap* plan)
{
    plan->setLegibility(logic_model::report::kLeastPlanScale, widestLogOfHouse());
    return plan;
}

// A course plan is read where the marks of its logs stand clear of each
// other course by course.
logic_model::report::ReportSnap* legibleCoursePlan(logic_model::report::ReportSnap* plan,
                                                   const logic_model::HouseAxis& axis)
{
    // Zero stands for "no course found yet", which is why only positive row heights are let in.
    // Walls with courses of 220 and 180 give 220 first and then 180. The lowest course decides
    // because its marks lie closest together. With no usable profile, 0.0 is passed on.
    double lowest = 0.0;
    for (logic_model::Wall* wall : axis.getWallsConst())
        if (wall && wall->getProfile() && wall->getProfile()->getRowHeight() > 0.0) {
            const double course = wall->getProfile()->getRowHeight();
            lowest = lowest > 0.0 ? std::min(lowest, course) : course;
        }
    plan->setLegibility(logic_model::report::leastCoursePlanScale(lowest), widestLog(axis.getWallsConst()));
    return plan;
}

// The trusses of one roof are read side by side: those whose scale is the
// layout's to choose take the one at which all of them fit, each on the
// paper its own choice lay on.
void shareAutomaticScale(const std::vector<logic_model::report::ReportSnap*>& sheets)
{
    // A print scale of 0.0 means that the layout chooses. A sheet that took over a fixed scale
    // from the report it replaced is therefore left out, both as a candidate and as a receiver.
    std::vector<std::pair<logic_model::report::ReportSnap*, logic_model::report::DrawingSheetChoice>> automatic;
    double shared = 0.0;
    for (logic_model::report::ReportSnap* sheet : sheets)
        if (sheet->getPrintScale() == 0.0) {
            // The choice is kept beside its sheet because the second loop needs its paper and page
            // count after the shared scale is known.
            automatic.emplace_back(sheet, sheet->automaticSheet());
            const double scale = automatic.back().second.scale;
            // The smallest scale wins, since a drawing that fits at its own scale also fits at a
            // smaller one. Choices of 0.02, 0.01 and 0.04 give 0.01 for all. The first scale is
            // taken as it is, because shared still holds 0.0.
            shared = shared > 0.0 ? std::min(shared, scale) : scale;
        }
    // A sheet whose own choice needs more than one page keeps its automatic scale, although that
    // scale has counted towards the shared one. The frame is passed back unchanged, so a drawing
    // name set earlier survives.
    for (const auto& [sheet, choice] : automatic)
        if (choice.onePage)
            sheet->setSheetSettings(choice.paper, sheet->getFrameParams(), shared);
}

}  // namespace

// Returns calls to be run later on this mediator, which must outlive them. Most makers ask for
// their report kind when they run, so a setting changed in between still counts; the 3D pictures
// are decided here, when the list is built.
std::vector<ReportMediator::SheetMaker> ReportMediator::sheetMakers()
{
    std::vector<SheetMaker> makers{
        [this] { makeFloorPlanSheets(); },          [this] { makeBasementPlanSheet(); },
        [this] { makeAnchorBoardPlanSheet(); },     [this] { makeAxisWallSheets(); },
        [this] { makeSlabSheets(); },               [this] { makeColumnSpecificationSheet(); },
        [this] { makeRowSpecificationSheets(); },   [this] { makeRoofSheets(); },
        [this] { makeSummarySpecificationSheet(); }, [this] { makeDishSpecificationSheet(); },
        [this] { makeBeamEndTypesSheet(); },        [this] { makeFlatCutsSheet(); }};
    // Only the 3D pictures tie the rebuild to the 3D scene.
    if (makes(ReportKind::Pictures3D))
        makers.push_back([this] { makeSnap3DSheets(); });
    return makers;
}

// --- Table wrappers

ReportTable* ReportMediator::buildSummarySpecificationTable()
{
    // The table is filled first and then moved into a report on the heap. The caller owns the
    // returned pointer and hands it to addGeneratedReport, which either adds the report or deletes
    // it when it lists nothing. The wrappers below work the same way.
    Table table;
    logic_model::report::buildSummarySpecification(house().getAxes(), house().getSlabsCount(), table);
    return new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildDishSpecificationTable()
{
    Table table;
    logic_model::report::buildNotchSpecification(table);
    return new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildBeamEndTypesTable()
{
    Table table;
    logic_model::report::buildBeamEndTypesTable(table);
    return new ReportTable(std::move(table));
}

// The specification table is new for each slab, while marks belongs to the caller, who passes the
// same one for slab after slab so that one labels sheet covers them all.
ReportTable* ReportMediator::buildSlabSpecificationTable(int slabIndex, Table& marks)
{
    Table table;
    logic_model::report::buildSlabSpecification(slabIndex, table, marks);
    return new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildFlatCutsTable()
{
    Table table;
    logic_model::report::buildFlatCutTable(table);
    // Null tells makeFlatCutsSheet that there is nothing to add, so it must check the result,
    // unlike the callers of the other wrappers.
    return table.getRows().empty() ? nullptr : new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildRoofSpecificationTable(int roofIndex, Table& marks)
{
    Table table;
    logic_model::report::buildRoofSpecification(roofIndex, table, marks);
    return new ReportTable(std::move(table));
}

// Runs on worker threads through makeAxisSheets, so marks must belong to the one axis being built
// and not be shared between axes.
ReportTable* ReportMediator::buildAxisSpecificationTable(const math::geometry3D::Point& start,
                                                         const math::geometry3D::Point& end, Table& marks)
{
    Table table;
    logic_model::report::buildAxisSpecification(start, end, table, marks);
    return new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildColumnSpecificationTable()
{
    Table table, marks;
    logic_model::report::buildColumnSpecification(table, marks);
    // This wrapper also adds a report: the column labels sheet goes into the collection while the
    // table is still being built, hence before the column specification itself. Calling it just to
    // obtain a table would change the collection.
    if (!marks.getRows().empty())
        makeLabelsSheet(3, std::move(marks));
    return new ReportTable(std::move(table));
}

ReportTable* ReportMediator::buildRowSpecificationTable(int firstCourse, int lastCourse)
{
    Table table;
    logic_model::report::buildRowSpecification(house().getAxes(), firstCourse, lastCourse, table);
    return new ReportTable(std::move(table));
}

// --- Makers

void ReportMediator::makeFloorPlanSheets()
{
    if (!makes(ReportKind::FloorPlans))
        return;
    // Rows are stored from zero and shown from one: rows 0 to 11 give the title "План этажа: 1-12
    // ряд", while the parameter keeps 0 and 11.
    for (const auto& floor : settings().floorPlans) {
        model_editor::ViewList views;
        mediator->walls->makeFloorViews(floor.firstRow, floor.lastRow, views);
        model_editor::EditorViewSet annotations;
        // The axes are placed by the extent of what is drawn, so the floor's views must be
        // complete before this call. drawnExtent gives no value when the views yield no
        // primitives.
        mediator->walls->addAxisViews(annotations, drawnExtent(views));
        // The title handed to makeDrawingSnap does not matter, because addGeneratedReport sets the
        // real one before it looks for a predecessor.
        addGeneratedReport(legiblePlan(makeDrawingSnap(views, annotations, "")),
                           "План этажа: " + whole(floor.firstRow + 1) + "-" + whole(floor.lastRow + 1) + " ряд",
                           param<logic_model::report::ReportFloorParam>(floor.firstRow, floor.lastRow, false));
    }
}

void ReportMediator::makeBasementPlanSheet()
{
    if (!makes(ReportKind::FoundationPlan))
        return;
    model_editor::ViewList views;
    mediator->basement->makeViews(views, true);
    // Without foundation views no sheet is made. A foundation plan from an earlier rebuild is then
    // not replaced here, but buildAllReports removes it after the makers have run.
    if (views.empty())
        return;
    model_editor::EditorViewSet annotations;
    mediator->basement->addAxisViews(annotations, drawnExtent(views));
    addGeneratedReport(legiblePlan(makeDrawingSnap(views, annotations, "")), "План фундамента",
                       std::make_unique<logic_model::report::ReportBasementParam>());
}

void ReportMediator::makeAnchorBoardPlanSheet()
{
    if (!makes(ReportKind::AnchorBoardPlan) || house().getSubstrateBeams().empty())
        return;
    model_editor::ViewList views;
    mediator->basement->makeSubstrateBeamViews(views);
    model_editor::EditorViewSet annotations;
    mediator->basement->addAxisViews(annotations, drawnExtent(views));
    addGeneratedReport(legiblePlan(makeDrawingSnap(views, annotations, "")), "План закладной доски",
                       std::make_unique<logic_model::report::ReportSubBeamParam>());
}

// Runs for several axes at once, so it only reads the model and fills its own result. It must not
// add reports or make a labels sheet: those steps change the collection and are left to
// makeAxisWallSheets. Whatever is switched off stays null or empty in the result.
ReportMediator::AxisSheets ReportMediator::makeAxisSheets(const logic_model::HouseAxis& axis)
{
    AxisSheets made;
    const math::geometry3D::Point start = axis.getStartPoint();
    const math::geometry3D::Point end = axis.getEndPoint();
    if (makes(ReportKind::CoursePlans)) {
        // The axis is looked up again by its end points, and the drawing uses the one found. If
        // none is found, the course plan is left null and the caller skips it, while the part list
        // can still be made.
        if (const logic_model::HouseAxis* found = mediator->walls->findAxis(start, end)) {
            model_editor::EditorViewSet annotations;
            mediator->walls->makeRowLayoutViews(*found, annotations);
            model_editor::ViewList views;
            mediator->walls->makeWallElevationViews(*found, views);
            made.coursePlan.reset(legibleCoursePlan(makeDrawingSnap(views, annotations, ""), *found));
        }
    }
    if (makes(ReportKind::AxisPartLists))
        made.partList.reset(buildAxisSpecificationTable(start, end, made.marks));
    return made;
}

void ReportMediator::makeAxisWallSheets()
{
    // Pointers give the parallel loop access by index. They stay valid only while the house's axes
    // are neither added nor removed.
    std::vector<const logic_model::HouseAxis*> axes;
    for (const logic_model::HouseAxis& axis : house().getAxes())
        axes.push_back(&axis);
    // Each axis's sheets are drawn from the model alone, which nothing
    // changes meanwhile: side by side, then taken in in the axes' order.
    std::vector<AxisSheets> made(axes.size());
    // The result vector has its full size beforehand and each call writes only its own element, so
    // the workers need no lock and no element moves under them.
    platform::runParallel(
        axes.size(), [&](std::size_t i) { made[i] = makeAxisSheets(*axes[i]); }, platform::parallelThreads());
    Table marks;
    // Back on one thread, because addGeneratedReport searches and changes the shared collection.
    // Going by index keeps the order of sheets and marks the same however the workers finished.
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const logic_model::HouseAxis& axis = *axes[i];
        if (made[i].coursePlan) {
            auto drawingParam = std::make_unique<logic_model::report::ReportAxisWallsParam>();
            // The last flag is false for the drawing and true for the part list; the end points
            // are the same for both. The points also let axisStartShift move the designer's
            // annotations when the axis has grown at its start.
            drawingParam->set(axis.getStartPoint(), axis.getEndPoint(), false);
            // release hands the report over to addGeneratedReport; keeping it in the smart pointer
            // as well would delete it twice.
            addGeneratedReport(made[i].coursePlan.release(), "План порядовки: ось " + axis.getName(),
                               std::move(drawingParam));
        }
        if (made[i].partList) {
            auto tableParam = std::make_unique<logic_model::report::ReportAxisWallsParam>();
            tableParam->set(axis.getStartPoint(), axis.getEndPoint(), true);
            addGeneratedReport(made[i].partList.release(), "Спецификация: ось " + axis.getName(),
                               std::move(tableParam));
        }
        logic_model::report::appendGridCells(made[i].marks, marks);
    }
    if (!marks.getRows().empty())
        makeLabelsSheet(1, std::move(marks));
}

void ReportMediator::makeSlabSheets()
{
    Table marks;
    // The index addresses the slab in the house, while the number for the parameter comes from its
    // name where it has one. The two differ when a slab named "Перекрытие №3" stands first: index
    // 0, number 2.
    for (int i = 0; i < house().getSlabsCount(); ++i) {
        const logic_model::Slab* slab = house().getSlab(i);
        // A slab with no joists yet has nothing to lay or count.
        if (!slab || slab->getCoverBeamsCount() == 0)
            continue;
        const double level = mediator->slab->getSlabLevel(i);
        const int number = slabNumber(slab->getName(), i);
        if (makes(ReportKind::SlabPlans)) {
            model_editor::ViewList views;
            mediator->slab->makeViews(i, views);
            // captureDrawing takes the views from last to first, so the order of these two calls
            // affects the order in which the slab and its underlay enter the drawing.
            mediator->slab->makeUnderlayViews(i, views);
            model_editor::EditorViewSet annotations;
            mediator->slab->addAxisViews(annotations, drawnExtent(views));
            addGeneratedReport(legiblePlan(makeDrawingSnap(views, annotations, "")), slab->getName(),
                               param<logic_model::report::ReportSlabParam>(level, false, number));
        }
        // Plan and part list share level and number, and only the flag in their parameters
        // differs. Marks are gathered here alone, so with the part lists switched off the slab
        // labels sheet is not made either.
        if (makes(ReportKind::SlabPartLists))
            addGeneratedReport(buildSlabSpecificationTable(i, marks),
                               logic_model::report::specificationTitle(slab->getName()),
                               param<logic_model::report::ReportSlabParam>(level, true, number));
    }
    if (!marks.getRows().empty())
        makeLabelsSheet(2, std::move(marks));
}

void ReportMediator::makeColumnSpecificationSheet()
{
    if (!makes(ReportKind::ColumnPartList) || house().getColumns().empty())
        return;
    // The space at the end belongs to the title and takes part in the comparison with saved
    // reports; without it an existing sheet matches only if currentReportTitle maps the old
    // spelling to the new.
    addGeneratedReport(buildColumnSpecificationTable(), "Спецификация столбов ",
                       std::make_unique<logic_model::report::ReportColumnSpecif>());
}

void ReportMediator::makeRowSpecificationSheets()
{
    if (!makes(ReportKind::CoursePartLists))
        return;
    // Each bound closes one range and opens the next. Bounds "5;12" give start 0 and last 5,
    // titled "1-5", then start 5 and last 12, titled "6-12". The parameter keeps the zero-based
    // start, so the last of one range equals the start of the next.
    int start = 0;
    for (double bound : parseNumberList(settings().specRows)) {
        // A stored bound past any course still leaves room for the next start.
        const int last = std::min(math::truncatedToInt(bound), std::numeric_limits<int>::max() - 1);
        bool reached = false;
        for (const logic_model::HouseAxis& axis : house().getAxes())
            if (mediator->walls->axisHasRows(axis.getStartPoint(), axis.getEndPoint(), start + 1)) {
                reached = true;
                break;
            }
        // When no axis has the course the range would begin with, the whole list ends and later
        // bounds are not tried. For a house of 10 courses, bounds "5;12;20" stop before the third
        // range, which would begin at course 13.
        if (!reached)
            return;
        addGeneratedReport(buildRowSpecificationTable(start, last),
                           "Спецификация: ряд " + whole(start + 1) + "-" + whole(last),
                           param<logic_model::report::ReportRowsSpecificationParam>(start, last));
        start = last;
    }
}

void ReportMediator::makeRoofSheets()
{
    Table marks;
    // Collects the outline views of each roof for the combined plan, which is drawn after the
    // loop.
    model_editor::ViewList plans;
    const int roofs = house().getRoofsCount();
    for (int i = 0; i < roofs; ++i) {
        const logic_model::Roof* roof = house().getRoof(i);
        if (!roof)
            continue;
        double lower = 0.0, upper = 0.0;
        mediator->roof->getRoofLevels(i, lower, upper);
        if (makes(ReportKind::RoofPlans)) {
            model_editor::EditorViewSet annotations;
            model_editor::ViewList views;
            mediator->roof->makeRoofOutlineViews(i, views, annotations);
            mediator->annotations->addRoofAxes(roof->getExtent(), true, annotations, drawnExtent(views));
            // The title goes into the parameter as well as onto the report, so the same string has
            // to serve for both.
            const std::string planTitle = "План кровли: " + roof->getName();
            auto planParam = std::make_unique<logic_model::report::ReportRoofParam>();
            planParam->set(planTitle, lower, upper);
            planParam->setRoofIndex(i);
            addGeneratedReport(legiblePlan(makeDrawingSnap(views, annotations, "")), planTitle, std::move(planParam));
            plans.insert(plans.end(), views.begin(), views.end());
            if (hasRoofMembers(*roof)) {
                model_editor::EditorViewSet schemeAnnotations;
                model_editor::ViewList scheme;
                mediator->roof->makeRoofBeamsPlanViews(i, scheme);
                mediator->roof->makeRoofUnderlayViews(i, scheme);
                // Beyond the walls of the rest of the house drawn under a
                // wing's roof as well as beyond the roof.
                mediator->annotations->addRoofAxes(roof->getExtent(), true, schemeAnnotations, drawnExtent(scheme));
                const std::string schemeTitle = "Схема стропил: " + roof->getName();
                auto schemeParam = std::make_unique<logic_model::report::ReportRoofParam>();
                schemeParam->set(schemeTitle, lower, upper);
                schemeParam->setRoofIndex(i);
                addGeneratedReport(legiblePlan(makeDrawingSnap(scheme, schemeAnnotations, "")), schemeTitle,
                                   std::move(schemeParam));
            }
        }
        // Asked apart from the roof plans, so part lists can be made with the plans switched off.
        // The marks of each roof go into the one table for the labels sheet.
        if (makes(ReportKind::RoofPartLists) && hasRoofMembers(*roof)) {
            auto tableParam = std::make_unique<logic_model::report::ReportRoofBeamsParam>();
            tableParam->init(true, i);
            addGeneratedReport(buildRoofSpecificationTable(i, marks),
                               logic_model::report::specificationTitle(roof->getName()), std::move(tableParam));
        }
    }
    // With a single roof the combined plan would repeat that roof's own. The plans must be
    // switched on too, since only then does the loop above fill the collected views.
    if (roofs > 1 && makes(ReportKind::RoofPlans)) {
        model_editor::EditorViewSet annotations;
        for (int i = 0; i < roofs; ++i) {
            const logic_model::Roof* roof = house().getRoof(i);
            // A null roof ends this loop at once, because the condition tests it before asking for
            // its surfaces.
            for (unsigned s = 0; roof && s < roof->getSurfaceCount(); ++s) {
                std::vector<math::geometry3D::Point> outline;
                roof->getSurfaceWorldOutline(static_cast<int>(s), outline);
                mediator->annotations->addSlopeDirection(outline, annotations.dimensions);
            }
        }
        mediator->walls->makeAxisViews(annotations, 0, drawnExtent(plans));
        const std::string title = "План кровли: Общий";
        auto combined = std::make_unique<logic_model::report::ReportRoofParam>();
        // Levels of -1 and no roof index mark the plan as belonging to no single roof.
        combined->set(title, -1.0, -1.0);
        addGeneratedReport(legiblePlan(makeDrawingSnap(plans, annotations, "")), title, std::move(combined));
    }
    // Sheets are grouped by the parent of their first truss. The map is ordered by address, which
    // does no harm because each group gets its scale independently of the others.
    std::map<const logic_model::ModelElement*, std::vector<logic_model::report::ReportSnap*>> trussSheets;
    for (const TrussGroup& group : mediator->roof->getTrussGroups()) {
        if (group.trusses.empty())
            continue;
        model_editor::EditorViewSet annotations;
        model_editor::ViewList views;
        // The first truss stands for its whole group: one sheet is drawn for it and titled with
        // the group's number.
        mediator->roof->makeTrussSheetViews(*group.trusses.front(), views, annotations);
        auto trussParam = std::make_unique<logic_model::report::ReportTrussParam>();
        trussParam->setTrussNumber(group.number);
        // The pointer is kept because addGeneratedReport returns nothing and the scale is set
        // later. The collection owns the report from then on.
        logic_model::report::ReportSnap* sheet = makeDrawingSnap(views, annotations, "");
        addGeneratedReport(sheet, "Стропильная пара - " + whole(group.number), std::move(trussParam));
        trussSheets[group.trusses.front()->getParent()].push_back(sheet);
    }
    // Must follow addGeneratedReport, which resets the print scale or takes over the
    // predecessor's, and must come before this maker ends, when buildAllReports hands its reports
    // to the layout threads.
    for (const auto& roofSheets : trussSheets)
        shareAutomaticScale(roofSheets.second);
    if (!marks.getRows().empty())
        makeLabelsSheet(4, std::move(marks));
}

void ReportMediator::makeSummarySpecificationSheet()
{
    // The summary uses the floor parameter with -1 for both rows and the flag set, which keeps it
    // apart from the floor plans: they carry their own rows and a false flag.
    if (makes(ReportKind::SummaryPartList))
        addGeneratedReport(buildSummarySpecificationTable(), "Сводная спецификация",
                           param<logic_model::report::ReportFloorParam>(-1, -1, true));
}

void ReportMediator::makeDishSpecificationSheet()
{
    // Notches, end types and flat cuts have no report kind of their own; all three follow the
    // switch for the axis part lists.
    if (makes(ReportKind::AxisPartLists))
        addGeneratedReport(buildDishSpecificationTable(), "Венцовые пазы",
                           std::make_unique<logic_model::report::ReportDishSpecificationParam>());
}

void ReportMediator::makeBeamEndTypesSheet()
{
    if (makes(ReportKind::AxisPartLists))
        addGeneratedReport(buildBeamEndTypesTable(), "Спецификация: Типы торцов",
                           std::make_unique<logic_model::report::ReportBeamEndsSpecificationParam>());
}

void ReportMediator::makeFlatCutsSheet()
{
    if (!makes(ReportKind::AxisPartLists))
        return;
    if (ReportTable* table = buildFlatCutsTable())
        addGeneratedReport(table, "Спецификация: Лыски в бревне",
                           std::make_unique<logic_model::report::ReportFCinsideBeamSpecificationParam>());
}

}  // namespace View2D
