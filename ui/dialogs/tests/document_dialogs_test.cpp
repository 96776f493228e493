// The document dialogs' models: the notch library, the optimisation
// parameters, the CNC export parameters and the print dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/core/project_params.h"
#include "model/walls/dish_params_object.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/dish_library_dialog.h"
#include "ui/dialogs/export_to_machine_dialog.h"
#include "ui/dialogs/optimization_params_dialog.h"
#include "ui/dialogs/print_dialog.h"

namespace {

namespace fs = std::filesystem;
using gui::DishLibraryDlg;
using logic_model::ncm::DishParamsSingleton;
using logic_model::ncm::NCM_DishParams;

// Gives each library test its own empty data folder and a library object made anew. SetUp() points
// XDG_DATA_HOME at a folder named after the running test, and TearDown() undoes this. The dialog
// member is built before SetUp() runs, so a test first places its records and then calls
// initDialog() itself; nothing here does that for it.
class DishLibraryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            previous = old;
        folder = fs::temp_directory_path() /
                 ("tarvel_dish_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that stopped before TearDown() may have left, so that a test cannot
        // read an old file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        // Replaced only after the variable is set, so that the library a test works with belongs
        // to the new folder and holds no records of the test before.
        DishParamsSingleton::create();
    }
    void TearDown() override {
        DishParamsSingleton::create();
        // An empty string stands for "was not set": the variable is then removed rather than set
        // to an empty value.
        if (previous.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", previous.c_str(), 1);
        fs::remove_all(folder);
    }

    // Replaces the whole library in memory with records that have only a name; no file is written.
    // Call it before initDialog(), because the dialog takes its lines from the library there.
    void addRecords(std::initializer_list<const char*> names) {
        logic_model::ncm::DishParamsList list;
        for (const char* name : names) {
            auto record = std::make_shared<NCM_DishParams>();
            record->name = name;
            list.push_back(record);
        }
        DishParamsSingleton::Instance().setParams(list);
    }

    // Returns the property rows in the order shown, so that one comparison covers their names,
    // order and number.
    std::vector<std::string> rowNamesShown() {
        std::vector<std::string> names;
        for (int line = 0; line < dialog.list().lineCount(); ++line)
            names.push_back(dialog.list().itemAt(line)->getName());
        return names;
    }

    // Declared before the dialog, so it is built first and destroyed last: the dialog has the
    // headless surface for its whole life.
    platform::HeadlessUiScope ui;
    DishLibraryDlg dialog;
    fs::path folder;
    std::string previous;
};

TEST_F(DishLibraryDialogTest, EmptyLibraryShowsNothingAndDeleteDoesNothing) {
    dialog.initDialog();
    EXPECT_TRUE(dialog.lines().empty());
    EXPECT_EQ(0, dialog.list().lineCount());
    dialog.remove();
    // -1 is the selection when there is no record; remove() has to leave it so and not step below
    // it.
    EXPECT_EQ(-1, dialog.selection());
    EXPECT_TRUE(dialog.workingList().empty());
}

TEST_F(DishLibraryDialogTest, AddingToThreeSelectsTheFourthWithEightZeroRows) {
    addRecords({"a", "b", "c"});
    dialog.initDialog();
    EXPECT_EQ(0, dialog.selection());
    // The answer is queued before add(), which asks for the name and returns only when it has one.
    ui->answerInput("Новый");
    dialog.add();
    ASSERT_EQ(1u, ui->inputs().size());
    EXPECT_EQ("Название профиля", ui->inputs()[0].caption);
    EXPECT_EQ("", ui->inputs()[0].value);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "Новый"}), dialog.lines());
    // Indexes start at 0: the three old records hold 0 to 2, so the new one is 3.
    EXPECT_EQ(3, dialog.selection());
    EXPECT_EQ(DishLibraryDlg::rowNames(), rowNamesShown());
    for (int line = 0; line < dialog.list().lineCount(); ++line)
        EXPECT_EQ("0.0", dialog.list().itemAt(line)->getValueText()) << line;
    // Only "OK" reaches the library.
    EXPECT_EQ(3u, DishParamsSingleton::Instance().getParams().size());
}

