// Picking and the selection of the editor base: click cycling, rectangle
// picks, the operands of delete, move, copy and rotate, and view states kept
// across a rebuild.
#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;
using test::box;
using test::FakeView;

// A 1000 x 1000 window showing the model 1:1 from (0, 0).
class EditorSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The size is set before the world rectangle because a resize can itself change what is
        // visible. With 1000 pixels over 1000 units, a pixel tolerance reads directly as a
        // distance in the boxes below.
        editor_.resize(1000, 1000);
        editor_.getCanvas()->setWorldRectXYWH(0, 0, 1000, 1000);
    }
    // The view only joins the editor's list at the next update(), which copies `shown`, so tests
    // call update() after their last show(). No key is passed, so the view serves as its own key.
    boost::shared_ptr<FakeView> show(const math::Extent& e, int kind = kOtherKind)
    {
        auto view = boost::make_shared<FakeView>(e, kind);
        editor_.shown.push_back(view);
        return view;
    }

    test::TestEditor editor_;
};

TEST_F(EditorSelection, NothingPickedReportsKind29)
{
    // With an empty pick list the kind query still answers, with 29, while the first pick is null
    // and must be tested before use.
    EXPECT_EQ(editor_.selectedViewKind(), 29);
    EXPECT_EQ(editor_.getFirstPicked(), nullptr);
}

TEST_F(EditorSelection, SecondClickOnTheSameSpotPicksTheNextOverlappingView)
{
    // The boxes share the square from 50 to 100 on both axes, so (60, 60) lies in both; the view
    // shown first is expected first.
    auto a = show(box(0, 0, 100, 100), kWallKind);
    auto b = show(box(50, 50, 150, 150), kColumnKind);
    editor_.update();

    editor_.selectAt(60, 60, true);
    EXPECT_EQ(editor_.getFirstPicked(), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(editor_.selectedViewKind(), kWallKind);

    // One pixel away on each axis still counts as the same spot, so the click steps on in the
    // existing pick list. Stepping also takes selection and highlight from the view it leaves.
    editor_.selectAt(61, 61, true);  // within 2 pixels
    EXPECT_EQ(editor_.getFirstPicked(), b);
    EXPECT_TRUE(b->isSelected() && b->isHighlighted());
    EXPECT_FALSE(a->isSelected() || a->isHighlighted());
    EXPECT_EQ(editor_.selectedViewKind(), kColumnKind);

    // The list holds two views, so the third click wraps round to the first.
    editor_.selectAt(60, 60, true);
    EXPECT_EQ(editor_.getFirstPicked(), a);
}

TEST_F(EditorSelection, ClickElsewhereStartsANewPickAndTogglesTheFirstHit)
{
    auto a = show(box(0, 0, 100, 100));
    auto b = show(box(300, 300, 400, 400));
    editor_.update();
    editor_.selectAt(50, 50, true);
    editor_.selectAt(350, 350, true);
    // A size of 1 shows that the list was built anew for this spot and not appended to.
    EXPECT_EQ(editor_.getPickList().size(), 1u);
    EXPECT_EQ(editor_.getFirstPicked(), b);
    EXPECT_TRUE(a->isSelected());  // a click adds to the selection
    // The clicks alternate between the two spots because a repeat on one spot would step through
    // the old pick list. The last click is thus a fresh pick of b, which is already selected, and
    // the toggle clears it.
    editor_.selectAt(50, 50, true);
    editor_.selectAt(350, 350, true);
    EXPECT_FALSE(b->isSelected());  // and a second pick of a selected view removes it
}

TEST_F(EditorSelection, ChildrenAreHitBeforeTheirParent)
{
    auto wall = boost::make_shared<test::FakeCompositeView>(box(0, 0, 1000, 200));
    auto opening = boost::make_shared<FakeView>(box(100, 0, 300, 200), kEmbrasureKind);
    wall->addChild(opening);
    // Only the wall is listed; the opening is reached through its parent. The point (150, 100)
    // lies in both boxes, so the order of the pick list is what is tested.
    editor_.shown.push_back(wall);
    editor_.update();
    editor_.selectAt(150, 100, true);
    ASSERT_EQ(editor_.getPickList().size(), 2u);
    EXPECT_EQ(editor_.getPickList().front(), opening);
    EXPECT_EQ(editor_.getPickList().back(), wall);
}

TEST_F(EditorSelection, RectanglePickSelectsEveryCaughtView)
{
    auto a = show(box(0, 0, 100, 100));
    auto b = show(box(200, 0, 300, 100));
    auto c = show(box(600, 600, 700, 700));
    editor_.update();
    // The rectangle spans 50 to 250 across and 50 to 150 up. It overlaps a and b without
    // containing either, so touching a box is enough, while c starts at 600.
    editor_.selectInRect(box(50, 50, 250, 150));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());
    ViewList selection;
    editor_.getSelection(selection);
    EXPECT_EQ(selection, (ViewList{a, b}));
}

TEST_F(EditorSelection, DisabledViewsAreNeverPicked)
{
    auto a = show(box(0, 0, 100, 100));
    // FakeView::hitTest ignores the disabled state and would report a hit at (50, 50), so it is
    // the picking code that must skip the view.
    a->disable();
    editor_.update();
    editor_.selectAt(50, 50, true);
    EXPECT_TRUE(editor_.getPickList().empty());
    EXPECT_FALSE(a->isSelected());
}

