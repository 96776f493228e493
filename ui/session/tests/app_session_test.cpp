#include "ui/session/app_session.h"

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/walls/wall.h"
#include "model/core/profile_library.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/core/project_files_io.h"
#include "model/core/update_guard.h"
#include "platform/headless_ui.h"
#include "platform/wait.h"
#include "ui/frame/main_view_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using gui::AppSession;
using Clock = gui::AutosaveTimer::Clock;

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}
logic_model::House& house() {
    return *project().getHouse();
}

// A house of that many walls, each in an update bracket of its own.
void drawWalls(int count) {
    if (!house().getProfileLibrary()->getActiveProfile(0))
        house().getProfileLibrary()->addProfile(logic_model::Profile());
    for (int i = 0; i < count; ++i) {
        logic_model::HouseUpdateGuard guard;
        house().createWall({0.0, 0.0, 3000.0 * i}, {0.0, 0.0, 3000.0 * i + 2500.0}, 0, 5);
    }
}

// The program's singletons as start-up makes them, a data folder and a start
// folder of the test's own, scripted boxes and a recorded caption.
class AppSessionTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("tarvel_session_" + name);
        fs::remove_all(root);
        dataFolder = root / "data";
        startFolder = root / "start";
        fs::create_directories(dataFolder);
        fs::create_directories(startFolder);
        workingDirectory = fs::current_path();

        logic_model::installMainWindowServices(&window);
        View2D::Logic2DMediatorImpl::createInstance();
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        model_editor::EditorsManagerImpl::Instance()->switchEditor(0u);
        logic_model::ProgrammSingleton::create();
    }
    void TearDown() override {
        model_editor::EditorsManagerImpl::destroy();
        View2D::Logic2DMediatorImpl::Instance()->newProject();
        logic_model::installMainWindowServices(nullptr);
        fs::current_path(workingDirectory);
        fs::remove_all(root);
    }

    // A project file of that many walls; the project is emptied afterwards.
    fs::path writeProject(const fs::path& file, int walls) {
        project().newProject();
        drawWalls(walls);
        EXPECT_TRUE(project().save(file.string()));
        project().newProject();
        return file;
    }

    std::string caption() const { return window.titles.empty() ? "" : window.titles.back(); }
    std::string projectPath() const { return gui::currentProjectPath(); }

    fs::path root, dataFolder, startFolder, workingDirectory;
    platform::HeadlessUiScope ui;
    mediator_test::FakeMainWindow window;
};

TEST_F(AppSessionTest, PlainStartIsAnEmptyUntitledProjectWithAutosaveArmed) {
    AppSession session(dataFolder);
    session.startUp("", startFolder);
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ("Untitled.tvp", caption());
    EXPECT_EQ(0, house().getWallsCount());
    EXPECT_TRUE(session.autosave().armed());
}

TEST_F(AppSessionTest, RecoveryYesLoadsTheCopyInsteadOfTheCommandLineFileWithoutAPath) {
    writeProject(dataFolder / "autosave.tvp", 2);
    writeProject(startFolder / "plan.tvp", 1);
    ui->answerMessage(MessageResult::Yes);
    AppSession session(dataFolder);
    session.startUp((startFolder / "plan.tvp").string(), startFolder);

    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Программа была завершена не корректно.\nВосстановить данные?", ui->messages()[0].text);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    EXPECT_EQ(2, house().getWallsCount());
    EXPECT_EQ("Untitled.tvp", caption());
    EXPECT_EQ("", projectPath());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
}

TEST_F(AppSessionTest, RecoveryNoDeletesTheCopyAndLoadsARelativeFileFromTheStartFolder) {
    writeProject(dataFolder / "autosave.tvp", 2);
    writeProject(startFolder / "plan.tvp", 1);
    ui->answerMessage(MessageResult::No);
    AppSession session(dataFolder);
    session.startUp("plan.tvp", startFolder);

    EXPECT_FALSE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_EQ(1, house().getWallsCount());
    EXPECT_EQ((startFolder / "plan.tvp").string(), projectPath());
    EXPECT_EQ((startFolder / "plan.tvp").string(), caption());
    EXPECT_EQ(workingDirectory, fs::current_path());
}

TEST_F(AppSessionTest, RecoveryQuestionEndedByTheProgramsEndKeepsTheCopy) {
    struct EndingHost : gui::ShellHost {
        bool ending() const override { return true; }
    } host;
    writeProject(dataFolder / "autosave.tvp", 2);
    ui->answerMessage(MessageResult::No);  // the box a SIGTERM cancelled
    AppSession session(dataFolder, &host);
    session.startUp("", startFolder);

    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_EQ(0, house().getWallsCount());
}

