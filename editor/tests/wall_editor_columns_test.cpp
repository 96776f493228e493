// Columns in the wall editor: placed by a range of courses of the axis's first
// wall, refused for a range that does not rise, edited in one undo step, and
// the message when not exactly one column is selected.
#include <gtest/gtest.h>

#include <memory>

#include "editor/editor_dialogs.h"
#include "editor/editors/wall_editor.h"
#include "editor/tests/plan_editor_fixture.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"

namespace {

using editor_test::PlanEditorFixture;
using Point3 = math::geometry3D::Point;

// Drives the wall editor's column commands with a scripted dialog in place of a real one, on a
// house holding a single 6000 long wall. A test fills dialog.answer, calls the editor, and then
// reads the outcome from the house, the recorded messages and the mediator's undo history. Setup
// has to supply a wall, a column profile and a shown axis before a column can be added. Where a
// step count matters, the history is emptied first, so that one undo followed by canUndo() being
// false proves a single step.
class ColumnDialog : public model_editor::EditorDialogs {
public:
    ColumnDialog() { model_editor::installEditorDialogs(this); }
    ~ColumnDialog() override { model_editor::installEditorDialogs(nullptr); }
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
    bool canAskColumnOnWall() const override { return true; }
    bool askColumnOnWall(model_editor::ColumnOnWallRequest& request) override
    {
        // The request is recorded before it is overwritten, so shown holds the values the editor
        // offered, not the ones the test answers with. The whole struct is then replaced,
        // including fields the test never set, and true stands for OK.
        shown.push_back(request);
        request = answer;
        return true;
    }
    // Keeps its values between calls, so a test changes just the fields that differ. A second add
    // after setting only offset reuses the earlier length.
    model_editor::ColumnOnWallRequest answer;
    std::vector<model_editor::ColumnOnWallRequest> shown;
};

class WallEditorColumns : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because house() and manager() are used below; installing the
        // headless UI after it makes ui the one that records the messages.
        PlanEditorFixture::SetUp();
        platform::installUserInterface(ui);
        addWallProfile();
        logic_model::Profile post;
        post.setKind(logic_model::Profile::kColumns);
        // No further call selects this profile, yet the tests add columns, so adding it must leave
        // it active for its kind. The test without a profile undoes exactly that.
        house().getProfileLibrary()->addProfile(post);
        {
            // The inner braces end the guard's life before the editor is given the axis and
            // rebuilds its views.
            logic_model::HouseUpdateGuard guard;
            house().createWall(Point3(0, 0, 0), Point3(0, 0, 6000), 0, 14);
        }
        wallEditor().setAxisPoints(Point3(0, 0, 0), Point3(0, 0, 6000));
        manager().switchEditor(1u);
        // Given again after the switch, so that update() builds the views for this axis whatever
        // axis the switch itself chose.
        wallEditor().setAxisPoints(Point3(0, 0, 0), Point3(0, 0, 6000));
        wallEditor().update();
    }
    void TearDown() override
    {
        platform::installUserInterface(nullptr);
        PlanEditorFixture::TearDown();
    }
    static model_editor::WallEditor& wallEditor()
    {
        // The cast is unchecked: index 1 must hold the wall editor, the same index that
        // switchEditor(1u) uses.
        return static_cast<model_editor::WallEditor&>(*manager().editorByIndex(1));
    }
    // The columns of one profile fall into one bucket per length.
    static std::size_t columnLengthMarks()
    {
        const auto groups = house().getMarkGroups(logic_model::House::kColumnMarks);
        // Returns 0 unless there is exactly one group, so a stray second group also fails the
        // callers' checks. Two columns of 2000 give 1, and lengths 2000 and 1500 give 2.
        return groups.size() == 1 ? groups.front().buckets.size() : 0;
    }
    std::shared_ptr<platform::HeadlessUi> ui = std::make_shared<platform::HeadlessUi>();
    ColumnDialog dialog;
};

TEST_F(WallEditorColumns, ByCoursesTheColumnSpansTheCoursesOfTheFirstWall)
{
    dialog.answer.byCourses = true;
    dialog.answer.offset = 1000;
    dialog.answer.fromCourse = 2;
    dialog.answer.toCourse = 4;
    wallEditor().addColumn();
    ASSERT_EQ(house().getColumnsCount(), 1);
    const logic_model::Column& column = house().getColumns().front();
    // The numbers fit a course step of 170: the start is (2 - 1) * 170 = 170 and the length (4 -
    // 2) * 170 = 340, which puts the top at 510.
    EXPECT_NEAR(column.getStartPoint().y(), 170, 1e-6);
    EXPECT_NEAR(column.getLength(), 340, 1e-6);
    EXPECT_NEAR(column.getStartPoint().z(), 1000, 1e-6);

    dialog.answer.toCourse = 2;  // not above the first
    wallEditor().addColumn();
    EXPECT_EQ(house().getColumnsCount(), 1);
}

