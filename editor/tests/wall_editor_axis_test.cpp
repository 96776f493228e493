// The wall editor's hold on its axis: the notches of the shown walls fitted
// while the course layout is current and cleared when the user leaves it, and
// the course-layout annotations (log labels, heights, axis bubbles) drawn
// beside the elevation until the axis's walls are gone.
#include <gtest/gtest.h>

#include "editor/editors/wall_editor.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace {

using editor_test::PlanEditorFixture;
using Point3 = math::geometry3D::Point;

class WallEditorAxis : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        addWallProfile();
        // A box of four walls: every corner is a notched crossing.
        {
            logic_model::HouseUpdateGuard guard;
            house().createWall(Point3(0, 0, 0), Point3(0, 0, 6000), 0, 9);
            house().createWall(Point3(0, 0, 6000), Point3(6000, 0, 6000), 0, 9);
            house().createWall(Point3(6000, 0, 6000), Point3(6000, 0, 0), 0, 9);
            house().createWall(Point3(6000, 0, 0), Point3(0, 0, 0), 0, 9);
            house().clearAllNotches();
        }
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

}  // namespace