TEST_F(AppSessionTest, SaveOfARecoveredProjectAsksANameAndLeavesTheCopyAlone) {
    writeProject(dataFolder / "autosave.tvp", 2);
    ui->answerMessage(MessageResult::Yes);
    AppSession session(dataFolder);
    session.startUp("", startFolder);
    const auto copyTime = fs::last_write_time(dataFolder / "autosave.tvp");

    ui->answerFileDialog(startFolder / "saved.tvp");
    EXPECT_TRUE(session.saveProject());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ(copyTime, fs::last_write_time(dataFolder / "autosave.tvp"));
    EXPECT_EQ((startFolder / "saved.tvp").string(), projectPath());
}

TEST_F(AppSessionTest, CommandLineFileThatDoesNotLoadIsReportedAndGetsNoPath) {
    std::ofstream(startFolder / "broken.tvp") << "not a project";
    AppSession session(dataFolder);
    session.startUp("broken.tvp", startFolder);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Ошибка при загрузке файла", ui->messages()[0].text);
    EXPECT_EQ("", projectPath());
    EXPECT_EQ("Untitled.tvp", caption());
}

TEST_F(AppSessionTest, ExitNoKeepsRunningAndYesDeletesTheCopyEvenOneNeverWritten) {
    writeProject(dataFolder / "autosave.tvp", 1);
    AppSession session(dataFolder);
    ui->answerMessage(MessageResult::No);
    EXPECT_FALSE(session.confirmClose());
    EXPECT_EQ("Вы уверены, что хотите выйти?\nВсе несохраненные данные будут утеряны!", ui->messages()[0].text);
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));

    ui->answerMessage(MessageResult::Yes);
    EXPECT_TRUE(session.confirmClose());
    EXPECT_FALSE(fs::exists(dataFolder / "autosave.tvp"));
    ui->answerMessage(MessageResult::Yes);
    EXPECT_TRUE(session.confirmClose());
}

TEST_F(AppSessionTest, CloseWithoutQuestionsAsksNothingAndKeepsTheCopy) {
    writeProject(dataFolder / "autosave.tvp", 1);
    AppSession session(dataFolder);
    session.closeWithoutQuestions();
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_FALSE(session.autosave().armed());
}

TEST_F(AppSessionTest, NewAsksUnderItsOwnTitleAndNoChangesNothing) {
    drawWalls(1);
    AppSession session(dataFolder);
    ui->answerMessage(MessageResult::No);
    session.newProject();
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Будут удалены все данные о модели! Продолжить?", ui->messages()[0].text);
    EXPECT_EQ("Внимание", ui->messages()[0].title);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    EXPECT_EQ(1, house().getWallsCount());
}

TEST_F(AppSessionTest, NewYesEmptiesTheHouseInThePlanEditorUntitled) {
    writeProject(startFolder / "plan.tvp", 1);
    AppSession session(dataFolder);
    session.startUp("plan.tvp", startFolder);
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    // What the last command said was of the house that goes.
    model_editor::test::RecordingStatusBar statusBar;
    statusBar.setPaneText("Сохранено 3 листа в plan.pdf", gui::kMessagePane);
    ui->answerMessage(MessageResult::Yes);
    session.newProject();
    EXPECT_EQ("Создан новый проект", statusBar.pane(gui::kMessagePane));
    EXPECT_EQ(0, house().getWallsCount());
    EXPECT_EQ(0, model_editor::EditorsManagerImpl::Instance()->currentEditor()->getKind());
    EXPECT_EQ("Untitled.tvp", caption());
    EXPECT_EQ("", projectPath());
}

