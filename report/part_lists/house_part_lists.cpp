/*
 * Builds the part lists that span the whole house: the mediators and the house model supply the
 * members, and the functions turn them into table rows. In the lists driven by a column template,
 * the template decides columns, header and cells alike, so the columns are set up before the first
 * row is added and the table is arranged last. One array of roof member kinds drives both a single
 * roof's list and the roof sections of the summary. The merged roof groups and the total roof area
 * can also be had as plain data, which lets the material norms use the figures the summary prints.
 */
#include "report/part_lists/house_part_lists.h"

#include <cmath>

#include "geometry/polygons/polygon3d.h"
#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/roof/roof.h"
#include "model/walls/beam.h"
#include "model/walls/dish.h"
#include "model/walls/flat_cut.h"
#include "report/part_lists/element_part_lists.h"
#include "report/part_lists/part_list_blocks.h"
#include "view2d/elements/report/dish_and_section.h"
#include "view2d/elements/report/dish_front_view.h"
#include "view2d/elements/report/dish_up_view.h"
#include "view2d/elements/report/drawing_kit.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

// The roof's surfaces as reports measure them, m².
double roofArea(const Roof& roof)
{
    std::vector<std::vector<math::geometry3D::Point>> polygons;
    roof.getSurfacePolygonsForReport(polygons);
    double area = 0.0;
    for (const auto& polygon : polygons)
        area += math::geometry3D::polygonArea(polygon);
    // The polygons are in mm, and 1 m² is 1,000,000 mm²: a slope of 10000 by 6000 adds 60,000,000
    // and comes back as 60.
    return area * 0.000001;
}

using FillRows = void (View2D::RoofMediator::*)(int, std::list<RoofBeamTableRow>&) const;
// Pairs the mediator method that lists one kind of member for one roof with the title of its
// section. The roof list and the summary groups both loop over the array of these, so an entry
// added there reaches both, and the order of the entries is the order of the sections.
struct RoofGroup {
    FillRows fill;
    const char* title;
};
constexpr RoofGroup kRoofGroups[] = {{&View2D::RoofMediator::fillTrussesTable, "Стропила"},
                                     {&View2D::RoofMediator::fillEndaBeamsTable, "Ендовые балки"},
                                     {&View2D::RoofMediator::fillRidgeBeamsTable, "Коньки"}};

// The fill method is reached through a member pointer, so the raw mediator pointer has to be taken
// out of its holder first.
void fillRows(const RoofGroup& group, int roofIndex, std::list<RoofBeamTableRow>& rows)
{
    (mediator().roof.get()->*group.fill)(roofIndex, rows);
}

}  // namespace

// The types 1 to 3 have a text. Another type gives a single blank rather than an empty string, so
// its cell still has a character in it.
std::string flatCutSideText(int type)
{
    switch (type) {
    case 1:
        return "Спереди";
    case 2:
        return "Сзади";
    case 3:
        return "С двух сторон";
    default:
        return " ";
    }
}

void buildRoofSpecification(int roofIndex, Table& table, Table& marks)
{
    const std::string columnTemplate = getProjectParams().reports.specMaskByRoofs;
    // A template that names no known column stops here, before the table has been given columns or
    // rows.
    if (!setupSpecColumns(columnTemplate, table))
        return;
    buildSpecHeaderRow(columnTemplate, table);
    // One record passes through all the sections, so each section starts from whatever the one
    // before it left there.
    SpecRowRecord record;
    for (const RoofGroup& group : kRoofGroups) {
        std::list<RoofBeamTableRow> rows;
        fillRows(group, roofIndex, rows);
        if (!rows.empty())
            buildRoofSection(rows, record, table, columnTemplate, group.title, marks);
    }
    House* house = currentHouse();
    // The index is checked before the roof is fetched for its area. A roof without surface
    // polygons gets no area row.
    if (house && roofIndex >= 0 && roofIndex < house->getRoofsCount()) {
        std::vector<std::vector<math::geometry3D::Point>> polygons;
        house->getRoof(roofIndex)->getSurfacePolygonsForReport(polygons);
        if (!polygons.empty()) {
            TableRow row;
            // The area row spans the counted columns. The count leaves out the front and top
            // views, so a template such as "%f%u" counts 0 and the maximum raises the span to 1.
            addTextCell(makeLabel("Площадь крыши: " + numberToString(roofArea(*house->getRoof(roofIndex)), 3) +
                                      " кв.м."),
                        row, std::max(countSpecColumns(columnTemplate), 1), 0, 1);
            table.addRowCopy(row);
        }
    }
    table.arrange();
}

std::vector<SummaryGroup> collectRoofSummaryGroups()
{
    House* house = currentHouse();
    const int roofs = house ? house->getRoofsCount() : 0;
    std::vector<SummaryGroup> groups;
    for (const RoofGroup& group : kRoofGroups) {
        // One list gathers this kind from all the roofs before it is merged, so equal members of
        // different roofs can share a record. Merging roof by roof would list them once per roof.
        std::list<RoofBeamTableRow> rows;
        for (int i = 0; i < roofs; ++i)
            fillRows(group, i, rows);
        SummaryGroup collected{group.title, {}};
        collectRoofBeamRecords(rows, collected.records);
        if (!collected.records.empty())
            groups.push_back(std::move(collected));
    }
    return groups;
}

