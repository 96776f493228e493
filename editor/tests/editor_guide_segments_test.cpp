// The user's guide segments in the editor base: shown after every update,
// snapped to, picked in window pixels, and left out of the selection.
#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;

// Window and model are both 1000 x 1000, so one pixel is one unit and distances in the tests can
// be read as either.
class EditorGuideSegments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mediator instance and the new project come first, because annotations() dereferences
        // the mediator.
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        editor_.resize(1000, 1000);
        editor_.getCanvas()->setWorldRectXYWH(0, 0, 1000, 1000);
        View2D::SegmentRecord record;
        record.first = Point(100, 300);
        record.second = Point(700, 300);
        record.orientation = View2D::Service::kObliqueSegment;
        annotations().addSegment(record);
        editor_.update();
    }
    void TearDown() override
    {
        // Deleting changes the mediator's list, so the loop runs over a copy. The copy's shared
        // pointers also keep each segment alive while it is being deleted.
        for (const auto& segment : std::vector<boost::shared_ptr<View2D::Service::Segment>>(
                 annotations().getSegments().begin(), annotations().getSegments().end()))
            annotations().deleteSegment(*segment);
    }
    static View2D::AnnotationsMediator& annotations() { return *View2D::Logic2DMediatorImpl::Instance()->annotations; }

    test::TestEditor editor_;
};

TEST_F(EditorGuideSegments, EveryUpdateShowsOneViewPerSegment)
{
    ASSERT_EQ(editor_.getSegmentViews().size(), 1u);
    EXPECT_EQ(editor_.getSegmentViews().front()->getEditor(), &editor_);
    // A second update must replace the views and not append to them, or the count would grow to 2.
    editor_.update();
    EXPECT_EQ(editor_.getSegmentViews().size(), 1u);
}

TEST_F(EditorGuideSegments, EditorsMadeOrDestroyedWhileSegmentsExistShowThemSafely)
{
    {
        // The new editor shows the segment before any update of its own. It is destroyed at the
        // end of the block while the segment still exists, and reaching SUCCEED shows that this
        // went through.
        test::TestEditor later;
        EXPECT_EQ(later.getSegmentViews().size(), 1u);
        EXPECT_EQ(later.getEditorKind(), 0);
        later.update();
        EXPECT_EQ(later.getSegmentViews().size(), 1u);
    }
    SUCCEED();
}

TEST_F(EditorGuideSegments, TheCursorSnapsToASegment)
{
    EditorCanvas& canvas = *editor_.getCanvas();
    const Point p(420, 303);
    // The point lies 3 pixels above the segment: y snaps to 300 and x stays 420. The guide is
    // given as two points on the line y = 300, not as the segment's ends.
    EXPECT_EQ(canvas.snapPoint(canvas.worldToScreen(p), p), Point(420, 300));
    EXPECT_EQ(canvas.activeGuidePoints(), (std::vector<Point>{Point(0, 300), Point(10, 300)}));
}

TEST_F(EditorGuideSegments, SegmentsArePickedButNeverPartOfTheSelection)
{
    editor_.selectAt(420, 300, true);
    ASSERT_EQ(editor_.getPickList().size(), 1u);
    EXPECT_EQ(editor_.selectedViewKind(), kSegmentKind);
    // The general selection leaves the segment out although it is picked; asking for its kind by
    // name does return it.
    ViewList selection;
    editor_.getSelection(selection);
    EXPECT_TRUE(selection.empty());
    ViewList segments;
    editor_.getSelectedViews(kSegmentKind, segments);
    EXPECT_EQ(segments.size(), 1u);
}

}  // namespace
}  // namespace model_editor
