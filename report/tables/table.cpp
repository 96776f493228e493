/*
 * Builds, sizes and draws the cell grid of a report table. arrange() turns rough rows, with one
 * entry per span, into rows where a cell's position in its list is its column index; sizing and
 * drawing rely on that. fitCells() measures contents, settles column widths, then row heights, and
 * last gives spanning cells the sums of what they cover. Drawing places cells along a row by
 * column width and stacks the rows downward. Rows hold a plain pointer back to their table, set
 * again whenever a table is copied, moved or loaded.
 */
#include "report/tables/table.h"

#include <algorithm>
#include <iterator>

#include "platform/serialization/archive_checks.h"

namespace logic_model {
namespace report {
namespace {

// Goes through the virtual clone(), so a drawing cell is copied with its drawing and not sliced to
// a plain cell.
boost::shared_ptr<TableCell> cloneCell(const TableCell& cell)
{
    return boost::shared_ptr<TableCell>(cell.clone().release());
}

// Moves the primitives in place, so callers gather a cell or row in a scratch list first; shifting
// out itself would move what is already placed.
void translateAll(View2D::PrimitiveList& list, double dx, double dy)
{
    const math::geometry2D::Affine move = math::geometry2D::translation(dx, dy);
    for (const auto& primitive : list)
        primitive->transform(move);
}

}  // namespace

// --- TableRow

TableRow& TableRow::operator=(const TableRow& other)
{
    if (&other == this)
        return *this;
    cells.clear();
    for (const auto& cell : other.cells)
        cells.push_back(cloneCell(*cell));
    table = other.table;
    return *this;
}

// An empty row has height 0. Leaving out cells that span rows keeps a tall one from stretching its
// first row alone; fitRowSpans() provides for their height.
double TableRow::getHeight(bool includeSpanning) const
{
    double height = 0.0;
    for (const auto& cell : cells)
        if (includeSpanning || cell->getRowSpan() <= 1)
            height = std::max(height, cell->getHeight());
    return height;
}

TableCell* TableRow::getCell(std::size_t position) const
{
    if (position >= cells.size())
        return nullptr;
    return std::next(cells.begin(), static_cast<long>(position))->get();
}

void TableRow::insertCell(const boost::shared_ptr<TableCell>& cell, std::size_t position)
{
    cells.insert(std::next(cells.begin(), static_cast<long>(std::min(position, cells.size()))), cell);
}

void TableRow::replaceCell(std::size_t position, const boost::shared_ptr<TableCell>& cell)
{
    if (position < cells.size())
        *std::next(cells.begin(), static_cast<long>(position)) = cell;
}

void TableRow::setCellHeights(double height)
{
    for (const auto& cell : cells)
        cell->setHeight(height);
}

void TableRow::computeCellSizes()
{
    for (const auto& cell : cells)
        cell->computeSize(false, false);
}

// A placeholder draws nothing but still takes up its column's width, so the cells after it stay in
// their columns. A row without a table uses its cells' own widths.
template <class Collect>
void TableRow::placeCells(View2D::PrimitiveList& out, Collect collect) const
{
    double x = 0.0;
    int position = 0;
    const double rowHeight = getHeight(false);
    for (const auto& cell : cells) {
        if (cell->getCellKind() != TableCell::kPlaceholder) {
            View2D::PrimitiveList scratch;
            collect(*cell, scratch);
            // Cells are drawn from their lower left corner, so one spanning rows is lowered until
            // its top meets the row's: a cell 70 high in a row of 30 moves by -40.
            translateAll(scratch, x, cell->getRowSpan() > 1 ? rowHeight - cell->getHeight() : 0.0);
            out.splice(out.end(), scratch);
        }
        x += table ? table->getColumnWidth(position) : cell->getWidth();
        ++position;
    }
}

void TableRow::collectContents(View2D::PrimitiveList& out) const
{
    placeCells(out, [](const TableCell& cell, View2D::PrimitiveList& list) { cell.collectContents(list); });
}

void TableRow::collectBorders(View2D::PrimitiveList& out) const
{
    placeCells(out, [](const TableCell& cell, View2D::PrimitiveList& list) { cell.collectBorder(list); });
}

void TableRow::collectPrimitives(View2D::PrimitiveList& out) const
{
    collectContents(out);
    collectBorders(out);
}

// --- Table

Table::Table()
{
    columnWidths.fill(0.0);
    columnGroups.fill(0);
}

Table& Table::operator=(const Table& other)
{
    if (&other == this)
        return *this;
    columnCount = other.columnCount;
    columnWidths.fill(0.0);
    columnGroups.fill(0);
    std::copy_n(other.columnWidths.begin(), columnCount, columnWidths.begin());
    std::copy_n(other.columnGroups.begin(), columnCount, columnGroups.begin());
    rows.clear();
    for (const auto& row : other.rows)
        addRowCopy(*row);
    headingRows = other.headingRows;
    return *this;
}

// widths and groups must hold at least the clamped count of entries: a count of 300 reads 255 of
// each.
void Table::setColumns(int count, const double* widths, const int* groups)
{
    columnCount = std::clamp(count, 0, kMaxColumns);
    for (int i = 0; i < columnCount; ++i) {
        columnWidths[static_cast<std::size_t>(i)] = widths[i];
        columnGroups[static_cast<std::size_t>(i)] = groups[i];
    }
}

Table& Table::operator=(Table&& other) noexcept
{
    if (&other == this)
        return *this;
    columnCount = other.columnCount;
    columnWidths = other.columnWidths;
    columnGroups = other.columnGroups;
    rows = std::move(other.rows);
    // The rows still point at the table they came from, which may be about to be destroyed.
    for (const auto& row : rows)
        row->setTable(this);
    headingRows = other.headingRows;
    other.columnCount = 0;
    other.columnWidths.fill(0.0);
    other.columnGroups.fill(0);
    other.rows.clear();
    other.headingRows = 0;
    return *this;
}

double Table::getColumnWidth(int column) const
{
    if (column < 0 || column >= columnCount)
        return 0.0;
    return columnWidths[static_cast<std::size_t>(column)];
}

int Table::getColumnGroup(int column) const
{
    if (column < 0 || column >= columnCount)
        return 0;
    return columnGroups[static_cast<std::size_t>(column)];
}

double Table::getTotalWidth() const
{
    double total = 0.0;
    for (int i = 0; i < columnCount; ++i)
        total += columnWidths[static_cast<std::size_t>(i)];
    return total;
}

void Table::addRow(const boost::shared_ptr<TableRow>& row)
{
    row->setTable(this);
    rows.push_back(row);
}

math::Extent Table::getExtent() const { return math::Extent(0.0, 0.0, getTotalWidth(), 100.0, 0.0, 0.0); }

void Table::collectPrimitives(View2D::PrimitiveList& out) const
{
    double depth = 0.0;
    for (const auto& row : rows) {
        View2D::PrimitiveList scratch;
        row->collectBorders(scratch);
        row->collectContents(scratch);
        // The row's own height is added before the shift because its cells stand on its bottom
        // edge: rows of 20 and 30 move by -20 and -50.
        depth += row->getHeight(false);
        translateAll(scratch, 0.0, -depth);
        out.splice(out.end(), scratch);
    }
}

// Puts placeholders where spanning cells reach, first to the right within each row, then in the
// rows below. Running it on an arranged table would insert them again.
void Table::expandSpans()
{
    for (const auto& row : rows) {
        std::vector<boost::shared_ptr<TableCell>> expanded;
        for (const auto& cell : row->getCells()) {
            expanded.push_back(cell);
            for (int i = 1; i < cell->getColSpan(); ++i)
                expanded.push_back(boost::make_shared<TableCell>());
        }
        row->clear();
        for (const auto& cell : expanded)
            row->addCell(cell);
    }
    // Rows go from top to bottom, so the spans above have already put their placeholders into a
    // row when it is read, and position is its column. A cell at position 1 spanning two rows and
    // two columns inserts at 1 and 2 of the next row, pushing later cells right.
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        std::size_t position = 0;
        for (const auto& cell : (*row)->getCells()) {
            auto below = std::next(row);
            for (int n = 1; n < cell->getRowSpan() && below != rows.end(); ++n, ++below)
                for (int c = 0; c < std::max(cell->getColSpan(), 1); ++c)
                    (*below)->insertCell(boost::make_shared<TableCell>(), position + static_cast<std::size_t>(c));
            ++position;
        }
    }
}

// Cells spanning columns are left out. If every cell of the column starts such a span, the first
// row's cell decides; with no cell there the result is 0.
double Table::getWidestInColumn(int column) const
{
    double widest = 0.0;
    bool found = false;
    for (const auto& row : rows) {
        const TableCell* cell = row->getCell(static_cast<std::size_t>(column));
        if (cell && cell->getColSpan() <= 1) {
            widest = found ? std::max(widest, cell->getWidth()) : cell->getWidth();
            found = true;
        }
    }
    if (!found && !rows.empty()) {
        if (const TableCell* first = rows.front()->getCell(static_cast<std::size_t>(column)))
            widest = first->getWidth();
    }
    return widest;
}

void Table::setColumnWidth(int column, double width)
{
    if (column < 0 || column >= kMaxColumns)
        return;
    columnWidths[static_cast<std::size_t>(column)] = width;
    for (const auto& row : rows)
        if (TableCell* cell = row->getCell(static_cast<std::size_t>(column)))
            cell->setWidth(width);
}

// Needs final column widths and row heights. A cell's own height counts as its first row's, so
// setCellHeights() must run before each call: over rows of 20 and 30 a cell gets 50, and a second
// call straight after would make it 80.
void Table::applySpans()
{
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        std::size_t position = 0;
        for (const auto& cell : (*row)->getCells()) {
            if (cell->getColSpan() > 1)
                cell->setWidth(spannedWidth(static_cast<int>(position), cell->getColSpan()));
            if (cell->getRowSpan() > 1) {
                double height = 0.0;
                auto below = row;
                for (int n = 0; n < cell->getRowSpan() && below != rows.end(); ++n, ++below)
                    if (const TableCell* spanned = (*below)->getCell(position))
                        height += spanned->getHeight();
                cell->setHeight(height);
            }
            ++position;
        }
    }
}

