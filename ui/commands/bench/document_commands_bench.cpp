// F9 on houses of 2,500 to 20,000 logs: the mark pass, every report sheet and
// the reports panel's refill, through the command table as the key runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "platform/surface/headless_ui.h"
#include "platform/threads/parallel_tasks.h"
#include "report/report_mediator.h"
#include "ui/commands/document_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mediator_report_builders.h"

namespace {

// TARVEL_THREADS for the run; 0 leaves the machine's cores.
class ThreadsSetting {
public:
    explicit ThreadsSetting(long threads)
    {
        if (const char* old = std::getenv("TARVEL_THREADS"))
            old_ = old;
        if (threads > 0)
            setenv("TARVEL_THREADS", std::to_string(threads).c_str(), 1);
        else
            unsetenv("TARVEL_THREADS");
    }
    ~ThreadsSetting()
    {
        if (old_)
            setenv("TARVEL_THREADS", old_->c_str(), 1);
        else
            unsetenv("TARVEL_THREADS");
    }

private:
    std::optional<std::string> old_;
};

// Arguments: the house's size in logs (boxes of four 6 m walls, 15
// courses), and the threads the reports are laid out on (0: the machine's
// cores, as the program takes them).
void BM_CreateAllReports(benchmark::State& state)
{
    const ThreadsSetting threads(state.range(1));
    platform::HeadlessUiScope ui;
    View2D::installReportMediator();
    View2D::Logic2DMediatorImpl::createInstance();
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(house, model_testing::boxesOfAboutLogs(static_cast<int>(state.range(0))));
    }
    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view(frame, commands);
    gui::MediatorReportBuilders builders;
    int refills = 0;
    gui::DocumentWindow window;
    window.refillReportsPanel = [&refills] { ++refills; };
    gui::registerDocumentCommands(view, &builders, window);
    for (auto _ : state) {
        ui->answerMessage(MessageResult::Yes);
        commands.run(gui::kCmdCreateReports);
    }
    state.counters["logs"] = static_cast<double>(model_testing::logCount(house));
    state.counters["reports"] = static_cast<double>(View2D::reportMediator()->getReports()->size());
    state.counters["threads"] = static_cast<double>(platform::parallelThreads());
    logic_model::ProjectSingleton::Instance().newProject();
}
// Expected growth: n log n in the logs (the joints are fitted between walls
// that meet, the marks group the logs by sorting).
BENCHMARK(BM_CreateAllReports)
    ->ArgNames({"logs", "threads"})
    ->ArgsProduct({{2500, 5000, 10000, 20000}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
