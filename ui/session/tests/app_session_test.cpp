/*
 * Drives an application session through start-up, save, open, new, close, autosave and its
 * registered commands, with the real project, editors and plan mediator but scripted message boxes
 * and file dialogs. A test queues the answers first, then calls the session, then compares the
 * recorded boxes, the caption, the files on disk and the house. The project is one object for the
 * whole process, so the fixture empties it before each test and gives the test folders of its own.
 * The autosave tests build on the same fixture and hand the session a clock and a busy flag, so
 * time passes there just when the test says so.
 */
#include "ui/session/app_session.h"

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/walls/wall.h"
#include "model/core/profile_library.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "platform/serialization/archive_files.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/wait.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/frame/main_view_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using gui::AppSession;
using Clock = gui::AutosaveTimer::Clock;

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}
// Looked up through the project at each call, because New and Open may put another house object in
// place of this one. Take it afresh after such a command instead of keeping the reference.
logic_model::House& house() {
    return *project().getHouse();
}

// A house of that many walls, each in an update bracket of its own.
void drawWalls(int count) {
    // An emptied project may have no active profile at 0, so one is added before the first wall is
    // created. The check keeps later calls from adding another when one is already there.
    if (!house().getProfileLibrary()->getActiveProfile(0))
        house().getProfileLibrary()->addProfile(logic_model::Profile());
    // The walls stand in one row along the third coordinate with gaps of 500: the first runs from
    // 0 to 2500, the second from 3000 to 5500. Every call starts again at 0, so walls that must
    // keep clear of earlier ones are created elsewhere by the tests themselves.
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
        // The test's name is part of the folder name, so different tests running at the same time
        // do not delete each other's files. What an interrupted run left under that name is
        // removed before the folders are made.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("tarvel_session_" + name);
        fs::remove_all(root);
        dataFolder = root / "data";
        startFolder = root / "start";
        fs::create_directories(dataFolder);
        fs::create_directories(startFolder);
        // Kept for two uses: tests compare against it to show that start-up and Open leave the
        // process in the same directory, and TearDown returns to it.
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
        // The window is a member and dies with the fixture, so the pointer handed over in SetUp is
        // withdrawn here, after the mediator's newProject has had its last chance to use it.
        logic_model::installMainWindowServices(nullptr);
        // The process leaves the test's folders before they are deleted; a test that ended inside
        // them would otherwise leave the next one in a directory that no longer exists.
        fs::current_path(workingDirectory);
        fs::remove_all(root);
    }

    // A project file of that many walls; the project is emptied afterwards.
    fs::path writeProject(const fs::path& file, int walls) {
        // Works on the one live project, so anything drawn before the call is lost. Tests
        // therefore write their files first and draw or start a session afterwards.
        project().newProject();
        drawWalls(walls);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not
        // compile in a function that has a result.
        EXPECT_TRUE(project().save(file.string()));
        project().newProject();
        return file;
    }

    // The last title the window was given, or an empty string while none has been set, so that a
    // comparison fails plainly instead of reading the back of an empty list.
    std::string caption() const { return window.titles.empty() ? "" : window.titles.back(); }
    std::string projectPath() const { return gui::currentProjectPath(); }

    fs::path root, dataFolder, startFolder, workingDirectory;
    // Message boxes, file dialogs and the wait box are answered and recorded here. A test that
    // needs a record starting from nothing opens a second scope of its own.
    platform::HeadlessUiScope ui;
    mediator_test::FakeMainWindow window;
};

TEST_F(AppSessionTest, PlainStartIsAnEmptyUntitledProjectWithAutosaveArmed) {
    AppSession session(dataFolder);
    session.startUp("", startFolder);
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ("Без имени", caption());
    EXPECT_EQ(0, house().getWallsCount());
    EXPECT_TRUE(session.autosave().armed());
}

TEST_F(AppSessionTest, RecoveryYesLoadsTheCopyInsteadOfTheCommandLineFileWithoutAPath) {
    // The two files differ in their number of walls, two in the copy and one in the named file, so
    // the count after start-up tells which of them was loaded.
    writeProject(dataFolder / "autosave.tvp", 2);
    writeProject(startFolder / "plan.tvp", 1);
    ui->answerMessage(MessageResult::Yes);
    AppSession session(dataFolder);
    session.startUp((startFolder / "plan.tvp").string(), startFolder);

    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Программа была завершена не корректно.\nВосстановить данные?", ui->messages()[0].text);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    EXPECT_EQ(2, house().getWallsCount());
    EXPECT_EQ("Без имени", caption());
    EXPECT_EQ("", projectPath());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
    // The recovered work is in no file: it is unsaved, and an exit asks.
    EXPECT_TRUE(window.modified);
    // A close that is refused must leave the recovery copy, which a confirmed one removes: here it
    // is still the one file that holds the recovered walls.
    ui->answerMessage(MessageResult::Cancel);
    EXPECT_FALSE(session.confirmClose());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
}