// Spans are clamped first because expandSpans() makes a placeholder for each further column of a
// span, however large the span is.
void Table::arrange()
{
    clampSpans(false);
    expandSpans();
    fitCells();
}

void Table::fitCells()
{
    for (const auto& row : rows)
        row->computeCellSizes();
    for (int column = 0; column < columnCount; ++column)
        setColumnWidth(column, getWidestInColumn(column));
    // Comes before any row height is taken, as wrapping a text can make its cell taller.
    fitColumnSpans();
    // Taken now because setCellHeights() overwrites the spanning cells' content heights with the
    // row's.
    const std::vector<RowSpanNeed> rowSpans = rowSpanNeeds();
    for (const auto& row : rows)
        row->setCellHeights(row->getHeight(false));
    fitRowSpans(rowSpans);
    applySpans();
}

double Table::spannedWidth(int column, int span) const
{
    double width = 0.0;
    for (int c = column; c < column + span; ++c)
        width += getColumnWidth(c);
    return width;
}

void Table::fitColumnSpans()
{
    // The columns are sized from the cells of one column; a cell across
    // several (a title, a total, a note) fits into them: its text is broken
    // into lines, and what is wider still (a long word, a picture) widens the
    // last of its columns.
    for (const auto& row : rows) {
        int column = 0;
        for (const auto& cell : row->getCells()) {
            const int span = cell->getColSpan();
            if (span > 1 && column + span <= columnCount) {
                // Columns of 40 and 60 give a room of 100. A text cell 140 wide with paddings of
                // 10 is wrapped to 80; if it is still 110 wide, the last column grows from 60 to
                // 70, which later rows then see.
                const double room = spannedWidth(column, span);
                // setColumnWidth() has replaced the cell's width by its first column's, so the
                // content's width is measured again.
                cell->computeSize(true, false);
                if (cell->getWidth() > room && cell->getCellKind() == TableCell::kDrawing &&
                    static_cast<TableCellSnap&>(*cell).wrapText(room - cell->getPaddingLeft() -
                                                                 cell->getPaddingRight()))
                    cell->computeSize(false, false);
                if (cell->getWidth() > room) {
                    const int last = column + span - 1;
                    setColumnWidth(last, getColumnWidth(last) + cell->getWidth() - room);
                }
            }
            ++column;
        }
    }
}

