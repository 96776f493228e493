#pragma once
// The houses the viewer tests look at, built on the project singleton.
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/stairs.h"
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

    // A model point of the plan point (x, y), as the plan editors place it.
    static math::geometry3D::Point planPoint(double x, double y) { return math::geometry3D::Point(y, 0, x); }

    // An L of two rooms without mirror symmetry, as drawn in the plan
    // (x to the right, y up): 7 x 2.5 m along the bottom, the left half
    // going on up to y = 5 m, so the notch is at the top right. The front
    // wall (y = 0) has a door near its left corner and a window near its
    // right one; a column of 2 m stands in the right room, stairs in the
    // top of the left one.
    void buildLHouse()
    {
        const double outline[][2] = {{0, 0}, {7000, 0}, {7000, 2500}, {3500, 2500}, {3500, 5000}, {0, 5000}};
        for (int i = 0; i < 6; ++i) {
            const auto* a = outline[i];
            const auto* b = outline[(i + 1) % 6];
            draw(planPoint(a[0], a[1]), planPoint(b[0], b[1]), 14);
        }
        logic_model::Wall& front = *house().getWall(0);
        door = addOpening(front, logic_model::Embrasure::kDoor, 500, 900, 2000, 0);
        window = addOpening(front, logic_model::Embrasure::kWindow, 5000, 1200, 1200, 850);
        logic_model::Profile columns;
        columns.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(columns);
        house().addColumn(planPoint(kColumnX, kColumnY), 2000);
        logic_model::Stairs stairs;
        stairs.extentZ = 2000;
        stairs.extentX = 2000;
        stairs.height = 2000;
        stairs.width = 900;
        stairs.stepThickness = 50;
        stairs.stepCount = 15;
        stairs.landingStep = 7;
        stairs.railingSide = logic_model::Stairs::BothSides;
        stairs.railingHeight = 1000;
        stairs.balusterStep = 150;
        stairs.updateDerivedParams();
        stairs.setPosition(math::geometry2D::Point(kStairsX, kStairsY), 0);
        house().addStairs(stairs);
    }
    static constexpr double kStairsX = 500;
    static constexpr double kStairsY = 2800;
    static constexpr double kColumnX = 5500;
    static constexpr double kColumnY = 1200;

    logic_model::Embrasure* window = nullptr;
    logic_model::Embrasure* door = nullptr;
};

}  // namespace irr3d_test