TEST_F(AppSessionTest, RecoveryNoDeletesTheCopyAndLoadsARelativeFileFromTheStartFolder) {
    writeProject(dataFolder / "autosave.tvp", 2);
    writeProject(startFolder / "plan.tvp", 1);
    ui->answerMessage(MessageResult::No);
    AppSession session(dataFolder);
    // The name is relative and the file lies in the start folder, not in the process's directory.
    // It must be resolved against the folder passed in, without changing directory, and the stored
    // path comes out absolute.
    session.startUp("plan.tvp", startFolder);

    EXPECT_FALSE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_EQ(1, house().getWallsCount());
    EXPECT_EQ((startFolder / "plan.tvp").string(), projectPath());
    EXPECT_EQ("plan.tvp", caption());
    EXPECT_EQ(workingDirectory, fs::current_path());
}

TEST_F(AppSessionTest, RecoveryQuestionEndedByTheProgramsEndKeepsTheCopy) {
    // Reports that the program is ending, which turns the same No that deletes the copy in the
    // test above into no answer at all. The host is declared before the session that gets its
    // address, so it outlives it.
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
    // The write time shows that Save went to the name chosen in the dialog and not back into the
    // file the project was read from.
    const auto copyTime = fs::last_write_time(dataFolder / "autosave.tvp");

    ui->answerFileDialog(startFolder / "saved.tvp");
    EXPECT_TRUE(session.saveProject());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ(copyTime, fs::last_write_time(dataFolder / "autosave.tvp"));
    EXPECT_EQ((startFolder / "saved.tvp").string(), projectPath());
}

TEST_F(AppSessionTest, CommandLineFileThatDoesNotLoadIsReportedAndGetsNoPath) {
    // The stream is a temporary, closed at the end of this statement, so the text is on the disk
    // before the session tries to read it.
    std::ofstream(startFolder / "broken.tvp") << "not a project";
    AppSession session(dataFolder);
    session.startUp("broken.tvp", startFolder);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Ошибка при загрузке файла", ui->messages()[0].text);
    EXPECT_EQ("", projectPath());
    EXPECT_EQ("Без имени", caption());
}

TEST_F(AppSessionTest, ExitNewAndOpenAskNothingWithoutUnsavedChanges) {
    const fs::path plan = writeProject(startFolder / "plan.tvp", 1);
    writeProject(dataFolder / "autosave.tvp", 1);
    AppSession session(dataFolder);
    // writeProject leaves an emptied project, which counts as unchanged. No answer to a message is
    // queued below, and the empty message list at the end covers New, Open and the exit together.
    ASSERT_FALSE(project().isModified());
    session.newProject();
    ui->answerFileDialog(plan);
    EXPECT_TRUE(session.openProject());
    EXPECT_EQ(1, house().getWallsCount());
    EXPECT_TRUE(session.confirmClose());
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_FALSE(fs::exists(dataFolder / "autosave.tvp")) << "a confirmed exit leaves nothing to recover";
}

// With unsaved changes Exit, New and Open ask once; "Отмена" keeps the
// program and the house as they were, "Не сохранять" goes on, "Сохранить"
// saves, then goes on.
TEST_F(AppSessionTest, UnsavedChangesAskOnceBeforeExitNewAndOpen) {
    enum Command { Exit, New, Open };
    // One row is one command with one answer. The checks on the copy, the wall count and the
    // unsaved mark follow from goesOn, which is false just for Cancel; whether the file was
    // rewritten follows from the answer being Yes.
    struct Case {
        Command command;
        MessageResult::MessageResultsEnum answer;
        bool goesOn;
    };
    const std::vector<Case> cases = {
        {Exit, MessageResult::Cancel, false}, {Exit, MessageResult::No, true}, {Exit, MessageResult::Yes, true},
        {New, MessageResult::Cancel, false},  {New, MessageResult::No, true},  {New, MessageResult::Yes, true},
        {Open, MessageResult::Cancel, false}, {Open, MessageResult::No, true}, {Open, MessageResult::Yes, true},
    };
    for (const Case& c : cases) {
        const std::string what = "command " + std::to_string(c.command) + " answer " + std::to_string(c.answer);
        const fs::path plan = writeProject(startFolder / "plan.tvp", 1);
        // Four walls, against three in the open project (one loaded, two created), so the count
        // after Open shows whether the other file was really read.
        const fs::path other = writeProject(startFolder / "other.tvp", 4);
        fs::remove(dataFolder / "autosave.tvp");
        // A fresh record for each row, so exactly one message can be expected every time and no
        // answer left over from an earlier row is used up here.
        platform::HeadlessUiScope local;
        AppSession session(dataFolder);
        session.startUp("plan.tvp", startFolder);
        // Put there after start-up: a copy lying in the data folder earlier would bring up the
        // recovery question and add a message of its own.
        fs::copy_file(plan, dataFolder / "autosave.tvp");
        // Both walls stand far from the loaded one, which is at 0 on this axis, and each gets its
        // own update bracket. With the loaded wall they make the three checked next.
        for (double x : {20000.0, 25000.0}) {
            logic_model::HouseUpdateGuard guard;
            house().createWall({x, 0.0, 0.0}, {x, 0.0, 2500.0}, 0, 5);
        }
        ASSERT_EQ(3, house().getWallsCount());
        ASSERT_TRUE(project().isModified());
        // The file was written with one wall, and saving three changes its size. Comparing sizes
        // later tells a real save from a mere Yes, and also shows that No and Cancel did not touch
        // the file.
        const auto planSize = fs::file_size(plan);

        local->answerMessage(c.answer);
        bool wentOn = false;
        switch (c.command) {
        case Exit:
            wentOn = session.confirmClose();
            // The recovery copy goes with a confirmed exit alone; after Cancel the program runs on
            // and still needs it.
            EXPECT_EQ(c.goesOn, !fs::exists(dataFolder / "autosave.tvp")) << what;
            break;
        case New:
            // New gives no result to look at, so an empty house stands for having gone on.
            session.newProject();
            wentOn = house().getWallsCount() == 0;
            break;
        case Open:
            // Queued for Cancel as well. If Open went on regardless, it would find this answer and
            // load four walls, and the count below would show it.
            local->answerFileDialog(other);
            wentOn = session.openProject();
            EXPECT_EQ(c.goesOn ? 4 : 3, house().getWallsCount()) << what;
            break;
        }
        EXPECT_EQ(c.goesOn, wentOn) << what;
        ASSERT_EQ(1u, local->messages().size()) << what;
        EXPECT_EQ("Сохранить изменения в проекте «plan.tvp»?", local->messages()[0].text);
        EXPECT_EQ((std::vector<std::string>{"Сохранить", "Не сохранять", "Отмена"}), local->messages()[0].buttons);
        EXPECT_EQ(c.answer == MessageResult::Yes, fs::file_size(plan) != planSize) << what << ": saved";
        if (!c.goesOn) {
            EXPECT_EQ(3, house().getWallsCount()) << what;
            EXPECT_TRUE(project().isModified()) << what;
        } else if (c.command != Exit) {
            // New and Open end with an empty or a newly read project, which has no changes. Exit
            // is left out because confirmClose puts no other project in place.
            EXPECT_FALSE(project().isModified()) << what;
        }
    }
}

