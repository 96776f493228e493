// A house edited only through the mediator, as the editors would, with
// scripted dialogs and no window: after every step the views the mediator
// builds agree with the model, and the last floor plan is drawn off screen.
#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/pointer_cast.hpp>

#include <filesystem>
#include <set>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/gl_font_manager.h"

namespace mediator_test {
namespace {

using logic_model::Wall;
using model_editor::ViewList;
using PlanPoint = math::geometry2D::Point;

constexpr int kLastCourse = 14;  // 15 courses
// The plan shown: 8.5 mm per pixel, the house 6 m along plan x and 9 m along plan y.
constexpr int kWidth = 900;
constexpr int kHeight = 1200;
constexpr double kLeft = -825.0, kRight = 6825.0, kBottom = -600.0, kTop = 9600.0;

class MediatorEndToEnd : public MediatorFixture {
protected:
    // The wall whose guide line runs along plan x = x (model z = x).
    Wall* wallAlongPlanX(double x)
    {
        for (Wall* wall : house().getWalls())
            if (std::fabs(wall->getStartPoint().z() - x) < 1 && std::fabs(wall->getEndPoint().z() - x) < 1)
                return wall;
        return nullptr;
    }
    const logic_model::HouseAxis* axisOf(const Wall* wall)
    {
        for (const logic_model::HouseAxis& axis : house().getAxes())
            if (axis.holdsWallListed(wall))
                return &axis;
        return nullptr;
    }
    std::set<const logic_model::Beam*> modelLogs()
    {
        std::set<const logic_model::Beam*> logs;
        for (Wall* wall : house().getWalls())
            for (const logic_model::BeamsRow& row : wall->getRows())
                for (const logic_model::Beam& log : row.getBeamsConst())
                    logs.insert(&log);
        return logs;
    }
    std::size_t logCount(const Wall* wall)
    {
        std::size_t n = 0;
        for (const logic_model::BeamsRow& row : wall->getRows())
            n += row.getBeamCount();
        return n;
    }

    // The plan of every course holds one wall view per wall; the elevations of
    // all axes one wall view per wall and one log view per log.
    void expectViewsMatchModel(const char* step)
    {
        SCOPED_TRACE(step);
        const std::vector<Wall*> modelWalls = house().getWalls();
        const std::set<const Wall*> wallSet(modelWalls.begin(), modelWalls.end());

        ViewList plan;
        walls().makeFloorViews(0, kLastCourse, plan);
        std::multiset<const Wall*> planned;
        std::size_t planOpenings = 0;
        for (const auto& view : plan) {
            if (auto wallView = boost::dynamic_pointer_cast<View2D::WallView>(view)) {
                planned.insert(wallView->getWall());
                planOpenings += wallView->getChildren().size();
            }
        }
        EXPECT_EQ(std::set<const Wall*>(planned.begin(), planned.end()), wallSet);
        EXPECT_EQ(planned.size(), wallSet.size());

        std::multiset<const Wall*> elevated;
        std::multiset<const logic_model::Beam*> logViews;
        for (const logic_model::HouseAxis& axis : house().getAxes()) {
            ViewList views;
            walls().makeWallElevationViews(axis, views);
            for (const auto& view : views) {
                auto wallView = boost::dynamic_pointer_cast<View2D::CompositeWallView>(view);
                if (!wallView)
                    continue;
                elevated.insert(wallView->getWall());
                ViewList descendants;
                wallView->collectViews(descendants);
                for (const auto& d : descendants)
                    if (auto logView = boost::dynamic_pointer_cast<View2D::ChildBeamView>(d))
                        logViews.insert(logView->getBeam());
            }
        }
        EXPECT_EQ(std::set<const Wall*>(elevated.begin(), elevated.end()), wallSet);
        EXPECT_EQ(elevated.size(), wallSet.size());
        const std::set<const logic_model::Beam*> logs = modelLogs();
        EXPECT_EQ(std::set<const logic_model::Beam*>(logViews.begin(), logViews.end()), logs);
        EXPECT_EQ(logViews.size(), logs.size());
        (void)planOpenings;
    }

