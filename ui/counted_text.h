#pragma once
// A count with its noun as Russian writes it: "1 лист", "3 листа",
// "12 листов", "21 лист", "111 листов".
#include <string>

namespace gui {

// The word that goes with the count: one for 1, 21, 31 ... (not 11), few
// for 2 to 4, 22 to 24 ... (not 12 to 14), many for the rest.
const char* countForm(long count, const char* one, const char* few, const char* many);
// The count, a blank and its word.
std::string counted(long count, const char* one, const char* few, const char* many);

}  // namespace gui