// "Сохранить" on a project without a file asks its name; a save that is
// cancelled or fails keeps the program and the house, still unsaved.
TEST_F(AppSessionTest, SaveAnsweredForAnUntitledProjectGoesOnlyWhenItSaved) {
    writeProject(dataFolder / "autosave.tvp", 1);
    AppSession session(dataFolder);
    drawWalls(2);
    // A folder that bears the chosen file name makes the save fail after the dialog has been
    // answered, which is a different way out from cancelling the dialog.
    const fs::path taken = startFolder / "taken.tvp";
    fs::create_directory(taken);

    ui->answerMessage(MessageResult::Yes);
    ui->cancelFileDialog();
    EXPECT_FALSE(session.confirmClose());
    EXPECT_EQ("Сохранить изменения в проекте «Без имени»?", ui->messages().at(0).text);
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ("Без имени.tvp", ui->fileDialogs()[0].initialName);

    ui->answerMessage(MessageResult::Yes);
    ui->answerFileDialog(taken);
    session.newProject();
    // Three in all: the question of the cancelled exit, the question of New, and then the reason
    // why the save failed. New must stop at that point, so the two walls stay.
    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_NE(std::string::npos, ui->messages()[2].text.find("это папка")) << ui->messages()[2].text;
    EXPECT_EQ(2, house().getWallsCount());
    EXPECT_TRUE(project().isModified());
    EXPECT_TRUE(window.modified);
    EXPECT_EQ("", projectPath());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));

    ui->answerMessage(MessageResult::Yes);
    // The name is given without an extension and the file is expected with it: «дом» becomes
    // «дом.tvp» on the disk and in the caption.
    ui->answerFileDialog(startFolder / "дом");
    EXPECT_TRUE(session.confirmClose());
    EXPECT_TRUE(fs::exists(startFolder / "дом.tvp"));
    EXPECT_FALSE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_EQ("дом.tvp", caption());
    EXPECT_FALSE(window.modified);
}

