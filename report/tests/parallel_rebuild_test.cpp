// F9 spread over several threads makes what it makes on one: every house of
// the family, built afresh for each way and rebuilt as its designer does
// (F9; saved, opened, F9, changed, F9 again), lists the same reports in the
// same order with the same current one, and prints them into the same PDF
// byte for byte. The PDF writer stamps no date or random identifier into the
// file, so the two files compare whole: their page streams, fonts and
// numbering alike. Each way writes its file beside the other
// (parallel_<house>_<threads>.pdf) for a look at what differs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/testing/house_family.h"
#include "report/report_mediator.h"
#include "report/tests/printed_house.h"

namespace {

using model_testing::HouseDescription;
using printed_house::ProjectSession;

// TARVEL_THREADS for the scope, as it was after it.
class ThreadsSetting {
public:
    explicit ThreadsSetting(const std::string& value)
    {
        if (const char* old = std::getenv("TARVEL_THREADS")) {
            had_ = true;
            old_ = old;
        }
        setenv("TARVEL_THREADS", value.c_str(), 1);
    }
    ~ThreadsSetting()
    {
        if (had_)
            setenv("TARVEL_THREADS", old_.c_str(), 1);
        else
            unsetenv("TARVEL_THREADS");
    }
    ThreadsSetting(const ThreadsSetting&) = delete;
    ThreadsSetting& operator=(const ThreadsSetting&) = delete;

private:
    bool had_ = false;
    std::string old_;
};

// What a designer gets of F9: the report list with each report's page
// count, the current report, and the printed file.
struct Rebuilt {
    std::vector<std::string> reports;
    std::string current;
    std::string pdf;
    std::string error;
};

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Rebuilt rebuildOn(const HouseDescription& house, const std::string& threads)
{
    const ThreadsSetting setting(threads);
    ProjectSession session;
    model_testing::buildFamilyHouse(house);
    session.buildAllReports();
    if (house.change) {
        session.saveAndLoad();
        session.buildAllReports();
        model_testing::changeFamilyHouse(*logic_model::currentHouse(), *house.change, house);
        session.buildAllReports();
    }
    Rebuilt out;
    for (const auto& report : session.reports())
        out.reports.push_back(report->getTitle() + " (" + std::to_string(report->getSheets().size()) + " pages, page " +
                              std::to_string(report->getCurrentSheetIndex() + 1) + ")");
    if (const logic_model::report::Report* current = ProjectSession::part().getCurrentReport())
        out.current = current->getTitle();
    std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::filesystem::path file =
        std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / ("parallel_" + house.name + "_" + threads + ".pdf");
    if (!ProjectSession::part().exportReportsToPdf(session.reports(), file.string()))
        out.error = "the export of " + file.string() + " failed";
    out.pdf = fileBytes(file);
    return out;
}

// Where two files first part, for the message.
std::string firstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::ostringstream text;
    text << "the files part at byte " << at << " of " << a.size() << " and " << b.size();
    return text.str();
}

class ParallelRebuild : public ::testing::TestWithParam<HouseDescription> {};

TEST_P(ParallelRebuild, MakesTheSameReportsAndPagesAsOneThread)
{
    const Rebuilt serial = rebuildOn(GetParam(), "1");
    const Rebuilt parallel = rebuildOn(GetParam(), "4");
    ASSERT_TRUE(serial.error.empty()) << serial.error;
    ASSERT_TRUE(parallel.error.empty()) << parallel.error;
    ASSERT_FALSE(serial.reports.empty());
    EXPECT_EQ(parallel.reports, serial.reports);
    EXPECT_EQ(parallel.current, serial.current);
    ASSERT_FALSE(serial.pdf.empty());
    EXPECT_TRUE(parallel.pdf == serial.pdf) << firstDifference(serial.pdf, parallel.pdf);
}

// A project with nothing drawn yet: F9 makes what it makes on one thread,
// and whatever it lists is laid out.
TEST(ParallelRebuild, AnEmptyHouseGetsWhatOneThreadGives)
{
    std::vector<std::string> lists[2];
    const char* ways[] = {"1", "4"};
    for (int way = 0; way < 2; ++way) {
        const ThreadsSetting setting(ways[way]);
        ProjectSession session;
        ASSERT_NO_THROW(session.buildAllReports());
        for (const auto& report : session.reports()) {
            lists[way].push_back(report->getTitle());
            EXPECT_FALSE(report->getSheets().empty()) << report->getTitle();
        }
    }
    EXPECT_EQ(lists[1], lists[0]);
}

// A project an earlier version saved lists its parts lists under the old
// spelling ("Спецификация:Кровля"): opened and rebuilt on several threads,
// each takes its new title in place, as on one thread.
TEST(ParallelRebuild, AReportListSavedByAnEarlierVersionRebuildsAsOnOneThread)
{
    const std::string now = "Спецификация: ", old = "Спецификация:";
    std::vector<std::string> lists[2];
    const char* ways[] = {"1", "4"};
    for (int way = 0; way < 2; ++way) {
        const ThreadsSetting setting(ways[way]);
        ProjectSession session;
        model_testing::buildFamilyHouse(model_testing::houseFamily().front());
        session.buildAllReports();
        int renamed = 0;
        for (const auto& report : session.reports())
            if (report->getTitle().rfind(now, 0) == 0) {
                report->setTitle(old + report->getTitle().substr(now.size()));
                ++renamed;
            }
        ASSERT_GT(renamed, 0) << "the house has no parts list";
        const std::size_t count = session.reports().size();
        session.saveAndLoad();
        ASSERT_NO_THROW(session.buildAllReports());
        EXPECT_EQ(session.reports().size(), count);
        for (const auto& report : session.reports()) {
            const std::string& title = report->getTitle();
            EXPECT_FALSE(title.rfind(old, 0) == 0 && title.rfind(now, 0) != 0) << title;
            EXPECT_FALSE(report->getSheets().empty()) << report->getTitle();
            lists[way].push_back(report->getTitle());
        }
    }
    EXPECT_EQ(lists[1], lists[0]);
}

struct HouseName {
    std::string operator()(const ::testing::TestParamInfo<HouseDescription>& info) const { return info.param.name; }
};

INSTANTIATE_TEST_SUITE_P(Family, ParallelRebuild, ::testing::ValuesIn(model_testing::houseFamily()), HouseName());
INSTANTIATE_TEST_SUITE_P(SlantedFamily, ParallelRebuild, ::testing::ValuesIn(model_testing::slantedHouseFamily()),
                         HouseName());
INSTANTIATE_TEST_SUITE_P(BadInput, ParallelRebuild, ::testing::ValuesIn(model_testing::badInputHouses()),
                         HouseName());

}  // namespace
