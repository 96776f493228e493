#pragma once
// The table of one cutting map: a row per part (or per stock bar), with the
// part's sketch or the whole bar's, its mark, length, the bar's cut loss and
// remainder, and the machining note when a machine is chosen.
#include <string>

#include "report/cutting/cutting_optimizer.h"
#include "report/tables/table.h"

namespace logic_model {
namespace report {

// "Длина 6000. Ряд 0-50. Бревна. Б": where the map was cut from, what its
// parts are (by its first part; a map of a roof's pieces is "Стропила"
// unless all are valley beams, "Ендовые балки", or all ridge beams,
// "Коньки") and their section's abbreviation.
std::string cuttingMapTitle(const CuttingMap& map, const CommonBeam& first);

// The bars may be reordered; every mark on the map joins the marks grid.
void buildCuttingMapTable(CuttingMap& map, Table& table, Table& marks);

}  // namespace report
}  // namespace logic_model
