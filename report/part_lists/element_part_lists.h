#pragma once
// The part lists of single kinds of element: one slab's joists, the columns,
// a titled section of roof members, the beam-end types with their drawings,
// and the header of the flat-cut table. The slab, column and roof lists also
// put every single part's mark into a marks grid.
#include <list>
#include <string>

#include "report/part_lists/part_list_blocks.h"
#include "report/part_lists/summary_sections.h"
#include "report/tables/table.h"

namespace logic_model {
namespace report {

void buildSlabSpecification(int slabIndex, Table& table, Table& marks);
void buildColumnSpecification(Table& table, Table& marks);
// Rows into a table whose columns and header the caller set up (and which it
// arranges): a title, a row per kind of member (shortest first), the total.
void buildRoofSection(std::list<RoofBeamTableRow>& rows, SpecRowRecord& record, Table& table,
                      const std::string& columnTemplate, const std::string& title, Table& marks);
void buildBeamEndTypesTable(Table& table);
void addFlatCutHeaderRow(TableRow& row);

}  // namespace report
}  // namespace logic_model
