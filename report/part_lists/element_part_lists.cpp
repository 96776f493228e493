/*
 * Fills the specification tables for slabs, columns, roof parts and beam end types. Slab, column
 * and beam end data comes from the 2D mediators, while roof rows are handed in by the caller. The
 * group tables share one path: rows are sorted, each passes through addGroupRow, which writes it
 * and enters its mark in the marks grid, and the returned volume can be summed for a closing line.
 * One SpecRowRecord travels through all rows of a table, carrying the running number.
 */
#include "report/part_lists/element_part_lists.h"

#include <boost/make_shared.hpp>

#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/project.h"
#include "model/walls/beam_end.h"
#include "view2d/elements/report/beam_end_front_view.h"
#include "view2d/elements/report/beam_end_up_view.h"
#include "view2d/elements/report/drawing_kit.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;
constexpr double kCubicMetres = 0.000000001;

// Fetched at each use, so no pointer to the mediator is kept between calls.
View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

// The row of one group of equal parts; its mark goes into the grid once per part.
template <class Group>
double addGroupRow(const std::string& columnTemplate, const Group& group, const std::string& name, double height,
                   int count, double area, SpecRowRecord& record, Table& table, Table& marks)
{
    // The record is reused, so pictures of an earlier row would otherwise show up in this one; the
    // number, in contrast, is meant to carry on.
    record.clearPictures();
    record.number += 1;
    record.name = name;
    record.height = height;
    record.width = group.width;
    record.length = group.length;
    record.mark = group.mark;
    record.countText = numberToString(count, 0);
    // An area of 40000 mm², a length of 5000 mm and a count of 4 make 800000000 mm³, stored as 0.8
    // m³. The result covers the whole group, not one part.
    record.volume = area * group.length * count * kCubicMetres;
    TableRow row;
    buildSpecRow(columnTemplate, row, record);
    table.addRowCopy(row);
    for (int i = 0; i < count; ++i)
        addGridCell(group.mark, marks);
    return record.volume;
}

// Builds its cell by hand, with its own paddings. The span is raised to at least 1, so a template
// that yields no columns still gives a valid cell.
void addClosingRow(Table& table, const std::string& text, int span, int horizontal)
{
    DrawSnap drawing;
    drawing.addPrimitive(makeLabel(text, true));
    auto cell = boost::make_shared<TableCellSnap>(drawing);
    cell->setPaddings(50, 50, 50, 50);
    cell->setHorizontalAlignment(horizontal);
    cell->setColSpan(std::max(span, 1));
    TableRow row;
    row.addCell(cell);
    table.addRowCopy(row);
}

}  // namespace

// Nothing is added to either table when the columns cannot be set up. The grid receives its marks
// in the sorted order, because addGroupRow fills both tables in the same pass.
void buildSlabSpecification(int slabIndex, Table& table, Table& marks)
{
    const std::string columnTemplate = getProjectParams().reports.specMaskBySlabs;
    if (!setupSpecColumns(columnTemplate, table))
        return;
    std::list<View2D::CoverBeamRecord> groups;
    mediator().slab->fillCoveringsTable(slabIndex, groups);
    groups.sort([](const View2D::CoverBeamRecord& a, const View2D::CoverBeamRecord& b) {
        return markComesFirst(a.mark, b.mark);
    });
    buildSpecHeaderRow(columnTemplate, table);
    SpecRowRecord record;
    double total = 0.0;
    for (const auto& group : groups)
        total += addGroupRow(columnTemplate, group, group.name, group.height, group.count, group.area, record, table,
                             marks);
    const int span = countSpecColumns(columnTemplate);
    addClosingRow(table, "Итого: " + numberToString(total, 3), span, 1);
    // Floor coverings are summed by the mediator and do not enter the total above. Area is
    // converted from mm² by a millionth, volume from mm³ by a billionth.
    addClosingRow(table,
                  "Площадь половых покрытий: " +
                      numberToString(mediator().slab->getFloorsArea(slabIndex) * 0.000001, 3) + "м.кв.",
                  span, 0);
    addClosingRow(table,
                  "Объем половых покрытий: " +
                      numberToString(mediator().slab->getFloorsVolume(slabIndex) * kCubicMetres, 3) + "м.куб.",
                  span, 0);
    table.arrange();
}

