/*
 * Pins down when two report parameters count as equal and that copies equal their source. Small
 * helpers build a slab or axis parameter from just the values under test, and a reference is then
 * compared with variations of it. Several checks ask both sides, since equals() has to answer
 * alike in either direction.
 */
#include "report/pages/report_params.h"

#include <gtest/gtest.h>

namespace {

using namespace logic_model::report;
using math::geometry3D::Point;

ReportSlabParam slabAt(double level)
{
    ReportSlabParam param;
    param.init(level, false, 0);
    return param;
}

TEST(ReportParams, SlabLevelsMatchInWholeMillimetresTiesDown)
{
    // 2999.6 rounds to 3000, as do 3000.4 and the tie 3000.5; 3000.6 rounds to 3001 and differs.
    const ReportSlabParam reference = slabAt(2999.6);
    EXPECT_TRUE(reference.equals(slabAt(3000.4)));
    EXPECT_TRUE(reference.equals(slabAt(3000.5)));
    EXPECT_FALSE(reference.equals(slabAt(3000.6)));
    ReportSlabParam partList;
    // The level matches after rounding, so the flag alone makes this one differ.
    partList.init(3000, true, 0);
    EXPECT_FALSE(reference.equals(partList));
}

ReportAxisWallsParam axis(Point start, Point end)
{
    ReportAxisWallsParam param;
    param.set(start, end, false);
    return param;
}

TEST(ReportParams, AxesMatchOnOneLineWhateverLengthOrDirection)
{
    // The reference runs along z at x = 0. Height y, direction and position along z do not matter
    // to the match; moving x by 1 does.
    const ReportAxisWallsParam reference = axis({0, 0, 0}, {0, 0, 6000});
    EXPECT_TRUE(reference.equals(axis({0, 500, 9000}, {0, 0, 1000})));   // shorter, reversed, higher
    EXPECT_TRUE(reference.equals(axis({0, 0, 7000}, {0, 0, 8000})));     // same line, apart
    EXPECT_FALSE(reference.equals(axis({1, 0, 0}, {1, 0, 6000})));       // parallel, 1 mm off
}

TEST(ReportParams, DifferentKindsDifferAtTheTypeCode)
{
    ReportBeamsCutsSpecificationParam map;
    ReportRowsSpecificationParam rows;
    EXPECT_FALSE(map.equals(rows));
    EXPECT_FALSE(rows.equals(map));
    EXPECT_TRUE(ReportBasementParam().equals(ReportBasementParam()));
    EXPECT_FALSE(ReportBasementParam().equals(ReportSubBeamParam()));
}

TEST(ReportParams, PicturesOfCodeFourMatchOnlyWithTheSameCamera)
{
    View3D::Snap3DParams a, b;
    a.eye = Point(0, 0, 1000);
    b.eye = Point(5000, 0, 1000);
    ReportSnap3DParam first, second;
    first.setView(a);
    second.setView(b);
    EXPECT_FALSE(first.equals(second));
    // With code 0 the differing eye points no longer count. The views are set again so that both
    // parameters get the new code.
    a.code = b.code = 0;
    first.setView(a);
    second.setView(b);
    EXPECT_TRUE(first.equals(second));
}

TEST(ReportParams, RoofRecordsCopyWhole)
{
    ReportRoofParam roof;
    roof.set("Крыша 1", 2500, 6100.5);
    const std::unique_ptr<ReportParam> clone = roof.clone();
    const ReportRoofParam copy(roof);
    // The clone and the copy constructor are separate ways to copy, so one loop puts both through
    // the same checks.
    for (const ReportRoofParam* r : {static_cast<const ReportRoofParam*>(clone.get()), &copy}) {
        EXPECT_EQ(r->getTitle(), "Крыша 1");
        EXPECT_EQ(r->getLowerLevel(), 2500);
        EXPECT_EQ(r->getUpperLevel(), 6100.5);
        EXPECT_TRUE(r->equals(roof));
    }
    ReportRoofParam other;
    other.set("Крыша 2", 2500, 6100.5);
    EXPECT_FALSE(other.equals(roof));
    EXPECT_EQ(cloneParam(nullptr), nullptr);
}

// Roofs of one name and height are told apart by their place in the house; a
// record that names no place (saved before) stands for either.
TEST(ReportParams, RoofRecordsOfOneTitleDifferByTheRoofsPlace)
{
    ReportRoofParam first, second, unplaced;
    for (ReportRoofParam* r : {&first, &second, &unplaced})
        r->set("План кровли: Кровля", 2500, 6100);
    // Title and levels are identical, so the index is the only difference; unplaced is given none.
    first.setRoofIndex(0);
    second.setRoofIndex(1);
    EXPECT_FALSE(first.equals(second));
    EXPECT_FALSE(second.equals(first));
    EXPECT_TRUE(first.equals(*first.clone()));
    EXPECT_TRUE(second.clone()->equals(second));
    for (const ReportRoofParam* placed : {&first, &second}) {
        // Equality is not transitive here: unplaced equals both first and second, which differ
        // from each other.
        EXPECT_TRUE(unplaced.equals(*placed));
        EXPECT_TRUE(placed->equals(unplaced));
    }
}

}  // namespace
