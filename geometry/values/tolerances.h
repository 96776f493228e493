#pragma once

// The kernel's tolerances. Every test against them is strict: a difference
// equal to the tolerance counts as different. Algorithm code reuses these
// names instead of spelling the numbers again.
namespace math {

// Vectors, transforms (every element), directions, determinants and the
// orientation sums of the polygon routines.
inline constexpr double kVectorTolerance = 1e-7;

// Points (every coordinate), extents, zero lengths, parameters and the plan
// and elevation angles.
inline constexpr double kPointTolerance = 1e-5;

// Whether a line runs parallel to a plane.
inline constexpr double kLinePlaneTolerance = 1e-8;

// Cosine between the direction to a point and an edge normal of an oriented
// rectangle above which the point counts as outside.
inline constexpr double kRectCosineTolerance = 0.001;

// One millimetre: a point's distance from a polygon's plane and the planarity
// of roof surfaces.
inline constexpr double kPlanarityTolerance = 1.0;

}  // namespace math
