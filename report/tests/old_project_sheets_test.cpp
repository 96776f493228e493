// Projects saved by an earlier version of the program, before drawings were
// lettered in paper millimetres and laid out at the scales of the standard
// row (the version of 16 December, e66a7d3), written by its own tests with
// every report built (tests/data/):
// - old_bath_house_course_plans_at_1_100.tvp: the 4 x 3 m bath house of
//   170 mm courses, its course plans typed at 1:100;
// - old_thin_log_house_course_plans_at_1_75.tvp: two storeys of 130 mm
//   courses, its course plans typed at 1:75;
// - old_bath_house_at_1_1_and_1_100000.tvp: the bath house, its floor plan
//   saved at 1:1 and its course plans at 1:100000.
// Each lists its reports under the titles of before ("Спецификация:Крыша").
// Opened, its drawings are laid out anew on load; a course plan's saved
// scale at which its course numbers would pile up (1.7 mm courses under
// 2.5 mm capitals) gives way as a typed one does. Opened and rebuilt with
// F9, every sheet keeps the rules of the family's sheets, and every mark
// reads its piece's one length on every document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/core/house.h"
#include "model/core/project.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/standard_scales.h"
#include "report/tests/piece_lengths.h"
#include "report/tests/printed_course_scale.h"
#include "report/tests/printed_house.h"

namespace {

using printed_house::PrintedHouse;
using printed_house::ProjectSession;

struct OldProject {
    const char* file;
    const char* name;  // the test's
};

void PrintTo(const OldProject& project, std::ostream* out) { *out << project.file; }

std::string pathOf(const OldProject& project)
{
    return std::string(TARVEL_TEST_DATA_DIR) + "/tests/data/" + project.file;
}

bool isCoursePlan(const std::string& title) { return title.rfind("План порядовки", 0) == 0; }

// The findings of the rule on the pages of the sheets the filter takes.
std::vector<sheet_checks::Finding> findingsOn(const PrintedHouse& printed, printed_house::Check check,
                                              bool (*takes)(const std::string& title))
{
    std::vector<sheet_checks::Finding> found;
    for (std::size_t i = 0; i < printed.pages.size() && i < printed.sheets.size(); ++i)
        if (!takes || takes(printed.sheets[i].title))
            for (sheet_checks::Finding& f : check(printed.pages[i], printed.sheets[i]))
                found.push_back(std::move(f));
    return found;
}

void expectRulesKept(const PrintedHouse& printed, bool (*takes)(const std::string& title), const std::string& stem)
{
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    for (const printed_house::SheetRule& rule : printed_house::sheetRules()) {
        const std::vector<sheet_checks::Finding> found = findingsOn(printed, rule.check, takes);
        const std::string list = printed_house::writeFindings(found, stem + "_" + rule.name);
        EXPECT_TRUE(found.empty()) << rule.name << ": " << found.size() << " findings\n"
                                   << sheet_checks::describe(found, 20) << "\n(all in " << list << ")";
    }
}

// Every course plan prints its course numbers, at a scale of the row no
// smaller than its courses need.
void expectCoursePlansLegible(const PrintedHouse& printed)
{
    int plans = 0;
    for (const auto& report : ProjectSession::reports()) {
        const auto* drawing = dynamic_cast<const logic_model::report::ReportSnap*>(report.get());
        if (!drawing || !isCoursePlan(drawing->getTitle()))
            continue;
        ++plans;
        EXPECT_GT(drawing->getLeastScale(), 0.0) << drawing->getTitle();
        EXPECT_GE(drawing->getPrintScale(),
                  logic_model::report::standardScaleAtLeast(drawing->getLeastScale()) * (1.0 - 1e-9))
            << drawing->getTitle();
    }
    EXPECT_GE(plans, 5);
    int numbered = 0;
    for (std::size_t i = 0; i < printed.pages.size() && i < printed.sheets.size(); ++i)
        numbered += printed_course_scale::courseNumbersOf(printed.pages[i], printed.sheets[i]).empty() ? 0 : 1;
    EXPECT_GE(numbered, plans);
}

class OldProjectSheets : public ::testing::TestWithParam<OldProject> {};

TEST_P(OldProjectSheets, OpenedItsCoursePlansKeepTheirNumbersApart)
{
    ProjectSession session;
    ASSERT_TRUE(logic_model::ProjectSingleton::Instance().load(pathOf(GetParam())));
    PrintedHouse printed;
    const std::string stem = std::string("old_") + GetParam().name + "_opened";
    session.print(ProjectSession::reports(), stem, printed);
    expectCoursePlansLegible(printed);
    expectRulesKept(printed, isCoursePlan, stem);
}

TEST_P(OldProjectSheets, OpenedAndRebuiltEverySheetKeepsTheRules)
{
    ProjectSession session;
    ASSERT_TRUE(logic_model::ProjectSingleton::Instance().load(pathOf(GetParam())));
    session.buildAllReports();
    // Each report once, under the title written now.
    std::vector<std::string> titles;
    for (const auto& report : ProjectSession::reports())
        titles.push_back(report->getTitle());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Спецификация: Крыша"), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Спецификация:Крыша"), 0);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(std::adjacent_find(titles.begin(), titles.end()), titles.end());
    PrintedHouse printed;
    const std::string stem = std::string("old_") + GetParam().name + "_rebuilt";
    session.print(ProjectSession::reports(), stem, printed);
    expectCoursePlansLegible(printed);
    expectRulesKept(printed, nullptr, stem);
    const std::vector<std::string> faults = piece_lengths::lengthFaults(*logic_model::currentHouse(), printed);
    EXPECT_TRUE(faults.empty()) << faults.size() << " length faults, the first: " << faults.front();
}

struct ProjectName {
    std::string operator()(const ::testing::TestParamInfo<OldProject>& info) const { return info.param.name; }
};

INSTANTIATE_TEST_SUITE_P(SavedBefore, OldProjectSheets,
                         ::testing::Values(OldProject{"old_bath_house_course_plans_at_1_100.tvp", "BathHouse"},
                                           OldProject{"old_thin_log_house_course_plans_at_1_75.tvp", "ThinLogs"},
                                           OldProject{"old_bath_house_at_1_1_and_1_100000.tvp", "ScaleExtremes"}),
                         ProjectName());

}  // namespace
