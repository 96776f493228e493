#include "model/walls/embrasure.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/core/object_guided_by_2_points.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_profile.h"

namespace {

using logic_model::Embrasure;
using logic_model::EmbrasureContour;
using logic_model::EmbrasurePlacement;
using math::geometry3D::Point;

// A new contour is a rectangle whose parameters are height and then width, so they are filled by
// position.
EmbrasureContour rectangle(double h, double w)
{
    EmbrasureContour c;
    std::vector<logic_model::contur_param> params = c.getParams();
    params[0].value = h;
    params[1].value = w;
    EXPECT_TRUE(c.setParams(params));
    return c;
}

// A wall as the opening sees it: a parent with a section, counting the change
// reports that reach it.
class SectionedWall : public logic_model::ObjectGuidedBy2Points {
public:
    explicit SectionedWall(const logic_model::BeamProfile& s) : section(s) { resetUpdateState(); }
    // Hands out a pointer to the wall's own section, so it is valid only while the wall lives.
    logic_model::BeamProfile* getProfile() override { return &section; }
    double getWidth() const override { return section.getWidth(); }
    // The height here is that of one row, not of a whole wall.
    double getHeight() const override { return section.getRowHeight(); }
    double getLength() const override { return 6000.0; }
    void setLocalTransform(const math::geometry3D::Affine&) override {}
    Point getStartPoint() const override { return {}; }
    Point getEndPoint() const override { return {}; }
    void setGuidePoints(const Point&, const Point&) override {}
    // Only counts the report and does not pass it on to the base class.
    void onChildChanged(logic_model::ModelElement*) override { ++reports; }