// Every undo step, every dialog's OK that changed something, and an undo back
// to the saved house counts as unchanged.
TEST_F(AppSessionTest, CaptionMarksChangesThroughTheMediatorUndoAndDialogs) {
    // Stands in for the user at the properties dialog: fills it, runs the script if there is one,
    // and always reports OK. Since the result is the same either way, the session has to find out
    // by comparison whether anything changed.
    struct PropertiesHost : gui::ShellHost {
        std::function<void(gui::ProjectParamsDlg&)> script;
        // Confirmed, with or without a change.
        bool showProjectProperties(gui::ProjectParamsDlg& dialog) override {
            dialog.initDialog();
            if (script)
                script(dialog);
            return true;
        }
    } host;
    writeProject(startFolder / "plan.tvp", 1);
    AppSession session(dataFolder, &host);
    session.startUp("plan.tvp", startFolder);
    View2D::Logic2DMediatorImpl& mediator = *View2D::Logic2DMediatorImpl::Instance();
    // The window's flag is as old as the last showModified, so the state is pushed to it before it
    // is read. The check right after the save reads the flag directly, to show that saving
    // refreshes it without this help.
    auto marked = [&session, this] {
        session.showModified();
        return window.modified;
    };
    EXPECT_FALSE(marked());
    EXPECT_EQ("plan.tvp", caption());

    mediator.walls->addWallLine({0.0, 10000.0}, {5000.0, 10000.0}, 0, 5);
    ASSERT_EQ(2, house().getWallsCount());
    EXPECT_TRUE(marked());
    mediator.undo();
    EXPECT_FALSE(marked());
    mediator.redo();
    EXPECT_TRUE(marked());
    EXPECT_TRUE(session.saveProject());
    EXPECT_FALSE(window.modified) << "the mark goes as the project is saved";
    // The saved state now has two walls. Undo leaves one, which differs from the file, so the mark
    // appears; redo brings back the second and the mark goes. Before the save it was the other way
    // round.
    mediator.undo();
    EXPECT_TRUE(marked());
    mediator.redo();
    EXPECT_FALSE(marked());

    // Looking around changes nothing.
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    model_editor::EditorsManagerImpl::Instance()->switchEditor(0u);
    EXPECT_FALSE(marked());
    session.editProjectProperties();
    EXPECT_FALSE(marked()) << "a dialog closed without a change";
    // The next dialog changes one value before the same OK. Together with the run above it shows
    // that the mark follows the project's content and not the dialog's result.
    host.script = [](gui::ProjectParamsDlg& dialog) {
        dialog.selectPage(gui::ProjectParamsDlg::Basic);
        dialog.propertyList().editSubItem(2, 1);
        dialog.propertyList().endEdit("7500");
    };
    session.editProjectProperties();
    EXPECT_TRUE(marked()) << "a dialog's OK that changed the project";
    EXPECT_TRUE(ui->messages().empty());
}

// Two programs on one file: a Save over a file another program changed since
// it was opened or saved here asks first; a file deleted meanwhile is written
// again.
TEST_F(AppSessionTest, SaveAsksBeforeReplacingAFileChangedBehindItsBack) {
    const fs::path plan = writeProject(startFolder / "plan.tvp", 1);
    AppSession session(dataFolder);
    session.startUp("plan.tvp", startFolder);
    drawWalls(1);
    // Replaces the file after the session has opened it, so what is on the disk no longer matches
    // what the session saw. The stream closes with the statement, before Save looks at the file.
    std::ofstream(plan, std::ios::trunc) << "saved by the other program";

    ui->answerMessage(MessageResult::No);
    EXPECT_FALSE(session.saveProject());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Файл «plan.tvp» был изменён другой программой после открытия.\nЗаменить его?", ui->messages()[0].text);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    EXPECT_TRUE(project().isModified());
    std::string onDisk;
    // After No the other program's text must still be there, so the first line is read back from
    // the disk and not inferred from the false result.
    std::getline(std::ifstream(plan), onDisk);
    EXPECT_EQ("saved by the other program", onDisk);

    ui->answerMessage(MessageResult::Yes);
    EXPECT_TRUE(session.saveProject());
    EXPECT_FALSE(project().isModified());
    drawWalls(1);
    EXPECT_TRUE(session.saveProject());
    // One question was answered No and one Yes. The save after those adds none, because the
    // replaced file became the known state; without that refresh every later Save would ask again.
    EXPECT_EQ(2u, ui->messages().size()) << "the file is as this program left it";

    // With the file gone there is nothing to replace, so Save writes without asking. The project
    // is marked unsaved by hand, as the house itself has not changed since the last save.
    fs::remove(plan);
    project().markUnsaved();
    EXPECT_TRUE(session.saveProject());
    EXPECT_EQ(2u, ui->messages().size());
    const int walls = house().getWallsCount();
    // The project is emptied before loading, so the wall count can come from nothing but the newly
    // written file.
    project().newProject();
    ASSERT_TRUE(project().load(plan.string()));
    EXPECT_EQ(walls, house().getWallsCount());
}

