#pragma once
// Generated houses of many walls for benchmarks and tests of every layer: a
// new project with the default round-log profile, and walls drawn in one of
// three layouts (or columns on a grid) whose sizes are given. Large houses are what the speed
// figures are measured on, so each layer should time the same few shapes.
#include "model/core/house.h"

namespace model_testing {

// Walls crossing on a square grid: `alongZ` walls at x = 0, spacing, ...
// running the whole depth, `alongX` walls at z = 0, spacing, ... running the
// whole width; each crosses the others in its middle as well as at its ends.
struct CrossingWalls {
    int alongZ;
    int alongX;
    double spacing;
    int lastCourse;
};

// Separate four-wall boxes in rows: `across` boxes along z, `down` along x,
// each `side` long, `gap` apart.
struct BoxesOfWalls {
    int across;
    int down;
    double side;
    double gap;
    int lastCourse;
};

// Parallel walls along z from z = 0 to `length`, `spacing` apart along x.
struct ParallelWalls {
    int count;
    double spacing;
    double length;
    int lastCourse;
};

// Columns `height` tall on a square grid, `perRow` to a row, `spacing` apart,
// spread in turn over `profiles` column profiles of their own; the first
// stands at model (originX, 0, originZ), rows run along the model's x.
struct ColumnGrid {
    int count;
    int perRow;
    double spacing;
    double height;
    int profiles;
    double originX = 0.0;
    double originZ = 0.0;
};

// The sizes the benchmarks that show growth take a house in, in logs.
inline constexpr int kHouseSizesInLogs[] = {2500, 5000, 10000, 20000};

// Boxes of four 6 m walls of 15 courses (60 logs each), 2 m apart, as near
// a square block as they fill: about `logs` logs. 5,000 gives 12 x 7 boxes,
// the house the single-size benchmarks time.
BoxesOfWalls boxesOfAboutLogs(int logs);

// The current project emptied, its house given the default log profile.
logic_model::House& newHouseWithLogProfile();

void drawWalls(logic_model::House& house, const CrossingWalls& layout);
void drawWalls(logic_model::House& house, const BoxesOfWalls& layout);
void drawWalls(logic_model::House& house, const ParallelWalls& layout);
void placeColumns(logic_model::House& house, const ColumnGrid& layout);

// Every log longer than pieceLength split until no piece is, as a carpenter
// cuts logs to the lengths the trade delivers.
void cutLogsInto(logic_model::House& house, double pieceLength);

long long logCount(const logic_model::House& house);

}  // namespace model_testing
