#pragma once
// The one conversion from a number to display text: dimension texts, computed
// labels, captions and the numeric fields of dialogs all go through it, so a
// value reads the same on screen, on a sheet and in an exported table.
#include <string>

namespace View2D {
namespace Service {

// The value rounded with math::round at that many decimals (ties towards minus
// infinity), written in fixed notation with exactly that many digits after a
// point, whatever the process's C locale; 0 decimals gives no point. Decimals
// outside 0..9 are clamped into that range. The sign of a rounded zero is kept
// ("-0"); infinities and NaN are written as the C++ stream writes them.
std::string numberToString(const double& value, int decimals);

}  // namespace Service
}  // namespace View2D