TEST_F(DishLibraryDialogTest, EmptyOrCancelledNameAddsNothing) {
    addRecords({"a"});
    dialog.initDialog();
    // The two calls take different ways out: the first gets an empty name with the input
    // confirmed, the second has its input cancelled. After both, only "a" is left in the list.
    ui->answerInput("");
    dialog.add();
    ui->cancelInput();
    dialog.add();
    EXPECT_EQ(1u, dialog.lines().size());
}

TEST_F(DishLibraryDialogTest, DeletingTheSecondOfThreeSelectsTheFirst) {
    addRecords({"a", "b", "c"});
    dialog.initDialog();
    dialog.select(1);
    dialog.remove();
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), dialog.lines());
    // Index 1 was removed and the selection goes to the record before it, not to "c", which moved
    // into its place. The eight rows stay, now for "a".
    EXPECT_EQ(0, dialog.selection());
    EXPECT_EQ(8, dialog.list().lineCount());
}

TEST_F(DishLibraryDialogTest, ChangedP3IsInTheFileAfterOk) {
    addRecords({"a", "b"});
    dialog.initDialog();
    dialog.select(1);
    gui::ListItemData* p3 = dialog.list().itemAt(4);
    // The row is found by position, so its name is checked first: if the rows were reordered, the
    // test would stop here instead of changing another parameter.
    ASSERT_EQ("P3", p3->getName());
    // A comma is taken as the decimal sign: "12,5" must come back as 12.5. The text reaches the
    // record through apply().
    p3->setValueText("12,5");
    p3->apply();
    ASSERT_TRUE(dialog.ok());
    // Copies by value, taken before the library is replaced, so that the comparison below is with
    // what was confirmed and not with shared records.
    const std::vector<NCM_DishParams> expected{*dialog.workingList()[0], *dialog.workingList()[1]};
    // A new library object followed by load() makes the values come from the file; without it the
    // test would read back what is still in memory.
    DishParamsSingleton::create();
    DishParamsSingleton::Instance().load();
    const auto& read = DishParamsSingleton::Instance().getParams();
    ASSERT_EQ(2u, read.size());
    EXPECT_EQ(expected[0], *read[0]);
    EXPECT_EQ(expected[1], *read[1]);
    EXPECT_DOUBLE_EQ(12.5, read[1]->p3);
}

TEST_F(DishLibraryDialogTest, FailedSaveIsToldAndKeepsTheDialogOpen) {
    addRecords({"a"});
    dialog.initDialog();
    const fs::path path = logic_model::ncm::DishParamsObject::filePath();
    // A folder where the file should be: it cannot be written.
    fs::create_directories(path);
    // A failed save returns false, which keeps the dialog open, and gives exactly one message that
    // ends with the full path.
    EXPECT_FALSE(dialog.ok());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Не удалось сохранить файл: " + path.string(), ui->messages()[0].text);
    EXPECT_EQ(MessageType::Ok, ui->messages()[0].kind);
}

TEST(OptimizationParamsDialog, DefaultsShowAsTheirTexts) {
    logic_model::ProjectParams params;
    gui::OptimizationParamsDlg dialog(&params);
    dialog.initDialog();
    for (int kind = 0; kind < gui::OptimizationParamsDlg::kObjectKindCount; ++kind) {
        EXPECT_FALSE(dialog.objectChecked[kind]) << kind;
        EXPECT_FALSE(dialog.stockLengthEnabled(kind)) << kind;
        EXPECT_EQ("6000", dialog.stockLength[kind]) << kind;
    }
    EXPECT_EQ("5", dialog.sawCut);
    EXPECT_EQ("0", dialog.trimming);
    EXPECT_EQ("600", dialog.leftover);
    EXPECT_EQ("50", dialog.rows);
    // The choice fields hold indexes into the static text lists. Comparing texts checks the index
    // and the order of the list together.
    EXPECT_EQ("Заготовки", gui::OptimizationParamsDlg::reportKindTexts()[dialog.reportKind]);
    EXPECT_EQ("Детали", gui::OptimizationParamsDlg::sizeTexts()[dialog.sizeKind]);
    EXPECT_EQ("По длине", gui::OptimizationParamsDlg::sortingTexts()[dialog.sorting]);
    EXPECT_EQ("Не выбрано", gui::OptimizationParamsDlg::machineTexts()[dialog.machineType]);
}

