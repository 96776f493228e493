#pragma once
// The houses the report and export tests print whole. Logs are cut to 6000
// as the trade delivers them; every wall stands on a foundation band with its
// anchor board; truss marks stand as the truss-mark tool places them.
namespace logic_model {
class House;
}

namespace model_testing {

// The current project emptied and filled with a 12 x 9 m log house of fifteen
// courses with an inner wall, doors and windows, two joisted slabs, a hip
// roof with trusses, columns, and one floor plan of courses 0-14.
logic_model::House& newReportHouse();

// The current project emptied and filled with an 18 x 12 m house of eighteen
// courses: three walls across (their top logs with treated ends), doors and
// windows, three joisted slabs,
// columns, stairs, two hip roofs side by side on the walls with their
// trusses, a project name, and one floor plan of courses 0-17.
logic_model::House& newLargeReportHouse();

// The current project emptied and filled with a 9 x 6 m house of fifteen
// courses: a door, windows, a column, stairs, a joisted slab and a gable roof
// on the walls with trusses; no project name.
logic_model::House& newGableReportHouse();

}  // namespace model_testing
