// The interactive view on the generated house of about 5,000 logs (84 boxes
// of 6 x 6 m, 15 courses): a whole scene build on the null driver, and frames
// of the OpenGL viewer at 1280 x 1024 under the test display.
#include <benchmark/benchmark.h>

#include "model/testing/generated_house.h"
#include "platform/files/folders.h"
#include "view3d/interactive/irr_viewer.h"
#include "view3d/interactive/tests/x11_host.h"

namespace {

// 12 by 7 makes the 84 boxes, with sides of 6000 mm.
const model_testing::BoxesOfWalls kLargeHouse{12, 7, 6000.0, 2000.0, 14};

// The viewer is not handed the house, so this call has to stay ahead of rebuildScene.
logic_model::House& largeHouse()
{
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    model_testing::drawWalls(house, kLargeHouse);
    return house;
}

// The null driver draws nothing, so the time is that of building the scene, without any graphics
// work.
void BM_RebuildSceneNullDriver(benchmark::State& state)
{
    logic_model::House& house = largeHouse();
    irr3D::irrViewer viewer;
    viewer.setDriverType(irr::video::EDT_NULL);
    if (!viewer.createDevice()) {
        state.SkipWithError("no null device");
        return;
    }
    for (auto _ : state)
        viewer.rebuildScene();
    state.counters["logs"] = static_cast<double>(model_testing::logCount(house));
    viewer.destroyDevice();
}
// The count is fixed at three builds instead of being chosen by the library.
BENCHMARK(BM_RebuildSceneNullDriver)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FramesOpenGL(benchmark::State& state)
{
    // Declared before the viewer, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the host outlives the viewer.
    irr3d_test::X11Host host(1280, 1024);
    if (!host.hasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    logic_model::House& house = largeHouse();
    irr3D::irrViewer viewer;
    viewer.getTextures().load(platform::programFolder().string());
    viewer.setWindowHost(&host);
    if (!viewer.createDevice()) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    viewer.rebuildScene();
    viewer.setCameraMode(0);
    // One frame outside the timing takes the work that only a first frame has.
    viewer.renderFrame();
    for (auto _ : state)
        viewer.renderFrame();
    state.counters["logs"] = static_cast<double>(model_testing::logCount(house));
    // kIsRate divides by the elapsed time: 90 frames in 3 seconds show as 30.
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    viewer.destroyDevice();
}
// Wall-clock time also counts the waiting for the driver and display, which CPU time would miss.
BENCHMARK(BM_FramesOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
