// The report scene on the generated house of about 5,000 logs (84 boxes of
// 6 x 6 m, 15 courses) on the off-screen context at 1280 x 1024: a whole
// build, one picture, and a pass of four standard and two named views.
#include <benchmark/benchmark.h>

#include "model/testing/generated_house.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/report_snapshot_pass.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"
#include "view3d/scene/scene.h"

namespace {

// Twelve by seven gives the 84 boxes. Lengths are in millimetres, so 6000 is the 6 m side of a
// box.
const model_testing::BoxesOfWalls kLargeHouse{12, 7, 6000.0, 2000.0, 14};

// Benchmarks that ignore the result still need this call: the mediator takes its house from
// currentHouse(), not from an argument.
logic_model::House& largeHouse()
{
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    model_testing::drawWalls(house, kLargeHouse);
    return house;
}

// The orthographic frame is 150000 / 120000 = 1.25, the same ratio as the 1280 x 1024 picture, so
// nothing is stretched. The near plane and the field of view keep the defaults of the struct.
View3D::Snap3DParams viewOf(const View3D::Camera& camera, int projection)
{
    View3D::Snap3DParams params;
    params.name = camera.getName();
    params.eye = camera.getEye();
    params.target = camera.getTarget();
    params.up = camera.getUp();
    params.projectionType = projection;
    params.orthoWidth = 150000;
    params.orthoHeight = 120000;
    params.aspect = 1.25;
    params.farPlane = 1000000;
    return params;
}

// No GL context is made here: only the making of items is timed. buildAll() empties the scene
// first, so items do not pile up over the iterations and the counters show a single build.
void BM_BuildAll(benchmark::State& state)
{
    logic_model::House& house = largeHouse();
    View3D::Logic3DMediator mediator;
    for (auto _ : state)
        mediator.buildAll();
    state.counters["logs"] = static_cast<double>(model_testing::logCount(house));
    state.counters["items"] = View3D::Scene::Instance().getItemCount();
    View3D::Scene::Instance().clearItems();
}
BENCHMARK(BM_BuildAll)->Unit(benchmark::kMillisecond);

// The snapshots of a pass: presets from the first pass, named views given.
std::vector<View3D::Snap3DParams> passViews(int named)
{
    std::vector<View3D::Snap3DParams> views;
    View3D::Scene& scene = View3D::Scene::Instance();
    for (const char* name : {"вид слева", "вид спереди", "вид справа", "вид сзади"}) {
        // The names must match those of computeCameraPresets(), and the cameras must already be in
        // the scene, because the current camera is dereferenced unchecked.
        scene.setActiveCamera(name);
        views.push_back(viewOf(*scene.getCurrentCamera(), View3D::Snap3DParams::Orthographic));
    }
    for (int i = 0; i < named; ++i) {
        scene.setActiveCamera(i == 0 ? "облет модели" : "обход вокруг дома");
        views.push_back(viewOf(*scene.getCurrentCamera(), View3D::Snap3DParams::Perspective));
    }
    return views;
}

// The context, the build and the cameras are made before the loop, so the time is that of take()
// alone.
void BM_OnePicture(benchmark::State& state)
{
    largeHouse();
    view3d_test::installOffscreenSnapshotContexts();
    View3D::Logic3DMediator::create();
    View3D::Logic3DMediator& mediator = *View3D::Logic3DMediator::Instance();
    if (!mediator.createSnapshotContext()) {
        state.SkipWithError("no off-screen context");
        return;
    }
    // With one named view asked for, the last entry is the perspective view of "облет модели".
    View3D::Snap3D snap(passViews(1).back(), PixelBuffer());
    for (auto _ : state)
        View3D::take(snap, View3D::Scene::Instance());
    state.counters["bytes"] = static_cast<double>(snap.getImage().getByteSize());
    mediator.destroySnapshotContext();
    View3D::Scene::Instance().clearItems();
}
BENCHMARK(BM_OnePicture)->Unit(benchmark::kMillisecond);

// Here begin() and end() lie inside the loop and count towards the time, unlike the set-up in
// BM_OnePicture.
void BM_PassOfSixViews(benchmark::State& state)
{
    largeHouse();
    view3d_test::installOffscreenSnapshotContexts();
    View3D::installReportSnapshotPass();
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    for (auto _ : state) {
        if (!pass->begin()) {
            state.SkipWithError("no off-screen context");
            return;
        }
        // The views are read after begin(), since they come from the cameras of the scene.
        for (const View3D::Snap3DParams& params : passViews(2)) {
            View3D::Snap3D snap(params, PixelBuffer());
            pass->take(snap);
            benchmark::DoNotOptimize(snap.getImage().getPixels());
        }
        pass->end();
    }
    View3D::Scene::Instance().clearItems();
}
BENCHMARK(BM_PassOfSixViews)->Unit(benchmark::kMillisecond);

}  // namespace