// A house with its undo steps survives File > Open of a text file and of a
// damaged project: the message comes, and the house, the path, the caption,
// the editor and both histories stay as they were.
TEST_F(AppSessionTest, OpenOfAFileThatDoesNotLoadKeepsTheOpenHouse) {
    const fs::path good = writeProject(startFolder / "box.tvp", 4);
    const fs::path textFile = startFolder / "notes.txt";
    std::ofstream(textFile) << "Брус 150x150, 12 шт.\n";
    const fs::path damaged = startFolder / "damaged.tvp";
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(bytes.size() / 2);
        std::ofstream(damaged, std::ios::binary) << bytes;
    }
    AppSession session(dataFolder);
    session.startUp("box.tvp", startFolder);
    ASSERT_EQ(4, house().getWallsCount());
    // Two walls beside the opened ones, each its own undo step.
    for (double x : {20000.0, 25000.0}) {
        logic_model::HouseUpdateGuard guard;
        house().createWall({x, 0.0, 0.0}, {x, 0.0, 2500.0}, 0, 5);
    }
    ASSERT_EQ(6, house().getWallsCount());
    ASSERT_TRUE(project().canUndoHouse());
    project().saveReportsSnapshot();
    const logic_model::House* openHouse = &house();
    const std::string captionBefore = caption();
    ASSERT_EQ(good.string(), captionBefore);

    for (const fs::path& file : {textFile, damaged}) {
        ui->answerFileDialog(file);
        const std::size_t messages = ui->messages().size();
        EXPECT_FALSE(session.openProject()) << file;
        ASSERT_EQ(messages + 1, ui->messages().size()) << file;
        EXPECT_EQ("Ошибка при загрузке файла", ui->messages().back().text);
        EXPECT_EQ(openHouse, &house()) << file;
        EXPECT_EQ(6, house().getWallsCount()) << file;
        EXPECT_EQ(good.string(), projectPath()) << file;
        EXPECT_EQ(captionBefore, caption()) << file;
        EXPECT_TRUE(project().canUndoHouse()) << file;
        EXPECT_TRUE(project().canUndoReports()) << file;
        EXPECT_EQ(0, model_editor::EditorsManagerImpl::Instance()->currentEditor()->getKind());
    }
    // The two walls drawn after opening are still two undo steps away.
    View2D::Logic2DMediatorImpl::Instance()->undo();
    EXPECT_EQ(5, house().getWallsCount());
    View2D::Logic2DMediatorImpl::Instance()->undo();
    EXPECT_EQ(4, house().getWallsCount());

    // A file that loads still replaces the house.
    ui->answerFileDialog(good);
    EXPECT_TRUE(session.openProject());
    EXPECT_EQ(4, house().getWallsCount());
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_EQ(good.string(), projectPath());
}

TEST_F(AppSessionTest, SaveOfANeverSavedProjectAsksAndCancelledWritesNothing) {
    drawWalls(1);
    AppSession session(dataFolder);
    ui->cancelFileDialog();
    EXPECT_FALSE(session.saveProject());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ(platform::FileDialogMode::Save, ui->fileDialogs()[0].mode);
    EXPECT_EQ("Tarvel Project|*.tvp||", ui->fileDialogs()[0].filter);
    EXPECT_EQ("tvp", ui->fileDialogs()[0].defaultExtension);
    EXPECT_TRUE(fs::is_empty(startFolder));
    EXPECT_EQ("", projectPath());

    ui->answerFileDialog(startFolder / "house.tvp");
    EXPECT_TRUE(session.saveProject());
    EXPECT_TRUE(fs::exists(startFolder / "house.tvp"));
    EXPECT_EQ((startFolder / "house.tvp").string(), projectPath());
    EXPECT_EQ((startFolder / "house.tvp").string(), caption());

    // Saved once, Save asks no more; Save As always asks.
    EXPECT_TRUE(session.saveProject());
    EXPECT_EQ(2u, ui->fileDialogs().size());
    ui->cancelFileDialog();
    EXPECT_FALSE(session.saveProjectAs());
    EXPECT_EQ(3u, ui->fileDialogs().size());
    EXPECT_EQ((startFolder / "house.tvp").string(), projectPath());
}

TEST_F(AppSessionTest, CommandsAreRegisteredUnderTheirMenuToolbarAndKeyIds) {
    AppSession session(dataFolder);
    gui::CommandTable commands;
    session.registerCommands(commands);
    for (int id : {2148, 2468, 2282, 2469, 2462, 2471, 2283, 3032, 2229})
        EXPECT_TRUE(commands.state(id).enabled) << id;
    ui->answerMessage(MessageResult::No);
    EXPECT_TRUE(commands.run(2468));
    EXPECT_EQ("Будут удалены все данные о модели! Продолжить?", ui->messages().at(0).text);
}

