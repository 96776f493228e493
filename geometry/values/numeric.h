#pragma once

#include <cmath>
#include <vector>

#include "geometry/values/tolerances.h"

// Degree sine and cosine give exact zeros at the quarter turns, so that the
// rotation matrices built from them hold exact zeros there too.
inline double CosDeg(double degrees)
{
    const double b = std::fabs(degrees);
    if (std::fmod(b, 90.0) == 0.0 && std::fmod(b / 90.0 + 1.0, 2.0) == 0.0)
        return 0.0;
    return std::cos(degrees * 0.017453292519943295);
}

inline double SinDeg(double degrees)
{
    const double b = std::fabs(degrees);
    if (std::fmod(b, 90.0) == 0.0 && std::fmod(b / 90.0, 2.0) == 0.0)
        return 0.0;
    return std::sin(degrees * 0.017453292519943295);
}

// Degree tangent exact at the diagonals: a 45-degree slope rises exactly as
// far as it runs, so cuts derived from it keep equal legs.
inline double tanDeg(double degrees)
{
    const double r = std::fmod(degrees, 180.0);
    if (r == 45.0 || r == -135.0)
        return 1.0;
    if (r == -45.0 || r == 135.0)
        return -1.0;
    return std::tan(degrees * 0.017453292519943295);
}

inline double AbsValue(double x) { return x >= 0.0 ? x : -x; }

namespace math {

inline constexpr double pi = 3.141592653589793;

inline constexpr double degToRad(double degrees) { return degrees * pi / 180.0; }
inline constexpr double radToDeg(double radians) { return radians * 180.0 / pi; }

inline int sign(double x)
{
    if (std::fabs(x) < kVectorTolerance)
        return 0;
    return x > 0.0 ? 1 : -1;
}

inline bool isEqual(const double& a, const double& b, const double& eps) { return std::fabs(a - b) < eps; }
inline bool isZero(double x, const double& eps) { return std::fabs(x) < eps; }
inline bool isNotEqual(const double& a, const double& b, const double& eps) { return !(std::fabs(a - b) < eps); }
inline bool isGreaterOrEqual(const double& a, const double& b, const double& eps)
{
    return std::fabs(a - b) < eps || a > b;
}
inline bool isLessOrEqual(const double& a, const double& b, const double& eps)
{
    return std::fabs(a - b) < eps || a < b;
}

// On a tie both return the second argument.
inline double maxOf(const double& a, const double& b) { return a > b ? a : b; }
inline double minOf(const double& a, const double& b) { return a < b ? a : b; }

// Rounds to the nearer of the two neighbours at that many decimals; an exact
// tie goes to the lower one (2.5 -> 2, -2.5 -> -3).
double round(const double& value, unsigned decimals);

// The value truncated toward zero to an int; beyond an int's range the nearest
// end of it, and 0 for NaN, where a plain conversion is undefined.
int truncatedToInt(double value);

// Drawing scale as "sign : denominator" (0.01 -> 1 : 100). A zero scale or one
// whose denominator does not fit an int gives the denominator 0.
void scaleToRatio(double scale, int* sign, int* denominator);

// Linear-congruential hash of the bytes of a zero-terminated text (bytes taken
// unsigned, 32-bit wrap-around); keys the roof shapes' named parameters.
int hashString(const char* text);

// Keeps the first occurrence of every exactly equal value, in order.
void removeDuplicateValues(std::vector<double>& values);

// Direction of (x, y) in degrees, 0 up to 360, with the near-zero thresholds
// of the vector tolerance. A vector just below the positive x axis
// (0 > y > -1e-7) gives 360, not 0.
inline double directionAngle(double x, double y)
{
    int quadrant;
    if (x >= 0.0)
        quadrant = y >= 0.0 ? 1 : 4;
    else
        quadrant = y >= 0.0 ? 2 : 3;
    const double a = std::fabs(x);
    const double b = std::fabs(y);
    if (a < kVectorTolerance && b < kVectorTolerance)
        return 0.0;
    double d;
    if (a < kVectorTolerance)
        d = 90.0;
    else if (b < kVectorTolerance)
        d = 0.0;
    else
        d = std::atan(b / a) * 180.0 / pi;
    const double start = 90.0 * quadrant - 90.0;
    return (quadrant % 2 == 1) ? start + d : start + (90.0 - d);
}

namespace geometry3D {

inline int sign(const double& x)
{
    if (std::fabs(x) < kPointTolerance)
        return 0;
    return x > 0.0 ? 1 : -1;
}

}  // namespace geometry3D
}  // namespace math
