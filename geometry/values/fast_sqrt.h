#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// Single-precision square roots kept for the callers that were tuned with
// them (stairs builders, roof views, notch drawings): their results differ
// from std::sqrt in the last bits, and those callers' outputs depend on it.
namespace math {

namespace detail {

// 1/sqrt(d) from the bit pattern of d, refined by five Newton steps. The
// steps are written as r * (1.5 - (0.5 d) r r) so that no intermediate value
// overflows for any normal d.
inline double bitPatternInvSqrt(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    const std::uint32_t low = static_cast<std::uint32_t>(bits);
    const std::uint32_t estimateHigh = (0xBFCDD90Au - high) >> 1;
    const std::uint64_t estimate = (static_cast<std::uint64_t>(estimateHigh) << 32) | low;
    double r;
    std::memcpy(&r, &estimate, sizeof r);
    const double half = 0.5 * d;
    for (int i = 0; i < 5; ++i)
        r = r * (1.5 - half * r * r);
    return r;
}

// sqrt(d) as d / sqrt(d). The estimate only holds for normal positive
// numbers: zero, negatives and NaN give 0, subnormals and infinity go to
// std::sqrt.
inline double bitPatternSqrt(double d)
{
    if (!(d >= DBL_MIN) || d > DBL_MAX)
        return d > 0.0 ? std::sqrt(d) : 0.0;
    return d * bitPatternInvSqrt(d);
}

}  // namespace detail

inline float fastSqrt(float x) { return static_cast<float>(detail::bitPatternSqrt(x)); }

// Heron's iteration on the mantissa; 0 for x <= 0.
float heronSqrt(float x);

// Estimate of 1/sqrt(x) with one Newton step (about 0.2 % off).
inline float fastInvSqrt(float x)
{
    std::int32_t i;
    std::memcpy(&i, &x, sizeof i);
    i = 0x5F3759DF - (i >> 1);
    float y;
    std::memcpy(&y, &i, sizeof y);
    return y * (1.5f - (0.5f * x) * y * y);
}

// Table-driven root of a float given as its bit pattern. initSqrtTable must
// have run once before.
void initSqrtTable();
float tableSqrt(std::uint32_t bits);

}  // namespace math
