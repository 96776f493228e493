#pragma once
// A table made to fit the width of its sheet without setting its letters
// smaller: its widest text columns wrapped into lines, and what is still too
// wide continued on further sheets, a band of columns at a time.
#include <vector>

#include "report/tables/table.h"

namespace logic_model {
namespace report {

// The widest text columns narrowed, their texts broken into lines where
// they may break (at blanks, after a hyphen between letters), as evenly as
// the width asks; true when the table then fits it (table units).
bool narrowTable(Table& table, double width);

// The columns cut into bands of neighbours that fit the width, each band a
// table of its own with every row's cells of those columns; a cell across a
// band's border is cut there, and a cell reaching into a band from one before
// begins again at its first column. A column wider than the width is a band
// of its own. A table that fits is its only band.
std::vector<Table> columnBands(const Table& table, double width);

}  // namespace report
}  // namespace logic_model
