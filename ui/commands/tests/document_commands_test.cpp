// The document commands through the command table, on recording builders:
// the log-length question, the mark pass around the builders, the wait and
// the reports panel, the part list by rows and the default frame.
#include "ui/commands/document_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "editor/tests/editor_test_support.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "report/report_mediator.h"
#include "report/tests/report_test_support.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mediator_report_builders.h"
#include "ui/frame/menu_tables.h"

namespace {

using namespace gui;

// The marks of every wall log, in house order.
std::vector<std::string> logMarks()
{
    // Labels are collected wall by wall, row by row, so two lists are equal only if the same
    // labels stand in the same order. Comparing a list from before a command with one from after
    // it shows whether any mark was left behind. A current house is required.
    std::vector<std::string> marks;
    for (const logic_model::Wall* wall : logic_model::currentHouse()->getWalls())
        for (const logic_model::BeamsRow& row : wall->getRows())
            for (const logic_model::Beam& log : row.getBeamsConst())
                marks.push_back(log.getLabel());
    return marks;
}

// Writes each call down as a short text and gives back preset results, so a test can check which
// builds ran, in what order and with what bounds.
class RecordingBuilders : public DocumentBuilders {
public:
    void buildAllReports() override
    {
        calls.push_back("all");
        // Taken during the build, because the commands clear the marks again before they return.
        // It also precedes the throw, so a failing build is recorded too.
        marksWhileBuilding = logMarks();
        if (fail)
            throw std::runtime_error("no paper");
    }
    logic_model::report::CuttingMapsSummary buildCuttingMaps() override
    {
        calls.push_back("maps");
        return cut;
    }
    logic_model::report::Report* buildRowSpecificationTable(const std::list<logic_model::HouseAxis>&, int from,
                                                            int last) override
    {
        // The bounds are kept exactly as passed, for example "rows 10-20", so tests see the raw
        // arguments and not the numbers in the sheet titles.
        calls.push_back("rows " + std::to_string(from) + "-" + std::to_string(last));
        // Fails one chosen table by its first row. The default of -1 matches no table, since rows
        // are counted from 0.
        if (from == failRowsFrom)
            throw std::runtime_error("no table");
        // Handed over as a bare pointer that this class does not keep, so the caller has to take
        // ownership.
        return new report_test::PlainReport;
    }

    std::vector<std::string> calls;
    std::vector<std::string> marksWhileBuilding;
    // Four different numbers, so that a mix-up of fields would show in the status bar text that a
    // test below compares.
    logic_model::report::CuttingMapsSummary cut{40, 12, 3, 2};
    bool fail = false;
    int failRowsFrom = -1;
};

// Registers the document commands with recording builders and with dialogs that answer from the
// fields below. A test sets the answers, runs a command by number and then reads the calls, the
// refills, the messages or the reports.
class DocumentCommandsTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        // The callbacks are set before the window is passed to the registration. They read the
        // answer fields when called, so a test may still change an answer after SetUp.
        window.refillReportsPanel = [this] { ++refills; };
        window.optimisationDialog = [this](logic_model::ProjectParams& params) {
            // Written whatever the answer is, which lets a test see what becomes of an edit after
            // Cancel.
            params.optimization.sawCut = 7.0;
            return optimisationAnswer;
        };
        window.rowCountDialog = [this](int& courses) {
            courses = rowCount;
            return rowAnswer;
        };
        window.frameDialog = [this](logic_model::report::ReportFrameParams& frame) {
            // Also written before a Cancel, so a default frame stored by mistake would show up as
            // 0.5.
            frame.frameScale = 0.5;
            return frameAnswer;
        };
        registerDocumentCommands(view, &builders, window);
    }

    // Four walls of 9 m and 6 m with courses 1 to lastCourse + 1; the 9 m logs
    // are longer than the maximum of 6 m.
    void makeWalls(int lastCourse)
    {
        if (!house().getProfileLibrary()->getActiveProfile(logic_model::Profile::kWalls))
            house().getProfileLibrary()->addProfile(logic_model::Profile());
        using Point = math::geometry3D::Point;
        // A closed rectangle in the plane y = 0, 9000 along x and 6000 along z. The index wraps in
        // the loop: for i = 3 the wall runs from the fourth corner back to the first.
        const Point corners[] = {Point(0, 0, 0), Point(9000, 0, 0), Point(9000, 0, 6000), Point(0, 0, 6000)};
        // Lives until the function returns, so the four walls are created under one guard.
        logic_model::HouseUpdateGuard guard;
        for (int i = 0; i < 4; ++i)
            house().createWall(corners[i], corners[(i + 1) % 4], 0, lastCourse);
    }

    std::vector<std::string> reportTitles() const
    {
        std::vector<std::string> titles;
        // Titles keep the order of the report list, so comparing them checks the order of creation
        // as well.
        for (const auto& report : *View2D::reportMediator()->getReports())
            titles.push_back(report->getTitle());
        return titles;
    }

    platform::HeadlessUiScope ui;
    MainFrameState frame;
    CommandTable commands;
    // Works on the frame and the table declared above; members are destroyed in reverse order, so
    // both outlive the view.
    MainView view{frame, commands};
    RecordingBuilders builders;
    DocumentWindow window;
    int refills = 0;
    bool optimisationAnswer = true;
    bool rowAnswer = true;
    int rowCount = 10;
    bool frameAnswer = true;
};

