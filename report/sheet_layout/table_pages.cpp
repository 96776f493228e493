#include "report/sheet_layout/table_pages.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "view2d/framework/label_2d.h"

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

// Whether the row closes its table: its first text opens a total ("Итого:
// 52 13.854") or a closing sum ("Общая площадь крыши: ...").
bool closesTable(const TableRow& row)
{
    View2D::PrimitiveList contents;
    row.collectContents(contents);
    for (const auto& item : contents) {
        if (!item || item->getTypeId() != View2D::kLabel2D)
            continue;
        const std::string& text = static_cast<const View2D::Label2D&>(*item).getText();
        static const std::array<const char*, 4> openers{"Итого", "Всего", "Общая ", "Общий "};
        return std::any_of(openers.begin(), openers.end(),
                           [&](const char* opener) { return text.rfind(opener, 0) == 0; });
    }
    return false;
}

// The rows at the table's end that close it, the last row at least.
std::size_t closingRows(const std::vector<boost::shared_ptr<TableRow>>& rows)
{
    std::size_t count = 0;
    while (count < rows.size() && closesTable(*rows[rows.size() - 1 - count]))
        ++count;
    return std::min(std::max<std::size_t>(count, 1), rows.size());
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
    // A table's closing rows (its last row, its totals and the closing sums
    // after them) never stand alone on a page: the row before them goes over
    // with them, so a reader finds a total beside the rows it sums.
    if (bounds.size() > 1) {
        auto& last = bounds.back();
        auto& before = bounds[bounds.size() - 2];
        const std::size_t closing = closingRows(rows);
        if (rows.size() > closing && last.first + closing >= rows.size()) {
            const std::size_t from = rows.size() - closing - 1;
            double height = 0.0;
            for (std::size_t i = from; i < rows.size(); ++i)
                height += rows[i]->getHeight(false);
            if (from > before.first && from < last.first && height <= pageHeight) {
                before.second = from;
                last.first = from;
            }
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
