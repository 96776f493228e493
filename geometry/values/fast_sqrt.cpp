/*
 * Two single-precision square roots: one iterates on the mantissa, the other joins a halved
 * exponent to a mantissa from tables that initSqrtTable must fill first.
 */
#include "geometry/values/fast_sqrt.h"

namespace math {

float heronSqrt(float x)
{
    // Negated so that NaN gives 0 too.
    if (!(x > 0.0f))
        return 0.0f;
    int e = 0;
    float m = std::frexp(x, &e);
    // Only an even exponent halves exactly: 4 splits into 0.5 and 3, becomes 1 and 2, and gives 1
    // * 2^1.
    if (e % 2 != 0) {
        e -= 1;
        m *= 2.0f;
    }
    float d = (m + 1.0f) * 0.5f;
    for (int i = 0; i < 3; ++i)
        d = (d + m / d) * 0.5f;
    return std::ldexp(d, e / 2);
}

namespace {

constexpr int kTableSize = 32768;
// Mantissas of sqrt(1 + i/32768) (odd biased exponent) and of
// sqrt(2 + i/16384) (even biased exponent).
std::uint32_t g_oddExponentTable[kTableSize];
std::uint32_t g_evenExponentTable[kTableSize];

std::uint32_t mantissaOf(float f)
{
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits & 0x7FFFFFu;
}

}  // namespace

void initSqrtTable()
{
    for (int i = 0; i < kTableSize; ++i) {
        g_oddExponentTable[i] = mantissaOf(static_cast<float>(std::sqrt(1.0 + i / 32768.0)));
        g_evenExponentTable[i] = mantissaOf(static_cast<float>(std::sqrt(2.0 + i / 16384.0)));
    }
}

float tableSqrt(std::uint32_t bits)
{
    if (bits == 0)
        return 0.0f;
    // Below 1.0 the subtraction wraps; the mask then clears the stray top bit, so 0.25 still gets
    // the exponent of 0.5.
    const std::uint32_t exponent = (((bits - 0x3F800000u) >> 1) + 0x3F800000u) & 0x7F800000u;
    const std::uint32_t index = (bits >> 8) & 0x7FFFu;
    const bool oddExponent = (bits & 0x00800000u) != 0;
    const std::uint32_t mantissa = oddExponent ? g_oddExponentTable[index] : g_evenExponentTable[index];
    const std::uint32_t result = exponent | mantissa;
    float f;
    std::memcpy(&f, &result, sizeof f);
    return f;
}

}  // namespace math
