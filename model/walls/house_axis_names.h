#pragma once
// How the house labels its axes: automatic labels from the project settings
// (letters or numbers, ascending or reversed), or the names the user stored.
#include <list>
#include <string>
#include <vector>

#include "model/walls/house_axis.h"

namespace logic_model {

// The label of the n-th (1-based) axis of a family of count axes: position n,
// or count - n + 1 when not ascending; letters or the decimal number.
std::string writeAxisLabel(bool letters, bool ascending, int n, int count);
// The n-th (1-based) stored name; "?" when fewer names are stored.
std::string writeStoredAxisName(unsigned int n, const std::vector<std::string>& names);
// How many axes of the kind come before `axis` in naming order, counting along
// the list until the first axis of that kind that does not.
int countAxesBefore(std::list<HouseAxis> axes, int kind, const HouseAxis& axis);

}  // namespace logic_model