// Open after a save starts in the project's folder; every dialog starts where
// its kind of file was last chosen, in the next run too.
TEST_F(AppSessionTest, FileDialogsOpenWhereTheWorkIsAlsoInTheNextRun) {
    const fs::path exports = root / "exports";
    fs::create_directories(exports);
    writeProject(startFolder / "plan.tvp", 1);
    {
        // The inner block ends this session before the next one starts on the same data folder,
        // which is how the test makes two runs of the program out of one process.
        AppSession session(dataFolder);
        session.startUp("plan.tvp", startFolder);
        ui->answerFileDialog(startFolder / "plan.tvp");
        EXPECT_TRUE(session.openProject());
        EXPECT_EQ(startFolder, ui->fileDialogs().back().folder) << "the open project's folder";
        // Goes straight to the platform's dialog, the way an export would, and picks a folder
        // other than the project's. Two different folders are needed to show that each kind of
        // file remembers its own.
        ui->answerFileDialog(exports / "Отчеты.pdf");
        ASSERT_TRUE(platform::saveFileDialog(platform::FileKind::Pdf, "Отчеты.pdf"));
        EXPECT_TRUE(session.confirmClose());
    }
    platform::HeadlessUiScope nextRun;
    AppSession session(dataFolder);
    session.startUp("", startFolder);
    // Cancelling is enough, since the folder a dialog opens in is recorded however it is answered.
    // The PDF dialog must offer the exports folder and the project dialog the start folder, in a
    // run where neither was chosen before.
    nextRun->cancelFileDialog();
    EXPECT_FALSE(platform::saveFileDialog(platform::FileKind::Pdf, "Отчеты.pdf"));
    EXPECT_EQ(exports, nextRun->fileDialogs().back().folder) << "the last PDF's folder, kept from the last run";
    nextRun->cancelFileDialog();
    EXPECT_FALSE(session.openProject());
    EXPECT_EQ(startFolder, nextRun->fileDialogs().back().folder) << "where the last project was chosen";
}

TEST_F(AppSessionTest, CloseWithoutQuestionsAsksNothingAndKeepsTheCopy) {
    writeProject(dataFolder / "autosave.tvp", 1);
    AppSession session(dataFolder);
    // Unlike confirmClose, this way out leaves the recovery copy for the next start to offer, and
    // it stops the timer.
    session.closeWithoutQuestions();
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_TRUE(fs::exists(dataFolder / "autosave.tvp"));
    EXPECT_FALSE(session.autosave().armed());
}

TEST_F(AppSessionTest, NewEmptiesTheHouseInThePlanEditorUntitled) {
    writeProject(startFolder / "plan.tvp", 1);
    AppSession session(dataFolder);
    session.startUp("plan.tvp", startFolder);
    // Starting from another editor gives the later check for kind 0 a meaning: New itself has to
    // switch back to the plan.
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    // What the last command said was of the house that goes.
    model_editor::test::RecordingStatusBar statusBar;
    statusBar.setPaneText("Сохранено 3 листа в plan.pdf", gui::kMessagePane);
    session.newProject();
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ("Создан новый проект", statusBar.pane(gui::kMessagePane));
    EXPECT_EQ(0, house().getWallsCount());
    EXPECT_EQ(0, model_editor::EditorsManagerImpl::Instance()->currentEditor()->getKind());
    EXPECT_EQ("Без имени", caption());
    EXPECT_EQ("", projectPath());
}