TEST_F(DocumentCommandsTest, LongLogsAskFirstAndNoBuildsNothing)
{
    // Fifteen courses, whose 9 m logs are over the limit and bring up the question.
    makeWalls(14);
    // The answer is queued beforehand, because the command asks and reads it within the run.
    ui->answerMessage(MessageResult::No);
    // True although the user refuses: the result tells that the command was handled, not that
    // something was built.
    ASSERT_TRUE(commands.run(2452));
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("В проекте присутствуют бруски длиннее максимальной длины бревна.\nПродолжить?", ui->messages()[0].text);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    EXPECT_TRUE(builders.calls.empty());
    EXPECT_EQ(0, refills);
}

TEST_F(DocumentCommandsTest, YesMarksBuildsRefillsAndClearsTheMarks)
{
    makeWalls(14);
    // Taken before the run as the reference for both comparisons below.
    const std::vector<std::string> unmarked = logMarks();
    ui->answerMessage(MessageResult::Yes);
    commands.run(2963);
    EXPECT_EQ((std::vector<std::string>{"all"}), builders.calls);
    // The labels differ while the builder works and are back to the old ones afterwards, so the
    // marking encloses the build and leaves no trace in the house.
    EXPECT_NE(unmarked, builders.marksWhileBuilding);
    EXPECT_EQ(unmarked, logMarks());
    EXPECT_EQ(1, refills);
    EXPECT_GT(ui->waitBegins(), 0);
    // The number of waits is left open, but each one begun must also have ended.
    EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
}

// An exception from the builder must not leave the command, and the clearing of the marks and the
// end of the wait must happen on that path too.
TEST_F(DocumentCommandsTest, AFailingBuilderLeavesNoMarksAndNoWait)
{
    makeWalls(14);
    const std::vector<std::string> unmarked = logMarks();
    builders.fail = true;
    ui->answerMessage(MessageResult::Yes);
    EXPECT_NO_THROW(commands.run(2452));
    EXPECT_EQ(unmarked, logMarks());
    EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
    EXPECT_FALSE(ui->waitShown());
}

// Three runs are traced here: the cancelled optimisation builds nothing, the accepted one adds
// "maps" and one refill, and the machine export adds neither. No question about lengths appears in
// any of them, although the walls have logs over the limit.
TEST_F(DocumentCommandsTest, OptimisationAndMachineExportNeverAskAboutLengths)
{
    makeWalls(14);
    const std::vector<std::string> unmarked = logMarks();
    optimisationAnswer = false;
    commands.run(3009);
    EXPECT_TRUE(builders.calls.empty());
    EXPECT_DOUBLE_EQ(7.0, logic_model::getProjectParams().optimization.sawCut);  // kept though cancelled
    optimisationAnswer = true;
    commands.run(3009);
    commands.run(3026);  // the machine dialog answers Cancel here
    EXPECT_EQ((std::vector<std::string>{"maps"}), builders.calls);
    // An empty list proves that no question was asked; no answer was queued for one.
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(1, refills);
    EXPECT_EQ(unmarked, logMarks());
}