double allRoofsArea()
{
    House* house = currentHouse();
    double area = 0.0;
    // The null test sits in the loop condition, so without a current house the sum stays 0, which
    // callers take as no roof to report.
    for (int i = 0; house && i < house->getRoofsCount(); ++i)
        area += roofArea(*house->getRoof(i));
    return area;
}

void addRoofSummarySections(const std::string& columnTemplate, Table& table)
{
    for (const SummaryGroup& group : collectRoofSummaryGroups())
        buildSummarySection(group.title, columnTemplate, group.records, table);
    const double area = allRoofsArea();
    if (area > 0.0) {
        TableRow row;
        addTextCell(makeLabel("Общая площадь крыши: " + numberToString(area, 3) + " кв.м."), row,
                    std::max(countSpecColumns(columnTemplate), 1), 0, 1);
        table.addRowCopy(row);
    }
}

void buildFlatCutTable(Table& table)
{
    // The groups are fetched before the columns are set up, so a house without inner flat cuts
    // leaves the table as it was.
    const auto groups = mediator().walls->getFlatCutBeamGroups();
    if (groups.empty())
        return;
    setupSixColumns(table);
    TableRow header;
    addFlatCutHeaderRow(header);
    table.addRowCopy(header);
    for (const FlatCutGroup& group : groups) {
        if (!group.flatCut)
            continue;
        // The marks of all logs sharing this cut go into one cell, one to a line. The break is put
        // before each mark but the first, so the cell has no blank line at its end.
        std::string marks;
        for (const Beam* log : group.logs)
            marks += (marks.empty() ? "" : "\r\n") + log->getLabel();
        const FlatCut& cut = *group.flatCut;
        TableRow row;
        // The six texts stand in the order of the six columns: marks, offset, width, depth,
        // radius, side. A change here has to be matched in the column setup and in the header row.
        for (const std::string& text :
             {marks, numberToString(cut.getOffset(), 0), numberToString(cut.getWidth(), 0),
              numberToString(cut.getDepth(), 0), numberToString(cut.getRadius(), 0), flatCutSideText(cut.getType())})
            addTextCell(makeLabel(text), row, 1, 2, 1);
        table.addRowCopy(row);
    }
    table.arrange();
}

void buildSummarySpecification(const std::list<HouseAxis>& axes, int slabCount, Table& table)
{
    const std::string columnTemplate = getProjectParams().reports.specMaskGeneral;
    if (!setupSpecColumns(columnTemplate, table))
        return;
    buildSpecHeaderRow(columnTemplate, table);
    // This list is reused by the collecting calls below, and each section prints what it holds
    // right after its own call. Keep every call next to its section: swapping two of them would
    // put records under the wrong title.
    SummaryRecordList records;
    std::list<LogGroup> logGroups;
    collectWallLogRecords(axes, logGroups, records);
    if (!records.empty())
        buildSummarySection("Строительная часть", columnTemplate, records, table);
    addProfileTotalRows(columnTemplate, table);
    addOpeningAreaRow(columnTemplate, table);
    std::list<View2D::CoverBeamRecord> slabGroups;
    collectSlabBeamRecords(slabGroups, records, slabCount);
    if (!records.empty())
        buildSummarySection("Перекрытия", columnTemplate, records, table);
    addFloorCoveringRows(columnTemplate, table);
    std::list<View2D::ColumnTableRow> columnRows;
    collectColumnRecords(columnRows, records);
    if (!records.empty())
        buildSummarySection("Столбы", columnTemplate, records, table);
    collectDowelRecord(records);
    if (!records.empty())
        buildSummarySection("Нагели", columnTemplate, records, table);
    addRoofSummarySections(columnTemplate, table);
    addFoundationRow(columnTemplate, table);
    table.arrange();
}

void buildNotchSpecification(Table& table)
{
    // This template is fixed, and its codes are all known ones, so the result of the column setup
    // needs no test.
    const std::string columnTemplate = "%p%m%c%i%u";
    setupSpecColumns(columnTemplate, table);
    buildSpecHeaderRow(columnTemplate, table);
    const double detailScale = textPictureScale(View2D::drawing_kit::kDefaultTextHeight);
    SpecRowRecord record;
    for (const auto& group : mediator().walls->getFlatCutGroups()) {
        if (group.empty() || !group.front().first || !group.front().second)
            continue;
        const View2D::DishAndSection source = View2D::DishAndSection::of(*group.front().first, *group.front().second);
        record.clearPictures();
        // The number grows after the empty groups have been skipped, so the printed numbers have
        // no gaps.
        record.number += 1;
        record.mark = group.front().first->getMark();
        // The group stands for equal notches: its first pair supplies the mark and the drawings,
        // and its size is the count.
        record.countText = numberToString(static_cast<double>(group.size()), 0);
        const View2D::DishUpView top(&source);
        addViewDrawing(top, record.topView);
        scalePicture(record.topView, detailScale);
        // The extent is asked of the view, not of the scaled picture, so it doesn't matter that
        // scaling has already been done. A width that isn't finite means the primitives just added
        // can't be placed in a cell, and they are replaced by a blank label.
        if (!std::isfinite(top.getExtent().width())) {
            // A crossing along the log has no top picture: a blank cell.
            record.topView.clear();
            record.topView.addPrimitive(makeLabel("          "));
        }
        addViewDrawing(View2D::DishFrontView(&source), record.sketch);
        scalePicture(record.sketch, detailScale);
        TableRow row;
        buildSpecRow(columnTemplate, row, record);
        table.addRowCopy(row);
    }
    table.arrange();
}

}  // namespace report
}  // namespace logic_model
