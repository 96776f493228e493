#include "geometry/values/numeric.h"

#include <climits>
#include <cstdint>

#include "geometry/detail/keep_first.h"

namespace math {

double round(const double& value, unsigned decimals)
{
    // The factor is built as a double: the powers of ten up to 1e22 are exact,
    // so results for 0..9 decimals match an integer factor, and larger counts
    // cannot overflow it.
    double factor = 1.0;
    for (unsigned i = 0; i < decimals; ++i)
        factor *= 10.0;
    const double a = value * factor;
    // Only a huge count of decimals overflows the scaled value; the value
    // then already holds no more digits than asked for.
    if (!std::isfinite(a))
        return value;
    const double low = std::floor(a) / factor;
    const double high = std::ceil(a) / factor;
    return std::fabs(high - value) < std::fabs(low - value) ? high : low;
}

int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

void scaleToRatio(double scale, int* sign, int* denominator)
{
    if (sign)
        *sign = scale > 0.0 ? 1 : -1;
    if (!denominator)
        return;
    const double d = std::fabs(round(1.0 / scale, 0));
    *denominator = (std::isfinite(d) && d <= static_cast<double>(INT_MAX)) ? static_cast<int>(d) : 0;
}

int hashString(const char* text)
{
    std::uint32_t h = 0;
    if (text) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
            h = h * 1664525u + *p + 1013904223u;
    }
    return static_cast<std::int32_t>(h);
}

void removeDuplicateValues(std::vector<double>& values)
{
    detail::keepFirstOccurrences(values, [](double a, double b) { return a == b; });
}

}  // namespace math