    logic_model::BeamProfile section;
    int reports = 0;
};

TEST(Embrasure, NewOpeningIsAnEmptyOpeningAtTheWallStart)
{
    const Embrasure e(nullptr);
    EXPECT_EQ(e.getKind(), Embrasure::kEmptyOpening);
    EXPECT_EQ(e.getOrientation(), 0);
    EXPECT_EQ(e.getOffset(), 0.0);
    EXPECT_EQ(e.getLevel(), 0.0);
    EXPECT_FALSE(e.getPlacement().inCourses);
    EXPECT_EQ(e.getContour().getKind(), 0);
    EXPECT_FALSE(e.isChangePending());
}

TEST(Embrasure, NarrowerOrWiderContourKeepsTheFarEdgeUnlessTheOffsetIsKept)
{
    Embrasure e(EmbrasurePlacement{1000, 0, true}, rectangle(2000, 900), Embrasure::kWindow);
    EXPECT_DOUBLE_EQ(e.getFarEdge(), 1900.0);

    // With false the far edge stays put and the offset gives way: 1900 - 1200 = 700. The move also
    // clears the course flag of the placement.
    e.setContour(rectangle(2000, 1200), false);
    EXPECT_DOUBLE_EQ(e.getOffset(), 700.0);
    EXPECT_DOUBLE_EQ(e.getFarEdge(), 1900.0);
    EXPECT_FALSE(e.getPlacement().inCourses);

    // With true the offset of 700 stays and the far edge moves instead, to 700 + 600 = 1300. The
    // top is level 0 plus the height of 2100.
    e.setContour(rectangle(2100, 600), true);
    EXPECT_DOUBLE_EQ(e.getOffset(), 700.0);
    EXPECT_DOUBLE_EQ(e.getWidth(), 600.0);
    EXPECT_DOUBLE_EQ(e.getTop(), 2100.0);
}

TEST(Embrasure, PositionIsTheFrameTranslation)
{
    Embrasure e(EmbrasurePlacement{0, 0, true}, rectangle(2000, 900), Embrasure::kDoor);
    // y becomes the level and z the offset along the wall. Both are then plain lengths, so the
    // course flag is cleared.
    e.setPosition(Point(0, 500, 2000));
    EXPECT_EQ(e.getOffset(), 2000.0);
    EXPECT_EQ(e.getLevel(), 500.0);
    EXPECT_FALSE(e.getPlacement().inCourses);
    EXPECT_EQ(e.getPosition(), Point(0, 500, 2000));
    EXPECT_EQ(e.localTransform(), math::geometry3D::Affine::translation(0, 500, 2000));
    // Contour point 2 is the corner (0, 2000, 900). Shifted by level 500 and offset 2000 it
    // becomes (0, 2500, 2900).
    EXPECT_EQ(e.localTransform().apply(e.getContourPoints()[2]), Point(0, 2500, 2900));
}

TEST(Embrasure, PlacementIsReplacedWhole)
{
    Embrasure e(nullptr);
    // A level of 4 with the flag set is a course count. It is returned as stored, not turned into
    // a length.
    e.setPlacement(EmbrasurePlacement{300, 4, true});
    const EmbrasurePlacement p = e.getPlacement();
    EXPECT_EQ(p.offset, 300.0);
    EXPECT_EQ(p.level, 4.0);
    EXPECT_TRUE(p.inCourses);
}

// The orientation after each of n turns, from 0.
std::vector<int> turns(int kind, int n)
{
    Embrasure e(EmbrasurePlacement{}, EmbrasureContour(), kind);
    std::vector<int> seen;
    for (int i = 0; i < n; ++i) {
        e.flipOrientation();
        seen.push_back(e.getOrientation());
    }
    return seen;
}

TEST(Embrasure, DoorTurnsThroughFourPositionsAndWindowThroughTwo)
{
    // A door runs through 0, 2, 3, 1 and back to 0, which is not numeric order. A window switches
    // between 0 and 1, and an empty opening does not turn.
    EXPECT_EQ(turns(Embrasure::kDoor, 4), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(turns(Embrasure::kWindow, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(turns(Embrasure::kEmptyOpening, 2), (std::vector<int>{0, 0}));

    Embrasure window(EmbrasurePlacement{}, EmbrasureContour(), Embrasure::kWindow);
    // A window can be given a door's orientation. Turning it goes from 2 to 3 and does not fall
    // back to 0 or 1.
    window.setOrientation(2);
    window.flipOrientation();
    EXPECT_EQ(window.getOrientation(), 3);
    // Values outside 0 to 3 are stored as given, and a turn leaves them alone.
    for (int outside : {4, -1}) {
        window.setOrientation(outside);
        window.flipOrientation();
        EXPECT_EQ(window.getOrientation(), outside);
    }
}

TEST(Embrasure, RefitTakesTheWallsRowHeightForCourseCounts)
{
    SectionedWall wall(logic_model::BeamProfile::makeLogProfile());
    Embrasure e(&wall);
    EmbrasureContour c = rectangle(2000, 900);
    std::vector<logic_model::contur_param> params = c.getParams();
    params[0].value = 10;
    params[0].inCourses = true;
    // The contour first carries a scale of its own, different from the wall's: 10 * 200 = 2000.
    // Putting it into the opening keeps that scale until the refit.
    c.setScale(200);
    ASSERT_TRUE(c.setParams(params));
    e.setContour(c, true);
    EXPECT_DOUBLE_EQ(e.getHeight(), 2000.0);

    // The refit replaces the scale with the wall's row height of 170, so ten courses become 1700.
    // The depth of 220 is the width of the wall's section.
    e.refitToRowHeight();
    EXPECT_DOUBLE_EQ(e.getContour().getScale(), 170.0);
    EXPECT_DOUBLE_EQ(e.getHeight(), 1700.0);
    EXPECT_DOUBLE_EQ(e.getDepth(), 220.0);
}

TEST(Embrasure, FreeOutlineKeepsItsPointsOnRefit)
{
    SectionedWall wall(logic_model::BeamProfile::makeLogProfile());
    Embrasure e(&wall);
    EmbrasureContour c;
    c.setPoints({Point(0, 0, 0), Point(0, 800, 0), Point(0, 0, 500)});
    e.setContour(c, true);
    // A free outline has no course counts to scale, so its three points and its height of 800
    // remain.
    e.refitToRowHeight();
    EXPECT_EQ(e.getContourPoints().size(), 3u);
    EXPECT_DOUBLE_EQ(e.getHeight(), 800.0);
}

TEST(Embrasure, WithoutAWallThereIsNoDepthAndNothingToRefit)
{
    Embrasure e(EmbrasurePlacement{}, rectangle(2000, 900), Embrasure::kWindow);
    // With no parent there is no row height to take, so the call changes nothing and the scale
    // stays 0.
    e.refitToRowHeight();
    EXPECT_EQ(e.getContour().getScale(), 0.0);
    EXPECT_EQ(e.getDepth(), 0.0);
}

TEST(Embrasure, MovesReportToTheWallOnceEach)
{
    SectionedWall wall(logic_model::BeamProfile::makeLogProfile());
    Embrasure e(&wall);
    // Discards reports that may have arrived while the opening was being created, so the counts
    // below belong to the moves alone.
    wall.reports = 0;
    e.setPosition(Point(0, 100, 200));
    EXPECT_EQ(wall.reports, 1);
    // This changes both the contour and the offset, yet the wall hears of it once.
    e.setContour(rectangle(1000, 500), false);
    EXPECT_EQ(wall.reports, 2);
    // Kind and orientation are stored without a report.
    e.setKind(Embrasure::kDoor);
    e.flipOrientation();
    EXPECT_EQ(wall.reports, 2);
}

TEST(Embrasure, CopyTakesContourPlacementKindOrientationAndWall)
{
    // The wall is declared before the openings and so is destroyed after them, as they hold a
    // pointer to it.
    SectionedWall wall(logic_model::BeamProfile::makeLogProfile());
    Embrasure e(&wall);
    e.setContour(rectangle(2000, 900), true);
    e.setPlacement(EmbrasurePlacement{1500, 300, false});
    e.setKind(Embrasure::kDoor);
    e.setOrientation(3);
    const Embrasure copy(e);
    // The copy refers to the same wall object; the wall is not duplicated.
    EXPECT_EQ(copy.getParent(), &wall);
    EXPECT_EQ(copy.getOffset(), 1500.0);
    EXPECT_EQ(copy.getLevel(), 300.0);
    EXPECT_EQ(copy.getKind(), Embrasure::kDoor);
    EXPECT_EQ(copy.getOrientation(), 3);
    EXPECT_EQ(copy.getContourPoints(), e.getContourPoints());

    Embrasure assigned(nullptr);
    // Assignment also replaces the parent, so an opening that had none now belongs to the wall.
    assigned = e;
    EXPECT_EQ(assigned.getParent(), &wall);
    EXPECT_EQ(assigned.getOrientation(), 3);
    EXPECT_EQ(assigned.getWidth(), 900.0);
}

}  // namespace
