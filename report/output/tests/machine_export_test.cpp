/*
 * Drives the export of a house's logs to a machine file from the settings dialog to the final
 * message, with scripted dialogs and a headless interface in place of the user. The fixture draws
 * a three-course house with a bowl in each course of its first wall. The tests then check which
 * logs are collected, what the file holds, and what the export leaves behind in the project:
 * marks, settings and the modified flag. Cancelling, a file that cannot be written and missing
 * notch records each have their own test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/core/tests/house_test_support.h"
#include "geometry/values/numeric.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish_params_object.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/wait.h"
#include "report/output/cp1251.h"
#include "report/output/ncm/machine_export.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/output/tests/ncm_test_support.h"
#include "report/output/tests/print_test_support.h"

namespace {

using namespace logic_model;

class MachineExport : public house_test::HouseFixture {
protected:
    // The base fixture must be set up first, since the drawing and the settings below work on its
    // house and project.
    void SetUp() override
    {
        HouseFixture::SetUp();
        drawRectangle(6000, 4000, 3);
        // A bowl in every course of the first wall, where a crossing log of
        // the same section sits.
        for (BeamsRow& row : house().getWall(0)->getRows()) {
            // The bowl is 220 wide, so milling it needs a library record of that width; the
            // library starts empty, and a test that wants milling adds one.
            NotchRequest bowl;
            bowl.position = 2000;
            bowl.width = 220;
            bowl.depth = 85;
            bowl.kind = Dish::kLowerHalfBowl;
            row.addNotch(bowl);
        }
        // The project's template and the machine's are separate settings that start out equal, so
        // a test can change one and see that the other stays.
        basic().markTemplate = "%a.%w-%i";
        getProjectParams().machine.machineMarkTemplate = "%a.%w-%i";
        getProjectParams().reports.projectName = "Дом у озера";
        ncm::DishParamsSingleton::create();
    }
    void TearDown() override
    {
        ncm::DishParamsSingleton::create();
        HouseFixture::TearDown();
    }

    // A log without a stored mark reads as its length in whole millimetres.
    static std::string lengthMark(const Beam& log)
    {
        // Follows the text a log shows when it has no mark of its own, so this value must not be
        // taken for a leftover mark.
        return std::to_string(static_cast<long long>(math::round(log.getLength(), 0)));
    }

    // A log counts as cleared if its label is empty or only its length; anything else is a mark
    // left over from the export.
    bool allMarksCleared() const
    {
        for (const Wall* wall : project().getHouse()->getWalls())
            for (const BeamsRow& row : wall->getRows())
                for (const Beam& log : row.getBeamsConst())
                    if (!log.getLabel().empty() && log.getLabel() != lengthMark(log))
                        return false;
        return true;
    }

    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Both members are new for each test. Until a test sets machineAnswer, the machine dialog
    // behaves as cancelled.
    platform::HeadlessUiScope ui;
    output_test::ScriptedDialogs dialogs;
};

TEST_F(MachineExport, TheCheckBoxesChooseWholeAndHalfLogs)
{
    std::size_t all = 0;
    std::size_t halves = 0;
    for (const Wall* wall : house().getWalls())
        for (const BeamsRow& row : wall->getRows())
            for (const Beam& log : row.getBeamsConst()) {
                ++all;
                halves += log.getBeamProfile()->halfPart != BeamProfile::kWholeSection;
            }
    ASSERT_GT(all, 0u);
    // The first flag asks for whole logs and the second for halves. Together they give every log,
    // and each alone gives its share, so the two counts add up to all.
    EXPECT_TRUE(ncm::collectMachineParts(house(), false, false).empty());
    EXPECT_EQ(ncm::collectMachineParts(house(), true, true).size(), all);
    EXPECT_EQ(ncm::collectMachineParts(house(), false, true).size(), halves);
    EXPECT_EQ(ncm::collectMachineParts(house(), true, false).size(), all - halves);
}

TEST_F(MachineExport, CancelChangesNothing)
{
    // The settings are copied beforehand, because the check after the cancelled dialog compares
    // every one of them.
    ProjectParams before = getProjectParams();
    EXPECT_FALSE(ncm::exportToMachine(project(), "/home/user/Дом.tvp"));
    EXPECT_TRUE(dialogs.shownMachine.has_value());
    // Cancelling at the first dialog must end the export there, with no file question, no message
    // and no wait box.
    EXPECT_TRUE(ui->fileDialogs().empty());
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(ui->waitBegins(), 0);
    EXPECT_TRUE(getProjectParams() == before);
}

TEST_F(MachineExport, TheFileFollowsTheMachineTemplateAndTheProjectKeepsItsOwn)
{
    // A notch-library record for the bowls of the house's crossings.
    auto bowl = std::make_shared<ncm::NCM_DishParams>();
    bowl->profileWidth = 220;
    bowl->profileHeight = 220;
    bowl->p1 = 40;
    bowl->p2 = 20;
    bowl->p3 = 100;
    bowl->p4 = 30;
    bowl->p5 = 40;
    bowl->p6 = 25;
    ncm::DishParamsSingleton::Instance().setParams({bowl});

    ProjectParamsMachine answer = getProjectParams().machine;
    // This template differs from the project's "%a.%w-%i", so the CNC prefix in the file shows
    // which of the two was used.
    answer.machineMarkTemplate = "CNC%a-%i";
    dialogs.machineAnswer = answer;
    std::filesystem::path file = output_test::artifactsDir() / "walls_cnc_job.txt";
    ui->answerFileDialog(file);

    ASSERT_TRUE(ncm::exportToMachine(project(), "/home/user/Дом.tvp"));
    // The accepted choices are kept in the project, while its own mark template and the logs'
    // marks are as before the export.
    EXPECT_EQ(getProjectParams().machine.machineMarkTemplate, "CNC%a-%i");
    EXPECT_EQ(getProjectParams().machine.machineOption, 0);
    EXPECT_EQ(basic().markTemplate, "%a.%w-%i");
    EXPECT_TRUE(allMarksCleared());
    EXPECT_EQ(ui->waitBegins(), 1);
    EXPECT_EQ(ui->waitEnds(), 1);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_TRUE(output_test::contains(ui->messages()[0].text, file.string()));
    // A message shown while the wait box is up would be covered by it, so the wait must end first.
    EXPECT_FALSE(ui->messages()[0].duringWait) << "the result came while the wait box was up";

    bool crlfOnly = false;
    std::vector<std::string> lines = ncm_test::crlfLines(read(file), &crlfOnly);
    EXPECT_TRUE(crlfOnly);
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[0], "[Format0]");
    EXPECT_EQ(lines[1], "Auftrag=" + report::utf8ToCp1251("Дом"));
    EXPECT_EQ(lines[2], "AuftrInfo=" + report::utf8ToCp1251("Дом у озера"));
    // The header takes twelve lines and a blank one, indices 0 to 12, so the stock section opens
    // at 13 and its number stands two lines later.
    EXPECT_EQ(lines[13], "[Stange]");
    EXPECT_EQ(lines[15], "StgNummer=1");
    int parts = 0;
    int milling = 0;
    for (const std::string& line : lines) {
        if (line.rfind("Text= ", 0) == 0) {
            ++parts;
            EXPECT_EQ(line.rfind("Text= CNC", 0), 0u) << line;
        }
        if (line.rfind("Nummer=", 0) == 0) {
            // The Text line that raises the counter follows Nummer, so the first part is checked
            // as 0 + 1.
            EXPECT_EQ(line, "Nummer=" + std::to_string(parts + 1));
        }
        milling += line.rfind("Bearb=schalefr Ba=1 ", 0) == 0;
    }
    EXPECT_GT(parts, 0);
    EXPECT_GT(milling, 0);
}

TEST_F(MachineExport, AnUnwritableFileIsToldAndStillClearsTheMarks)
{
    dialogs.machineAnswer = getProjectParams().machine;
    ui->answerFileDialog("/nonexistent-folder/job.txt");
    // An empty project path leaves no name to derive, so the file dialog offers "Untitled.txt".
    EXPECT_FALSE(ncm::exportToMachine(project(), ""));
    EXPECT_TRUE(allMarksCleared());
    // The failure path has to close every wait it opened, or the interface would stay blocked.
    EXPECT_EQ(ui->waitBegins(), ui->waitEnds());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_TRUE(output_test::contains(ui->messages()[0].text, "/nonexistent-folder/job.txt"));
    EXPECT_EQ(ui->fileDialogs().at(0).initialName, "Untitled.txt");
}

TEST_F(MachineExport, BowlsWithoutMillingParametersAreNamedToTheUser)
{
    dialogs.machineAnswer = getProjectParams().machine;
    std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_machine_missing.txt";
    ui->answerFileDialog(file);
    // No record was added, so the bowls cannot be milled. The export still succeeds and writes the
    // file, and the single message carries the warning.
    ASSERT_TRUE(ncm::exportToMachine(project(), "Дом.tvp"));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_TRUE(output_test::contains(ui->messages()[0].text, "Нет параметров фрезеровки чаш"));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

// A job written with the choices the project holds leaves a saved project
// saved, though the export resets the optimisation's flag; new choices in
// the dialog are a change of the settings.
TEST_F(MachineExport, OnlyNewChoicesMarkASavedProject)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_machine_saved.txt";
    // The option is set before markSaved, so it belongs to the saved state; the export then resets
    // it to 0 without making the project modified.
    getProjectParams().machine.machineOption = 1;
    project().markSaved();
    dialogs.machineAnswer = getProjectParams().machine;
    ui->answerFileDialog(file);
    ASSERT_TRUE(ncm::exportToMachine(project(), "Дом.tvp"));
    EXPECT_EQ(getProjectParams().machine.machineOption, 0);
    EXPECT_FALSE(project().isModified());

    ProjectParamsMachine answer = getProjectParams().machine;
    // Flipping the current value guarantees an answer that differs from the stored settings,
    // whatever they were.
    answer.machineFlags[2] = answer.machineFlags[2] != 0 ? 0 : 1;
    dialogs.machineAnswer = answer;
    // The second export asks for a file again, so its answer is queued again.
    ui->answerFileDialog(file);
    ASSERT_TRUE(ncm::exportToMachine(project(), "Дом.tvp"));
    EXPECT_TRUE(project().isModified());
    std::filesystem::remove(file);
}

}  // namespace