TEST_F(DocumentCommandsTest, TheOptimisationSaysInTheStatusBarWhatItCut)
{
    // Created before the first run, so that it receives whatever the commands write to the panes.
    model_editor::test::RecordingStatusBar statusBar;
    optimisationAnswer = false;
    commands.run(3009);
    // A cancelled dialog must not announce a result.
    EXPECT_EQ("", statusBar.pane(gui::kMessagePane));
    optimisationAnswer = true;
    commands.run(3009);
    // The numbers are those of the recording builder's summary, {40, 12, 3, 2}: parts, blanks,
    // cutting maps and parts left out. The text also checks that the nouns agree with their
    // numbers.
    EXPECT_EQ("Раскрой выполнен: 40 деталей из 12 заготовок, 3 карты раскроя. Не вошли в оптимизацию: 2 детали.",
              statusBar.pane(gui::kMessagePane));
}

// "Создать 3D виды" stands in the "Проект" entry of every editor's menu
// and has no action: greyed, as a command without a handler, and running it
// builds nothing.
TEST_F(DocumentCommandsTest, CreateThreeDViewsStandsInEveryProjectMenuGreyed)
{
    int menus = 0;
    for (int menuId : menuBarIds()) {
        const std::vector<int> items = menuCommands(menuId);
        // The comparison adds 0 or 1, so a menu that listed the command twice would still count
        // once.
        menus += std::count(items.begin(), items.end(), 2979) > 0;
    }
    EXPECT_GE(menus, 6);
    EXPECT_FALSE(commands.state(2979).enabled);
    // Gives the house something to build from, so the empty call list below is not merely the
    // result of an empty house.
    makeWalls(4);
    commands.run(2979);
    EXPECT_TRUE(builders.calls.empty());
    EXPECT_EQ(0, refills);
}

// A last course of 24 means 25 courses. In steps of 10 they need three tables, and the last runs
// on to 30 although the courses end at 25. The builder gets a start counted from 0 and the row
// after the last, so 20-30 becomes "ряд 21-30" in the title.
TEST_F(DocumentCommandsTest, RowsOfTenOverTwentyFiveCoursesMakeThreeSheetsTheLastCurrent)
{
    makeWalls(24);
    model_editor::test::RecordingStatusBar statusBar;
    commands.run(2490);
    EXPECT_EQ("Создано 3 листа спецификации по рядам", statusBar.pane(gui::kMessagePane));
    EXPECT_EQ((std::vector<std::string>{"rows 0-10", "rows 10-20", "rows 20-30"}), builders.calls);
    EXPECT_EQ((std::vector<std::string>{"Спецификация: ряд 1-10", "Спецификация: ряд 11-20",
                                        "Спецификация: ряд 21-30"}),
              reportTitles());
    EXPECT_EQ(View2D::reportMediator()->getReports()->back().get(), View2D::reportMediator()->getCurrentReport());
}