TEST_F(WallEditorColumns, EditingNeedsOneColumnAndIsOneUndoStep)
{
    // Nothing is selected yet. The empty shown list below proves that the selection is checked
    // before the dialog opens.
    wallEditor().editColumn();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Выделите один столб");
    EXPECT_TRUE(dialog.shown.empty());

    dialog.answer.offset = 1000;
    dialog.answer.length = 2000;
    wallEditor().addColumn();
    ASSERT_EQ(house().getColumnsCount(), 1);
    model_editor::ViewList columns;
    wallEditor().getViewsOfKind(model_editor::kColumnKind, columns);
    ASSERT_EQ(columns.size(), 1u);
    columns.front()->setHighlighted();

    dialog.answer.offset = 3000;
    dialog.answer.level = 500;
    dialog.answer.length = 1000;
    wallEditor().editColumn();
    // Adding asked once and editing once. The second request must carry the column's current 1000
    // and 2000, although answer already holds 3000 and 1000.
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_NEAR(dialog.shown.back().offset, 1000, 1e-6);
    EXPECT_NEAR(dialog.shown.back().length, 2000, 1e-6);
    // The axis runs along z from 0, so offset lands in z and level in y. The column is looked up
    // again for each check, as undo may replace the object.
    EXPECT_NEAR(house().getColumns().front().getStartPoint().z(), 3000, 1e-6);
    EXPECT_NEAR(house().getColumns().front().getStartPoint().y(), 500, 1e-6);
    EXPECT_NEAR(house().getColumns().front().getLength(), 1000, 1e-6);
    mediator().undo();
    EXPECT_NEAR(house().getColumns().front().getStartPoint().z(), 1000, 1e-6);
    EXPECT_NEAR(house().getColumns().front().getLength(), 2000, 1e-6);
}

// Adding, editing and deleting a column in the wall editor are each one undo
// step, and the column marks follow the lengths.
TEST_F(WallEditorColumns, AddEditAndDeleteAreOneUndoStepEach)
{
    dialog.answer.offset = 1000;
    dialog.answer.length = 2000;
    mediator().clearHistory();
    wallEditor().addColumn();
    ASSERT_EQ(house().getColumnsCount(), 1);
    EXPECT_NEAR(house().getColumns().front().getStartPoint().z(), 1000, 1e-6);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());

    wallEditor().addColumn();
    dialog.answer.offset = 3000;
    wallEditor().addColumn();
    ASSERT_EQ(house().getColumnsCount(), 2);
    // Both columns are 2000 long and differ just in offset, so they share one length bucket.
    EXPECT_EQ(columnLengthMarks(), 1u);

    model_editor::ViewList columns;
    wallEditor().getViewsOfKind(model_editor::kColumnKind, columns);
    ASSERT_EQ(columns.size(), 2u);
    columns.front()->setHighlighted();
    dialog.answer.offset = 500;
    dialog.answer.length = 1500;
    mediator().clearHistory();
    wallEditor().editColumn();
    EXPECT_EQ(columnLengthMarks(), 2u);
    mediator().undo();
    // Both columns are checked, so the test does not depend on which of them the first view stands
    // for.
    EXPECT_NEAR(house().getColumns().front().getLength(), 2000, 1e-6);
    EXPECT_NEAR(house().getColumns().back().getLength(), 2000, 1e-6);
    EXPECT_FALSE(mediator().canUndo());

    // getViewsOfKind appends to the list it is given; without clearing, the two earlier views
    // would still be counted. The history is already empty here, so the deletion needs no
    // clearHistory().
    columns.clear();
    wallEditor().getViewsOfKind(model_editor::kColumnKind, columns);
    ASSERT_EQ(columns.size(), 2u);
    wallEditor().deleteSelection({columns.front().get()});
    EXPECT_EQ(house().getColumnsCount(), 1);
    model_editor::ViewList shown;
    wallEditor().getViewsOfKind(model_editor::kColumnKind, shown);
    EXPECT_EQ(shown.size(), 1u);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 2);
    EXPECT_FALSE(mediator().canUndo());
}

// Without an active column profile the house refuses the column before any
// bracket opens: the message, no column and no undo step.
TEST_F(WallEditorColumns, WithoutAColumnProfileNothingIsAddedAndNoStepTaken)
{
    house().getProfileLibrary()->setActiveProfile(-1, logic_model::Profile::kColumns);
    // A usable length leaves the missing profile as the reason for the refusal.
    dialog.answer.length = 2000;
    mediator().clearHistory();
    wallEditor().addColumn();
    EXPECT_EQ(house().getColumnsCount(), 0);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Выберете активный профиль столба");
    EXPECT_FALSE(mediator().canUndo());
}

// An opening and a column copied along the axis together: one undo step
// takes both copies back.
TEST_F(WallEditorColumns, CopyingAnOpeningWithAColumnIsOneUndoStep)
{
    dialog.answer.offset = 1000;
    dialog.answer.length = 2000;
    wallEditor().addColumn();
    mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                       Point3(0, 500, 3000), Point3(0, 1500, 3800));
    wallEditor().update();
    logic_model::Wall& wall = *house().getWalls().front();
    ASSERT_EQ(wall.getEmbrasures().size(), 1u);
    model_editor::ViewList picked;
    wallEditor().getViewsOfKind(model_editor::kColumnKind, picked);
    wallEditor().getViewsOfKind(model_editor::kEmbrasureKind, picked);
    // Both calls append to the same list, one column and one opening. picked also shares ownership
    // of the views while selection holds bare pointers to them.
    ASSERT_EQ(picked.size(), 2u);
    model_editor::ViewPointerList selection;
    for (const auto& view : picked)
        selection.push_back(view.get());
    mediator().clearHistory();
    wallEditor().copySelection(selection, math::geometry2D::Vector(1500, 0));
    ASSERT_EQ(house().getColumnsCount(), 2);
    // The vector's x runs along the axis: 1000 + 1500 = 2500. The opening's copy moves from
    // 3000..3800 to 4500..5300, clear of the original and inside the 6000 wall.
    EXPECT_NEAR(house().getColumns().back().getStartPoint().z(), 2500, 1e-6);
    EXPECT_EQ(house().getWalls().front()->getEmbrasures().size(), 2u);
    mediator().undo();
    EXPECT_EQ(house().getColumnsCount(), 1);
    EXPECT_EQ(house().getWalls().front()->getEmbrasures().size(), 1u);
    EXPECT_FALSE(mediator().canUndo());
}

}  // namespace
