#pragma once
// A table's rows cut into pages. A row goes on to a new page when it, with
// the rows its cells span, does not fit the room left; a group of rows
// taller than a whole page (a stock bar of a cutting map with many parts)
// begins where it is and is broken at the page's end: the cells spanning the break are cut there
// and begin again, over the rows that remain, at the top of the next page,
// so that nothing runs past a page.
#include <vector>

#include <boost/shared_ptr.hpp>

#include "report/tables/table.h"

namespace logic_model {
namespace report {

using PageRows = std::vector<boost::shared_ptr<TableRow>>;

// The rows of each page in order, in table units; a row whose spanning cells
// are cut or begun again is a copy, the others are the table's own.
std::vector<PageRows> pageRows(const Table& table, double pageHeight);

}  // namespace report
}  // namespace logic_model
