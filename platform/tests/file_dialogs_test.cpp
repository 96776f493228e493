/*
 * Checks the file dialog functions without a screen: a HeadlessUiScope takes the place of the
 * toolkit, hands out answers scripted beforehand and records the requests and messages. The first
 * tests treat filters as plain text, descriptions and patterns separated by bars, and parse them
 * into pairs. Later ones go through openFileDialog and saveFileDialog and look at the path
 * returned and the request recorded. The DialogFolders fixture adds a temporary home and documents
 * folder, so the folder a dialog starts in can be predicted. An answer has to be scripted before
 * the call that uses it.
 */
#include "platform/surface/file_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "platform/tests/scoped_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using platform::FileFilter;
using platform::FileKind;
using platform_test::ScopedEnv;

// Walked by the tests that state a rule for every kind. A kind missing here is simply not checked
// by them, so a new one has to be added by hand.
const FileKind kAllKinds[] = {FileKind::Project, FileKind::Pdf,     FileKind::Dxf,
                              FileKind::MachineJob, FileKind::Picture, FileKind::Jpeg,
                              FileKind::Model3D, FileKind::Spreadsheet};

struct FilterCase {
    std::string filter;
    std::vector<FileFilter> expected;
};

TEST(FileDialogs, FilterSplitsIntoDescriptionPatternPairs) {
    // A description without a pattern is dropped: "Project|*.tvp|Broken" keeps its first pair
    // only. The closing double bar may be left out, as the Pictures case shows, and several
    // patterns joined by semicolons stay one string.
    const std::vector<FilterCase> cases = {
        {"Проект Tarvel (*.tvp)|*.tvp||", {{"Проект Tarvel (*.tvp)", "*.tvp"}}},
        {"DXF|*.dxf|Все файлы|*.*||", {{"DXF", "*.dxf"}, {"Все файлы", "*.*"}}},
        {"Pictures|*.png;*.jpg", {{"Pictures", "*.png;*.jpg"}}},
        {"", {}},
        {"||", {}},
        {"Lonely description", {}},
        {"Project|*.tvp|Broken", {{"Project", "*.tvp"}}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(c.expected, platform::parseFileFilter(c.filter)) << c.filter;
}

// One name per kind in every dialog: PDF printing and PDF export alike.
TEST(FileDialogs, EveryKindHasItsRussianFilterNamingItsPatterns) {
    const std::vector<std::pair<FileKind, std::vector<FileFilter>>> cases = {
        {FileKind::Project, {{"Проект Tarvel (*.tvp)", "*.tvp"}}},
        {FileKind::Pdf, {{"Файлы PDF (*.pdf)", "*.pdf"}}},
        {FileKind::Dxf, {{"Файлы DXF (*.dxf)", "*.dxf"}}},
        {FileKind::MachineJob, {{"Файлы для станка (*.txt)", "*.txt"}, {"Все файлы (*)", "*"}}},
        {FileKind::Picture, {{"Изображения (*.png, *.tga)", "*.png;*.tga"}}},
        {FileKind::Jpeg, {{"Изображения JPEG (*.jpg, *.jpeg)", "*.jpg;*.jpeg"}}},
        {FileKind::Model3D, {{"Модели Wavefront OBJ (*.obj)", "*.obj"}}},
        {FileKind::Spreadsheet, {{"Книга Excel (*.xlsx)", "*.xlsx"}, {"Текст CSV (*.csv)", "*.csv"}}},
    };
    for (const auto& [kind, filters] : cases)
        EXPECT_EQ(filters, platform::parseFileFilter(platform::fileFilter(kind))) << static_cast<int>(kind);
}

// An open dialog offers every file beside the kind's own, once; a save
// dialog keeps to the kind, so the saved file gets its extension.
TEST(FileDialogs, OpenDialogsOfferAllFilesToo) {
    const FileFilter all{"Все файлы (*)", "*"};
    for (FileKind kind : kAllKinds) {
        std::vector<FileFilter> expected = platform::parseFileFilter(platform::fileFilter(kind));
        // MachineJob already ends with the all-files pair, so nothing is added for it, and a
        // second such pair in the open filter would fail the comparison. Calling back() relies on
        // each kind having at least one pair.
        if (!(expected.back() == all))
            expected.push_back(all);
        EXPECT_EQ(expected, platform::parseFileFilter(platform::openFileFilter(kind))) << static_cast<int>(kind);
        // The parser accepts a filter without its closing double bar, so the ending has to be
        // checked on the raw string.
        EXPECT_EQ("||", platform::openFileFilter(kind).substr(platform::openFileFilter(kind).size() - 2));
    }
}

TEST(FileDialogs, RequestReachesTheBackend) {
    platform::HeadlessUiScope ui;
    ui->answerFileDialog("/tmp/house.tvp");
    const auto chosen = platform::openFileDialog(FileKind::Project);
    ASSERT_TRUE(chosen);
    EXPECT_EQ("/tmp/house.tvp", chosen->string());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    const platform::FileDialogRequest& request = ui->fileDialogs()[0];
    EXPECT_EQ(platform::FileDialogMode::Open, request.mode);
    EXPECT_EQ("Проект Tarvel (*.tvp)|*.tvp|Все файлы (*)|*||", request.filter);
    EXPECT_EQ("tvp", request.defaultExtension);
    EXPECT_TRUE(request.folder.is_absolute());

    // A cancelled dialog returns no path, yet its request is recorded, which makes it the second
    // one below.
    ui->cancelFileDialog();
    EXPECT_FALSE(platform::saveFileDialog(FileKind::Pdf, "/somewhere/Отчеты.pdf"));
    ASSERT_EQ(2u, ui->fileDialogs().size());
    EXPECT_EQ(platform::FileDialogMode::Save, ui->fileDialogs()[1].mode);
    EXPECT_EQ("Отчеты.pdf", ui->fileDialogs()[1].initialName.string()) << "a name, no folder";
    EXPECT_FALSE(platform::openFileDialog(FileKind::Project)) << "an unscripted dialog is cancelled";
}

TEST(FileDialogs, SaveAddsTheExtensionWhenItIsLeftOut) {
    struct Case {
        FileKind kind;
        const char* typed;
        const char* saved;
        // Index of the filter pair picked in the dialog, counted from 0. With -1 the save dialog
        // falls back on the first pair, so "нормы" becomes "нормы.xlsx".
        int fileType = -1;  // none told
    };
    // An ending counts as an extension only if the kind's patterns cover it, whatever its case. So
    // "дом.TVP" stays as it is, while in "дом.v2" the ending is taken for part of the name and
    // ".tvp" follows it. MachineJob also has the pattern "*", which lets "заказ.nc" through, but a
    // name with no ending at all still gets ".txt".
    const std::vector<Case> cases = {
        {FileKind::Project, "/tmp/дом", "/tmp/дом.tvp"},
        {FileKind::Project, "/tmp/дом.tvp", "/tmp/дом.tvp"},
        {FileKind::Project, "/tmp/дом.TVP", "/tmp/дом.TVP"},
        {FileKind::Project, "/tmp/дом.v2", "/tmp/дом.v2.tvp"},
        {FileKind::Pdf, "/tmp/Отчеты", "/tmp/Отчеты.pdf"},
        {FileKind::Dxf, "/tmp/plan.pdf", "/tmp/plan.pdf.dxf"},
        {FileKind::MachineJob, "/tmp/заказ", "/tmp/заказ.txt"},
        // The machine's files may be of any kind.
        {FileKind::MachineJob, "/tmp/заказ.nc", "/tmp/заказ.nc"},
        {FileKind::Spreadsheet, "/tmp/нормы", "/tmp/нормы.xlsx"},
        {FileKind::Spreadsheet, "/tmp/нормы.csv", "/tmp/нормы.csv"},
        {FileKind::Spreadsheet, "/tmp/нормы.txt", "/tmp/нормы.txt.xlsx"},
        // The file type chosen in the dialog.
        {FileKind::Spreadsheet, "/tmp/нормы", "/tmp/нормы.csv", 1},
        {FileKind::Spreadsheet, "/tmp/нормы", "/tmp/нормы.xlsx", 0},
        {FileKind::Spreadsheet, "/tmp/нормы.xlsx", "/tmp/нормы.xlsx", 1},
    };
    for (const Case& c : cases) {
        // A new scope for each case keeps the messages and unused answers of one case out of the
        // next.
        platform::HeadlessUiScope ui;
        ui->answerFileDialog(c.typed, c.fileType);
        const auto saved = platform::saveFileDialog(c.kind, "x");
        ASSERT_TRUE(saved) << c.typed;
        EXPECT_EQ(c.saved, saved->string()) << c.typed;
        // Holds as long as /tmp has no file under the completed names; an existing one would bring
        // up the question about replacing it.
        EXPECT_TRUE(ui->messages().empty()) << c.typed;
    }
}

// The file type picked in the dialog gives a name typed without one its
// extension; a name with a known one keeps it, whatever the type.
TEST(FileDialogs, TheChosenFilterGivesTheNameItsExtension) {
    const std::string sheets = platform::fileFilter(FileKind::Spreadsheet);
    const std::string pictures = platform::fileFilter(FileKind::Picture);
    const std::string machine = platform::fileFilter(FileKind::MachineJob);
    struct Case {
        std::string filter;
        int chosen;
        const char* typed;
        const char* given;
    };
    // Called directly, the function has no fallback: -1 and 2 lie outside the two spreadsheet
    // pairs and leave the name alone, whereas saveFileDialog turns -1 into the first type. Of
    // several patterns the first gives the extension, hence ".png" for pictures. "/tmp/" has no
    // file name that could be extended.
    const std::vector<Case> cases = {
        {sheets, 1, "/tmp/нормы", "/tmp/нормы.csv"},
        {sheets, 0, "/tmp/нормы", "/tmp/нормы.xlsx"},
        {sheets, 1, "/tmp/нормы.XLSX", "/tmp/нормы.XLSX"},
        {sheets, 0, "/tmp/нормы.csv", "/tmp/нормы.csv"},
        {sheets, 1, "/tmp/нормы.v2", "/tmp/нормы.v2.csv"},
        {sheets, -1, "/tmp/нормы", "/tmp/нормы"},
        {sheets, 2, "/tmp/нормы", "/tmp/нормы"},
        {pictures, 0, "/tmp/вид", "/tmp/вид.png"},
        // "All files" has no extension to give.
        {machine, 1, "/tmp/заказ", "/tmp/заказ"},
        {sheets, 0, "/tmp/", "/tmp/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.given, platform::withFilterExtension(c.typed, c.filter, c.chosen).string())
            << c.typed << " " << c.chosen;
}

// Unlike a save dialog of the same kind, an open dialog adds no ".tvp": the longer name would
// point at a different file.
TEST(FileDialogs, OpenTakesTheNameAsChosen) {
    platform::HeadlessUiScope ui;
    ui->answerFileDialog("/tmp/house");
    EXPECT_EQ("/tmp/house", platform::openFileDialog(FileKind::Project)->string());
}

// A folder of the test's own with a home and a documents folder in it.
class DialogFolders : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's folders.
    static fs::path testRoot() { return fs::temp_directory_path() / ("tarvel-dialogs-" + std::to_string(getpid())); }

    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left. The environment
        // variables already point into this tree, since the members are constructed before SetUp
        // runs.
        fs::remove_all(root);
        fs::create_directories(home / "Документы");
        fs::create_directories(root / "config");
        std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n";
        for (const char* folder : {"projects", "exports", "program"})
            fs::create_directories(root / folder);
    }
    void TearDown() override {
        // Has to come before the removal: a test may have moved the working directory into root,
        // and asking for the current path, as the next fixture does, fails once that folder is
        // deleted.
        fs::current_path(workingDirectory);
        fs::remove_all(root);
    }

    // Opens a dialog and cancels it at once, only to read the starting folder from the recorded
    // request. Cancelling does not change the folder remembered for the kind, so these probes do
    // not disturb one another.
    fs::path folderOfNextDialog(FileKind kind) {
        ui->cancelFileDialog();
        platform::openFileDialog(kind);
        return ui->fileDialogs().back().folder;
    }

    // Members are constructed in the order written, and the order matters: home is built from
    // root, and the two variables take their values from those paths. The working directory is
    // noted before a test can change it.
    const fs::path workingDirectory = fs::current_path();
    const fs::path root = testRoot();
    const fs::path home = root / "home";
    ScopedEnv homeVar{"HOME", home.c_str()};
    ScopedEnv configVar{"XDG_CONFIG_HOME", (root / "config").c_str()};
    platform::HeadlessUiScope ui;
};

// The folder of the file last used for the kind, else the project's, else
// the documents; never the working directory (the program's folder when it
// is started from there).
TEST_F(DialogFolders, DialogsOpenWhereTheWorkIs) {
    fs::current_path(root / "program");
    fs::path project;
    // The function is asked again for each dialog, so assigning to project further down is enough
    // to change the answer. An empty path counts as no project folder.
    platform::dialogFolders().setProjectFolder([&project] { return project; });
    for (FileKind kind : kAllKinds)
        EXPECT_EQ(home / "Документы", folderOfNextDialog(kind)) << "nothing known yet";

    project = root / "projects";
    for (FileKind kind : kAllKinds)
        EXPECT_EQ(root / "projects", folderOfNextDialog(kind)) << "the project's folder";

    // The PDF is never written by this test; accepting its path is enough for the folder to be
    // remembered.
    ui->answerFileDialog(root / "exports" / "Отчеты.pdf");
    ASSERT_TRUE(platform::saveFileDialog(FileKind::Pdf, "Отчеты.pdf"));
    EXPECT_EQ(root / "exports", folderOfNextDialog(FileKind::Pdf)) << "the last PDF's folder";
    EXPECT_EQ(root / "projects", folderOfNextDialog(FileKind::Dxf)) << "each kind its own";

    // Folders gone since count as none.
    fs::remove_all(root / "exports");
    // With exports gone the choice falls back to the project's folder, and with projects gone too
    // only the documents remain.
    EXPECT_EQ(root / "projects", folderOfNextDialog(FileKind::Pdf));
    fs::remove_all(root / "projects");
    EXPECT_EQ(home / "Документы", folderOfNextDialog(FileKind::Project));

    // Covers the requests of the probes as well, so a single dialog that started in the working
    // directory set at the top would be noticed.
    for (const platform::FileDialogRequest& request : ui->fileDialogs())
        EXPECT_NE(root / "program", request.folder);
}

// The toolkit's dialog asked about the name as typed; a file that only the
// added extension names is asked about here. "Нет" opens the dialog again
// on that name.
TEST_F(DialogFolders, SaveAsksBeforeReplacingAFileTheExtensionLeadsTo) {
    const fs::path folder = root / "projects";
    std::ofstream(folder / "дом.tvp") << "a project";
    // The first answer is completed to "дом.tvp", which exists, so the question comes up and takes
    // the No. The second is completed to "дача.tvp", which does not exist, and is returned without
    // a question. That makes two dialogs and one message.
    ui->answerFileDialog(folder / "дом");
    ui->answerMessage(MessageResult::No);
    ui->answerFileDialog(folder / "дача");
    EXPECT_EQ(folder / "дача.tvp", platform::saveFileDialog(FileKind::Project, "Без имени.tvp"));
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Файл «дом.tvp» уже существует.\nЗаменить его?", ui->messages()[0].text);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    ASSERT_EQ(2u, ui->fileDialogs().size());
    EXPECT_EQ(folder, ui->fileDialogs()[1].folder);
    // The repeated dialog offers the refused name with its extension already added, not the "Без
    // имени.tvp" the caller passed in.
    EXPECT_EQ("дом.tvp", ui->fileDialogs()[1].initialName);

    ui->answerFileDialog(folder / "дом");
    ui->answerMessage(MessageResult::Yes);
    EXPECT_EQ(folder / "дом.tvp", platform::saveFileDialog(FileKind::Project, "Без имени.tvp"));
    // Chosen with its extension: the toolkit's dialog has asked already.
    ui->answerFileDialog(folder / "дом.tvp");
    EXPECT_EQ(folder / "дом.tvp", platform::saveFileDialog(FileKind::Project, "Без имени.tvp"));
    // One message came from the No and one from the Yes; the save with the complete name added
    // none.
    EXPECT_EQ(2u, ui->messages().size());
}

// The extension of the file type chosen leads there as well.
TEST_F(DialogFolders, SaveAsksBeforeReplacingAFileTheChosenTypeLeadsTo) {
    const fs::path folder = root / "exports";
    std::ofstream(folder / "нормы.csv") << "a;b";
    // Type 1 is the CSV pair, which leads to the file just written. Type 0 would have led to
    // "нормы.xlsx", which does not exist, and no question would have come.
    ui->answerFileDialog(folder / "нормы", 1);
    ui->answerMessage(MessageResult::Yes);
    EXPECT_EQ(folder / "нормы.csv", platform::saveFileDialog(FileKind::Spreadsheet, "Нормы материалов.xlsx"));
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Файл «нормы.csv» уже существует.\nЗаменить его?", ui->messages()[0].text);
}

}  // namespace
