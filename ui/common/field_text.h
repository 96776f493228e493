#pragma once
// How a plain number field of a dialog shows its value: whole values without
// decimals ("5", "210"), others with the few decimals they need ("12.5").
#include <string>

namespace gui {

std::string fieldText(double value);

}  // namespace gui
