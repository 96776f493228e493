/*
 * Trims a number's text from the back.
 */
#include "geometry/values/decimal_text.h"

namespace math {

std::string withoutTrailingZeros(std::string fixed)
{
    // Without this exit "100" would shrink to "1".
    if (fixed.find('.') == std::string::npos)
        return fixed;
    while (!fixed.empty() && fixed.back() == '0')
        fixed.pop_back();
    if (!fixed.empty() && fixed.back() == '.')
        fixed.pop_back();
    return fixed;
}

}  // namespace math