// A house with its undo steps survives File > Open of a text file and of a
// damaged project: the message comes, and the house, the path, the caption,
// the editor and both histories stay as they were.
TEST_F(AppSessionTest, OpenOfAFileThatDoesNotLoadKeepsTheOpenHouse) {
    const fs::path good = writeProject(startFolder / "box.tvp", 4);
    const fs::path textFile = startFolder / "notes.txt";
    std::ofstream(textFile) << "Брус 150x150, 12 шт.\n";
    // A FIFO would block the open for ever: no regular file is read.
    const fs::path fifo = startFolder / "fifo.tvp";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const fs::path damaged = startFolder / "damaged.tvp";
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half of a real project: it starts as a readable file does and breaks off on the way,
        // where the text file is wrong from its first bytes.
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
    // Gives the reports' history a step as well; without one, canUndoReports below would have
    // nothing to lose.
    project().saveReportsSnapshot();
    // The address tells a house left alone from one thrown away and built again with the same
    // walls, which the count could not tell apart.
    const logic_model::House* openHouse = &house();
    const std::string captionBefore = caption();
    ASSERT_EQ("box.tvp", captionBefore);

    for (const fs::path& file : {textFile, damaged, fifo}) {
        // The unsaved walls: "Не сохранять", then the file.
        ui->answerMessage(MessageResult::No);
        ui->answerFileDialog(file);
        // Counted before each file, because the record runs on through the loop. Every pass adds
        // two: the question about unsaved walls and then the load error.
        const std::size_t messages = ui->messages().size();
        EXPECT_FALSE(session.openProject()) << file;
        ASSERT_EQ(messages + 2, ui->messages().size()) << file;
        EXPECT_EQ("Ошибка при загрузке файла", ui->messages().back().text);
        EXPECT_EQ(MessageType::Ok, ui->messages().back().kind);
        EXPECT_FALSE(ui->waitShown()) << "the wait box is gone before the message";
        EXPECT_EQ(workingDirectory, fs::current_path()) << file;
        EXPECT_TRUE(project().isModified()) << file;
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
    // The two undo steps brought the house back to what was opened, which counts as unchanged, so
    // no answer to a save question is queued for this Open.
    EXPECT_TRUE(session.openProject());
    EXPECT_EQ(4, house().getWallsCount());
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_EQ(good.string(), projectPath());
}

// Open asks for a project file, reads it under the wait box and leaves the
// working directory where it was, whatever the dialog did to it.
TEST_F(AppSessionTest, OpenAsksForAProjectFileAndReadsItUnderTheWaitBox) {
    const fs::path file = writeProject(startFolder / "house.tvp", 2);
    AppSession session(dataFolder);
    ui->answerFileDialog(file);
    EXPECT_TRUE(session.openProject());
    EXPECT_EQ(2, house().getWallsCount());
    EXPECT_EQ(file.string(), projectPath());
    EXPECT_EQ("house.tvp", caption());
    EXPECT_FALSE(project().isModified());
    EXPECT_TRUE(ui->messages().empty());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ("Проект Tarvel (*.tvp)|*.tvp|Все файлы (*)|*||", ui->fileDialogs()[0].filter);
    EXPECT_EQ(platform::FileDialogMode::Open, ui->fileDialogs()[0].mode);
    EXPECT_EQ(1, ui->waitBegins());
    // As many ends as begins means that the wait box is closed when Open returns.
    EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
    EXPECT_EQ(workingDirectory, fs::current_path());

    // The address is compared after the cancelled dialog, so that reading the same file again,
    // which would also give two walls, does not pass as leaving the house alone.
    const logic_model::House* opened = &house();
    ui->cancelFileDialog();
    EXPECT_FALSE(session.openProject());
    EXPECT_EQ(opened, &house()) << "a cancelled Open changes nothing";
    EXPECT_EQ(2, house().getWallsCount());
    EXPECT_EQ(file.string(), projectPath());
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(workingDirectory, fs::current_path());
}

// A save that cannot be made says where and why, leaves what was on the disk
// as it was, no temporary file beside it, and the project unsaved.
TEST_F(AppSessionTest, SaveThatFailsSaysWhereAndWhyAndKeepsWhatWasThere) {
    // The folder holds a file, so the test can show afterwards that a failed save neither removed
    // nor emptied what stood under that name.
    const fs::path taken = startFolder / "taken.tvp";
    fs::create_directory(taken);
    std::ofstream(taken / "inside") << "kept";
    const fs::path missing = startFolder / "missing" / "x.tvp";
    const struct {
        fs::path target;
        std::string reason;
    } cases[] = {
        {taken, "«" + taken.string() + "» — это папка"},
        {missing, "папки «" + missing.parent_path().string() + "» нет"},
    };
    drawWalls(1);
    AppSession session(dataFolder);
    for (const auto& c : cases) {
        ui->answerFileDialog(c.target);
        const std::size_t messages = ui->messages().size();
        EXPECT_FALSE(session.saveProjectAs()) << c.target;
        ASSERT_EQ(messages + 1, ui->messages().size()) << c.target;
        EXPECT_EQ("Не удалось сохранить проект в файл «" + c.target.string() + "»: " + c.reason +
                      ".\nФайл на диске не изменён; изменения есть только в программе.",
                  ui->messages().back().text);
        EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
        EXPECT_TRUE(project().isModified()) << c.target;
    }
    std::ifstream inside(taken / "inside");
    std::string kept;
    inside >> kept;
    EXPECT_EQ("kept", kept);
    // A default directory iterator is the end, so this counts the entries. One is the folder
    // «taken» itself: a temporary file left behind, or the missing folder made on the way, would
    // raise the number.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(startFolder), {}));

    ui->answerFileDialog(startFolder / "house.tvp");
    EXPECT_TRUE(session.saveProjectAs());
    EXPECT_FALSE(project().isModified());
}

// A project without changes loses nothing when its save fails: the message
// says why and does not claim changes live only in the program. A folder
// that is there but makes no new files is not called missing.
TEST_F(AppSessionTest, FailedSaveOfAnUnchangedProjectClaimsNoChanges) {
    AppSession session(dataFolder);
    // With no changes the message must end after saying that the file is untouched; the second
    // half of the sentence in the test above would be untrue here.
    project().markSaved();
    ASSERT_FALSE(project().isModified());
    // The proc file system exists as a folder but refuses new files even to root, whom ordinary
    // permission bits would not stop, so the failure is the same for any user running the tests.
    ui->answerFileDialog("/proc/x.tvp");
    EXPECT_FALSE(session.saveProjectAs());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Не удалось сохранить проект в файл «/proc/x.tvp»: папка «/proc» не принимает новых файлов.\n"
              "Файл на диске не изменён.",
              ui->messages().back().text);
    EXPECT_FALSE(project().isModified());
}

