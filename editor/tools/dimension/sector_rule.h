#pragma once
// Which span a three-point dimension measures: the two diagonals of the box of
// the measured points cut the plane into four wedges; beyond the left or right
// side the dimension is vertical, beyond the top or bottom side horizontal.
// The tools, their feedback and the stored dimensions all decide by it, so
// what the user sees is what is made.
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace model_editor {

enum DimensionSector : int {
    kNoSector = 0,
    kVerticalSector = 1,    // right or left of the box: measures the height
    kHorizontalSector = 2,  // above or below the box: measures the width
};

// Comparisons are strict and evaluated as written in IEEE arithmetic, so a
// box of zero width or height still gives the one sensible direction.
int dimensionSector(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                    const math::geometry2D::Point& t);

}  // namespace model_editor

namespace model_editor {

// Where an aligned dimension of the measured points f, s whose line runs
// through t is drawn: from the higher point a to b, the unit normal towards
// t, t's distance from the measured line, and the text's reading angle.
struct AlignedLayout {
    math::geometry2D::Point a;
    math::geometry2D::Point b;
    math::geometry2D::Vector normal;
    double distance = 0.0;
    double textAngle = 0.0;
    // The text stands on this side of the dimension line, 5 units off it.
    double textOffset = 0.0;
};

AlignedLayout alignedLayout(const math::geometry2D::Point& f, const math::geometry2D::Point& s,
                            const math::geometry2D::Point& t);

}  // namespace model_editor
