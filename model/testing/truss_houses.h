#pragma once
// Houses whose roofs are filled with trusses, described by a small record so
// that tests of the truss sheets can take them from a table: the outer walls
// of any outline (a rectangle, an L, a T, a cross), inner bearing walls, a
// gable roof or an automatic one over the outline at a slope, an overhang at
// the eaves, and rows of trusses laid across the eaves the designer picks.
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/point2d.h"
#include "model/core/house.h"

namespace model_testing {

// A row of trusses across an eave: the eave is the roof's lowest edge that
// runs along the plan line from `from` to `to` (the walls' outline points
// under it), and trusses stand `step` apart between them, half a step in from
// either end.
struct TrussRow {
    math::geometry2D::Point from, to;
    double step = 1000.0;
};

struct TrussHouse {
    std::string name;
    // The outer walls' corners in plan points, in order (the last joins the
    // first).
    std::vector<math::geometry2D::Point> outline;
    std::vector<std::pair<math::geometry2D::Point, math::geometry2D::Point>> innerWalls;
    int lastCourse = 14;
    // A gable roof (over a four-cornered outline) or the automatic one, which
    // slopes from every outer edge.
    enum class Roof { kGable, kAutomatic } roof = Roof::kAutomatic;
    double slope = 30.0;  // degrees
    double overhang = 0.0;
    std::vector<TrussRow> rows;
};

// The current project emptied and filled with the house: walls of the default
// log profile cut to 6000, the roof on the walls' top with its trusses.
logic_model::House& newTrussHouse(const TrussHouse& spec);

}  // namespace model_testing
