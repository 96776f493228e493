#pragma once
// One length per piece, checked on a whole house: the length a workshop
// reads for a mark is the extent of the piece's solid along its axis (what it
// takes of the stock), found here from the solid as built and from nothing
// else; every document that shows the mark prints that figure. The documents
// are read as the reports make them (the part lists' rows, the truss sheet's
// dimension along each rafter) and as they print (the table rows and the
// truss sheets read back from the PDF and from their DXF).
#include <string>
#include <vector>

#include "report/tests/printed_house.h"

namespace logic_model {
class CommonBeam;
class House;
}  // namespace logic_model

namespace piece_lengths {

// The extent along its axis of the member's solid: its body's points in its
// own frame, from the lowest z to the highest.
double solidLength(logic_model::CommonBeam& member);

// Every place where the house's documents show a mark, or list a piece, with
// another figure than its solid's length, every mark that names pieces of
// two lengths, and every marked piece that a printed run of cutting maps
// leaves off; a line each.
std::vector<std::string> lengthFaults(logic_model::House& house, const printed_house::PrintedHouse& printed);

}  // namespace piece_lengths
