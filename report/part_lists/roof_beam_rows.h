#pragma once
// The roof tables: one row per kind of roof member of a roof (same section,
// whole-millimetre length and mark), counted. The roof part of the mediator
// names no such lists yet; these read the roof directly.
#include <list>
#include <string>

namespace logic_model {
namespace report {

struct RoofBeamTableRow {
    std::string profileName;
    double rowHeight = 0.0;
    double width = 0.0;
    double length = 0.0;
    double area = 0.0;  // mm²
    int count = 0;
    std::string mark;
};

// Each appends to the list; an index outside the roof list leaves it alone.
void fillTrussesTable(int roofIndex, std::list<RoofBeamTableRow>& rows);
void fillEndaBeamsTable(int roofIndex, std::list<RoofBeamTableRow>& rows);
void fillRidgeBeamsTable(int roofIndex, std::list<RoofBeamTableRow>& rows);

}  // namespace report
}  // namespace logic_model