TEST(OptimizationParamsDialog, UncheckedWallsStoreFlagZeroAndKeepTheText) {
    logic_model::ProjectParams params;
    // Set to 0 so that the 1 expected below can only come from store().
    params.machine.machineOption = 0;
    gui::OptimizationParamsDlg dialog(&params);
    dialog.initDialog();
    dialog.objectChecked[gui::OptimizationParamsDlg::kWalls] = true;
    EXPECT_TRUE(dialog.stockLengthEnabled(gui::OptimizationParamsDlg::kWalls));
    dialog.stockLength[gui::OptimizationParamsDlg::kWalls] = "5500";
    dialog.objectChecked[gui::OptimizationParamsDlg::kWalls] = false;
    EXPECT_FALSE(dialog.stockLengthEnabled(gui::OptimizationParamsDlg::kWalls));
    dialog.objectChecked[gui::OptimizationParamsDlg::kSlabs] = true;
    dialog.sawCut = "7";
    dialog.store();  // as Esc does
    EXPECT_EQ(0, params.optimization.optimiseWalls);
    // The length is stored although its box is off and its field disabled, so a typed value is not
    // lost when the box is cleared. Index 1 is the walls' place in stockLengths.
    EXPECT_EQ("5500", params.optimization.stockLengths[1]);
    EXPECT_EQ(1, params.optimization.optimiseSlabs);
    EXPECT_DOUBLE_EQ(7.0, params.optimization.sawCut);
    EXPECT_EQ(1, params.machine.machineOption);
    // An emptied number field is not refused: it is stored as 0.
    dialog.leftover = "";
    dialog.store();
    EXPECT_DOUBLE_EQ(0.0, params.optimization.usefulRemainder);
}

