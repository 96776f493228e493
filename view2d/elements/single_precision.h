#pragma once
// The plan colours were tuned as single-precision values; they are carried
// as the doubles those floats widen to (0.8f is 0.800000011920929), so
// that pictures and stored snapshots keep the same components.

namespace View2D {

inline double single(float v) { return static_cast<double>(v); }

}  // namespace View2D
