#pragma once
// The report, parameter, table and cell classes are stored through their
// bases; their exports are registered in this layer. Whoever stores or loads
// reports calls this once (the report part's installation does), so that the
// registrations, the primitives' among them, are linked in.
namespace logic_model {
namespace report {

void linkReportClasses();

}  // namespace report
}  // namespace logic_model