void buildColumnSpecification(Table& table, Table& marks)
{
    const std::string columnTemplate = getProjectParams().reports.specMaskByColumns;
    if (!setupSpecColumns(columnTemplate, table))
        return;
    std::list<View2D::ColumnTableRow> groups;
    mediator().plan->fillColumnsTable(groups);
    groups.sort([](const View2D::ColumnTableRow& a, const View2D::ColumnTableRow& b) {
        return markComesFirst(a.mark, b.mark);
    });
    buildSpecHeaderRow(columnTemplate, table);
    SpecRowRecord record;
    // The returned volumes are dropped, as this table closes without a total.
    for (const auto& group : groups)
        addGroupRow(columnTemplate, group, group.profileName, group.rowHeight, group.count, group.area, record, table,
                    marks);
    table.arrange();
}

// Adds one titled section to a table whose columns and header the caller has already set up, and
// leaves arranging to the caller as well. Because the record comes from outside, numbering
// continues from section to section: after one of three rows the next starts at 4.
void buildRoofSection(std::list<RoofBeamTableRow>& rows, SpecRowRecord& record, Table& table,
                      const std::string& columnTemplate, const std::string& title, Table& marks)
{
    const int span = std::max(countSpecColumns(columnTemplate), 1);
    TableRow titleRow;
    addTextCell(makeLabel(title), titleRow, span, 0, 1);
    table.addRowCopy(titleRow);
    // Reorders the caller's own list, shortest first. A list sort is stable, so rows of equal
    // length keep the order they came in.
    rows.sort([](const RoofBeamTableRow& a, const RoofBeamTableRow& b) { return a.length < b.length; });
    double total = 0.0;
    for (const auto& row : rows)
        total += addGroupRow(columnTemplate, row, row.profileName, row.rowHeight, row.count, row.area, record, table,
                             marks);
    TableRow totalRow;
    addTextCell(makeLabel("Итого: " + numberToString(total, 3)), totalRow, span, 1, 1);
    table.addRowCopy(totalRow);
}

// Gives one row to each representative end, with its mark and two drawings. These marks do not go
// into a marks grid.
void buildBeamEndTypesTable(Table& table)
{
    const std::string columnTemplate = "%m%f%u";
    setupSpecColumns(columnTemplate, table);
    std::list<BeamEnd*> ends;
    mediator().walls->collectBeamEndRepresentatives(ends);
    buildSpecHeaderRow(columnTemplate, table);
    // One scale for both views of all ends, so their sizes can be compared across rows.
    const double detailScale = textPictureScale(View2D::drawing_kit::kDefaultTextHeight);
    SpecRowRecord record;
    for (const BeamEnd* end : ends) {
        if (!end)
            continue;
        // Must come before the views are drawn, since the record still holds the pictures of the
        // previous end.
        record.clearPictures();
        record.mark = end->getMark();
        addViewDrawing(View2D::BeamEndFrontView(end), record.frontView);
        addViewDrawing(View2D::BeamEndUpView(end), record.topView);
        // Scaling works on the pictures already in the record, so it follows the drawing and
        // precedes the building of the row.
        scalePicture(record.frontView, detailScale);
        scalePicture(record.topView, detailScale);
        TableRow row;
        buildSpecRow(columnTemplate, row, record);
        table.addRowCopy(row);
    }
    table.arrange();
}

// Only appends six cells; putting the row into a table is left to the caller, whose data rows must
// keep this column order.
void addFlatCutHeaderRow(TableRow& row)
{
    for (const char* text : {"Маркировка", "Отступ", "Ширина", "Глубина", "Радиус", "Тип лыски"})
        addTextCell(makeLabel(text), row, 1, 2, 1);
}

}  // namespace report
}  // namespace logic_model
