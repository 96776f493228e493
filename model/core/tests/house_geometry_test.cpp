/*
 * Checks the figures a house works out from its parts: the heights at which they stand, the
 * extents they cover and the part numbers of its columns. Heights and column numbers are read
 * after a call to updateElevations or groupColumns, which takes in the parts added before it.
 */
#include <gtest/gtest.h>

#include "model/core/basement.h"
#include "model/core/tests/house_test_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/column.h"
#include "model/walls/substrate_beam.h"

using house_test::HouseFixture;
using logic_model::BeamProfile;
using math::geometry3D::Point;

namespace {

class HouseGeometry : public HouseFixture {
protected:
    // A house takes a column just when a column profile is active. The first profile of a kind
    // becomes active on being added, so this is enough.
    void addColumnProfile()
    {
        logic_model::Profile post;
        post.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(post);
    }
};

// Points are row vectors here: row 3 of the matrix holds the translation, and its element 1 is the
// height y.
double elevation(const math::geometry3D::Affine& frame) { return frame.m[3][1]; }

}  // namespace

TEST_F(HouseGeometry, ElevationsStackSillBeamsAndFoundationUnderTheWalls)
{
    house().updateElevations();
    EXPECT_DOUBLE_EQ(elevation(house().getBasement().localTransform()), 0.0);

    house().addBasementBand(Point(0, 0, 0), Point(6000, 0, 0));
    house().addSubstrateBeam(Point(0, 0, 0), Point(6000, 0, 0), BeamProfile(100, 150, 150, 0, "Брус", "Бр"));
    house().addSubstrateBeam(Point(0, 0, 0), Point(0, 0, 6000), BeamProfile(100, 200, 200, 0, "Брус", "Бр"));
    logic_model::Wall* wall = draw(Point(0, 0, 0), Point(0, 0, 5000));
    math::geometry3D::Affine raised = wall->localTransform();
    // Lifts the wall off its level, so the 0 expected at the end has to come from
    // updateElevations.
    raised.m[3][1] = 300.0;
    wall->setLocalTransform(raised);
    house().updateElevations();
    // Both beams stand at -200, the height of the second one, although the first is just 150 high.
    // The foundation lies 500 lower still, at -700.
    for (const auto& beam : house().getSubstrateBeams())
        EXPECT_DOUBLE_EQ(elevation(beam.localTransform()), -200.0);
    EXPECT_DOUBLE_EQ(elevation(house().getBasement().localTransform()), -700.0);
    EXPECT_DOUBLE_EQ(elevation(wall->localTransform()), 0.0);
}

TEST_F(HouseGeometry, ExtentOfTheHousesParts)
{
    const math::Extent empty = house().getExtent();
    EXPECT_DOUBLE_EQ(empty.left, 0.0);
    EXPECT_DOUBLE_EQ(empty.right, 0.0);

    logic_model::Profile tall;
    tall.setSection(BeamProfile(220, 200, "Бревно", "Б"));
    logic_model::Profile* p = house().getProfileLibrary()->addProfile(tall);
    // The fixture's profile was added first and is still the active one, so the new profile has to
    // be chosen by hand.
    house().getProfileLibrary()->setActiveProfile(p->getIndexInLibrary(), logic_model::Profile::kWalls);
    basic().halfLogPosition = 0;  // whole courses only along x
    draw(Point(0, 0, 0), Point(5000, 0, 0), 9);
    const math::Extent e = house().getExtent();
    EXPECT_NEAR(e.left, 0.0, 1e-9);
    EXPECT_NEAR(e.right, 5000.0, 1e-9);
    EXPECT_NEAR(e.bottom, 0.0, 1e-9);  // y range: bottom below, top above
    // Courses 0 to 9 are ten whole courses of row height 200, which makes 2000. The z range stays
    // 0 to 0 although the log is 220 thick: the extent follows the wall's line, not its faces.
    EXPECT_NEAR(e.top, 2000.0, 1e-9);
    EXPECT_NEAR(e.zmin, 0.0, 1e-9);
    EXPECT_NEAR(e.zmax, 0.0, 1e-9);

    // Through the house's own placement, whatever house is current.
    logic_model::House other(house());
    other.setTransform(math::geometry3D::translation(10, 0, 0));
    const math::Extent moved = other.getTransformedExtent();
    EXPECT_NEAR(moved.left, 10.0, 1e-9);
    EXPECT_NEAR(moved.right, 5010.0, 1e-9);
}

TEST_F(HouseGeometry, PointsExtentOfNegativePoints)
{
    const std::vector<Point> pts = {Point(-5, -6, -7), Point(-1, -2, -3)};
    const math::Extent e = logic_model::getPointsExtent(pts.begin(), pts.end());
    // With all points negative, a maximum that started from 0 would stay at 0 and never reach -1.
    EXPECT_DOUBLE_EQ(e.right, -1.0);
    EXPECT_DOUBLE_EQ(e.top, -2.0);
    EXPECT_DOUBLE_EQ(e.zmax, -3.0);
}

TEST_F(HouseGeometry, ColumnsOfOneRoundedLengthShareTheirPartNumber)
{
    addColumnProfile();
    house().addColumn(Point(0, 0, 0), 2999.6);
    house().addColumn(Point(1000, 0, 0), 3000.4);
    house().groupColumns();
    // 2999.6 and 3000.4 both round to 3000, so the two columns are one part.
    EXPECT_EQ(house().getColumnPartNumber(house().getColumn(0)), 1);
    EXPECT_EQ(house().getColumnPartNumber(house().getColumn(1)), 1);
    house().addColumn(Point(2000, 0, 0), 2500);
    house().groupColumns();
    // Shorter parts come first: the 2500 column takes number 1 and the 3000 ones move to 2. A part
    // number therefore holds just until the next grouping.
    EXPECT_EQ(house().getColumnPartNumber(house().getColumn(2)), 1);
    EXPECT_EQ(house().getColumnPartNumber(house().getColumn(0)), 2);
}
