#include "model/testing/report_house.h"

#include <vector>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"
#include "model/walls/wall.h"

namespace model_testing {
namespace {

using Point = math::geometry3D::Point;

// A rectangular opening outline in the wall's frame: z along, y up.
logic_model::EmbrasureContour opening(double width, double height)
{
    logic_model::ContourPoints points{Point(0, 0, 0), Point(0, height, 0), Point(0, height, width),
                                      Point(0, 0, width)};
    logic_model::EmbrasureContour contour;
    contour.setPoints(points);
    return contour;
}

}  // namespace

logic_model::House& newReportHouse()
{
    logic_model::House& house = newHouseWithLogProfile();
    const double w = 9000, l = 12000;
    const std::vector<std::pair<Point, Point>> walls{{Point(0, 0, 0), Point(0, 0, l)},
                                                     {Point(0, 0, l), Point(w, 0, l)},
                                                     {Point(w, 0, l), Point(w, 0, 0)},
                                                     {Point(w, 0, 0), Point(0, 0, 0)},
                                                     {Point(0, 0, 6000), Point(w, 0, 6000)}};
    {
        logic_model::HouseUpdateGuard guard;
        for (const auto& [a, b] : walls)
            house.createWall(a, b, 0, 14);
    }
    {
        logic_model::HouseUpdateGuard guard;
        const auto all = house.getWalls();
        all[0]->addEmbrasure(logic_model::EmbrasurePlacement{2000, 900, false}, opening(1200, 1200), 0);
        all[0]->addEmbrasure(logic_model::EmbrasurePlacement{8000, 900, false}, opening(1200, 1200), 0);
        all[1]->addEmbrasure(logic_model::EmbrasurePlacement{3500, 0, false}, opening(900, 2000), 1);
        all[4]->addEmbrasure(logic_model::EmbrasurePlacement{4000, 0, false}, opening(900, 2000), 1);
        for (const auto& [a, b] : walls) {
            house.addBasementBand(a, b);
            house.addSubstrateBeam(a, b, logic_model::BeamProfile(220, 30, 30, 0, "Закладная доска", "ЗД"));
        }
    }
    cutLogsInto(house, 6000);

    {
        logic_model::HouseUpdateGuard guard;
        addSlabs(house, JoistedSlabs{2, 6, 6000, 1300});
        for (int i = 0; i < house.getSlabsCount(); ++i)
            house.getSlab(i)->setName("Перекрытие №" + std::to_string(i + 1));
        placeColumns(house, ColumnGrid{2, 2, 3000, 2500, 1});
        addRoofs(house, HipRoofsWithTrusses{1, 6, l, w, 1500});
    }
    logic_model::getProjectParams().reports.floorPlans = {logic_model::StoreyBounds{0, 14}};
    return house;
}

}  // namespace model_testing
