// Guide segments kept by the annotations part: adding, deleting by equality,
// their views, and that they outlive a new project.
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "view2d/annotations/segment_view.h"

namespace {

using math::geometry2D::Point;
using View2D::SegmentRecord;

// Works on the segment list of the shared mediator, so each test must leave that list empty for
// the next one.
class AnnotationSegments : public mediator_test::MediatorFixture {
protected:
    // Passing the front segment finds a match at the front itself, so each pass removes one entry
    // and the loop ends.
    void TearDown() override
    {
        // The segments live as long as the mediator, which every test shares.
        while (!annotations().getSegments().empty())
            annotations().deleteSegment(*annotations().getSegments().front());
        MediatorFixture::TearDown();
    }
    static View2D::AnnotationsMediator& annotations() { return *mediator().annotations; }
    // Fills only the drawing-plane fields; a test that needs the axis part sets onAxis and the
    // axis points itself.
    static SegmentRecord record(Point a, Point b, int orientation)
    {
        SegmentRecord r;
        r.first = a;
        r.second = b;
        r.orientation = orientation;
        return r;
    }
};

TEST_F(AnnotationSegments, AddedInOrderAsUserSegmentsWithOneViewEach)
{
    annotations().addSegment(record(Point(0, 0), Point(0, 1), 1));
    SegmentRecord onAxis = record(Point(5, 5), Point(6, 6), 2);
    onAxis.onAxis = true;
    onAxis.axisEnd = math::geometry3D::Point(0, 0, 3000);
    annotations().addSegment(onAxis);
    ASSERT_EQ(2u, annotations().getSegments().size());
    const View2D::Service::Segment& second = *annotations().getSegments().back();
    // The record is never marked as the user's here: addSegment sets that flag for whatever it
    // stores.
    EXPECT_TRUE(second.isUserDefined());
    EXPECT_TRUE(second.isOnAxis());
    EXPECT_EQ(2, second.getOrientation());
    EXPECT_EQ(math::geometry3D::Point(0, 0, 3000), second.getAxisEnd());

    const model_editor::ViewList views = annotations().makeSegmentViews();
    ASSERT_EQ(2u, views.size());
    // Compares addresses, so the view must refer to the stored segment and not to a copy; views
    // follow the order of the list.
    EXPECT_EQ(annotations().getSegments().front().get(), views.front()->getModelElement());
    EXPECT_EQ(model_editor::kSegmentKind, views.back()->getKind());
}

TEST_F(AnnotationSegments, DeleteErasesTheFirstEqualAndUpdatesTheEditor)
{
    annotations().addSegment(record(Point(0, 0), Point(0, 1), 1));
    annotations().addSegment(record(Point(0, 0), Point(0, 1), 0));  // equal: orientation is not compared
    annotations().addSegment(record(Point(7, 0), Point(7, 1), 1));
    // Clears what was recorded so far, so the update counts below come from the deletions alone.
    editors.calls.clear();

    annotations().deleteSegment(View2D::Service::Segment(Point(0, 0), Point(0, 1), 2, false,
                                                         math::geometry3D::Point(), math::geometry3D::Point(), false));
    ASSERT_EQ(2u, annotations().getSegments().size());
    // Orientation 0 belongs to the second of the equal pair, which shows that the first, with
    // orientation 1, was erased. The argument's orientation 2 and its false user flag did not
    // prevent the match.
    EXPECT_EQ(0, annotations().getSegments().front()->getOrientation());
    EXPECT_EQ(1, editors.count("update"));

    // A stored segment itself may be passed.
    annotations().removeSegment(*annotations().getSegments().back());
    ASSERT_EQ(1u, annotations().getSegments().size());
    // The back entry was the segment at x = 7, so the one left is the remaining segment from the
    // origin.
    EXPECT_EQ(Point(0, 0), annotations().getSegments().front()->getFirstPoint());

    // Nothing equal: nothing changes, no update, no undo step.
    const bool couldUndo = mediator().canUndo();
    annotations().deleteSegment(View2D::Service::Segment(Point(9, 9), Point(9, 1), 2, false,
                                                         math::geometry3D::Point(), math::geometry3D::Point(), false));
    EXPECT_EQ(1u, annotations().getSegments().size());
    // Still 2, one for each of the two successful deletions.
    EXPECT_EQ(2, editors.count("update"));
    EXPECT_EQ(couldUndo, mediator().canUndo());
}

// The list gives up its pointer on deletion, but the view holds another, so its geometry can still
// be read.
TEST_F(AnnotationSegments, ViewsKeepTheirSegmentAfterItIsDeleted)
{
    annotations().addSegment(record(Point(100, 0), Point(300, 500), 1));
    const model_editor::ViewList views = annotations().makeSegmentViews();
    annotations().deleteSegment(*annotations().getSegments().front());
    EXPECT_TRUE(annotations().getSegments().empty());
    ASSERT_EQ(1u, views.size());
    const model_editor::Segment guide = views.front()->getAxisSegment();
    // With orientation 1 the guide is vertical, through the middle of the two x values: (100 +
    // 300) / 2 = 200. Its ends are one unit apart in y; the 500 plays no part.
    EXPECT_EQ(Point(200, 0), guide.start);
    EXPECT_EQ(Point(200, 1), guide.end);
}

// Neither call clears the segments, which is why TearDown has to delete them one by one.
TEST_F(AnnotationSegments, SurviveANewProjectAndAReset)
{
    annotations().addSegment(record(Point(100, 0), Point(300, 500), 1));
    mediator().newProject();
    annotations().reset();
    ASSERT_EQ(1u, annotations().getSegments().size());
    EXPECT_EQ(Point(300, 500), annotations().getSegments().front()->getSecondPoint());
}

}  // namespace