TEST_F(AppSessionTest, SaveOfANeverSavedProjectAsksAndCancelledWritesNothing) {
    drawWalls(1);
    AppSession session(dataFolder);
    ui->cancelFileDialog();
    EXPECT_FALSE(session.saveProject());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    EXPECT_EQ(platform::FileDialogMode::Save, ui->fileDialogs()[0].mode);
    EXPECT_EQ("Проект Tarvel (*.tvp)|*.tvp||", ui->fileDialogs()[0].filter);
    EXPECT_EQ("tvp", ui->fileDialogs()[0].defaultExtension);
    // The folder was empty at the start, so this catches a temporary file as well as a project
    // written in spite of the cancel.
    EXPECT_TRUE(fs::is_empty(startFolder));
    EXPECT_EQ("", projectPath());

    ui->answerFileDialog(startFolder / "house.tvp");
    EXPECT_TRUE(session.saveProject());
    EXPECT_TRUE(fs::exists(startFolder / "house.tvp"));
    EXPECT_EQ((startFolder / "house.tvp").string(), projectPath());
    EXPECT_EQ("house.tvp", caption());

    // Saved once, Save asks no more; Save As always asks.
    EXPECT_TRUE(session.saveProject());
    // Still two: the cancelled dialog and the one that gave the name. The project has a path now,
    // and Save writes there directly.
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
    drawWalls(1);
    ui->answerMessage(MessageResult::Cancel);
    // True even though Cancel left the house as it was: the result tells that the command ran, not
    // that it achieved anything.
    EXPECT_TRUE(commands.run(2468));
    EXPECT_EQ("Сохранить изменения в проекте «Без имени»?", ui->messages().at(0).text);
    EXPECT_EQ(1, house().getWallsCount());
}

TEST_F(AppSessionTest, HalfLogInversionAndNotchRecomputationAreCommands) {
    AppSession session(dataFolder);
    gui::CommandTable commands;
    session.registerCommands(commands);
    drawWalls(1);
    house().getWall(0)->setWallType(3);
    model_editor::test::RecordingStatusBar statusBar;
    EXPECT_TRUE(commands.run(2399));
    // The inversion turns wall type 3 into 4. The type is set by hand first, so the expected
    // result does not hang on what a newly created wall starts with.
    EXPECT_EQ(4, house().getWall(0)->getWallType());
    EXPECT_EQ("Полубревна всех стен инвертированы", statusBar.pane(gui::kMessagePane));
    EXPECT_TRUE(commands.run(2351));
    EXPECT_EQ(1, house().getWallsCount());
    EXPECT_EQ("Чаши пересчитаны", statusBar.pane(gui::kMessagePane));
    // The notches are the plan's command: greyed in the other editors.
    model_editor::EditorsManagerImpl::Instance()->switchEditor(5u);
    // The state is asked for after the switch and follows the current editor, so one table serves
    // all editors without registering the commands again.
    EXPECT_FALSE(commands.state(2351).enabled);
    EXPECT_TRUE(commands.state(2399).enabled);
}

TEST_F(AppSessionTest, MissingRemoteSupportProgramGetsAClearMessage) {
    AppSession session(dataFolder);
    // The helper program is not found where the tests run, so a message box is the expected
    // outcome. The test looks for the file's name alone and leaves the rest of the wording free.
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
        // Built here and not as a plain member, because it needs the data folder and the
        // singletons that the base SetUp makes. Both lambdas read the fixture's fields at each
        // call, so changing now or busy takes effect at the next poll.
        owned = std::make_unique<AppSession>(dataFolder, &host, [this] { return now; },
                                             [this] { return busy; });
    }
    fs::path copy() const { return dataFolder / "autosave.tvp"; }
    // Changes the two autosave fields in a copy of the parameters and writes the whole set back,
    // so the rest stay as they were. Rearming then makes the timer take the new period and count
    // from the present value of now.
    void setAutosave(int period, int mode) {
        auto params = logic_model::ProgrammSingleton::Instance().getParams();
        params.basic.autosavePeriod = period;
        params.basic.autosaveMode = mode;
        logic_model::ProgrammSingleton::Instance().setParams(params);
        session().rearmAutosave();
    }

    struct RemindingHost : gui::ShellHost {
        void remind(const std::string& text) override { notes.push_back(text); }
        std::vector<std::string> notes;
    } host;
    model_editor::test::RecordingStatusBar statusBar;
    Clock::time_point now{};
    bool busy = false;
    // Declared after the host, the clock value and the busy flag that it refers to. Members are
    // destroyed in reverse order, so the session goes before them.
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
        // A period of zero taken literally would be over at every poll, so a long wait is tried to
        // show that the timer is off and not permanently due.
        now += std::chrono::hours(10);
        EXPECT_FALSE(session().autosave().poll());
    }
    EXPECT_FALSE(fs::exists(copy()));
}

