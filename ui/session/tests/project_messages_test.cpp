// The status line after the project's file commands: a save says where the
// project went (replacing what an export said before), an open where it came
// from, New that the project is new; a command that did nothing leaves the
// line as it was.
#include "ui/session/app_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/editors_manager.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "platform/surface/headless_ui.h"
#include "ui/common/shortened_path.h"

namespace {

namespace fs = std::filesystem;

class ProjectMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder a test: the suite runs the tests side by side.
        folder = fs::temp_directory_path() /
                 ("tarvel_project_messages_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        logic_model::installMainWindowServices(&window);
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        model_editor::EditorsManagerImpl::create();
        model_editor::EditorsManagerImpl::Instance()->switchEditor(0u);
        logic_model::ProgrammSingleton::create();
        statusBar.setPaneText("Сохранено 3 листа в …/план.pdf", gui::kMessagePane);
    }
    void TearDown() override {
        model_editor::EditorsManagerImpl::destroy();
        View2D::Logic2DMediatorImpl::Instance()->newProject();
        logic_model::installMainWindowServices(nullptr);
        fs::remove_all(folder);
    }
    std::string message() const { return statusBar.pane(gui::kMessagePane); }

    fs::path folder;
    platform::HeadlessUiScope ui;
    mediator_test::FakeMainWindow window;
    model_editor::test::RecordingStatusBar statusBar;
    gui::AppSession session{fs::path()};
};

TEST_F(ProjectMessagesTest, ASaveSaysWhereTheProjectWentInsteadOfTheExportBefore) {
    const fs::path file = folder / "дом.tvp";
    ui->answerFileDialog(file);
    ASSERT_TRUE(session.saveProject());
    EXPECT_EQ("Сохранено в " + gui::shortenedPath(file), message());

    // Deep in folders: the name and the last folders that fit after "…/".
    const fs::path deep = folder / "заказчики" / "Иванов Пётр Сергеевич" / "баня 6 на 4" / "вариант 2" / "дом.tvp";
    fs::create_directories(deep.parent_path());
    ui->answerFileDialog(deep);
    ASSERT_TRUE(session.saveProjectAs());
    EXPECT_EQ("Сохранено в …/баня 6 на 4/вариант 2/дом.tvp", message());
}

TEST_F(ProjectMessagesTest, ACancelledSaveLeavesTheLineAsItWas) {
    ui->cancelFileDialog();
    EXPECT_FALSE(session.saveProject());
    EXPECT_EQ("Сохранено 3 листа в …/план.pdf", message());
}

TEST_F(ProjectMessagesTest, AFailedSaveDoesNotClaimItWent) {
    const fs::path file = folder / "дом.tvp";
    ui->answerFileDialog(file);
    ASSERT_TRUE(session.saveProject());
    // Saved as a name that a folder has: the save fails and says why.
    const fs::path taken = folder / "папка.tvp";
    fs::create_directory(taken);
    ui->answerFileDialog(taken);
    EXPECT_FALSE(session.saveProjectAs());
    ASSERT_FALSE(ui->messages().empty());
    EXPECT_EQ("", message());
}

TEST_F(ProjectMessagesTest, AnOpenSaysWhereFromAndNewThatTheProjectIsNew) {
    const fs::path file = folder / "баня.tvp";
    ASSERT_TRUE(logic_model::ProjectSingleton::Instance().save(file.string()));
    ui->answerFileDialog(file);
    ASSERT_TRUE(session.openProject());
    EXPECT_EQ("Открыт проект " + gui::shortenedPath(file), message());

    session.newProject();
    EXPECT_EQ("Создан новый проект", message());
}

TEST_F(ProjectMessagesTest, AFileThatDoesNotOpenLeavesTheLineAsItWas) {
    const fs::path file = folder / "заметки.txt";
    std::ofstream(file) << "не проект";
    ui->answerFileDialog(file);
    EXPECT_FALSE(session.openProject());
    EXPECT_EQ("Сохранено 3 листа в …/план.pdf", message());
}

}  // namespace