TEST_F(EditorSelection, DeleteHandsOverPartsBeforeTheWallsHoldingThem)
{
    auto wall = boost::make_shared<test::FakeCompositeView>(box(0, 0, 1000, 200));
    auto opening = boost::make_shared<FakeView>(box(100, 0, 300, 200), kEmbrasureKind);
    wall->addChild(opening);
    editor_.shown.push_back(wall);
    editor_.update();
    // The wall is selected first, the reverse of the expected order, so the result cannot simply
    // follow the order of selection.
    wall->select();
    opening->select();
    editor_.deleteSelected();
    EXPECT_EQ(editor_.deleted, (std::vector<View*>{opening.get(), wall.get()}));
    // One update is the call above; the other comes from deleteSelected() itself.
    EXPECT_EQ(editor_.updates, 2);
}

TEST_F(EditorSelection, MoveCopyAndRotateGetTheSelection)
{
    auto a = show(box(0, 0, 100, 100));
    // This view stays unselected, and its absence from the recorded lists shows that only the
    // selection is handed over.
    show(box(200, 0, 300, 100));
    editor_.update();
    a->select();
    editor_.moveSelected(math::geometry2D::Vector(10, 20));
    EXPECT_EQ(editor_.moved, std::vector<View*>{a.get()});
    EXPECT_EQ(editor_.lastOffset.x, 10);
    // The selection is not renewed between the operations, so a must still be selected after the
    // move and after the copy.
    editor_.copySelected(math::geometry2D::Vector(5, 5));
    EXPECT_EQ(editor_.copied, std::vector<View*>{a.get()});
    editor_.rotateSelected(Point(1, 2), 90);
    EXPECT_EQ(editor_.rotated, std::vector<View*>{a.get()});
    EXPECT_EQ(editor_.lastAngle, 90);
}

TEST_F(EditorSelection, SelectedViewsOfAKindIncludeHighlightedDescendants)
{
    auto wall = boost::make_shared<test::FakeCompositeView>(box(0, 0, 1000, 200));
    auto opening = boost::make_shared<FakeView>(box(100, 0, 300, 200), kEmbrasureKind);
    auto other = boost::make_shared<FakeView>(box(400, 0, 500, 200), kEmbrasureKind);
    wall->addChild(opening);
    wall->addChild(other);
    editor_.shown.push_back(wall);
    editor_.update();
    // The opening is highlighted but never selected, and that alone makes getSelectedViews report
    // it. Its sibling has the same kind and parent but no highlight, so it is left out.
    opening->setHighlighted();
    ViewList found;
    editor_.getSelectedViews(kEmbrasureKind, found);
    EXPECT_EQ(found, ViewList{opening});
    found.clear();
    editor_.getViewsOfKind(kEmbrasureKind, found);
    EXPECT_EQ(found, (ViewList{opening, other}));
}

TEST_F(EditorSelection, UpdateKeepsSelectedViewsSelectedAndShowsHiddenOnes)
{
    // Each update makes new views of the same three elements.
    static const int elements[3] = {};
    // The address of an element is the key that links an old view to its successor; the values are
    // never read. The array is static, so the lambda needs no capture.
    editor_.builder = [](ViewList& views) {
        for (int i = 0; i < 3; ++i)
            views.push_back(boost::make_shared<FakeView>(box(i * 200, 0, i * 200 + 100, 100), kWallKind, &elements[i]));
    };
    editor_.update();
    // This is a copy of the list, so the old views stay alive through the next update. Otherwise a
    // new view could be given a freed address and the pointer comparison below would mean nothing.
    auto before = editor_.getViews();
    (*std::next(before.begin(), 0))->select();
    (*std::next(before.begin(), 1))->hide();
    editor_.update();
    const ViewList& after = editor_.getViews();
    ASSERT_EQ(after.size(), 3u);
    // Different objects prove that the rebuild happened, so the selection checked next was carried
    // over by key.
    EXPECT_NE(after.front(), before.front());
    EXPECT_TRUE((*std::next(after.begin(), 0))->isSelected());
    EXPECT_FALSE((*std::next(after.begin(), 1))->isHidden());
    EXPECT_FALSE((*std::next(after.begin(), 1))->isSelected());
    EXPECT_FALSE((*std::next(after.begin(), 2))->isSelected());
    EXPECT_TRUE(editor_.getPickList().empty());
}

TEST_F(EditorSelection, ClearSelectionEmptiesEverything)
{
    auto wall = boost::make_shared<test::FakeCompositeView>(box(0, 0, 1000, 200));
    auto opening = boost::make_shared<FakeView>(box(100, 0, 300, 200), kEmbrasureKind);
    wall->addChild(opening);
    editor_.shown.push_back(wall);
    editor_.update();
    // The click picks the opening and the direct call selects the wall, so the clearing has to
    // cover both ways of becoming selected.
    editor_.selectAt(150, 100, true);
    wall->select();
    editor_.clearSelection();
    EXPECT_FALSE(opening->isSelected() || opening->isHighlighted() || wall->isSelected());
    EXPECT_TRUE(editor_.getPickList().empty());
    // The canvas's own count of view states must drop to zero too, which the flags and the pick
    // list do not show.
    EXPECT_EQ(editor_.getCanvas()->viewStateCount(), 0u);
}

}  // namespace
}  // namespace model_editor
