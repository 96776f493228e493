#pragma once
// Where a log lies along its course, and the tolerance of the course's
// comparisons: |a - b| < 0.00001 counts as equal.
#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/walls/common_beam.h"

namespace logic_model {
namespace course_span {

inline bool near(double a, double b) { return math::isEqual(a, b, math::kPointTolerance); }
inline bool lessOrNear(double a, double b) { return a < b || near(a, b); }

// The start of a log is the z of its origin in the course.
inline double startOf(const CommonBeam& log) { return log.getOrigin().z(); }
inline double endOf(const CommonBeam& log) { return startOf(log) + log.getLength(); }

}  // namespace course_span
}  // namespace logic_model