// Covers one table larger than the house, a count of zero, a cancelled dialog and a house without
// walls. The last three must make no sheet.
TEST_F(DocumentCommandsTest, RowsEdgeCases)
{
    struct Case {
        int lastCourse;
        int count;
        bool answer;
        std::vector<std::string> titles;
    };
    // In the first row 30 rows are asked for 25 courses, and the single title keeps the asked
    // bound of 30. A last course of -1 means that no walls are made.
    const Case cases[] = {
        {24, 30, true, {"Спецификация: ряд 1-30"}},
        {24, 0, true, {}},
        {24, 10, false, {}},
        {-1, 10, true, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new project; the expected titles rely on no reports remaining
        // from the case before.
        project().newProject();
        if (c.lastCourse >= 0)
            makeWalls(c.lastCourse);
        rowCount = c.count;
        rowAnswer = c.answer;
        commands.run(2490);
        // The case's values are added to a failure message, since all cases share this line.
        EXPECT_EQ(c.titles, reportTitles()) << c.lastCourse << " " << c.count << " " << c.answer;
    }
}

TEST_F(DocumentCommandsTest, AFailingRowTableKeepsTheSheetsBeforeItAndTellsTheUser)
{
    makeWalls(24);
    // The first table, from row 0, succeeds and the second, from row 10, throws. The third is not
    // reached, so a single title remains.
    builders.failRowsFrom = 10;
    EXPECT_NO_THROW(commands.run(2490));
    EXPECT_EQ((std::vector<std::string>{"Спецификация: ряд 1-10"}), reportTitles());
    // The sheet made before the failure becomes current, just as the last sheet does after a full
    // run.
    EXPECT_EQ(View2D::reportMediator()->getReports()->back().get(), View2D::reportMediator()->getCurrentReport());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Не удалось создать отчеты.", ui->messages()[0].text);
    EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
}

// A machine export whose dialog fails.
class FailingMachineDialog : public View2D::MediatorDialogs {
public:
    void showProfileLibrary(int) override {}
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    // Throws in place of an answer, so the export fails while its dialog is being asked. The other
    // methods do nothing or answer false.
    bool editMachineExport(logic_model::ProjectParamsMachine&) override { throw std::runtime_error("no machine"); }
};

TEST_F(DocumentCommandsTest, AFailingMachineExportIsToldAndTheProgramGoesOn)
{
    makeWalls(14);
    const std::vector<std::string> unmarked = logMarks();
    FailingMachineDialog failing;
    // The installed dialogs are remembered, because the installation is global and has to be
    // undone for the tests that follow.
    View2D::MediatorDialogs* const before = View2D::mediatorDialogsInstalled();
    View2D::installMediatorDialogs(&failing);
    EXPECT_NO_THROW(commands.run(3026));
    // Restored before the first ASSERT, which may leave the test early; otherwise the global
    // pointer would still point to a local object that is gone.
    View2D::installMediatorDialogs(before);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Не удалось выгрузить данные.", ui->messages()[0].text);
    EXPECT_EQ(unmarked, logMarks());
}

// The job file written, the status line says where it went.
TEST_F(DocumentCommandsTest, TheMachineExportSaysWhereTheJobWent)
{
    struct AcceptingMachineDialog : FailingMachineDialog {
        // Accepts the export parameters unchanged, which lets the command go on to ask for the
        // file.
        bool editMachineExport(logic_model::ProjectParamsMachine&) override { return true; }
    } accepting;
    makeWalls(4);
    model_editor::test::RecordingStatusBar statusBar;
    View2D::MediatorDialogs* const before = View2D::mediatorDialogsInstalled();
    View2D::installMediatorDialogs(&accepting);
    const std::filesystem::path job = std::filesystem::temp_directory_path() / "tarvel_status_job.txt";
    // The path is queued for the file dialog that the export opens during the run.
    ui->answerFileDialog(job);
    commands.run(3026);
    View2D::installMediatorDialogs(before);
    EXPECT_TRUE(std::filesystem::exists(job));
    // The expected text comes from the same function that words the message, so this checks that
    // the path arrives in the pane, not the wording itself.
    EXPECT_EQ(gui::machineJobMessage(job), statusBar.pane(gui::kMessagePane));
    // Removes the written file, so that a later run cannot find an old one and pass the existence
    // check because of it.
    std::filesystem::remove(job);
}

TEST_F(DocumentCommandsTest, DefaultFrameIsStoredOnlyOnOk)
{
    logic_model::report::ReportFrameParams before;
    // The stored defaults are read for comparison instead of assuming a particular starting scale.
    View2D::reportMediator()->getDefaultFrameParams(&before);
    frameAnswer = false;
    // The dialog callback has set the scale to 0.5 even though it answers Cancel, so an unchanged
    // default shows that the edited copy was dropped.
    commands.run(2483);
    logic_model::report::ReportFrameParams after;
    View2D::reportMediator()->getDefaultFrameParams(&after);
    EXPECT_EQ(before.frameScale, after.frameScale);
    frameAnswer = true;
    commands.run(2483);
    View2D::reportMediator()->getDefaultFrameParams(&after);
    EXPECT_DOUBLE_EQ(0.5, after.frameScale);
}

TEST_F(DocumentCommandsTest, WithoutBuildersTheDocumentCommandsAreGreyed)
{
    // A separate table, because the fixture's own already holds these commands registered with
    // builders.
    CommandTable bare;
    MainView other{frame, bare};
    registerDocumentCommands(other, nullptr, window);
    for (int command : {2452, 2963, 3009, 2490})
        EXPECT_FALSE(bare.state(command).enabled) << command;
    // The machine export goes through the mediator's dialogs and not through the builders, so it
    // stays enabled.
    EXPECT_TRUE(bare.state(3026).enabled);
    EXPECT_FALSE(bare.state(2979).enabled);
    EXPECT_TRUE(bare.state(2860).enabled);  // "Нормы материалов" needs no builders
}

}  // namespace

