// Building the report drawings of a whole house's parts as the report
// builders do: one part drawing per log, and one picture per stock log of
// the cutting plan, each view built, asked once for its primitives and
// dropped.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/beam.h"
#include "model/walls/free_beam.h"
#include "model/walls/notch_request.h"
#include "model/walls/wall.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/blank_with_beams_view.h"

namespace {

constexpr int kWalls = 80;
constexpr int kLastCourse = 24;  // 25 courses of one 6 m log: 2,000 logs
constexpr int kBars = 300;

// Walls of logs, each log notched where three crossing walls sit on it,
// with a slab seat between them.
struct NotchedLogs {
    logic_model::Profile wallProfile;
    logic_model::Profile crossing;
    std::vector<std::unique_ptr<logic_model::Wall>> walls;
    std::vector<logic_model::Beam*> logs;

    NotchedLogs()
    {
        using math::geometry3D::Point;
        crossing.setSection(logic_model::BeamProfile(200, 170, 170, 0.0, "bar", "Б"));
        for (int i = 0; i < kWalls; ++i) {
            walls.push_back(std::make_unique<logic_model::Wall>(
                nullptr, logic_model::Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 6000), wallProfile.getWidth()),
                6000.0, &wallProfile, logic_model::Wall::kAllFull, 0, kLastCourse));
            for (logic_model::BeamsRow& course : walls.back()->getRows())
                for (logic_model::Beam& log : course.getBeams()) {
                    const struct {
                        double position;
                        int kind;
                    } notches[] = {{150, logic_model::Dish::kLowerHalfBowl},
                                   {2000, logic_model::Dish::kSlabSeat},
                                   {3000, logic_model::Dish::kUpperHalfBowl},
                                   {5850, logic_model::Dish::kBowl}};
                    for (const auto& n : notches) {
                        logic_model::NotchRequest request;
                        request.position = n.position;
                        request.width = 200;
                        request.depth = 50;
                        request.profile = &crossing;
                        request.kind = n.kind;
                        log.addDish(request);
                    }
                    logs.push_back(&log);
                }
        }
    }
};

NotchedLogs& notchedLogs()
{
    static NotchedLogs logs;
    return logs;
}

void BM_PartDrawingsOf2000Logs(benchmark::State& state)
{
    const std::vector<logic_model::Beam*>& logs = notchedLogs().logs;
    std::size_t primitives = 0;
    for (auto _ : state) {
        primitives = 0;
        for (logic_model::Beam* log : logs) {
            View2D::BeamWithDimensionsView view(log, 1.0, 0, View2D::BeamWithDimensionsView::kAllNotchMarks, 0);
            View2D::PrimitiveList list;
            view.getPrimitives(list);
            primitives += list.size();
        }
        benchmark::DoNotOptimize(primitives);
    }
    state.counters["logs"] = static_cast<double>(logs.size());
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_PartDrawingsOf2000Logs)->Unit(benchmark::kMillisecond);

// Each bar: a log and a 2 m sill beam cut from a 9 m stock log.
void BM_BlanksOf300Bars(benchmark::State& state)
{
    const std::vector<logic_model::Beam*>& logs = notchedLogs().logs;
    logic_model::FreeBeam sill;
    sill.setSection(logic_model::BeamProfile(150, 150, 150, 0.0, "sill", "Б"));
    sill.setLength(2000);
    std::vector<View2D::BlankWithBeamsView::Bar> bars;
    for (int i = 0; i < kBars; ++i)
        bars.push_back({9000, 990, 0, {logs[static_cast<std::size_t>(i) % logs.size()], &sill}});
    std::size_t primitives = 0;
    for (auto _ : state) {
        primitives = 0;
        for (const auto& bar : bars) {
            View2D::BlankWithBeamsView view(bar);
            View2D::PrimitiveList list;
            view.getPrimitives(list);
            primitives += list.size();
        }
        benchmark::DoNotOptimize(primitives);
    }
    state.counters["bars"] = kBars;
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_BlanksOf300Bars)->Unit(benchmark::kMillisecond);

}  // namespace