// Both modes keep the recovery copy; "Напоминать" also tells, once a period,
// how long the changes have waited, and only while there are any.
TEST_F(AutosaveTest, RemindModeTellsOnceAPeriodHowLongChangesWaitSaveModeOnlyWrites) {
    enum { kSave = 0, kRemind = 1 };
    const std::string reminder = "Изменения в проекте «Без имени» не сохранены уже ";
    for (int mode : {kSave, kRemind}) {
        SCOPED_TRACE(mode);
        // The project, the notes, the panes and the copy are all cleared for each mode, so the
        // second pass cannot succeed on what the first one left.
        project().newProject();
        host.notes.clear();
        statusBar.panes.clear();
        fs::remove(copy());
        setAutosave(15, mode);
        session().showModified();

        // Nothing to save: the copy alone.
        now += std::chrono::minutes(15);
        EXPECT_TRUE(session().autosave().poll());
        EXPECT_TRUE(fs::exists(copy()));
        EXPECT_TRUE(host.notes.empty());

        now += std::chrono::minutes(5);
        drawWalls(1);
        // The waiting time runs from this call, in which the session first sees the change.
        // Counted from arming, the poll at 15 finds no changes, they appear at 20, and the polls
        // at 30 and 45 report 10 and 25 minutes.
        session().showModified();
        now += std::chrono::minutes(10);
        EXPECT_TRUE(session().autosave().poll());
        now += std::chrono::minutes(15);
        EXPECT_TRUE(session().autosave().poll());
        if (mode == kSave) {
            EXPECT_TRUE(host.notes.empty());
            EXPECT_EQ("", statusBar.pane(gui::kMessagePane));
            continue;
        }
        ASSERT_EQ(2u, host.notes.size());
        EXPECT_EQ(reminder + "10 минут.", host.notes[0]);
        EXPECT_EQ(reminder + "25 минут.", host.notes[1]);
        EXPECT_EQ(host.notes[1], statusBar.pane(gui::kMessagePane));

        // Saved, nothing is waiting any more.
        project().markSaved();
        session().showModified();
        now += std::chrono::minutes(15);
        EXPECT_TRUE(session().autosave().poll());
        // The copy is still written on time, but the number of notes stays at two: saving ends the
        // wait, and the reminders stop with it.
        EXPECT_EQ(2u, host.notes.size());
    }
}

// A period of 0 is "off" for both modes: no timer, so nothing to remind of
// and nothing polled in a loop.
TEST_F(AutosaveTest, RemindModeWithAPeriodOfZeroNeitherWritesNorReminds) {
    // Unsaved changes are there from the beginning, so the silence below comes from the period of
    // zero and not from having nothing to remind of.
    drawWalls(1);
    session().showModified();
    setAutosave(0, 1);
    EXPECT_FALSE(session().autosave().armed());
    for (int i = 0; i < 100; ++i) {
        now += std::chrono::minutes(1);
        EXPECT_FALSE(session().autosave().poll());
    }
    EXPECT_TRUE(host.notes.empty());
    EXPECT_FALSE(fs::exists(copy()));
}

TEST(UnsavedReminder, CountsTheMinutesInRussian) {
    // The word follows the last digit: 1 and 21 take one form, 2 and 24 another, 5 a third. The
    // case of 11 is there because it ends in 1 and still takes the form of 5.
    const std::pair<int, const char*> cases[] = {
        {1, "1 минуту"}, {2, "2 минуты"}, {5, "5 минут"}, {11, "11 минут"}, {21, "21 минуту"}, {24, "24 минуты"}};
    for (const auto& [minutes, words] : cases)
        EXPECT_EQ(std::string("Изменения в проекте «дом.tvp» не сохранены уже ") + words + ".",
                  gui::unsavedReminder("дом.tvp", minutes));
}

TEST_F(AutosaveTest, ExpiryWritesACopyThatLoadsBackAsTheSameHouse) {
    drawWalls(3);
    session().autosave().arm(15);
    // One minute short of the period nothing may be written; at exactly 15 minutes the copy is
    // due, so the limit itself counts as expired.
    now += std::chrono::minutes(14);
    EXPECT_FALSE(session().autosave().poll());
    EXPECT_FALSE(fs::exists(copy()));
    now += std::chrono::minutes(1);
    EXPECT_TRUE(session().autosave().poll());
    ASSERT_TRUE(fs::exists(copy()));
    // The copy is written beside the project and does not become its file, so a later Save still
    // asks for a name.
    EXPECT_EQ("", projectPath());

    project().newProject();
    ASSERT_TRUE(project().load(copy().string()));
    EXPECT_EQ(3, house().getWallsCount());
    // Stored again, the loaded house reads exactly as the copy.
    const fs::path again = dataFolder / "again.tvp";
    ASSERT_TRUE(project().save(again.string()));
    std::string copyText, againText;
    ASSERT_TRUE(platform::readArchiveFile(copy(), copyText));
    ASSERT_TRUE(platform::readArchiveFile(again, againText));
    // Comparing the stored texts covers every field that is written; a value lost in loading would
    // change the second text while the wall count stayed right.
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
    // The copy was due at 1:00 but held back until 1:30, and the new period starts there: nothing
    // at 2:29, the next copy at 2:30. Counted from 1:00 it would have been due already at 2:00.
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
        // Busy lasts as long as the guard does. The block ends it before the next cause is tried,
        // so each of them is seen alone.
        logic_model::HouseUpdateGuard bracket;
        EXPECT_TRUE(gui::programBusy());
    }
    {
        platform::HeadlessUiScope ui;
        // Declared after the headless UI, so the wait period ends while there is still a UI to
        // close its box.
        WaitGuard wait;
        EXPECT_TRUE(gui::programBusy());
    }
    // A dialog is reported by a pair of calls and not by a guard, so each opening needs its
    // closing. The last check also shows that the bracket and the wait period above have let go;
    // one left open would hold back every later autosave.
    gui::modalDialogOpened();
    EXPECT_TRUE(gui::programBusy());
    gui::modalDialogClosed();
    EXPECT_FALSE(gui::programBusy());
}

}  // namespace