namespace {

// The same commands on the report part's own builders.
class DocumentCommandsOnReportPartTest : public DocumentCommandsTest {
protected:
    void SetUp() override
    {
        // Calls the base fixture and skips DocumentCommandsTest::SetUp on purpose: that one would
        // register the same commands with the recording builders. The window therefore has just
        // the row count dialog set, the other callbacks staying empty.
        MediatorFixture::SetUp();
        window.rowCountDialog = [this](int& courses) {
            courses = rowCount;
            return true;
        };
        registerDocumentCommands(view, &reportPart, window);
    }

    gui::MediatorReportBuilders reportPart;
};

TEST_F(DocumentCommandsOnReportPartTest, F9BuildsTheSheetsAndRowsMakeTheirTables)
{
    makeWalls(24);
    const std::vector<std::string> unmarked = logMarks();
    // Answers the question about long logs, which these walls bring up as well.
    ui->answerMessage(MessageResult::Yes);
    commands.run(2452);
    EXPECT_FALSE(View2D::reportMediator()->getReports()->empty());
    EXPECT_EQ(unmarked, logMarks());
    // Emptied so that the titles compared below come from the row tables alone.
    View2D::reportMediator()->clearReports();
    commands.run(2490);
    EXPECT_EQ((std::vector<std::string>{"Спецификация: ряд 1-10", "Спецификация: ряд 11-20",
                                        "Спецификация: ряд 21-30"}),
              reportTitles());
}

// F9 names in the status bar what it made: every report it rebuilt is a new
// one, counted with its sheets; a sheet made by hand stays and is not.
TEST_F(DocumentCommandsOnReportPartTest, F9SaysHowManyReportsAndSheetsItMade)
{
    makeWalls(4);
    model_editor::test::RecordingStatusBar statusBar;
    // A report added by hand, which must survive both runs and stay out of the announced count.
    View2D::reportMediator()->addReport(new report_test::PlainReport);
    // The second run meets the reports of the first. Were these kept beside the new ones, the
    // totals counted here would no longer match the message.
    for (int run = 0; run < 2; ++run) {
        commands.run(2452);
        MadeReports all;
        for (const auto& report : *View2D::reportMediator()->getReports()) {
            ++all.reports;
            // The cast is to a reference, so an object of another type would throw and fail the
            // test instead of being passed over.
            all.sheets += static_cast<int>(dynamic_cast<logic_model::report::Report&>(*report).getSheets().size());
        }
        // Makes sure that something was rebuilt besides the report added by hand.
        ASSERT_GT(all.reports, 1);
        // One report is taken off for the one added by hand but no sheets, so the expectation
        // relies on that plain report holding none.
        EXPECT_EQ(madeReportsMessage({all.reports - 1, all.sheets}), statusBar.pane(gui::kMessagePane)) << run;
    }
}

}  // namespace

#include "editor/tests/report_editor_fixture.h"
#include "ui/frame/main_frame_ids.h"

