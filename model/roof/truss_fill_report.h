#pragma once
// What a truss fill could not do, for the designer: the trusses it left out
// for bearing on nothing, and the picked faces of the roof it left without a
// rafter, each with why.
#include <vector>

#include "geometry/values/point2d.h"

namespace logic_model {

// Why a picked face got no rafter.
enum class BareFaceReason {
    kNoBearing,   // its rafters were cut, and each bore on nothing
    kRunsAlong,   // the row's cuts run along the face and it has no eave to frame it from
    kTooNarrow,   // the row's cuts crossed it in pieces shorter than a rafter is high
    kNotReached,  // no position of the row crossed it
};

struct BareFace {
    int surface = -1;
    math::geometry2D::Point at;  // a world plan point inside the face
    BareFaceReason reason = BareFaceReason::kNotReached;
};

struct TrussFillReport {
    // A world plan point of an end of each truss left out, in order.
    std::vector<math::geometry2D::Point> leftOut;
    std::vector<BareFace> bareFaces;
};

}  // namespace logic_model
