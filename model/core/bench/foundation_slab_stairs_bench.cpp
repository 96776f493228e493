// The foundation's solids, the slab area fill and the staircase builders.
#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/basement.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"

namespace {

using logic_model::Basement;
using logic_model::Slab;
using logic_model::SlabBeamLine;
using logic_model::Stairs;
using math::geometry3D::Point;

// Ten separate rings of four bands (6 x 4 m, 10 m apart), four of them with
// a plate inside.
void BM_BasementBuildGeometry3D(benchmark::State& state)
{
    // Comes before the bands and plates because their constructors read the foundation sizes from
    // the project.
    logic_model::ProjectSingleton::Instance().newProject();
    Basement basement;
    for (int ring = 0; ring < 10; ++ring) {
        // A ring is 6000 long and the next starts 10000 on, so the rings share no corner and form
        // ten separate groups; the four plates add one group each.
        const double x0 = ring * 10000.0;
        const Point a(x0, 0, 0), b(x0 + 6000, 0, 0), c(x0 + 6000, 0, 4000), d(x0, 0, 4000);
        basement.addBand(a, b);
        basement.addBand(b, c);
        basement.addBand(c, d);
        basement.addBand(d, a);
        if (ring < 4)
            basement.addPlate({Point(x0 + 1000, 0, 1000), Point(x0 + 1000, 0, 3000), Point(x0 + 5000, 0, 3000),
                               Point(x0 + 5000, 0, 1000)});
    }
    std::size_t solids = 0;
    // The basement is built once outside the loop, so only the outline, nesting and extrusion work
    // is timed.
    for (auto _ : state) {
        const auto built = basement.buildGeometry3D();
        solids = built.size();
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["solids"] = static_cast<double>(solids);
}
BENCHMARK(BM_BasementBuildGeometry3D)->Unit(benchmark::kMillisecond);

// A 12 x 9 m outline filled with joists along x every 600 mm; each joist
// added regroups the house's joists.
void BM_SlabLayBeamsAlongX(benchmark::State& state)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    logic_model::House& house = *project.getHouse();
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    house.getProfileLibrary()->addProfile(joist);
    house.addSlab(3000, "Перекрытие");
    Slab& slab = house.getSlabs().back();
    // The first corner is repeated at the end to close the outline, and all points lie at the
    // slab's level of 3000.
    const std::vector<Point> outline = {Point(0, 3000, 0), Point(12000, 3000, 0), Point(12000, 3000, 9000),
                                        Point(0, 3000, 9000), Point(0, 3000, 0)};
    for (auto _ : state) {
        // Each pass starts from an empty slab; otherwise joists would pile up and later passes
        // would measure more work. The clearing is part of the measured time.
        slab.clearCoverBeams();
        // Runs at z = 300, 900 and so on up to 8700, which makes 15 lines per pass.
        for (double z = 300; z < 9000; z += 600) {
            SlabBeamLine line;
            line.outline = outline;
            // The line reaches 1000 past the outline on both sides, so its crossings with the
            // edges at x = 0 and x = 12000 lie within it and not at its ends.
            line.first = Point(-1000, 3000, z);
            line.second = Point(13000, 3000, z);
            slab.layBeamsAlongX(line);
        }
        benchmark::DoNotOptimize(slab.getCoverBeamsCount());
    }
    // Read before the project is reset, because the slab belongs to that project's house.
    state.counters["joists"] = slab.getCoverBeamsCount();
    project.newProject();
}
BENCHMARK(BM_SlabLayBeamsAlongX)->Unit(benchmark::kMillisecond);

// Gives the quarter turn 12 steps with the landing at 4, and the other types 15 with the landing
// at 7. The derived values are updated last, once all the inputs they may draw on are set.
Stairs dialogStairs(int type)
{
    Stairs s;
    s.extentZ = 3000;
    s.extentX = 3000;
    s.height = 2500;
    s.width = 1000;
    s.stairsType = type;
    s.stepThickness = 50;
    s.stepCount = type == Stairs::QuarterTurn ? 12 : 15;
    s.landingStep = type == Stairs::QuarterTurn ? 4 : 7;
    s.railingSide = Stairs::BothSides;
    s.railingHeight = 1000;
    s.balusterStep = 150;
    s.updateDerivedParams();
    return s;
}

void BM_StairsRebuild(benchmark::State& state)
{
    // The benchmark argument is the staircase type. Setup stays outside the loop, so repeated
    // rebuilds of one object are what is timed.
    Stairs stairs = dialogStairs(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(stairs.rebuild());
    state.counters["pieces"] = static_cast<double>(stairs.getPieces().size());
}
BENCHMARK(BM_StairsRebuild)
    ->Arg(Stairs::Straight)
    ->Arg(Stairs::QuarterTurn)
    ->Arg(Stairs::HalfTurn)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