namespace {

// Builders that retitle the current report, as a rebuilt report would read.
class RetitlingBuilders : public gui::DocumentBuilders {
public:
    void buildAllReports() override
    {
        // Changes the title in place, so the report editor has to read it again before its name
        // can follow. Without a current report nothing happens.
        if (logic_model::report::Report* current = View2D::reportMediator()->getCurrentReport())
            current->setTitle("Новый");
    }
    logic_model::report::CuttingMapsSummary buildCuttingMaps() override { return {}; }
    logic_model::report::Report* buildRowSpecificationTable(const std::list<logic_model::HouseAxis>&, int,
                                                            int) override
    {
        return nullptr;
    }
};

// The document commands on the real editors: F9 updates the report editor;
// "Создать чертеж" (2344) asks with the current editor's name preset and
// opens the new drawing in the report editor.
class DrawingSheetCommandTest : public report_editor_test::ReportEditorFixture {
protected:
    void SetUp() override
    {
        ReportEditorFixture::SetUp();
        // The frame is installed through a global function before the view starts, so the editors
        // can find it from the beginning.
        model_editor::installEditorFrame(&frame);
        gui::registerDocumentCommands(view, &builders, gui::DocumentWindow{});
        // Started after the commands are registered, and then given a size, since no real window
        // does so here.
        view.start();
        view.onSize(400, 300);
    }
    void TearDown() override
    {
        ReportEditorFixture::TearDown();
        // Withdrawn after the base has been torn down and before the frame member is destroyed, so
        // the global pointer does not dangle at either moment.
        model_editor::installEditorFrame(nullptr);
    }

    platform::HeadlessUiScope ui;
    RetitlingBuilders builders;
    gui::MainFrameState frame;
    gui::CommandTable commands;
    // Declared after the frame and the table it works on, so that it is destroyed before them.
    gui::MainView view{frame, commands};
};

TEST_F(DrawingSheetCommandTest, F9UpdatesTheReportEditor)
{
    openDrawing();
    // The name joins a prefix and the report's title; this starting value makes the change after
    // the run visible.
    ASSERT_EQ("Чертеж: План", view.editor()->getName());
    ASSERT_TRUE(commands.run(2452));
    EXPECT_EQ(gui::kReportEditor, view.editorKind());
    // The builder changed just the report's title, so the new name shows that the command made the
    // editor take it over.
    EXPECT_EQ("Чертеж: Новый", view.editor()->getName());
}

TEST_F(DrawingSheetCommandTest, AsksWithTheEditorsNameAndOpensTheNewDrawing)
{
    // Read before the runs, because the successful one leaves the plan editor and the current name
    // changes with it.
    const std::string editorName = view.editor()->getName();
    const std::size_t before = reports().getReports()->size();
    // The first run is cancelled and must leave both the report list and the current editor as
    // they were.
    ui->cancelInput();
    ASSERT_TRUE(commands.run(2344));
    EXPECT_EQ(before, reports().getReports()->size());
    EXPECT_EQ(gui::kPlanEditor, view.editorKind());

    ui->answerInput("Фасад А");
    ASSERT_TRUE(commands.run(2344));
    // The cancelled question is recorded too, so the answered one is the second, at index 1.
    ASSERT_EQ(2u, ui->inputs().size());
    EXPECT_EQ("Введите название чертежа", ui->inputs()[1].caption);
    EXPECT_EQ(editorName, ui->inputs()[1].value);
    ASSERT_EQ(before + 1, reports().getReports()->size());
    ASSERT_NE(nullptr, reports().getCurrentReport());
    // The new drawing is appended to the list and also becomes the current report, so that the
    // report editor opens on it.
    EXPECT_EQ(reports().getReports()->back().get(), reports().getCurrentReport());
    EXPECT_EQ("Фасад А", reports().getReports()->back()->getTitle());
    EXPECT_EQ(gui::kReportEditor, view.editorKind());
    // A drawing is not made of the report editor itself.
    EXPECT_FALSE(commands.state(2344).enabled);
}

}  // namespace
