#pragma once
// The part lists of the whole house: one roof's members with its area, the
// notches, the inner flat cuts, and the summary part list with its roof part.
#include <list>
#include <string>
#include <vector>

#include "report/part_lists/summary_sections.h"
#include "report/tables/table.h"

namespace logic_model {
class HouseAxis;

namespace report {

// Its members' marks go into the marks grid.
void buildRoofSpecification(int roofIndex, Table& table, Table& marks);
// One titled section of the summary: its title and its merged records.
struct SummaryGroup {
    std::string title;
    SummaryRecordList records;
};

// Rafters, valley and ridge beams of all roofs as the summary lists them;
// kinds no roof has are left out.
std::vector<SummaryGroup> collectRoofSummaryGroups();
// The surfaces of all roofs, m².
double allRoofsArea();

// Rafters, valley and ridge beams of all roofs, and the total roof area.
void addRoofSummarySections(const std::string& columnTemplate, Table& table);
// Empty without flat cuts.
void buildFlatCutTable(Table& table);
void buildSummarySpecification(const std::list<HouseAxis>& axes, int slabCount, Table& table);
void buildNotchSpecification(Table& table);

// The side of a flat cut: "Спереди", "Сзади", "С двух сторон", " " for another type.
std::string flatCutSideText(int type);

}  // namespace report
}  // namespace logic_model
