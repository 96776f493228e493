// Snapping of the cursor: grid rounding from the reference point, crossings
// of the drawing's lines, and projection onto single guide lines.
#include <gtest/gtest.h>

#include "editor/snap_data.h"
#include "editor/tests/editor_test_support.h"

namespace model_editor {
namespace {

using math::geometry2D::Point;

TEST(GridRounding, RoundsToTheNearerStepKeepingTiesTruncated)
{
    struct Case {
        double u;
        double step;
        double expected;
    };
    for (const Case c : {Case{149, 100, 100}, Case{151, 100, 200}, Case{150, 100, 100}, Case{-151, 100, -200},
                         Case{-149, 100, -100}, Case{-150, 100, -100}, Case{14, 10, 10}, Case{16, 10, 20},
                         Case{0, 10, 0}, Case{37, 0, 37}, Case{-37, -5, -37}})
        EXPECT_EQ(SnapData::roundToStep(c.u, c.step), c.expected) << c.u << " step " << c.step;
}

// An editor showing the model 1:1 in a 1000 x 1000 window from (-500, -500),
// so that model units are pixels.
class EditorSnapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor_.resize(1000, 1000);
        canvas().setWorldRectXYWH(-500, -500, 1000, 1000);
    }
    EditorCanvas& canvas() { return *editor_.getCanvas(); }
    Point snap(const Point& p) { return canvas().snapPoint(canvas().worldToScreen(p), p); }
    // A view whose snap segments are the faces of two walls crossing at right
    // angles: x = 0 and x = 200 up the page, y = 0 and y = 200 across.
    void showCrossingWalls()
    {
        auto faces = boost::make_shared<test::FakeView>(test::box(-400, -400, 400, 400));
        faces->addSegment({Point(0, -400), Point(0, 400)});
        faces->addSegment({Point(200, -400), Point(200, 400)});
        faces->addSegment({Point(-400, 0), Point(400, 0)});
        faces->addSegment({Point(-400, 200), Point(400, 200)});
        editor_.shown.push_back(faces);
        editor_.update();
    }

    test::TestEditor editor_;
};

TEST_F(EditorSnapping, WithGeometryOffTheGridStepRoundsFromTheReference)
{
    editor_.setGeometrySnapOff();
    editor_.setGridSnapOn();
    EXPECT_EQ(snap(Point(149, 151)), Point(100, 200));
    EXPECT_EQ(snap(Point(150, -151)), Point(100, -200));
    editor_.setGridSnapOff();
    EXPECT_EQ(snap(Point(14, 16)), Point(10, 20));
    EXPECT_TRUE(canvas().activeGuidePoints().empty());
}

TEST_F(EditorSnapping, NearAFaceCrossingTheCursorSnapsToItWithBothGuideLines)
{
    showCrossingWalls();
    EXPECT_EQ(snap(Point(230, 165)), Point(200, 200));
    const std::vector<Point> guides{Point(0, 200), Point(10, 200), Point(200, 0), Point(200, 10)};
    EXPECT_EQ(canvas().activeGuidePoints(), guides);
    // The nearest of the crossings within 50 units wins.
    EXPECT_EQ(snap(Point(20, -30)), Point(0, 0));
}

TEST_F(EditorSnapping, AwayFromCrossingsTheCursorProjectsOntoANearLine)
{
    showCrossingWalls();
    // Grid-rounded to (100, 200), which lies on the face y = 200.
    EXPECT_EQ(snap(Point(98, 203)), Point(100, 200));
    EXPECT_EQ(canvas().activeGuidePoints(), (std::vector<Point>{Point(0, 200), Point(10, 200)}));
    // Farther than 6 pixels from every line: only grid rounding.
    EXPECT_EQ(snap(Point(98, 273)), Point(100, 270));
    EXPECT_TRUE(canvas().activeGuidePoints().empty());
}

TEST_F(EditorSnapping, LineAboveAllOthersCatchesTheCursorWithinSixPixels)
{
    auto face = boost::make_shared<test::FakeView>(test::box(-400, 0, 400, 400));
    face->addSegment({Point(-400, 303), Point(400, 303)});
    face->addSegment({Point(-400, 0), Point(400, 0)});
    editor_.shown.push_back(face);
    editor_.update();
    EXPECT_EQ(snap(Point(98, 307)), Point(100, 303));
    EXPECT_EQ(snap(Point(98, 320)), Point(100, 320));
}

TEST_F(EditorSnapping, ObliqueLinesCrossEachOtherAndTheStraightOnes)
{
    auto view = boost::make_shared<test::FakeView>(test::box(-400, -400, 400, 400));
    view->addSegment({Point(0, 0), Point(100, 100)});
    view->addSegment({Point(0, 200), Point(100, 100)});
    view->addSegment({Point(-400, 50), Point(400, 50)});
    editor_.shown.push_back(view);
    editor_.update();
    EXPECT_EQ(snap(Point(110, 95)), Point(100, 100));
    EXPECT_EQ(snap(Point(40, 60)), Point(50, 50));
    // Off the crossings, near the line y = x.
    EXPECT_EQ(snap(Point(-150, -148)), Point(-150, -150));
    Point a;
    Point b;
    ASSERT_TRUE(canvas().findGuideLineThrough(Point(-150, -150), a, b));
    EXPECT_EQ(a, Point(0, 0));
    EXPECT_EQ(b, Point(100, 100));
    ASSERT_TRUE(canvas().findGuideLineThrough(Point(333, 50), a, b));
    EXPECT_EQ(a, Point(0, 50));
    EXPECT_EQ(b, Point(1, 50));
    EXPECT_FALSE(canvas().findGuideLineThrough(Point(333, 51), a, b));
}

TEST_F(EditorSnapping, GeometrySnapOffDropsTheCandidatesAndOnRebuildsThem)
{
    showCrossingWalls();
    EXPECT_EQ(canvas().snapData().candidates().size(), 4u);
    editor_.setGeometrySnapOff();
    EXPECT_TRUE(canvas().snapData().candidates().empty());
    EXPECT_EQ(snap(Point(196, 196)), Point(200, 200));
    EXPECT_TRUE(canvas().activeGuidePoints().empty());
    editor_.setGeometrySnapOn();
    EXPECT_EQ(canvas().snapData().candidates().size(), 4u);
}

}  // namespace
}  // namespace model_editor