std::vector<Table::RowSpanNeed> Table::rowSpanNeeds() const
{
    std::vector<RowSpanNeed> needs;
    std::size_t first = 0;
    for (const auto& row : rows) {
        for (const auto& cell : row->getCells())
            if (cell->getRowSpan() > 1)
                needs.push_back({first, static_cast<std::size_t>(cell->getRowSpan()), cell->getHeight()});
        ++first;
    }
    return needs;
}

void Table::fitRowSpans(const std::vector<RowSpanNeed>& needs)
{
    // A cell down several rows is as tall as its content: what the rows lack
    // is added to the last of them.
    std::vector<TableRow*> byIndex;
    for (const auto& row : rows)
        byIndex.push_back(row.get());
    for (const RowSpanNeed& need : needs) {
        const std::size_t end = std::min(need.firstRow + need.rowCount, byIndex.size());
        double height = 0.0;
        for (std::size_t r = need.firstRow; r < end; ++r)
            height += byIndex[r]->getHeight(false);
        // A need of 100 over rows of 20 and 30 lacks 50, so the last row becomes 80. Later needs
        // see the heights added by earlier ones.
        if (need.height > height && end > need.firstRow) {
            TableRow& last = *byIndex[end - 1];
            last.setCellHeights(last.getHeight(false) + need.height - height);
        }
    }
}

// rowsBelow counts the row itself, so a span in the last row is at most 1. With 5 columns, a cell
// at column 3 spanning 4 is cut to 2. With no columns set, column spans stay as they are.
void Table::clampSpans(bool arranged)
{
    int rowsBelow = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        int position = 0;
        for (const auto& cell : row->getCells()) {
            cell->setRowSpan(std::clamp(cell->getRowSpan(), 1, std::max(rowsBelow, 1)));
            if (columnCount > 0)
                cell->setColSpan(std::clamp(cell->getColSpan(), 1, std::max(columnCount - position, 1)));
            position += arranged ? 1 : std::max(cell->getColSpan(), 1);
        }
        --rowsBelow;
    }
}

void Table::onAfterLoad(unsigned)
{
    if (columnCount < 0 || columnCount > kMaxColumns)
        throw archive_detail::ArchiveRefused("a table column count outside 0..255");
    // The table pointer is not stored with a row, so loaded rows need it set here.
    for (const auto& row : rows)
        row->setTable(this);
    clampSpans(true);
}

}  // namespace report
}  // namespace logic_model
