// "Нормы материалов" through the command table: what the user is asked, the
// file the chosen type makes, and what the status line and the messages say.
#include "ui/commands/norms_export.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/tests/editor_test_support.h"
#include "editor/status_bar.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "report/report_mediator.h"
#include "ui/commands/document_commands.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"

namespace {

using namespace gui;
namespace fs = std::filesystem;

// Runs the material norms command against a headless user interface whose file dialog answers are
// scripted, then checks the messages, the status pane and the files on disk. An empty house is
// refused before the dialog opens, so tests that need the dialog build four walls first. Success
// is reported in the status pane and failure in a message box, and a cancelled dialog leaves both
// untouched. The last test checks the naming helpers on their own.
constexpr int kMaterialNorms = 2860;

// Returns fewer bytes when the file is shorter than count, and an empty string when it can't be
// opened, because the buffer is cut to what was really read. A missing file therefore fails the
// comparison with the expected bytes.
std::string firstBytes(const fs::path& file, std::size_t count)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

class NormsExportCommand : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        registerDocumentCommands(view, nullptr, window);
        // Clears leftovers of an earlier run that had the same process id; they would upset the
        // file count checked later.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        MediatorFixture::TearDown();
    }
    // Four log walls of ten courses around 6 x 4 m.
    void buildHouse()
    {
        addWallProfile();
        using mediator_test::Point;
        const Point corners[] = {Point(0, 0, 0), Point(6000, 0, 0), Point(6000, 0, 4000), Point(0, 0, 4000)};
        // The modulo closes the ring: for i = 3 the wall runs from corner 3 back to corner 0.
        for (int i = 0; i < 4; ++i)
            drawWall(corners[i], corners[(i + 1) % 4]);
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tarvel-norms-" + std::to_string(::getpid()));
    platform::HeadlessUiScope ui;
    model_editor::test::RecordingStatusBar statusBar;
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    DocumentWindow window;
};

TEST_F(NormsExportCommand, AnEmptyHouseIsToldBeforeAnyFileIsAsked)
{
    // The command stays enabled for an empty house; the refusal comes only when it is run.
    ASSERT_TRUE(commands.state(kMaterialNorms).enabled);
    EXPECT_TRUE(commands.run(kMaterialNorms));
    EXPECT_TRUE(ui->fileDialogs().empty());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text,
              "Нормы материалов не записаны: в доме нет ни стен, ни перекрытий, ни столбов, ни крыш.");
    EXPECT_EQ(statusBar.pane(kMessagePane), "");
}

// The dialog's file type decides the format; the status line names the file.
TEST_F(NormsExportCommand, TheChosenFileIsWrittenInItsFormat)
{
    buildHouse();
    struct Case {
        const char* chosen;
        int fileType;  // the filter's entry, -1 when not told
        const char* written;
        // Its length also sets how many bytes are read back: three for the CSV rows (the UTF-8
        // byte order mark), two for the workbooks.
        std::string magic;
    };
    // A typed extension decides first, then the filter entry counted from 0, then the workbook
    // default. So "список" with entry 1 becomes "список.csv", while "Нормы дома.XLSX" with the
    // same entry stays a workbook under its own name.
    const Case cases[] = {
        {"нормы.csv", -1, "нормы.csv", "\xEF\xBB\xBF"},
        {"список", 1, "список.csv", "\xEF\xBB\xBF"},
        {"нормы", -1, "нормы.xlsx", "PK"},  // a workbook is a zip archive
        {"Нормы дома.XLSX", 1, "Нормы дома.XLSX", "PK"},  // the name as typed wins
    };
    for (const Case& c : cases) {
        ui->answerFileDialog(folder / c.chosen, c.fileType);
        EXPECT_TRUE(commands.run(kMaterialNorms));
        const fs::path written = folder / c.written;
        EXPECT_EQ(firstBytes(written, c.magic.size()), c.magic) << c.chosen;
        // Compared with the path written, not the one chosen, so an added extension has to show in
        // the status line.
        EXPECT_EQ(statusBar.pane(kMessagePane), normsWrittenMessage(written));
    }
    EXPECT_TRUE(ui->messages().empty());
    ASSERT_EQ(ui->fileDialogs().size(), std::size(cases));
    const platform::FileDialogRequest& asked = ui->fileDialogs().front();
    EXPECT_EQ(asked.mode, platform::FileDialogMode::Save);
    EXPECT_EQ(asked.filter, "Книга Excel (*.xlsx)|*.xlsx|Текст CSV (*.csv)|*.csv||");
    EXPECT_EQ(asked.initialName, "Нормы материалов.xlsx");
    // Nothing but the files the user named.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST_F(NormsExportCommand, ACancelledDialogWritesNothing)
{
    // Walls are needed here, or the run would stop at the empty-house message and never reach the
    // dialog.
    buildHouse();
    ui->cancelFileDialog();
    EXPECT_TRUE(commands.run(kMaterialNorms));
    EXPECT_EQ(ui->fileDialogs().size(), 1u);
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(statusBar.pane(kMessagePane), "");
}

TEST_F(NormsExportCommand, AFolderThatCannotBeWrittenIsToldWithTheReason)
{
    buildHouse();
    // Two different failures, one per format: files can't be created in /proc, and the second path
    // lies in a folder that doesn't exist.
    for (const fs::path& file : {fs::path("/proc/нормы.xlsx"), folder / "нет такой папки" / "нормы.csv"}) {
        ui->answerFileDialog(file);
        // Messages pile up over the loop, so each round checks for exactly one more than before.
        const std::size_t before = ui->messages().size();
        EXPECT_TRUE(commands.run(kMaterialNorms));
        ASSERT_EQ(ui->messages().size(), before + 1) << file;
        const std::string& text = ui->messages().back().text;
        const std::string opening = "Не удалось записать нормы материалов в файл «" + file.string() + "»: ";
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
        // At least two characters must follow the opening, so a lone full stop would not pass as a
        // reason.
        EXPECT_GT(text.size(), opening.size() + 1) << "the reason follows";
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(statusBar.pane(kMessagePane), "");
    }
}

TEST(NormsExportNames, TheOfferedNameFollowsTheProject)
{
    // An empty path gives the plain name; otherwise the folder and the extension are dropped and
    // the project's stem is put in front.
    EXPECT_EQ(offeredNormsName(""), "Нормы материалов.xlsx");
    EXPECT_EQ(offeredNormsName("/home/ivan/Документы/изба.tvp"), "изба — нормы материалов.xlsx");
    EXPECT_EQ(normsWrittenMessage("/tmp/нормы.csv"), "Нормы материалов записаны в /tmp/нормы.csv");
}

}  // namespace