TEST_F(AppSessionTest, HalfLogInversionAndNotchRecomputationAreCommands) {
    AppSession session(dataFolder);
    gui::CommandTable commands;
    session.registerCommands(commands);
    drawWalls(1);
    house().getWall(0)->setWallType(3);
    model_editor::test::RecordingStatusBar statusBar;
    EXPECT_TRUE(commands.run(2399));
    EXPECT_EQ(4, house().getWall(0)->getWallType());
    EXPECT_EQ("Полубревна всех стен инвертированы", statusBar.pane(gui::kMessagePane));
    EXPECT_TRUE(commands.run(2351));
    EXPECT_EQ(1, house().getWallsCount());
    EXPECT_EQ("Чаши пересчитаны", statusBar.pane(gui::kMessagePane));
    // The notches are the plan's command: greyed in the other editors.
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    EXPECT_FALSE(commands.state(2351).enabled);
    EXPECT_TRUE(commands.state(2399).enabled);
}

TEST_F(AppSessionTest, MissingRemoteSupportProgramGetsAClearMessage) {
    AppSession session(dataFolder);
    session.startRemoteSupport();
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_NE(std::string::npos, ui->messages()[0].text.find("TeamViewerQS.exe"));
    EXPECT_EQ(MessageType::Ok, ui->messages()[0].kind);
}

// Autosave with a clock the test moves.
class AutosaveTest : public AppSessionTest {
protected:
    void SetUp() override {
        AppSessionTest::SetUp();
        owned = std::make_unique<AppSession>(dataFolder, nullptr, [this] { return now; },
                                             [this] { return busy; });
    }
    fs::path copy() const { return dataFolder / "autosave.tvp"; }

    Clock::time_point now{};
    bool busy = false;
    std::unique_ptr<AppSession> owned;
    AppSession& session() { return *owned; }
};

TEST_F(AutosaveTest, PeriodOfZeroOrLessArmsNoTimer) {
    for (int period : {0, -5}) {
        auto params = logic_model::ProgrammSingleton::Instance().getParams();
        params.basic.autosavePeriod = period;
        logic_model::ProgrammSingleton::Instance().setParams(params);
        session().rearmAutosave();
        EXPECT_FALSE(session().autosave().armed()) << period;
        now += std::chrono::hours(10);
        EXPECT_FALSE(session().autosave().poll());
    }
    EXPECT_FALSE(fs::exists(copy()));
}

TEST_F(AutosaveTest, ExpiryWritesACopyThatLoadsBackAsTheSameHouse) {
    drawWalls(3);
    session().autosave().arm(15);
    now += std::chrono::minutes(14);
    EXPECT_FALSE(session().autosave().poll());
    EXPECT_FALSE(fs::exists(copy()));
    now += std::chrono::minutes(1);
    EXPECT_TRUE(session().autosave().poll());
    ASSERT_TRUE(fs::exists(copy()));
    EXPECT_EQ("", projectPath());

    project().newProject();
    ASSERT_TRUE(project().load(copy().string()));
    EXPECT_EQ(3, house().getWallsCount());
    // Stored again, the loaded house reads exactly as the copy.
    const fs::path again = dataFolder / "again.tvp";
    ASSERT_TRUE(project().save(again.string()));
    std::string copyText, againText;
    ASSERT_TRUE(logic_model::readArchiveFile(copy(), copyText));
    ASSERT_TRUE(logic_model::readArchiveFile(again, againText));
    EXPECT_EQ(copyText, againText);
}

TEST_F(AutosaveTest, BusyExpiryWaitsUntilEverythingIsClosedThenCountsAnew) {
    session().autosave().arm(1);
    now += std::chrono::minutes(1);
    busy = true;
    EXPECT_FALSE(session().autosave().poll());
    EXPECT_FALSE(fs::exists(copy()));
    now += std::chrono::seconds(30);
    busy = false;
    EXPECT_TRUE(session().autosave().poll());
    EXPECT_FALSE(session().autosave().poll());
    now += std::chrono::seconds(59);
    EXPECT_FALSE(session().autosave().poll());
    now += std::chrono::seconds(1);
    EXPECT_TRUE(session().autosave().poll());
}

TEST(AutosaveBusy, UpdateBracketWaitPeriodAndModalDialogEachHoldTheCopy) {
    logic_model::ProjectSingleton::Instance().newProject();
    EXPECT_FALSE(gui::programBusy());
    {
        logic_model::HouseUpdateGuard bracket;
        EXPECT_TRUE(gui::programBusy());
    }
    {
        platform::HeadlessUiScope ui;
        WaitGuard wait;
        EXPECT_TRUE(gui::programBusy());
    }
    gui::modalDialogOpened();
    EXPECT_TRUE(gui::programBusy());
    gui::modalDialogClosed();
    EXPECT_FALSE(gui::programBusy());
}

}  // namespace
