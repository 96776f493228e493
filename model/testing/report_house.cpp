#include "model/testing/report_house.h"

#include <string>
#include <utility>
#include <vector>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"
#include "model/walls/wall.h"

namespace model_testing {
namespace {

using Point = math::geometry3D::Point;
using WallLine = std::pair<Point, Point>;

constexpr int kWindow = logic_model::Embrasure::kWindow;
constexpr int kDoor = logic_model::Embrasure::kDoor;

// An opening in the wall of that index: its near edge `offset` from the wall's
// start, its bottom `level` above the wall's bottom.
struct Opening {
    std::size_t wall;
    double offset;
    double level;
    double width;
    double height;
    int kind;
};

Opening window(std::size_t wall, double offset) { return {wall, offset, 900, 1200, 1200, kWindow}; }
Opening door(std::size_t wall, double offset) { return {wall, offset, 0, 900, 2000, kDoor}; }

// A rectangular opening outline in the wall's frame: z along, y up.
logic_model::EmbrasureContour outline(double width, double height)
{
    logic_model::ContourPoints points{Point(0, 0, 0), Point(0, height, 0), Point(0, height, width),
                                      Point(0, 0, width)};
    logic_model::EmbrasureContour contour;
    contour.setPoints(points);
    return contour;
}

// Walls of courses 0 .. lastCourse on the lines, the openings cut, a band and
// an anchor board under every wall, the logs cut to 6000.
void buildWalls(logic_model::House& house, const std::vector<WallLine>& lines, int lastCourse,
                const std::vector<Opening>& openings)
{
    {
        logic_model::HouseUpdateGuard guard;
        for (const auto& [a, b] : lines)
            house.createWall(a, b, 0, lastCourse);
    }
    {
        logic_model::HouseUpdateGuard guard;
        const auto all = house.getWalls();
        for (const Opening& o : openings)
            all[o.wall]->addEmbrasure(logic_model::EmbrasurePlacement{o.offset, o.level, false},
                                      outline(o.width, o.height), o.kind);
        for (const auto& [a, b] : lines) {
            house.addBasementBand(a, b);
            house.addSubstrateBeam(a, b, logic_model::BeamProfile(220, 30, 30, 0, "Закладная доска", "ЗД"));
        }
    }
    cutLogsInto(house, 6000);
}

void nameSlabs(logic_model::House& house)
{
    for (int i = 0; i < house.getSlabsCount(); ++i)
        house.getSlab(i)->setName("Перекрытие №" + std::to_string(i + 1));
}

// A straight flight as the stairs dialog offers it, its foot at the plan point.
void addStairs(logic_model::House& house, const math::geometry2D::Point& foot)
{
    logic_model::Stairs stairs;
    stairs.extentZ = 3000;
    stairs.extentX = 3000;
    stairs.height = 2500;
    stairs.width = 1000;
    stairs.stairsType = logic_model::Stairs::Straight;
    stairs.stepThickness = 50;
    stairs.stepCount = 15;
    stairs.landingStep = 7;
    stairs.railingSide = logic_model::Stairs::BothSides;
    stairs.railingHeight = 1000;
    stairs.balusterStep = 150;
    stairs.updateDerivedParams();
    stairs.setPosition(foot, 0);
    house.addStairs(stairs);
}

// Where a roof stands on the walls.
double wallTop(logic_model::House& house) { return house.getWalls().front()->getHeight(); }

// The four outer walls of a rectangle model x 0 .. width, z 0 .. length.
std::vector<WallLine> outerWalls(double width, double length)
{
    return {{Point(0, 0, 0), Point(0, 0, length)},
            {Point(0, 0, length), Point(width, 0, length)},
            {Point(width, 0, length), Point(width, 0, 0)},
            {Point(width, 0, 0), Point(0, 0, 0)}};
}

}  // namespace

logic_model::House& newReportHouse()
{
    logic_model::House& house = newHouseWithLogProfile();
    const double w = 9000, l = 12000;
    std::vector<WallLine> walls = outerWalls(w, l);
    walls.emplace_back(Point(0, 0, 6000), Point(w, 0, 6000));
    buildWalls(house, walls, 14, {window(0, 2000), window(0, 8000), door(1, 3500), door(4, 4000)});
    {
        logic_model::HouseUpdateGuard guard;
        addSlabs(house, JoistedSlabs{2, 6, 6000, 1300});
        nameSlabs(house);
        placeColumns(house, ColumnGrid{2, 2, 3000, 2500, 1});
        addRoofs(house, HipRoofsWithTrusses{1, 6, l, w, 1500});
    }
    logic_model::getProjectParams().reports.floorPlans = {logic_model::StoreyBounds{0, 14}};
    return house;
}

logic_model::House& newLargeReportHouse()
{
    logic_model::House& house = newHouseWithLogProfile();
    const double w = 12000, l = 18000;
    std::vector<WallLine> walls = outerWalls(w, l);
    for (const double z : {4500.0, 9000.0, 13500.0})
        walls.emplace_back(Point(0, 0, z), Point(w, 0, z));
    // The bearing wall along the middle the two roofs meet on.
    walls.emplace_back(Point(w / 2, 0, 0), Point(w / 2, 0, l));
    // Openings clear of the inner walls' joints (4500, 9000 and 13500 along
    // the long walls, 6000 along the others).
    buildWalls(house, walls, 17,
               {window(0, 1500), window(0, 6000), window(0, 10500), window(0, 15000), window(1, 1500),
                door(1, 4000), window(1, 9000), window(2, 2000), window(2, 6000), window(2, 11000),
                door(2, 15500), window(3, 3000), door(3, 8000), door(4, 2000), door(5, 8000), door(6, 4000)});
    // The top logs of the walls across end in treated ends of three kinds.
    const int ends[][2] = {{logic_model::BeamEnd::kSlant, logic_model::BeamEnd::kStep},
                           {logic_model::BeamEnd::kArc, logic_model::BeamEnd::kSlant},
                           {logic_model::BeamEnd::kStep, logic_model::BeamEnd::kArc}};
    for (std::size_t i = 0; i < 3; ++i) {
        logic_model::Beam& log = house.getWalls()[4 + i]->getRows().back().getBeams().front();
        log.setStartEndKind(ends[i][0]);
        log.setFinishEndKind(ends[i][1]);
    }
    {
        logic_model::HouseUpdateGuard guard;
        addSlabs(house, JoistedSlabs{3, 12, 6000, 1100, l});
        nameSlabs(house);
        placeColumns(house, ColumnGrid{4, 2, 2000, 3000, 2, 8000, 1500});
        addStairs(house, math::geometry2D::Point(9500, 1000));
        // Of one name, as the roof tool names them: each keeps its sheets.
        addRoofs(house, HipRoofsWithTrusses{2, 7, l, w / 2, 2400, wallTop(house), 0.0});
    }
    logic_model::ProjectParams& params = logic_model::getProjectParams();
    params.reports.projectName = "Жилой дом 18х12 м из оцилиндрованного бревна";
    params.reports.floorPlans = {logic_model::StoreyBounds{0, 17}};
    return house;
}

logic_model::House& newGableReportHouse()
{
    logic_model::House& house = newHouseWithLogProfile();
    const double w = 6000, l = 9000;
    buildWalls(house, outerWalls(w, l), 14, {window(0, 1500), window(0, 6000), door(1, 2500), window(2, 3000)});
    {
        logic_model::HouseUpdateGuard guard;
        addSlabs(house, JoistedSlabs{1, 8, w, 2500, l});
        nameSlabs(house);
        placeColumns(house, ColumnGrid{1, 1, 0, 2500, 1, 3000, 4500});
        addStairs(house, math::geometry2D::Point(5500, 500));
        addGableRoof(house, GableRoofWithTrusses{5, l, w, 2000, wallTop(house)});
    }
    logic_model::getProjectParams().reports.floorPlans = {logic_model::StoreyBounds{0, 14}};
    return house;
}

}  // namespace model_testing
