// The sheets look every wall's axis up in an index of the axes; the reports
// (as the project archive stores them, with the marked house) come out as
// they do trying every axis for every log.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/io/model_stream.h"
#include "model/testing/generated_house.h"
#include "report/report_mediator.h"

namespace {

using logic_model::House;
using math::geometry3D::Point;

class AxisLookupReports : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    void TearDown() override
    {
        House::useAxisLookupIndex(true);
        MediatorFixture::TearDown();
    }

    // The project archive after F9's mark pass and sheets, and the sheet count.
    static std::string reportsOf(const std::function<void(House&)>& build, bool indexed, std::size_t& sheets)
    {
        House::useAxisLookupIndex(indexed);
        House& house = model_testing::newHouseWithLogProfile();
        {
            logic_model::HouseUpdateGuard guard;
            build(house);
        }
        mediator().plan->runMarkPass([] { View2D::reportMediator()->buildAllReports(); });
        sheets = View2D::reportMediator()->getReports()->size();
        std::ostringstream archive;
        EXPECT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
        logic_model::ProjectSingleton::Instance().newProject();
        return archive.str();
    }

    static void expectSameReports(const std::function<void(House&)>& build)
    {
        std::size_t everyAxis = 0;
        std::size_t indexed = 0;
        // The first sheets of a run are laid out before the text measures are
        // settled; a first run leaves those out of the comparison.
        reportsOf(build, false, everyAxis);
        const std::string plain = reportsOf(build, false, everyAxis);
        const std::string looked = reportsOf(build, true, indexed);
        EXPECT_GT(indexed, 3u);
        EXPECT_EQ(everyAxis, indexed);
        EXPECT_TRUE(plain == looked) << "the indexed axis lookup gave other reports (" << plain.size() << " and "
                                     << looked.size() << " bytes)";
    }
};

TEST_F(AxisLookupReports, GeneratedHousesGetTheReportsOfTryingEveryAxis)
{
    const std::vector<std::function<void(House&)>> houses = {
        [](House& house) { model_testing::drawWalls(house, model_testing::boxesOfAboutLogs(500)); },
        [](House& house) { model_testing::drawWalls(house, model_testing::BoxesOfWalls{4, 3, 6000.0, 2000.0, 14}); },
        [](House& house) { model_testing::drawWalls(house, model_testing::BoxesOfWalls{3, 2, 6000.0, 0.0, 9}); },
        [](House& house) {
            model_testing::drawWalls(house, model_testing::CrossingWalls{5, 4, 3000.0, 12});
            model_testing::cutLogsInto(house, 1500.0);
        },
    };
    for (std::size_t k = 0; k < houses.size(); ++k) {
        SCOPED_TRACE("house " + std::to_string(k));
        expectSameReports(houses[k]);
    }
}

// Walls at random on a 20 m plan of 500 mm steps (so many share a line, in
// either drawing direction): square, oblique and a hair off square.
TEST_F(AxisLookupReports, RandomLayoutsGetTheReportsOfTryingEveryAxis)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectSameReports([seed](House& house) {
            std::mt19937 random(seed);
            const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
            const int walls = pick(6, 24);
            for (int k = 0; k < walls; ++k) {
                const Point a(pick(0, 40) * 500.0, 0, pick(0, 40) * 500.0);
                Point b;
                switch (pick(0, 3)) {
                case 0:
                    b = Point(a.x(), 0, pick(0, 40) * 500.0);
                    break;
                case 1:
                    b = Point(pick(0, 40) * 500.0, 0, a.z());
                    break;
                case 2:
                    b = Point(pick(0, 40) * 500.0, 0, pick(0, 40) * 500.0);
                    break;
                default:
                    b = Point(a.x() + pick(1, 15) * 10.0, 0, a.z() + 5729.6);
                    break;
                }
                if ((b - a).length() < 1000.0)
                    continue;
                const int first = pick(0, 4);
                house.createWall(a, b, first, first + pick(2, 10));
            }
            model_testing::cutLogsInto(house, 3000.0);
        });
    }
}

}  // namespace
