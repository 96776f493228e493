#include "geometry/values/number_text.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "geometry/values/numeric.h"

namespace View2D {
namespace Service {

std::string numberToString(const double& value, int decimals)
{
    decimals = std::clamp(decimals, 0, 9);
    const double rounded = math::round(value, static_cast<unsigned>(decimals));
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.setf(std::ios::showpoint);
    stream.precision(decimals);
    stream << rounded;
    std::string text = stream.str();
    // showpoint forces a point after a whole number; it is not part of the text.
    if (decimals == 0 && std::isfinite(rounded) && !text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace Service
}  // namespace View2D
