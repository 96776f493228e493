#pragma once
// Generated foundations, slabs and roofs for the benchmarks of the plans
// that show them: many bands, joists and trusses in a regular layout whose
// sizes are given. They go into any house, the project's or one of the
// caller's own.
#include "model/core/house.h"

namespace model_testing {

// Bands on the lines of a square grid, `lines` lines each way, `spacing`
// apart: a band between every two neighbouring crossings, 2 x lines x
// (lines - 1) in all.
struct FoundationGrid {
    int lines;
    double spacing;
};

// `slabs` slabs, `levelStep` apart from that height up, each with
// `joistsPerSlab` joists spread evenly across the square of side `span`
// (running along plan y, the model's x) and all of them marked as one group.
struct JoistedSlabs {
    int slabs;
    int joistsPerSlab;
    double span;
    double levelStep;
};

// `roofs` hip roofs side by side along the model's x, each `length` along the
// model's z and `width` across, with `trussesPerRoof` trusses `trussStep`
// apart centred between the hips, their marks placed.
struct HipRoofsWithTrusses {
    int roofs;
    int trussesPerRoof;
    double length;
    double width;
    double trussStep;
};

void addBands(logic_model::House& house, const FoundationGrid& layout);
// Adds a floor-beam profile when the house has none active.
void addSlabs(logic_model::House& house, const JoistedSlabs& layout);
// Adds a rafter profile when the house has none active.
void addRoofs(logic_model::House& house, const HipRoofsWithTrusses& layout);

int trussCount(const logic_model::House& house);

}  // namespace model_testing
