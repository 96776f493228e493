// Guide segments and their views, the anchor marker and the snap guide lines.
#include <gtest/gtest.h>

#include "view2d/annotations/anchor_view.h"
#include "view2d/annotations/guide_segment.h"
#include "view2d/annotations/segment_view.h"
#include "view2d/annotations/snap_line.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/framework/primitives.h"

namespace {

using math::geometry2D::Point;
using View2D::Service::Segment;
using P3 = math::geometry3D::Point;

Segment segment(Point a, Point b, int orientation, bool onAxis = false, P3 s = P3(), P3 e = P3())
{
    // Both 3D ends default to the same point, so tests of plain guides can leave them out.
    return Segment(a, b, orientation, onAxis, s, e, true);
}

// The list must not be empty: a wrong count is reported but does not stop the call before front().
// The cast is unchecked, and the reference points into a primitive the list holds, so the list has
// to outlive it.
const View2D::Polyline2D& onlyPolyline(const View2D::PrimitiveList& out)
{
    EXPECT_EQ(1u, out.size());
    return static_cast<const View2D::Polyline2D&>(*out.front());
}

// Each comparison changes one argument against the base segment: the orientation, the end's y, the
// axis flag, then the 3D start. Only the first change leaves the two equal.
TEST(GuideSegment, EqualityIgnoresOrientationOnly)
{
    const Segment a = segment(Point(0, 0), Point(10, 0), 0);
    EXPECT_TRUE(a == segment(Point(0, 0), Point(10, 0), 2));
    EXPECT_FALSE(a == segment(Point(0, 0), Point(10, 1), 0));
    EXPECT_FALSE(a == segment(Point(0, 0), Point(10, 0), 0, true));
    EXPECT_FALSE(a == segment(Point(0, 0), Point(10, 0), 0, false, P3(1, 0, 0)));
}

TEST(SegmentView, GuideLinesCrossTheWholeWindow)
{
    // 0.1 px per unit over the model rectangle (0, 0)-(10000, 5000).
    annotations_test::WindowHost host(1000, 500, 0.1);
    // The points are window pixels, a tenth of the model values. The segment's middle is (500,
    // 400), which gives y 40 for orientation 0 and x 50 for orientation 1. Orientation 2 extends
    // the segment itself: with slope 0.5 it meets x 0 at height 150, pixel 15, and height 5000 at
    // x 9700, pixel 970.
    struct Case {
        int orientation;
        Point first, last;
    };
    const Case cases[] = {
        {0, Point(0, 40), Point(1000, 40)},  // horizontal through the middle height 400
        {1, Point(50, 500), Point(50, 0)},   // vertical through the middle x 500
        {2, Point(0, 15), Point(970, 500)},  // leaves through the top edge
    };
    for (const Case& c : cases) {
        const Segment s = segment(Point(100, 200), Point(900, 600), c.orientation);
        View2D::SegmentView view(&s, 1);
        view.attachEditor(&host);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        const View2D::Polyline2D& line = onlyPolyline(out);
        EXPECT_EQ(View2D::Color(0, 0, 1, 0.5), line.getColor());
        EXPECT_EQ(0xCCCC, line.getStipple());
        // The count must stop the test here, because the lines after it index both points.
        ASSERT_EQ(2u, line.getPointCount()) << c.orientation;
        EXPECT_EQ(c.first, line.getPoints()[0]) << c.orientation;
        EXPECT_EQ(c.last, line.getPoints()[1]) << c.orientation;
    }
}

// The window shows heights 0 to 500 and the guide lies at 900. The view still emits its one
// polyline, with no points in it, so a caller cannot take a non-empty list as a sign that
// something is visible.
TEST(SegmentView, MissingTheWindowGivesAnEmptyLine)
{
    annotations_test::WindowHost host(1000, 500, 1.0);
    const Segment s = segment(Point(0, 900), Point(10, 900), 0);
    View2D::SegmentView view(&s, 1);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_EQ(0u, onlyPolyline(out).getPointCount());
}

// A segment off an axis shows in the editor of kind 0 and not in the one of kind 1. A segment on
// an axis needs the kind 1 editor, and its 3D ends have to match the axis shown there: an end at
// 4000 against the shown 5000 keeps it hidden.
TEST(SegmentView, ShownByEditorKindAndAxis)
{
    annotations_test::WindowHost plan(1000, 500);
    annotations_test::WindowHost wall(1000, 500);
    wall.kind = 1;
    wall.hasAxis = true;
    wall.axisEnd = P3(0, 0, 5000);
    const Segment free = segment(Point(0, 100), Point(10, 100), 0);
    const Segment onAxis = segment(Point(0, 100), Point(10, 100), 0, true, P3(), P3(0, 0, 5000));
    const Segment otherAxis = segment(Point(0, 100), Point(10, 100), 0, true, P3(), P3(0, 0, 4000));
    struct Case {
        const Segment* s;
        annotations_test::WindowHost* host;
        bool shown;
    };
    const Case cases[] = {{&free, &plan, true},      {&free, &wall, false},    {&onAxis, &wall, true},
                          {&onAxis, &plan, false},   {&otherAxis, &wall, false}};
    for (const Case& c : cases) {
        View2D::SegmentView view(c.s, 1);
        view.attachEditor(c.host);
        // Brings the view up to date with its host before drawing, snapping and picking are
        // compared; all three must agree on whether the guide is shown.
        view.updateGeometry();
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        EXPECT_EQ(c.shown, !out.empty());
        std::vector<model_editor::Segment> snaps;
        view.getSegments(snaps);
        EXPECT_EQ(c.shown ? 1u : 0u, snaps.size());
        // The segment covers only x 0 to 10, so a hit at x 500 proves that picking follows the
        // guide across the window.
        EXPECT_EQ(c.shown, view.hitTest(Point(500, 100)));
    }
}

TEST(SegmentView, PickedOnTheDrawnLine)
{
    annotations_test::WindowHost host(1000, 500);
    const Segment s = segment(Point(100, 0), Point(300, 500), 1);  // drawn at x = 200
    View2D::SegmentView view(&s, 1);
    view.attachEditor(&host);
    EXPECT_EQ(model_editor::kSegmentKind, view.getKind());
    EXPECT_TRUE(view.hitTest(Point(200, 400)));
    // Three pixels off the line still picks it and twenty do not, so the pick distance lies
    // somewhere between.
    EXPECT_TRUE(view.hitTest(Point(203, 10)));
    EXPECT_FALSE(view.hitTest(Point(220, 400)));
    EXPECT_FALSE(view.hitTest(Point(100, 0)));  // the segment's own end is not on the guide
    // The view hands back the address it was given, not a copy, so the segment has to outlive the
    // view.
    EXPECT_EQ(&s, view.getModelElement());
}

// At 0.1 pixels per unit the reference (1000, 2000) lands on pixel (100, 200). The octagon's first
// and last corners lie 2 to either side of it and 6 up, and the vertical stroke starts 10 below
// it; these offsets are in pixels and do not shrink with the scale.
TEST(AnchorView, MarkerInPixelsAndSnapDirections)
{
    annotations_test::WindowHost host(1000, 500, 0.1);
    math::geometry2D::Vector reference(1000, 2000);
    View2D::AnchorView view(&reference);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    ASSERT_EQ(3u, out.size());
    const auto& octagon = static_cast<const View2D::Polygon2D&>(*out.front());
    ASSERT_EQ(8u, octagon.getPointCount());
    EXPECT_EQ(Point(102, 206), octagon.getPoints()[0]);
    EXPECT_EQ(Point(98, 206), octagon.getPoints()[7]);
    EXPECT_FALSE(octagon.isFilled());
    for (const auto& p : out) {
        EXPECT_DOUBLE_EQ(2.0, p->getLineWidth());
        EXPECT_EQ(View2D::AnchorView::markerColor(), p->getColor());
    }
    // This is the float 0.2 widened to double. The plain literal 0.2 differs by more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(0.20000000298023224, View2D::AnchorView::markerColor().red);
    // The order in the list matters here: the octagon comes first and the vertical stroke second.
    const auto& vertical = static_cast<const View2D::Line2D&>(**std::next(out.begin()));
    EXPECT_EQ(Point(100, 190), vertical.getStart());

    // The marker follows the point; the snap directions follow the next rebuild.
    reference = math::geometry2D::Vector(0, 0);
    view.updateGeometry();
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    ASSERT_EQ(2u, snaps.size());
    // Each end is the moved reference plus one unit, along y first and then along x.
    EXPECT_EQ(Point(0, 1), snaps[0].end);
    EXPECT_EQ(Point(1, 0), snaps[1].end);
}

// The view reads the vector through its pointer at each draw, so points filled in after
// construction appear without a new view.
TEST(SnapLine, OneClippedLinePerPair)
{
    annotations_test::WindowHost host(1000, 500, 0.1);  // model (0, 0)-(10000, 5000)
    std::vector<Point> guides;
    View2D::SnapLine view(&guides);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_TRUE(out.empty());

    // Points are taken two by two: a horizontal pair, a vertical pair and a pair at height 9000,
    // above the visible 5000. The seventh point has no partner and adds no line.
    guides = {Point(0, 300), Point(10, 300), Point(700, 0), Point(700, 10), Point(0, 9000), Point(1, 9000),
              Point(5, 5)};
    view.getPrimitives(out);
    ASSERT_EQ(3u, out.size());
    auto it = out.begin();
    const auto& horizontal = static_cast<const View2D::Polyline2D&>(**it++);
    ASSERT_EQ(2u, horizontal.getPointCount());
    EXPECT_EQ(Point(0, 300), horizontal.getPoints()[0]);
    // Unlike the segment view's pixels, these points stay in model units: the line ends at 10000,
    // the window's right edge in the model.
    EXPECT_EQ(Point(10000, 300), horizontal.getPoints()[1]);
    EXPECT_DOUBLE_EQ(2.0, horizontal.getLineWidth());
    const auto& vertical = static_cast<const View2D::Polyline2D&>(**it++);
    ASSERT_EQ(2u, vertical.getPointCount());
    EXPECT_EQ(Point(700, 5000), vertical.getPoints()[0]);
    // The pair out of view keeps its place in the list as a polyline without points.
    EXPECT_EQ(0u, static_cast<const View2D::Polyline2D&>(**it).getPointCount());
}

}  // namespace
