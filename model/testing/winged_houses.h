#pragma once
// Houses of a main block and wings, for the tests that print whole houses:
// L, T, U and cross plans whose wings may have fewer courses than the block,
// each part under a hip roof of its own filled with marked trusses, and a
// two-storey block of thin logs. Logs are cut to 6000 as the trade delivers
// them; every wall stands on a foundation band.
#include <vector>

#include "model/core/house.h"

namespace model_testing {

// Where a wing stands against the block, in plan terms: the block's side it
// leaves from.
enum class WingSide { kBottom, kTop, kLeft, kRight };

// A wing `width` wide along the block's side, `depth` out from it, its near
// corner `offset` along the side from the side's start (the lower plan x or
// y), of courses 0 .. lastCourse.
struct Wing {
    WingSide side;
    double offset;
    double width;
    double depth;
    int lastCourse;
};

// A block `length` along plan x and `width` along plan y, with an inner wall
// across at half its length, of courses 0 .. lastCourse, in the profile of
// that diameter and course height; a door and windows in its walls (a
// second row of windows when it is two storeys high); the wings; a hip roof
// over each part at its walls' top, `overhang` past its free walls, with
// trusses about 1200 apart; one floor plan of the block's courses.
struct WingedHouse {
    double length;
    double width;
    int lastCourse;
    std::vector<Wing> wings;
    double logDiameter = 220.0;
    double courseHeight = 170.0;
    double overhang = 500.0;
    // Logs are cut to 6000; with staggered joints every other course's first
    // log is cut to 3000, so that no two joints stand one over the other.
    bool staggeredJoints = false;
};

logic_model::House& newWingedHouse(const WingedHouse& shape);

}  // namespace model_testing
