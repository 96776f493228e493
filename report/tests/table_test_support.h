#pragma once
// Table cells whose content is a box of a given size, and tables of them.
#include <boost/make_shared.hpp>

#include <sstream>
#include <string>

#include "report/tables/table.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/text/label_metrics.h"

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

// A text cell as the part lists make them.
inline boost::shared_ptr<logic_model::report::TableCellSnap> textCell(const std::string& text, int height,
                                                                      double padding, int colSpan = 1)
{
    View2D::Label2D label;
    label.setText(text);
    TextStyle style;
    style.height = height;
    label.setTextStyle(style);
    logic_model::report::DrawSnap drawing;
    drawing.addPrimitive(label);
    auto cell = boost::make_shared<logic_model::report::TableCellSnap>(drawing);
    cell->setPaddings(padding, padding, padding, padding);
    cell->setColSpan(colSpan);
    return cell;
}

// One column of text rows "Строка 1" ... "Строка n" in standard cells
// (text height 25, paddings 80), arranged.
inline logic_model::report::Table textRowsTable(int rows)
{
    logic_model::report::Table table;
    setColumns(table, 1, 3000);
    for (int i = 1; i <= rows; ++i) {
        logic_model::report::TableRow row;
        row.addCell(textCell("Строка " + std::to_string(i), 25, 80));
        table.addRowCopy(row);
    }
    table.arrange();
    return table;
}

// What of the drawing cells' contents lies outside its cell, texts taken at
// the box the page prints them in, one line per stray; "" when every cell
// holds its content.
inline std::string strayContents(const logic_model::report::Table& table)
{
    std::ostringstream strays;
    int rowIndex = 0;
    for (const auto& row : table.getRows()) {
        for (const auto& cell : row->getCells()) {
            if (cell->getCellKind() == logic_model::report::TableCell::kPlaceholder)
                continue;
            View2D::PrimitiveList contents;
            cell->collectContents(contents);
            for (const auto& primitive : contents) {
                math::Extent box;
                if (!Text::printedBox(*primitive, box))
                    continue;
                constexpr double kSlack = 1e-6;
                if (box.left < -kSlack || box.bottom < -kSlack || box.right > cell->getWidth() + kSlack ||
                    box.top > cell->getHeight() + kSlack)
                    strays << "row " << rowIndex << ": box " << box.left << ", " << box.bottom << " - " << box.right
                           << ", " << box.top << " outside the cell " << cell->getWidth() << " x "
                           << cell->getHeight() << "\n";
            }
        }
        ++rowIndex;
    }
    return strays.str();
}

}  // namespace table_test
