#pragma once
// The list of bars longer than a stock length of 6 m, wall by wall, for the
// user to check before ordering timber.
#include <string>
#include <vector>

namespace logic_model {

class House;

// Appends the heading line, then one line per log longer than 6000 mm
// (strictly) of every course of every wall of the house.
void listLongBars(const House& house, std::vector<std::string>& lines);

}  // namespace logic_model
