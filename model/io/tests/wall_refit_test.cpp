// The refit of all walls tries only the pairs of walls that can meet; the
// house it leaves (every notch, socket, split log and mark, as the project
// archive stores them) is the one that trying every pair of walls leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/io/model_stream.h"
#include "model/testing/generated_house.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/cover_beam.h"
#include "model/walls/cover_beam_seats.h"
#include "model/walls/log_marks.h"
#include "model/walls/wall.h"
#include "model/walls/wall_joints.h"

namespace {

using logic_model::House;
using logic_model::Wall;
using math::geometry3D::Point;
using math::geometry3D::Vector;

constexpr double kEps = 0.00001;

Vector directionOf(const logic_model::ObjectGuidedBy2Points& element)
{
    Vector v = element.getEndPoint() - element.getStartPoint();
    v.normalize();
    return v;
}

// The refit as the house did it before: every pair of walls of different
// types not on parallel lines fitted, each wall against every cover beam.
void refitTryingEveryPair(House& house)
{
    logic_model::HouseUpdateGuard guard;
    house.removeEmptyWalls();
    const std::vector<Wall*> walls = house.getWalls();
    for (Wall* wall : walls)
        wall->clearNotches();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Vector di = directionOf(*walls[i]);
        for (std::size_t j = i + 1; j < walls.size(); ++j) {
            if (walls[i]->getWallType() != walls[j]->getWallType() &&
                !math::isEqual(std::fabs(di.dot(directionOf(*walls[j]))), 1.0, kEps))
                logic_model::fitCrossingWalls(*walls[i], *walls[j]);
        }
        for (int s = 0; s < house.getSlabsCount(); ++s) {
            const logic_model::Slab& slab = *house.getSlab(s);
            for (int k = 0; k < slab.getCoverBeamsCount(); ++k) {
                const logic_model::CoverBeam* beam = slab.getCoverBeam(k);
                if (beam && !math::isEqual(di.dot(directionOf(*beam)), 1.0, kEps))
                    logic_model::fitCoverBeams(*walls[i], *beam, slab.getElevationTransform().m[3][1]);
            }
        }
    }
}

// The whole project as its binary archive, after the logs are marked.
std::string joinedAndMarked(const std::function<void(House&)>& build, const std::function<void(House&)>& refit)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    build(*project.getHouse());
    refit(*project.getHouse());
    logic_model::expandMarkTemplate("%a.%w-%i");
    std::ostringstream archive;
    EXPECT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
    project.newProject();
    return archive.str();
}

int notchCount(const House& house)
{
    int count = 0;
    for (const Wall* wall : house.getWalls()) {
        for (const logic_model::BeamsRow& course : wall->getRows()) {
            for (const logic_model::Beam& log : course.getBeamsConst())
                count += static_cast<int>(log.getDishes().size());
        }
    }
    return count;
}

void expectSameJointsAndMarks(const std::function<void(House&)>& build)
{
    const std::string everyPair = joinedAndMarked(build, refitTryingEveryPair);
    const std::string nearPairs = joinedAndMarked(build, [](House& house) { house.refitAllWalls(); });
    EXPECT_TRUE(everyPair == nearPairs) << "the refit left other joints or marks than trying every pair";
}

