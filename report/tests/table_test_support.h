#pragma once
// Table cells whose content is a box of a given size, and tables of them.
#include <boost/make_shared.hpp>

#include "report/table.h"
#include "view2d/framework/polygon_2d.h"

namespace table_test {

// A drawing cell with a w x h box inside and no paddings.
inline boost::shared_ptr<logic_model::report::TableCellSnap> boxCell(double w, double h, int colSpan = 1,
                                                                     int rowSpan = 1)
{
    logic_model::report::DrawSnap drawing;
    View2D::Polygon2D box(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(w, 0), math::geometry2D::Point(w, h),
                          math::geometry2D::Point(0, h)})
        box.addPoint(p);
    drawing.addPrimitive(box);
    auto cell = boost::make_shared<logic_model::report::TableCellSnap>(drawing);
    cell->setPaddings(0, 0, 0, 0);
    cell->setColSpan(colSpan);
    cell->setRowSpan(rowSpan);
    return cell;
}

inline void setColumns(logic_model::report::Table& table, int count, double width = 100)
{
    std::vector<double> widths(static_cast<std::size_t>(count), width);
    std::vector<int> groups(static_cast<std::size_t>(count), logic_model::report::Table::kTextColumn);
    table.setColumns(count, widths.data(), groups.data());
}

// Rows of one cell each, of the given heights, in a table of one column.
inline logic_model::report::Table columnOfRows(int rows, double width, double height)
{
    logic_model::report::Table table;
    setColumns(table, 1, width);
    for (int i = 0; i < rows; ++i) {
        logic_model::report::TableRow row;
        row.addCell(boxCell(width, height));
        table.addRowCopy(row);
    }
    table.arrange();
    return table;
}

}  // namespace table_test
