// Building the plan and the elevation views of a large house and drawing them
// into a 1280 x 1024 off-screen buffer, as an editor does for every frame
// after a change.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <boost/make_shared.hpp>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/walls/house_axis.h"
#include "model/testing/generated_house.h"
#include "model/walls/wall.h"
#include "view2d/elements/bench/bench_canvas.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/wall_view.h"

namespace {

// Index of the last course, counted from 0 and included, hence 25 courses.
constexpr int kLastCourse = 24;
constexpr double kGrid = 4000.0;
constexpr int kLinesAlongZ = 6;  // walls at x = 0, 4000, ... running along z
constexpr int kLinesAlongX = 7;  // walls at z = 0, 4000, ... running along x
constexpr double kPieceLength = 1500.0;

// A grid of walls of 25 courses whose logs are cut into 1.5 m pieces: about
// 5,000 logs. Built once for all benchmarks.
logic_model::House& generatedHouse()
{
    // The first caller builds the house before its timed loop starts, and later calls get the same
    // one, so its cost stays out of the measured times. The walls come before the cutting, which
    // needs their logs.
    static logic_model::House* house = [] {
        logic_model::House& h = model_testing::newHouseWithLogProfile();
        model_testing::drawWalls(h, model_testing::CrossingWalls{kLinesAlongZ, kLinesAlongX, kGrid, kLastCourse});
        model_testing::cutLogsInto(h, kPieceLength);
        return &h;
    }();
    return *house;
}

int logCount(const logic_model::House& house) { return static_cast<int>(model_testing::logCount(house)); }

using view2d_bench::Canvas;

void BM_PlanViewsOfALargeHouse(benchmark::State& state)
{
    logic_model::House& house = generatedHouse();
    // Model z runs across and x upwards: the seven lines along x reach z = 24000 and the six along
    // z reach x = 20000. With the margin of 1000 the canvas spans -1000 to 25000 by -1000 to
    // 21000.
    Canvas canvas(-1000, kGrid * (kLinesAlongX - 1) + 1000, -1000, kGrid * (kLinesAlongZ - 1) + 1000);
    if (!canvas.ready()) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed.
        state.SkipWithError("no off-screen GL context");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop, so building the views and destroying them are both timed with
        // the drawing.
        model_editor::ViewList views;
        for (logic_model::Wall* wall : house.getWalls()) {
            auto view = boost::make_shared<View2D::WallView>(wall, 0, kLastCourse);
            for (logic_model::Embrasure& opening : wall->getEmbrasures())
                view->addChild(boost::make_shared<View2D::ChildEmbrasureUpView>(&opening, wall));
            views.push_back(view);
        }
        canvas.clear();
        for (const auto& view : views)
            view->render();
        // Waits until the drawing is done; without it an iteration could end with commands still
        // queued and show too short a time.
        glFinish();
    }
    state.counters["logs"] = logCount(house);
}
BENCHMARK(BM_PlanViewsOfALargeHouse)->Unit(benchmark::kMillisecond);

// The walls of the house's longest axis, as the wall editor shows them.
void BM_ElevationOfTheLongestAxis(benchmark::State& state)
{
    logic_model::House& house = generatedHouse();
    const logic_model::HouseAxis* longest = nullptr;
    // Starting below zero lets even an axis of length 0 be chosen, so the pointer stays null only
    // when there are no axes. Of equally long axes the first wins, since the comparison is strict.
    double longestLength = -1;
    for (const logic_model::HouseAxis& axis : house.getAxes()) {
        double length = 0;
        for (const logic_model::Wall* wall : axis.getWallsConst())
            length += wall->getLength();
        if (length > longestLength) {
            longestLength = length;
            longest = &axis;
        }
    }
    if (!longest) {
        state.SkipWithError("the house has no axis");
        return;
    }
    // The generator draws all walls with the same last course, so the first wall's height serves
    // for the canvas.
    const double height = house.getWall(0)->getHeight();
    Canvas canvas(-1000, longestLength + 1000, -1000, height + 1000);
    if (!canvas.ready()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    int logs = 0;
    for (auto _ : state) {
        model_editor::ViewList views;
        // Reset for each frame, so the counter reports the logs of one frame: three iterations
        // over 900 logs give 900, not 2700.
        logs = 0;
        for (logic_model::Wall* wall : longest->getWallsConst()) {
            auto composite = boost::make_shared<View2D::CompositeWallView>(wall);
            for (logic_model::Embrasure& opening : wall->getEmbrasures())
                composite->addChild(boost::make_shared<View2D::ChildEmbrasureFrontView>(&opening, wall));
            for (logic_model::BeamsRow& course : wall->getRows()) {
                // Views nest as wall, course and log. Only the wall's view enters the list, and
                // the courses and logs are reached through it when it renders.
                auto row = boost::make_shared<View2D::BeamRowView>(&course);
                for (logic_model::Beam& log : course.getBeams())
                    row->addChild(boost::make_shared<View2D::ChildBeamView>(&log));
                logs += static_cast<int>(course.getBeamCount());
                composite->addChild(row);
            }
            views.push_back(composite);
        }
        canvas.clear();
        for (const auto& view : views)
            view->render();
        glFinish();
    }
    state.counters["logs"] = logs;
}
BENCHMARK(BM_ElevationOfTheLongestAxis)->Unit(benchmark::kMillisecond);

}  // namespace
