// A whole house drawn as its floor plan into an off-screen buffer: the
// picture is written out for a person to look at and checked at a few
// telling pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <filesystem>

#include "model/core/tests/house_test_support.h"
#include "model/walls/embrasure.h"
#include "model/walls/opening_cut_params.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using logic_model::Embrasure;
using logic_model::Wall;
using Point3 = math::geometry3D::Point;
using PlanPoint = math::geometry2D::Point;

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kLastCourse = 14;  // 15 courses
// The plan area shown: 8.5 mm per pixel, the house 9 m along plan x, 6 m along plan y.
constexpr double kLeft = -600.0, kRight = 9600.0, kBottom = -825.0, kTop = 6825.0;

class HousePlanPicture : public house_test::HouseFixture {
protected:
    // The wall lying on the model line x = const (plan y = const).
    Wall* wallAtX(double x) const
    {
        for (Wall* wall : house().getWalls())
            if (std::fabs(wall->getStartPoint().x() - x) < 1 && std::fabs(wall->getEndPoint().x() - x) < 1)
                return wall;
        return nullptr;
    }
    static Embrasure* addOpening(Wall& wall, double offset, double level, double width, double height, int kind)
    {
        if (!wall.addEmbrasure(logic_model::EmbrasurePlacement{offset, level, false},
                               element_test::rectangle(width, height), kind))
            return nullptr;
        Embrasure* opening = &wall.getEmbrasures().back();
        wall.cutOpening(*opening, logic_model::OpeningCutParams());
        return opening;
    }
    // A point of the wall's plan given in its own frame: along the wall and
    // across it from the axis.
    static PlanPoint onWall(const Wall& wall, double along, double across)
    {
        return View2D::toPlanPoint(
            wall.localTransform().apply(Point3(wall.getWidth() / 2 + across, 0.0, along)));
    }
    static int pixelX(double x) { return static_cast<int>((x - kLeft) / (kRight - kLeft) * kWidth); }
    static int pixelY(double y) { return static_cast<int>((y - kBottom) / (kTop - kBottom) * kHeight); }
};

// The wood fill (0.76, 0.62, 0.27) at alpha 0.3 blended over white.
bool isWoodOverWhite(const platform::OffscreenGlContext::Rgba& p)
{
    const auto near = [](int value, double expected) { return std::abs(value - expected) <= 3.0; };
    return near(p.r, 255 * (0.7 + 0.3 * 0.76)) && near(p.g, 255 * (0.7 + 0.3 * 0.62)) &&
           near(p.b, 255 * (0.7 + 0.3 * 0.27));
}
bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r == 255 && p.g == 255 && p.b == 255; }

TEST_F(HousePlanPicture, HouseOf6x9MetresDrawsAsItsPlan)
{
    drawRectangle(6000, 9000, kLastCourse);
    draw(Point3(0, 0, 4500), Point3(6000, 0, 4500), kLastCourse);
    ASSERT_EQ(house().getWallsCount(), 5);
    Wall* front = wallAtX(0);
    Wall* back = wallAtX(6000);
    ASSERT_TRUE(front && back);
    const double rowHeight = front->getRow(1)->getHeight();
    Embrasure* door = addOpening(*front, 2000, rowHeight, 900, 2040, Embrasure::kDoor);
    ASSERT_TRUE(door);
    door->setOrientation(0);
    ASSERT_TRUE(addOpening(*back, 1500, 5 * rowHeight, 1200, 1020, Embrasure::kWindow));
    ASSERT_TRUE(addOpening(*back, 6000, 5 * rowHeight, 1200, 1020, Embrasure::kWindow));

    model_editor::ViewList views;
    for (Wall* wall : house().getWalls()) {
        auto view = boost::make_shared<View2D::WallView>(wall, 0, kLastCourse);
        for (Embrasure& opening : wall->getEmbrasures())
            view->addChild(boost::make_shared<View2D::ChildEmbrasureUpView>(&opening, wall));
        views.push_back(view);
    }

    view2d_test::OffscreenCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.isReady());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(kLeft, kRight, kBottom, kTop);
    glMatrixMode(GL_MODELVIEW);
    canvas.clear(View2D::Color(1, 1, 1, 1));
    for (const auto& view : views)
        view->render();

    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "plan_6x9.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, canvas.context().readRgba()));

    const auto pixelAt = [&](const PlanPoint& p) { return canvas.pixel(pixelX(p.x), pixelY(p.y)); };
    // Mid-band, away from the axis line and the joints.
    const PlanPoint band = onWall(*front, 7000, 50);
    const auto bandPixel = pixelAt(band);
    EXPECT_TRUE(isWoodOverWhite(bandPixel)) << int(bandPixel.r) << " " << int(bandPixel.g) << " " << int(bandPixel.b);
    // The door's gap, off its axis line.
    const PlanPoint gap = onWall(*front, 2000 + 450, 50);
    EXPECT_TRUE(isWhite(pixelAt(gap)));
    // Inside the rooms on both sides of the inner wall.
    EXPECT_TRUE(isWhite(pixelAt(PlanPoint(2000, 3000))));
    EXPECT_TRUE(isWhite(pixelAt(PlanPoint(7000, 3000))));
    // The window gap is white too, its pane a light blue.
    const auto pane = pixelAt(onWall(*back, 1500 + 300, 15));
    EXPECT_GT(pane.b, pane.r);
}

}  // namespace
