#pragma once
// A project whose house has the default log profile (round 220, row height 170)
// as its active wall profile, and short ways to draw walls on it.
#include "geometry/values/point3d.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/tests/model_test_support.h"

namespace house_test {

using math::geometry3D::Point;

class HouseFixture : public model_test::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        savedParams = logic_model::getProjectParams();
        wallProfile = house().getProfileLibrary()->addProfile(logic_model::Profile());
    }
    void TearDown() override
    {
        logic_model::getProjectParams() = savedParams;
        ProjectFixture::TearDown();
    }

    static logic_model::ProjectParamsBasic& basic() { return logic_model::getProjectParams().basic; }

    // A wall drawn from a to b, courses 0 .. last all filled.
    logic_model::Wall* draw(const Point& a, const Point& b, int last = 9)
    {
        house().createWall(a, b, 0, last);
        return house().getWall(house().getWallsCount() - 1);
    }

    // A closed rectangle of four walls, x 0..width, z 0..depth.
    void drawRectangle(double width, double depth, int last = 9)
    {
        draw(Point(0, 0, 0), Point(0, 0, depth), last);
        draw(Point(width, 0, 0), Point(width, 0, depth), last);
        draw(Point(0, 0, 0), Point(width, 0, 0), last);
        draw(Point(0, 0, depth), Point(width, 0, depth), last);
    }

    logic_model::Profile* wallProfile = nullptr;
    logic_model::ProjectParams savedParams;
};

}  // namespace house_test
