#pragma once
// The houses the viewer tests look at, built on the project singleton.
#include "model/core/house.h"
#include "model/core/tests/house_test_support.h"
#include "model/walls/embrasure.h"
#include "model/walls/opening_cut_params.h"
#include "model/walls/wall.h"

namespace irr3d_test {

inline logic_model::EmbrasureContour rectangleContour(double width, double height)
{
    using P = math::geometry3D::Point;
    logic_model::EmbrasureContour contour;
    contour.setPoints({P(0, 0, 0), P(0, height, 0), P(0, height, width), P(0, 0, width)});
    contour.setKind(0);  // the rectangle shape, so that it gets its bars
    return contour;
}

// An opening of the kind offset along the wall, cut through the courses.
inline logic_model::Embrasure* addOpening(logic_model::Wall& wall, int kind, double offset, double width,
                                          double height, double level)
{
    if (!wall.addEmbrasure(logic_model::EmbrasurePlacement{offset, level, false}, rectangleContour(width, height),
                           kind))
        return nullptr;
    logic_model::Embrasure* opening = wall.getEmbrasure(wall.getEmbrasureCount() - 1);
    wall.cutOpening(*opening, logic_model::OpeningCutParams());
    return opening;
}

// The 6 x 9 m house of round logs, 15 courses, a window in the first long
// wall and a door in the second, both off the walls' middles, nothing else.
class TestHouseFixture : public house_test::HouseFixture {
protected:
    void buildTestHouse()
    {
        drawRectangle(6000, 9000, 14);
        window = addOpening(*house().getWall(0), logic_model::Embrasure::kWindow, 1200, 1200, 1200, 850);
        door = addOpening(*house().getWall(1), logic_model::Embrasure::kDoor, 1200, 900, 2000, 0);
    }

    logic_model::Embrasure* window = nullptr;
    logic_model::Embrasure* door = nullptr;
};

}  // namespace irr3d_test
