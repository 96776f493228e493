#include "platform/file_dialogs.h"
#include "platform/headless_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FileFilter;

struct FilterCase {
    std::string filter;
    std::vector<FileFilter> expected;
};

TEST(FileDialogs, FilterSplitsIntoDescriptionPatternPairs) {
    const std::vector<FilterCase> cases = {
        {"Tarvel Project|*.tvp||", {{"Tarvel Project", "*.tvp"}}},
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

TEST(FileDialogs, RequestReachesTheBackend) {
    platform::HeadlessUiScope ui;
    ui->answerFileDialog("/tmp/house.tvp");
    const auto chosen = platform::openFileDialog("Tarvel Project|*.tvp||", ".tvp", "house.tvp");
    ASSERT_TRUE(chosen);
    EXPECT_EQ("/tmp/house.tvp", chosen->string());
    ASSERT_EQ(1u, ui->fileDialogs().size());
    const platform::FileDialogRequest& request = ui->fileDialogs()[0];
    EXPECT_EQ(platform::FileDialogMode::Open, request.mode);
    EXPECT_EQ("Tarvel Project|*.tvp||", request.filter);
    EXPECT_EQ("tvp", request.defaultExtension);
    EXPECT_EQ("house.tvp", request.initialName.string());
}

TEST(FileDialogs, CancelledOrUnscriptedDialogGivesNothing) {
    platform::HeadlessUiScope ui;
    ui->cancelFileDialog();
    EXPECT_FALSE(platform::saveFileDialog("Tarvel Project|*.tvp||", "tvp", "Untitled.tvp"));
    EXPECT_FALSE(platform::openFileDialog("Tarvel Project|*.tvp||", "tvp", ""));
    EXPECT_EQ(2u, ui->fileDialogs().size());
}

TEST(FileDialogs, SaveAddsTheDefaultExtensionToABareName) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {"/tmp/house", "/tmp/house.tvp"},
        {"/tmp/house.tvp", "/tmp/house.tvp"},
        {"/tmp/house.old", "/tmp/house.old"},
    };
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        ui->answerFileDialog(c.typed);
        EXPECT_EQ(c.saved, platform::saveFileDialog("Tarvel Project|*.tvp||", "tvp", "")->string());
    }
}

TEST(FileDialogs, OpenTakesTheNameAsChosen) {
    platform::HeadlessUiScope ui;
    ui->answerFileDialog("/tmp/house");
    EXPECT_EQ("/tmp/house", platform::openFileDialog("Tarvel Project|*.tvp||", "tvp", "")->string());
}

}  // namespace