    // Courses 0 .. 14 drawn into a PNG file; a few telling pixels are returned.
    void drawPlan(const std::filesystem::path& file)
    {
        ViewList plan;
        walls().makeFloorViews(0, kLastCourse, plan);
        platform::OffscreenGlContext context(kWidth, kHeight);
        ASSERT_TRUE(context.makeCurrent());
        Text::GLFontManager::Instance().useContext(context.token());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(kLeft, kRight, kBottom, kTop);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const auto& view : plan)
            view->render();
        EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, context.readRgba()));
        const auto pixelAt = [&](const PlanPoint& p) {
            return context.pixel(static_cast<int>((p.x - kLeft) / (kRight - kLeft) * kWidth),
                                 static_cast<int>((p.y - kBottom) / (kTop - kBottom) * kHeight));
        };
        roomPixel = pixelAt(PlanPoint(3000, 2000));
        wallPixel = pixelAt(PlanPoint(3000, 4500 + 60));  // the inner wall's band, off its axis line
        Text::GLFontManager::Instance().releaseContext(context.token());
    }

    platform::OffscreenGlContext::Rgba roomPixel{};
    platform::OffscreenGlContext::Rgba wallPixel{};
};

TEST_F(MediatorEndToEnd, HouseEditedThroughTheMediatorKeepsItsViewsInStep)
{
    addWallProfile();

    walls().addWallRect(View2D::WallRect{0, 6000, 0, 9000, 0, kLastCourse});
    ASSERT_EQ(house().getWallsCount(), 4);
    expectViewsMatchModel("rectangle");

    // Its ends stand out 300 beyond the long walls, which it crosses.
    walls().addWallLine(PlanPoint(-300, 4500), PlanPoint(6300, 4500), 0, kLastCourse);
    ASSERT_EQ(house().getWallsCount(), 5);
    for (const logic_model::HouseAxis& axis : house().getAxes())
        walls().updateAxisWalls(axis.getStartPoint(), axis.getEndPoint());
    expectViewsMatchModel("inner wall");

    // A door in the front wall (plan x = 0), as the opening dialog is answered.
    dialogs.onEmbrasure = [](View2D::EmbrasureDialogRequest& request) {
        request.kind = logic_model::Embrasure::kDoor;
        request.contour = element_test::rectangle(900, 2040);
        request.placement.level = request.courseHeight;
    };
    ASSERT_TRUE(walls().addEmbrasureInPlan(PlanPoint(0, 2000)));
    Wall* front = wallAlongPlanX(0);
    ASSERT_TRUE(front);
    ASSERT_EQ(front->getEmbrasureCount(), 1);
    EXPECT_EQ(front->getEmbrasure(0)->getKind(), logic_model::Embrasure::kDoor);
    expectViewsMatchModel("door");

    // The front wall's (9 m) course 5 filled: one log over the whole wall.
    walls().fillRows({front->getRow(5)});
    ASSERT_EQ(front->getRow(5)->getBeamCount(), 1u);
    EXPECT_NEAR(front->getRow(5)->getBeam(0)->getLength(), front->getLength(), 1e-6);
    expectViewsMatchModel("fill");

    // A log of the back wall cut 3000 from its start.
    Wall* back = wallAlongPlanX(6000);
    ASSERT_TRUE(back);
    const std::size_t backLogs = logCount(back);
    walls().splitBeamsFromStart({back->getRow(6)->getBeam(0)}, 3000);
    EXPECT_EQ(logCount(back), backLogs + 1);
    expectViewsMatchModel("cut");

    // The 9 m logs of the front axis divided at the inner wall's notches.
    const logic_model::HouseAxis* frontAxis = axisOf(front);
    ASSERT_TRUE(frontAxis);
    const std::size_t frontLogs = logCount(front);
    walls().divideLongBeams(frontAxis->getStartPoint(), frontAxis->getEndPoint());
    const std::size_t dividedLogs = logCount(front);
    EXPECT_GT(dividedLogs, frontLogs);
    expectViewsMatchModel("divide");

    editors.calls.clear();
    mediator().undo();
    EXPECT_EQ(editors.count("update"), 1);
    EXPECT_EQ(logCount(wallAlongPlanX(0)), frontLogs);
    expectViewsMatchModel("undo");

    mediator().redo();
    EXPECT_EQ(logCount(wallAlongPlanX(0)), dividedLogs);
    EXPECT_EQ(house().getWallsCount(), 5);
    expectViewsMatchModel("redo");

    drawPlan(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "plan_after_edits.png");
    EXPECT_TRUE(roomPixel.r == 255 && roomPixel.g == 255 && roomPixel.b == 255);
    EXPECT_LT(wallPixel.b, 255);  // the wood fill over white
}

}  // namespace
}  // namespace mediator_test
