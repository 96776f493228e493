// The two document operations of the shell on a house of about 5,000 logs:
// opening the project at start-up up to the first redraw of the plan (off
// screen on the software renderer), and the autosave write of the recovery
// copy, which runs on the user-interface thread.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/offscreen_surface.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "platform/surface/headless_ui.h"
#include "ui/session/app_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
// 84 boxes of four 6 m walls, 15 courses each: about 5,000 logs.
constexpr int kBoxesAcross = 12;
constexpr int kBoxesDown = 7;
constexpr double kBox = 6000.0;
constexpr double kGap = 2000.0;
constexpr int kLastCourse = 14;

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}

long long logCount() {
    return model_testing::logCount(*project().getHouse());
}

void buildLargeHouse() {
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    logic_model::HouseUpdateGuard guard;
    model_testing::drawWalls(house, model_testing::BoxesOfWalls{kBoxesAcross, kBoxesDown, kBox, kGap, kLastCourse});
}

// The program's singletons with the plan editor current, a data folder of
// its own and the large house stored as a project file in it.
class ShellWithLargeProject {
public:
    ShellWithLargeProject() : folder_(fs::temp_directory_path() / "tarvel_shell_bench") {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        View2D::Logic2DMediatorImpl::createInstance();
        model_editor::EditorsManagerImpl::create();
        model_editor::EditorsManagerImpl::Instance()->currentEditor()->resize(kWidth, kHeight);
        model_editor::EditorsManagerImpl::Instance()->switchEditor(0u);
        buildLargeHouse();
        logs_ = logCount();
        project().save(projectFile().string());
    }
    ~ShellWithLargeProject() {
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
        fs::remove_all(folder_);
    }

    fs::path projectFile() const { return folder_ / "large.tvp"; }
    const fs::path& folder() const { return folder_; }
    long long logs() const { return logs_; }

private:
    fs::path folder_;
    long long logs_ = 0;
};

void BM_OpenLargeProjectToFirstRedraw(benchmark::State& state) {
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    platform::HeadlessUiScope ui;
    ShellWithLargeProject shell;
    gui::AppSession session(shell.folder());
    model_editor::EditorsManagerImpl::Instance()->currentEditor()->render();  // fonts and shaders
    for (auto _ : state) {
        state.PauseTiming();
        project().newProject();
        state.ResumeTiming();
        session.startUp(shell.projectFile().string(), shell.folder());
        model_editor::EditorsManagerImpl::Instance()->currentEditor()->render();
        glFinish();
    }
    state.counters["logs"] = static_cast<double>(logCount());
    if (!ui->messages().empty())
        state.SkipWithError("the project did not load");
}
BENCHMARK(BM_OpenLargeProjectToFirstRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AutosaveWriteOfLargeProject(benchmark::State& state) {
    platform::HeadlessUiScope ui;
    ShellWithLargeProject shell;
    gui::AppSession session(shell.folder());
    for (auto _ : state) {
        if (!session.writeRecoveryCopy()) {
            state.SkipWithError("the recovery copy was not written");
            break;
        }
    }
    state.counters["logs"] = static_cast<double>(shell.logs());
    state.counters["bytes"] = static_cast<double>(fs::file_size(session.recoveryFile()));
}
BENCHMARK(BM_AutosaveWriteOfLargeProject)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
