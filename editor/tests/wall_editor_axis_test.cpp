// The wall editor's hold on its axis: the notches of the shown walls fitted
// while the course layout is current and cleared when the user leaves it, and
// the course-layout annotations (log labels, heights, axis bubbles) drawn
// beside the elevation until the axis's walls are gone, and the notch and
// dowel tools acting on what lies under the click.
#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/editors/wall_editor.h"
#include "editor/tools/tool.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"

namespace {

using editor_test::PlanEditorFixture;
using Point3 = math::geometry3D::Point;

class WallEditorAxis : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        addNotchedBox();
        wallEditor().setAxisPoints(Point3(0, 0, 0), Point3(0, 0, 6000));
    }
    static model_editor::WallEditor& wallEditor()
    {
        return static_cast<model_editor::WallEditor&>(*manager().editorByIndex(1));
    }
    // The notches cut into the logs of the walls of the shown axis.
    static std::size_t shownNotches()
    {
        std::size_t n = 0;
        for (logic_model::Wall* wall : house().getWalls()) {
            if (wall->getStartPoint().x() > 1 || wall->getEndPoint().x() > 1)
                continue;
            for (logic_model::BeamsRow& row : wall->getRows())
                for (const logic_model::Beam& log : row.getBeams())
                    n += log.getDishCount();
        }
        return n;
    }
};

TEST_F(WallEditorAxis, TheShownWallsAreNotchedWhileTheCourseLayoutIsCurrent)
{
    ASSERT_EQ(shownNotches(), 0u);
    manager().switchEditor(1u);
    EXPECT_GT(shownNotches(), 0u);
    // The fit is no step the user could undo.
    EXPECT_FALSE(mediator().canUndo());
    manager().switchEditor(0u);
    EXPECT_EQ(shownNotches(), 0u);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallEditorAxis, TheCourseLayoutCarriesItsAnnotationsUntilTheWallsAreGone)
{
    manager().switchEditor(1u);
    const model_editor::EditorViewSet& set = wallEditor().getViewSet();
    EXPECT_FALSE(set.textLabels.empty());  // a label per log
    EXPECT_FALSE(set.dimensionAxes.empty());
    const std::size_t annotations = wallEditor().getSegmentViews().size();
    EXPECT_GE(annotations, set.textLabels.size() + set.dimensionAxes.size());

    mediator().walls->deleteWalls({house().getWalls().front()});
    wallEditor().update();
    ASSERT_EQ(wallEditor().findShownAxis(), nullptr);
    EXPECT_TRUE(wallEditor().getViewSet().textLabels.empty());
    EXPECT_TRUE(wallEditor().getViewSet().dimensionAxes.empty());
    EXPECT_LT(wallEditor().getSegmentViews().size(), annotations);
}

// The dowel and notch tools act at the click on the shown wall: the dowel
// under it removed, the log cut through the notch under it; one undo step.
TEST_F(WallEditorAxis, TheNotchAndDowelToolsActUnderTheClick)
{
    {
        logic_model::HouseUpdateGuard guard;
        // A wall across the box meets the shown wall at its middle.
        house().createWall(Point3(0, 0, 3000), Point3(6000, 0, 3000), 0, 9);
        house().placeDowels();
    }
    manager().switchEditor(1u);
    // Found afresh after every undo: undo brings back copies.
    const auto course = []() -> logic_model::BeamsRow& {
        for (logic_model::Wall* w : house().getWalls())
            if (w->getStartPoint().x() < 1 && w->getEndPoint().x() < 1)
                return *std::next(w->getRows().begin(), 3);
        throw std::logic_error("no wall on the shown axis");
    };
    const auto click = [](unsigned tool, double x, double y) {
        wallEditor().setTool(tool);
        wallEditor().getTool()->onMouseMove(x, y, 0);
        wallEditor().getTool()->onLButtonDown(x, y, 0);
    };
    const logic_model::Wall& wall = *static_cast<const logic_model::Wall*>(course().getParent());
    const double middle = course().getOrigin().y() + course().getHeight() / 2.0;
    const double logStart = wall.getAxisOffset() + course().getOrigin().z() + course().getBeams().front().getOrigin().z();

    double notch = -1.0;
    for (const auto& dish : course().getBeams().front().getDishes())
        if (dish->getKind() != 4 && dish->getKind() != 5 && dish->getPosition() > 1000 && dish->getPosition() < 5000)
            notch = dish->getPosition();
    ASSERT_GT(notch, 0.0);
    ASSERT_EQ(course().getBeams().size(), 1u);
    mediator().clearHistory();
    click(model_editor::kCutDishToolCode, logStart + notch, middle);
    EXPECT_EQ(course().getBeams().size(), 2u);
    mediator().undo();
    EXPECT_EQ(course().getBeams().size(), 1u);
    EXPECT_FALSE(mediator().canUndo());

    const std::vector<logic_model::DowelHole> dowels = course().getBeams().front().getDowels();
    ASSERT_FALSE(dowels.empty());
    click(model_editor::kDelNagelToolCode, logStart + dowels.front().position, middle);
    EXPECT_EQ(course().getBeams().front().getDowels().size(), dowels.size() - 1);
    mediator().undo();
    EXPECT_EQ(course().getBeams().front().getDowels().size(), dowels.size());
    EXPECT_FALSE(mediator().canUndo());
}

}  // namespace