// Walls at random on a 30 m plan: square to the axes, oblique, and a hair
// off square (where the crossing of two lines is hardest to find); of every
// wall type, over random course ranges, some with tenon ends, one with a
// twin on its line far off; logs cut to 3 m.
void randomLayout(House& house, unsigned seed)
{
    model_testing::newHouseWithLogProfile();
    std::mt19937 random(seed);
    const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int walls = pick(8, 40);
    for (int k = 0; k < walls; ++k) {
        const Point a(pick(0, 60) * 500.0, 0, pick(0, 60) * 500.0);
        Point b;
        switch (pick(0, 3)) {
        case 0:
            b = Point(a.x(), 0, pick(0, 60) * 500.0);
            break;
        case 1:
            b = Point(pick(0, 60) * 500.0, 0, a.z());
            break;
        case 2:
            b = Point(pick(0, 60) * 500.0, 0, pick(0, 60) * 500.0);
            break;
        default:
            // 0.1 to 1.5 degrees off the line along z.
            b = Point(a.x() + pick(1, 15) * 0.1 * 100.0, 0, a.z() + 5729.6);
            break;
        }
        if ((b - a).length() < 1000.0)
            continue;
        const int first = pick(0, 4);
        house.createWall(a, b, first, first + pick(2, 14));
    }
    constexpr int kTypes[] = {Wall::kAllFull, Wall::kBottomHalf, Wall::kTopHalf, Wall::kBothHalves};
    for (Wall* wall : house.getWalls())
        wall->setWallType(kTypes[pick(0, 3)]);
    model_testing::cutLogsInto(house, 3000.0);
    const auto tenonsAtEnds = [](Wall& wall) {
        for (logic_model::BeamsRow& course : wall.getRows()) {
            for (logic_model::Beam& log : course.getBeams()) {
                log.setStartEndKind(7);
                log.setFinishEndKind(7);
            }
        }
    };
    for (Wall* wall : house.getWalls()) {
        if (pick(0, 5) == 0)
            tenonsAtEnds(*wall);
    }
    // A wall whose tenons end at the face of a square wall 40 m off along
    // that wall's line: the sockets go in all the same.
    house.createWall(Point(40000, 0, 20000), Point(46000, 0, 20000), 0, 9);
    Wall& far = *house.getWall(house.getWallsCount() - 1);
    far.setWallType(Wall::kTopHalf);
    house.createWall(Point(0, 0, 3000), Point(0, 0, 4000), 0, 9);
    Wall& probe = *house.getWall(house.getWallsCount() - 1);
    probe.getRow(0)->getBeams().front().setFinishEndKind(7);
    const double depth = probe.getRow(0)->getBeams().front().getFinishEnd()->getParams().at(0).value;
    const double face = logic_model::crossingFaceOffset(probe, far, far.getWidth() / 2.0);
    house.eraseWallAt(house.getWallsCount() - 1);
    house.createWall(Point(0, 0, 3000), Point(0, 0, 3000 + face + depth), 0, 9);
    Wall& tenoned = *house.getWall(house.getWallsCount() - 1);
    tenoned.setWallType(Wall::kAllFull);
    tenonsAtEnds(tenoned);
}

}  // namespace

TEST(WallRefit, GeneratedHousesGetTheJointsAndMarksOfTryingEveryPair)
{
    const std::vector<std::function<void(House&)>> houses = {
        [](House&) { model_testing::newReportHouse(); },
        [](House& house) {
            model_testing::newHouseWithLogProfile();
            model_testing::drawWalls(house, model_testing::BoxesOfWalls{4, 3, 6000.0, 2000.0, 14});
        },
        [](House& house) {
            model_testing::newHouseWithLogProfile();
            model_testing::drawWalls(house, model_testing::BoxesOfWalls{3, 2, 6000.0, 0.0, 9});
        },
        [](House& house) {
            model_testing::newHouseWithLogProfile();
            model_testing::drawWalls(house, model_testing::CrossingWalls{5, 4, 3000.0, 12});
            model_testing::cutLogsInto(house, 1500.0);
        },
    };
    for (std::size_t k = 0; k < houses.size(); ++k) {
        SCOPED_TRACE("house " + std::to_string(k));
        expectSameJointsAndMarks(houses[k]);
    }
}

TEST(WallRefit, RandomLayoutsGetTheJointsAndMarksOfTryingEveryPair)
{
    int notched = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto build = [seed](House& house) { randomLayout(house, seed); };
        expectSameJointsAndMarks(build);
        logic_model::Project& project = logic_model::ProjectSingleton::Instance();
        build(*project.getHouse());
        project.getHouse()->refitAllWalls();
        notched += notchCount(*project.getHouse()) > 0 ? 1 : 0;
        project.newProject();
    }
    // The layouts are worth comparing: most of them are notched somewhere.
    EXPECT_GT(notched, 30);
}
