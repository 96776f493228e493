#include "report/sheet_layout/table_width_fit.h"

#include <algorithm>

namespace logic_model {
namespace report {
namespace {

// Widths equal to this share are equal: sums of measured texts carry
// rounding.
constexpr double kSameWidth = 1e-9;

bool fits(double total, double width) { return total <= width * (1.0 + kSameWidth); }

std::vector<double> columnWidths(const Table& table)
{
    std::vector<double> widths;
    for (int column = 0; column < table.getColumnCount(); ++column)
        widths.push_back(table.getColumnWidth(column));
    return widths;
}

// How narrow each column may become: its cells of one column as narrow as
// their contents allow.
std::vector<double> narrowestColumns(const Table& table)
{
    std::vector<double> least(static_cast<std::size_t>(table.getColumnCount()), 0.0);
    for (const auto& row : table.getRows()) {
        std::size_t column = 0;
        for (const auto& cell : row->getCells()) {
            if (column < least.size() && cell->getColSpan() <= 1 && cell->getCellKind() == TableCell::kDrawing)
                least[column] = std::max(least[column], static_cast<const TableCellSnap&>(*cell).narrowestWidth());
            ++column;
        }
    }
    return least;
}

// The table's width with every column no wider than the cap (nor narrower
// than it may become).
double cappedWidth(const std::vector<double>& widths, const std::vector<double>& least, double cap)
{
    double total = 0.0;
    for (std::size_t i = 0; i < widths.size(); ++i)
        total += std::max(least[i], std::min(widths[i], cap));
    return total;
}

}  // namespace

bool narrowTable(Table& table, double width)
{
    if (fits(table.getTotalWidth(), width))
        return true;
    const std::vector<double> widths = columnWidths(table);
    const std::vector<double> least = narrowestColumns(table);
    // The widest columns give way first, down to one width they all share,
    // the largest at which the table fits (or as far as they may go).
    double low = 0.0, high = *std::max_element(widths.begin(), widths.end());
    if (fits(cappedWidth(widths, least, low), width)) {
        for (int step = 0; step < 60; ++step) {
            const double middle = (low + high) / 2.0;
            (fits(cappedWidth(widths, least, middle), width) ? low : high) = middle;
        }
    }
    const double cap = low;
    bool wrapped = false;
    for (const auto& row : table.getRows()) {
        std::size_t column = 0;
        for (const auto& cell : row->getCells()) {
            if (column < widths.size() && widths[column] > cap && cell->getColSpan() <= 1 &&
                cell->getCellKind() == TableCell::kDrawing) {
                const double room = std::max(least[column], cap) - cell->getPaddingLeft() - cell->getPaddingRight();
                wrapped = static_cast<TableCellSnap&>(*cell).wrapText(room) || wrapped;
            }
            ++column;
        }
    }
    if (wrapped)
        table.fitCells();
    return fits(table.getTotalWidth(), width);
}

std::vector<Table> columnBands(const Table& table, double width)
{
    const int count = table.getColumnCount();
    if (count == 0 || fits(table.getTotalWidth(), width))
        return {table};
    // Neighbouring columns while they fit; at least one to a band.
    std::vector<std::pair<int, int>> bands;
    int first = 0;
    double used = 0.0;
    for (int column = 0; column < count; ++column) {
        const double w = table.getColumnWidth(column);
        if (column > first && !fits(used + w, width)) {
            bands.emplace_back(first, column);
            first = column;
            used = 0.0;
        }
        used += w;
    }
    bands.emplace_back(first, count);

    std::vector<Table> out;
    for (const auto& [begin, end] : bands) {
        Table band;
        std::vector<double> widths;
        std::vector<int> groups;
        for (int column = begin; column < end; ++column) {
            widths.push_back(table.getColumnWidth(column));
            groups.push_back(table.getColumnGroup(column));
        }
        band.setColumns(end - begin, widths.data(), groups.data());
        for (const auto& row : table.getRows()) {
            const std::vector<boost::shared_ptr<TableCell>> cells(row->getCells().begin(), row->getCells().end());
            // The cell whose columns cover each position of the row.
            std::vector<int> owner(cells.size());
            for (std::size_t p = 0; p < cells.size(); ++p)
                owner[p] = static_cast<int>(p);
            for (std::size_t p = 0; p < cells.size(); ++p)
                for (int k = 1; k < cells[p]->getColSpan() && p + static_cast<std::size_t>(k) < cells.size(); ++k)
                    owner[p + static_cast<std::size_t>(k)] = static_cast<int>(p);
            auto part = boost::make_shared<TableRow>();
            for (int p = begin; p < end && p < static_cast<int>(cells.size()); ++p) {
                const int from = p == begin ? owner[static_cast<std::size_t>(p)] : p;
                const TableCell& source = *cells[static_cast<std::size_t>(from)];
                boost::shared_ptr<TableCell> cell(source.clone().release());
                cell->setColSpan(std::max(1, std::min(from + source.getColSpan(), end) - p));
                part->addCell(cell);
            }
            band.addRow(part);
        }
        band.fitCells();
        out.push_back(band);
    }
    return out;
}

}  // namespace report
}  // namespace logic_model
