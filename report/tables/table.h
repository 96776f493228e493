#pragma once
// A report table: rows of cells, each visible cell a small drawing. Builders
// fill it row by row and arrange it once: placeholders under spanning cells,
// cells sized from their content, equal heights along a row and equal widths
// down a column. Table units: x right, y up, the top left corner at the
// origin, rows going down.
#include <array>
#include <list>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/serialization/array.hpp>
#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "geometry/values/extent.h"
#include "model/core/serialization_support.h"
#include "report/tables/table_cell.h"

namespace logic_model {
namespace report {

class Table;

class TableRow {
public:
    using CellList = std::list<boost::shared_ptr<TableCell>>;

    TableRow() = default;
    // Clones of the cells; the same table.
    TableRow(const TableRow& other) { *this = other; }
    TableRow& operator=(const TableRow& other);

    // The tallest cell; spanning cells only when asked.
    double getHeight(bool includeSpanning) const;
    // Null past the last cell.
    TableCell* getCell(std::size_t position) const;
    const CellList& getCells() const { return cells; }
    std::size_t getCellCount() const { return cells.size(); }
    void addCell(const boost::shared_ptr<TableCell>& cell) { cells.push_back(cell); }
    // Before the cell at the position; the cell count appends.
    void insertCell(const boost::shared_ptr<TableCell>& cell, std::size_t position);
    // The cell at the position becomes this one; nothing past the last cell.
    void replaceCell(std::size_t position, const boost::shared_ptr<TableCell>& cell);
    void clear() { cells.clear(); }
    void setCellHeights(double height);
    void computeCellSizes();

    // Each visible cell at its column's x; a cell spanning rows hangs down
    // from the top of this row.
    void collectContents(View2D::PrimitiveList& out) const;
    void collectBorders(View2D::PrimitiveList& out) const;
    void collectPrimitives(View2D::PrimitiveList& out) const;

    Table* getTable() const { return table; }
    void setTable(Table* owner) { table = owner; }

private:
    template <class Collect>
    void placeCells(View2D::PrimitiveList& out, Collect collect) const;

    CellList cells;
    Table* table = nullptr;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("cells", cells);
    }
};

class Table {
public:
    // Room for this many columns.
    static constexpr int kMaxColumns = 255;
    enum ColumnGroup { kTextColumn = 1, kPictureColumn = 2 };
    using RowList = std::list<boost::shared_ptr<TableRow>>;

    Table();
    // Deep: the rows and their cells are copied and point at the new table.
    Table(const Table& other) : Table() { *this = other; }
    Table& operator=(const Table& other);
    // The rows move over and point at this table; the other is left empty.
    Table(Table&& other) noexcept : Table() { *this = std::move(other); }
    Table& operator=(Table&& other) noexcept;

    // count is clamped to 0..255.
    void setColumns(int count, const double* widths, const int* groups);
    int getColumnCount() const { return columnCount; }
    // 0 outside the used columns.
    double getColumnWidth(int column) const;
    int getColumnGroup(int column) const;
    double getTotalWidth() const;
    const RowList& getRows() const { return rows; }
    void addRow(const boost::shared_ptr<TableRow>& row);
    // A copy of the row joins the table (the caller may reuse its row).
    void addRowCopy(const TableRow& row) { addRow(boost::make_shared<TableRow>(row)); }
    void clearRows() { rows.clear(); }
    // The rows so far head the table (its captions): a table with no row
    // past them lists nothing.
    void markHeading() { headingRows = rows.size(); }
    bool listsNothing() const { return rows.size() <= headingRows; }

    // The final sizing, once after the last row.
    void arrange();
    // The sizing of an arranged table again, after its cells' contents
    // changed (a text wrapped to a narrower column): cells from their
    // contents, equal heights along a row, equal widths down a column.
    void fitCells();
    // (0, 0)-(total width, 100): a table report fits its width to the page.
    math::Extent getExtent() const;
    void collectPrimitives(View2D::PrimitiveList& out) const;

    void setColumnWidth(int column, double width);
    double getWidestInColumn(int column) const;

    // A stored column count outside 0..255 is a damaged file (refused); the
    // rows point back at the table again; spans reaching past the last row or
    // column are clamped.
    void onAfterLoad(unsigned version);

private:
    // A cell spanning rows, and the height its content needs.
    struct RowSpanNeed {
        std::size_t firstRow;
        std::size_t rowCount;
        double height;
    };

    void expandSpans();
    double spannedWidth(int column, int span) const;
    void fitColumnSpans();
    // Read before the rows take their heights.
    std::vector<RowSpanNeed> rowSpanNeeds() const;
    void fitRowSpans(const std::vector<RowSpanNeed>& needs);
    void applySpans();
    // Arranged rows hold one cell per column; rough rows one per span.
    void clampSpans(bool arranged);

    int columnCount = 0;
    std::array<double, kMaxColumns> columnWidths;
    std::array<int, kMaxColumns> columnGroups;
    RowList rows;
    std::size_t headingRows = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("columnCount", columnCount);
        ar& boost::serialization::make_nvp("columnWidths", columnWidths);
        ar& boost::serialization::make_nvp("columnGroups", columnGroups);
        ar& boost::serialization::make_nvp("rows", rows);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Table)
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::Table, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::report::TableRow)
