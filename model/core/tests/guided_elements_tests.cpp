#include <gtest/gtest.h>

#include "model/core/object_guided_by_2_points.h"
#include "model/core/object_guided_by_n_points.h"
#include "model_test_support.h"

using math::geometry3D::Point;
using math::geometry3D::translation;
using logic_model::ObjectGuidedByNPoints;

TEST(ObjectGuidedByNPoints, FirstPointBecomesOriginOfTheFrame)
{
    ObjectGuidedByNPoints plate;
    plate.addPoint(Point(1000.0, 250.0, 2000.0));
    ASSERT_EQ(plate.getPointCount(), 1);
    EXPECT_EQ(plate.getPoints()[0], Point(0.0, 0.0, 0.0));
    // The frame takes x and z from the first point but not its height of 250, and the point itself
    // is stored as zero.
    EXPECT_EQ(plate.localTransform(), translation(1000.0, 0.0, 2000.0));

    plate.addPoint(Point(1500.0, 0.0, 2000.0));
    ASSERT_EQ(plate.getPointCount(), 2);
    // Stored relative to the frame: 1500 - 1000 = 500 along x.
    EXPECT_EQ(plate.getPoints()[1], Point(500.0, 0.0, 0.0));
}

TEST(ObjectGuidedByNPoints, TransformedPointsAreInTheParentFrame)
{
    ObjectGuidedByNPoints plate;
    plate.addPoint(Point(1000.0, 250.0, 2000.0));
    plate.addPoint(Point(1500.0, 0.0, 2000.0));
    // The list starts with a marker point to show that getTransformedPoints appends and does not
    // clear what it is given.
    std::vector<Point> out{Point(-1.0, -1.0, -1.0)};
    plate.getTransformedPoints(out);
    EXPECT_EQ(out, (std::vector<Point>{Point(-1.0, -1.0, -1.0), Point(1000.0, 0.0, 2000.0),
                                       Point(1500.0, 0.0, 2000.0)}));
}

TEST(ObjectGuidedByNPoints, ClearPointsThenAddRebasesTheFrame)
{
    ObjectGuidedByNPoints plate;
    plate.addPoint(Point(1000.0, 0.0, 2000.0));
    plate.clearPoints();
    EXPECT_EQ(plate.localTransform(), translation(1000.0, 0.0, 2000.0));  // kept until a point comes
    plate.addPoint(Point(-300.0, 0.0, 40.0));
    EXPECT_EQ(plate.localTransform(), translation(-300.0, 0.0, 40.0));
    EXPECT_EQ(plate.getPoints()[0], Point());
}

TEST(ObjectGuidedByNPoints, PointsGivenAtConstructionAreKeptAsTheyAre)
{
    // Neither point is at the origin and both have a height, so any rebasing or flattening by the
    // constructor would show.
    const std::vector<Point> points{Point(1.0, 7.0, 2.0), Point(3.0, -4.0, 5.0)};
    ObjectGuidedByNPoints plate(points);
    EXPECT_EQ(plate.getPoints(), points);
    EXPECT_EQ(plate.getParent(), nullptr);
}

TEST(ObjectGuidedByNPoints, GlobalPointGoesThroughTheParentFrame)
{
    model_test::ProbeElement basement;
    basement.frame = translation(0.0, 500.0, 0.0);
    ObjectGuidedByNPoints plate(&basement);
    plate.addPoint(Point(1000.0, 0.0, 2000.0));
    plate.addPoint(Point(1500.0, 0.0, 2000.0));
    // The plate's own frame adds 1000 to the stored x of 500, and the parent's frame then lifts
    // the point by 500.
    EXPECT_EQ(plate.getGlobalPoint(1), Point(1500.0, 500.0, 2000.0));
}

TEST(ObjectGuidedByNPoints, GlobalPointPastTheEndIsTheOrigin)
{
    ObjectGuidedByNPoints plate;
    plate.addPoint(Point(1000.0, 0.0, 2000.0));
    EXPECT_EQ(plate.getGlobalPoint(1), Point());
    // The largest unsigned index would slip past a range check that adds one to it, since the sum
    // wraps to zero.
    EXPECT_EQ(plate.getGlobalPoint(~0u), Point());
}

namespace {

// A guided element that keeps its guide points as given.
class GuidedLine : public logic_model::ObjectGuidedBy2Points {
public:
    logic_model::BeamProfile* getProfile() override { return nullptr; }
    double getWidth() const override { return 0.0; }
    double getHeight() const override { return 0.0; }
    double getLength() const override { return (end - start).length(); }
    void setLocalTransform(const math::geometry3D::Affine&) override {}
    Point getStartPoint() const override { return start; }
    Point getEndPoint() const override { return end; }
    // Stores both ends unchanged. setStartPoint and setEndPoint are not overridden, so the test
    // below runs the base class's versions.
    void setGuidePoints(const Point& s, const Point& e) override
    {
        start = s;
        end = e;
    }
    Point start;
    Point end{0.0, 0.0, 1000.0};
};

}  // namespace

TEST(ObjectGuidedBy2Points, MovingOneEndKeepsTheOther)
{
    GuidedLine line;
    line.setStartPoint(Point(0.0, 0.0, -500.0));
    EXPECT_EQ(line.getEndPoint(), Point(0.0, 0.0, 1000.0));
    // The start was moved before this, so the check below expects the moved start and not the
    // initial one.
    line.setEndPoint(Point(200.0, 0.0, 0.0));
    EXPECT_EQ(line.getStartPoint(), Point(0.0, 0.0, -500.0));
}
