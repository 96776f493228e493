#include "report/sheet_layout/table_pages.h"

#include <algorithm>
#include <utility>

namespace logic_model {
namespace report {
namespace {

// A cell down several rows: where it stands and the rows it covers.
struct Span {
    std::size_t column;
    std::size_t first, last;  // rows, the last included
    const TableCell* cell;
};

std::vector<Span> spansOf(const std::vector<boost::shared_ptr<TableRow>>& rows)
{
    std::vector<Span> spans;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t column = 0;
        for (const auto& cell : rows[i]->getCells()) {
            if (cell->getRowSpan() > 1)
                spans.push_back({column, i, std::min(i + static_cast<std::size_t>(cell->getRowSpan()) - 1,
                                                     rows.size() - 1),
                                 cell.get()});
            ++column;
        }
    }
    return spans;
}

}  // namespace

std::vector<PageRows> pageRows(const Table& table, double pageHeight)
{
    const std::vector<boost::shared_ptr<TableRow>> rows(table.getRows().begin(), table.getRows().end());
    std::vector<std::pair<std::size_t, std::size_t>> bounds;
    std::size_t begin = 0;
    double room = pageHeight;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A group of rows that a page holds goes on whole; one that none
        // holds begins where it is and is broken. A page never stays empty.
        const double group = rows[i]->getHeight(true);
        const double own = rows[i]->getHeight(false);
        if ((own > room || (group > room && group <= pageHeight)) && i > begin) {
            bounds.emplace_back(begin, i);
            begin = i;
            room = pageHeight;
        }
        room -= rows[i]->getHeight(false);
    }
    bounds.emplace_back(begin, rows.size());
    // A table's last row (its total, a closing note) never stands alone on
    // a page: the row before it goes over with it, so a reader finds the
    // total beside the rows it sums.
    if (bounds.size() > 1) {
        auto& last = bounds.back();
        auto& before = bounds[bounds.size() - 2];
        if (last.second - last.first == 1 && before.second - before.first > 1 &&
            rows[last.first - 1]->getHeight(false) + rows[last.first]->getHeight(false) <= pageHeight) {
            --before.second;
            --last.first;
        }
    }

    const std::vector<Span> spans = spansOf(rows);
    std::vector<PageRows> pages;
    for (const auto& [b, e] : bounds) {
        PageRows page(rows.begin() + static_cast<long>(b), rows.begin() + static_cast<long>(e));
        std::vector<bool> copied(page.size(), false);
        for (const Span& span : spans) {
            if (span.last < b || span.first >= e || (span.first >= b && span.last < e))
                continue;
            // The part of the span on this page.
            const std::size_t first = std::max(span.first, b), last = std::min(span.last, e - 1);
            double height = 0.0;
            for (std::size_t k = first; k <= last; ++k)
                height += rows[k]->getHeight(false);
            const std::size_t at = first - b;
            if (!copied[at]) {
                page[at] = boost::make_shared<TableRow>(*page[at]);
                copied[at] = true;
            }
            if (span.first < b)
                page[at]->replaceCell(span.column, boost::shared_ptr<TableCell>(span.cell->clone().release()));
            if (TableCell* cell = page[at]->getCell(span.column)) {
                cell->setRowSpan(static_cast<int>(last - first + 1));
                cell->setHeight(height);
            }
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace report
}  // namespace logic_model