TEST(OptimizationParamsDialog, TheCourseListTakesOnlyCourseNumbers) {
    platform::HeadlessUiScope ui;
    logic_model::ProjectParams params;
    gui::OptimizationParamsDlg dialog(&params);
    dialog.initDialog();
    // A part that is not a whole number gets the "целое число" message, and one that is too large
    // gets the range message. Semicolons, commas and spaces may separate numbers, and an empty
    // list is allowed.
    const struct {
        const char* rows;
        const char* message;  // empty: stored
    } cases[] = {{"10;2o", "Введите целое число от 0 до 999."},
                 {"99999999999999999999", "Введите число от 0 до 999."},
                 {"10;1000", "Введите число от 0 до 999."},
                 {"12.5", "Введите целое число от 0 до 999."},
                 {"0; 20,999", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Set again for each case, so that a refused text can be told from one stored by an
        // earlier case.
        params.optimization.optimiseRows = "50";
        dialog.rows = c.rows;
        // The surface is shared by all the cases and its messages add up, so a refusal is checked
        // as one more than before.
        const std::size_t before = ui->messages().size();
        const bool stored = dialog.store();
        EXPECT_EQ(stored, std::string(c.message).empty());
        if (stored) {
            // The text is stored as typed, with its spaces and separators, not rebuilt from the
            // numbers.
            EXPECT_EQ(c.rows, params.optimization.optimiseRows);
        } else {
            EXPECT_EQ("50", params.optimization.optimiseRows);
            EXPECT_EQ(gui::OptimizationParamsDlg::kRowsField, dialog.refusedField());
            ASSERT_EQ(before + 1, ui->messages().size());
            EXPECT_EQ(c.message, ui->messages().back().text);
        }
    }
}

TEST(ExportToMachineDialog, SixFlagsShowCheckedAndOnlyTheSixthClears) {
    logic_model::ProjectParams params;
    params.machine.machineFlags.fill(1);
    params.machine.machineMarkTemplate = "%a.%w";
    gui::ExportToMachineDlg dialog(&params.machine);
    dialog.initDialog();
    for (bool box : dialog.checked)
        EXPECT_TRUE(box);
    EXPECT_EQ("%a.%w", dialog.marking);
    EXPECT_EQ("Шпоночный паз", std::string(gui::ExportToMachineDlg::kFlagTexts[5]));
    dialog.checked[5] = false;
    dialog.marking.clear();
    dialog.ok();
    // Each box writes the flag at its own index: clearing box 5 changes the last flag and leaves
    // the other five at 1.
    EXPECT_EQ((std::array<unsigned char, 6>{{1, 1, 1, 1, 1, 0}}), params.machine.machineFlags);
    EXPECT_EQ("", params.machine.machineMarkTemplate);
    EXPECT_EQ(0, params.machine.machineOption);
}

TEST(PrintDialogModel, PreselectionAndOkEnabledOnlyWithAPrinter) {
    gui::PrintDialog dialog;
    dialog.show({"PDF", "Office"}, 1);
    EXPECT_EQ(1, dialog.selection());
    EXPECT_TRUE(dialog.okEnabled());
    dialog.show({"PDF", "Office"}, -1);
    EXPECT_EQ(-1, dialog.selection());
    EXPECT_FALSE(dialog.okEnabled());
    // Without a selection OK is refused even though "1" is a valid number of copies.
    EXPECT_FALSE(dialog.ok("1"));
    // This tells of an empty printer list, not of a missing selection: two printers are listed
    // here.
    EXPECT_FALSE(dialog.noPrinter());
}

TEST(PrintDialogModel, WithoutAPrinterItSaysSoAndOffersAPdfFile) {
    gui::PrintDialog dialog;
    // With an empty list the dialog puts in one line of its own and selects it, in spite of the -1
    // passed.
    dialog.show({}, -1);
    EXPECT_TRUE(dialog.noPrinter());
    EXPECT_EQ("Принтер не установлен. Листы можно сохранить в файл PDF.", std::string(gui::PrintDialog::kNoPrinter));
    EXPECT_EQ((std::vector<std::string>{"Файл PDF"}), dialog.names());
    EXPECT_EQ(0, dialog.selection());
    EXPECT_TRUE(dialog.okEnabled());
    // A file is written once: the copies field asks nothing.
    EXPECT_FALSE(dialog.copiesEnabled());
    dialog.range = 1;
    // "abc" passes because the copies text is not read for a file; the answer then holds 1 copy
    // and an empty printer name.
    ASSERT_TRUE(dialog.ok("abc"));
    const gui::PrintDialog::Settings answer = dialog.settings();
    EXPECT_TRUE(answer.toPdfFile);
    EXPECT_EQ("", answer.printer);
    EXPECT_EQ(1u, answer.copies);
    EXPECT_EQ(1, answer.range);
}

TEST(PrintDialogModel, CopiesOutsideOneToHundredAreRefused) {
    platform::HeadlessUiScope ui;
    gui::PrintDialog dialog;
    dialog.show({"PDF"}, 0);
    // 0 and 101 lie just outside the range, and the last number does not fit in 32 bits. Each
    // refusal gives its own message, hence six below.
    for (const char* text : {"0", "101", "", "abc", "-3", "99999999999"})
        EXPECT_FALSE(dialog.ok(text)) << text;
    EXPECT_EQ(6u, ui->messages().size());
    EXPECT_EQ(gui::PrintDialog::kCopiesRangeMessage, ui->messages()[0].text);
    dialog.range = 2;
    // The upper limit itself is accepted, and the refusals before it do not stop the same dialog
    // from being confirmed.
    ASSERT_TRUE(dialog.ok("100"));
    const gui::PrintDialog::Settings answer = dialog.settings();
    EXPECT_EQ("PDF", answer.printer);
    EXPECT_EQ(100u, answer.copies);
    EXPECT_EQ(2, answer.range);
    EXPECT_EQ("Все отчеты проекта", gui::PrintDialog::rangeTexts()[2]);
}

}  // namespace
