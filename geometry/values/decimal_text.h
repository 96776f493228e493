#pragma once
// Short numbers as a person writes them: no zeros after the last figure that
// counts.
#include <string>

namespace math {

// A number written in fixed notation with its trailing zeros after the point
// dropped, and the point too when nothing follows it: "2.50" → "2.5",
// "42.00" → "42". A text without a point is returned as it is ("100").
std::string withoutTrailingZeros(std::string fixed);

}  // namespace math
