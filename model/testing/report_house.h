#pragma once
// The house the report and export tests print whole: a 12 x 9 m log house of
// fifteen courses with an inner wall, doors and windows, two joisted slabs, a
// roof with trusses, columns, a foundation under the walls with its anchor
// boards, and one floor plan of courses 0-14. Logs are cut to 6000 as the
// trade delivers them.
namespace logic_model {
class House;
}

namespace model_testing {

// The current project emptied and filled with that house.
logic_model::House& newReportHouse();

}  // namespace model_testing
