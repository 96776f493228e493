// F9 on houses of 2,500 to 20,000 logs: the mark pass, every report sheet and
// the reports panel's refill, through the command table as the key runs it.
#include <benchmark/benchmark.h>

#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "platform/headless_ui.h"
#include "report/report_mediator.h"
#include "ui/commands/document_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mediator_report_builders.h"

namespace {

// Argument: the house's size in logs (boxes of four 6 m walls, 15 courses).
void BM_CreateAllReports(benchmark::State& state)
{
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
    logic_model::ProjectSingleton::Instance().newProject();
}
// Expected growth: n log n in the logs (the joints are fitted between walls
// that meet, the marks group the logs by sorting).
BENCHMARK(BM_CreateAllReports)
    ->ArgName("logs")
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
