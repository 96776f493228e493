#pragma once
// Generated foundations, slabs and roofs for the benchmarks of the plans
// that show them: many bands, joists and trusses in a regular layout whose
// sizes are given. They go into any house, the project's or one of the
// caller's own.
#include <vector>

#include "geometry/values/point2d.h"
#include "model/core/house.h"

namespace logic_model {
class Truss;
}

namespace model_testing {

// Bands on the lines of a square grid, `lines` lines each way, `spacing`
// apart: a band between every two neighbouring crossings, 2 x lines x
// (lines - 1) in all.
struct FoundationGrid {
    int lines;
    double spacing;
};

// `slabs` slabs, `levelStep` apart from that height up, each with
// `joistsPerSlab` joists `span` long (running along plan y, the model's x)
// spread evenly over `length` along plan x (0: over `span`, a square) and all
// of them marked as one group.
struct JoistedSlabs {
    int slabs;
    int joistsPerSlab;
    double span;
    double levelStep;
    double length = 0.0;
};

// `roofs` hip roofs side by side along the model's x, `gap` apart, each
// `length` along the model's z and `width` across, with `trussesPerRoof`
// trusses `trussStep` apart centred between the hips, their marks placed as
// the truss-mark tool places them: each at its own truss, all on one guide
// line. The roofs stand at `baseLevel`, their trusses on walls along their
// long eaves: the house's own, or walls drawn there where it has none.
struct HipRoofsWithTrusses {
    int roofs;
    int trussesPerRoof;
    double length;
    double width;
    double trussStep;
    double baseLevel = 0.0;
    double gap = 500.0;
};

// A gable roof over model x 0 .. `width` and z 0 .. `length`, its ridge along
// the model's z, with `trusses` trusses `trussStep` apart centred along it,
// their marks placed as for the hip roofs; it stands at `baseLevel`, on walls
// along its eaves as the hip roofs do.
struct GableRoofWithTrusses {
    int trusses;
    double length;
    double width;
    double trussStep;
    double baseLevel = 0.0;
};

void addBands(logic_model::House& house, const FoundationGrid& layout);
// Adds a floor-beam profile when the house has none active.
void addSlabs(logic_model::House& house, const JoistedSlabs& layout);
// Adds a rafter profile when the house has none active.
void addRoofs(logic_model::House& house, const HipRoofsWithTrusses& layout);
// Adds a rafter profile when the house has none active.
void addGableRoof(logic_model::House& house, const GableRoofWithTrusses& layout);

int trussCount(const logic_model::House& house);

// Marks as the truss-mark tool leaves them on the selected trusses: the user
// clicks in the band every one of them crosses, a quarter of the way across
// it (clear of the ridge and of the eave), each mark stands where the guide
// line through the click crosses its truss, and the labels are dragged off by
// `drag`. A horizontal guide wins where both bands exist, as in the tool;
// without a band the tool places nothing.
void placeTrussMarks(const std::vector<logic_model::Truss*>& trusses, const math::geometry2D::Vector& drag);

// The trusses in rows the mark tool marks at once: parallel in the plan, and
// all crossed by one guide line square to them (a row's full trusses with the
// jacks on one side of the ridge, the jacks square to a hip end's eave).
std::vector<std::vector<logic_model::Truss*>> trussRows(const std::vector<logic_model::Truss*>& trusses);

}  // namespace model_testing
