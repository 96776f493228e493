#pragma once
// What the trusses of a roof bear on, as the roof's drawings show it: the plan
// rectangles of walls and columns with the stretch of a truss's plan line
// over them, and the beams laid over rows of columns under a roof, which the
// house holds no member for.
#include <optional>
#include <utility>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace logic_model {
class Column;
class House;
class Roof;
class Wall;
}  // namespace logic_model

namespace View2D {

// A rectangle in plan: a corner and its two sides from it.
struct PlanBox {
    math::geometry2D::Point corner;
    math::geometry2D::Vector along;   // unit
    math::geometry2D::Vector across;  // unit, square to along
    double length = 0.0;
    double width = 0.0;

    std::vector<math::geometry2D::Point> corners() const;
    // The stretch of the segment from a to b over the box grown by `grow` on
    // every side, as parameters along the segment (0 at a, 1 at b); none when
    // the segment misses it.
    std::optional<std::pair<double, double>> stretchOver(const math::geometry2D::Point& a,
                                                         const math::geometry2D::Point& b, double grow) const;
};

// The plan rectangles a wall's logs and a column stand on.
PlanBox wallFootprint(const logic_model::Wall& wall);
PlanBox columnFootprint(const logic_model::Column& column);

// A beam over a row of columns under a roof, along one of the roof's level
// edges, reaching the outer faces of the row's end columns; its section is
// square, the columns' width, and its top is the columns' top.
struct ColumnBeam {
    PlanBox plan;
    double top = 0.0;
    double height = 0.0;
    std::vector<const logic_model::Column*> columns;
};

// The beams of the columns under the roof whose tops reach its height range.
std::vector<ColumnBeam> columnBeamsUnder(const logic_model::House& house, const logic_model::Roof& roof);

}  // namespace View2D
