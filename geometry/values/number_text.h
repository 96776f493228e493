#pragma once
// The one conversion from a number to display text: dimension texts, computed
// labels, captions and the numeric fields of dialogs all go through it, so a
// value reads the same on screen, on a sheet and in an exported table.
#include <optional>
#include <string>

namespace View2D {
namespace Service {

// The value rounded with math::round at that many decimals (ties towards minus
// infinity), written in fixed notation with exactly that many digits after a
// point, whatever the process's C locale; 0 decimals gives no point. Decimals
// outside 0..9 are clamped into that range. A value that rounds to zero is
// written without a sign ("0", never "-0"); infinities and NaN are written as
// the C++ stream writes them.
std::string numberToString(const double& value, int decimals);

// The number a person typed: blanks around it, a sign when signed allows one,
// digits with at most one "." or "," among them, and nothing else. Anything
// else ("1e3", "3o00", "-5x", "", "0x10", "inf") is no number.
std::optional<double> readNumberText(const std::string& text, bool signedAllowed = true);

}  // namespace Service
}  // namespace View2D
