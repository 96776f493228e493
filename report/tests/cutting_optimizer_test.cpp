/*
 * Checks how parts are sorted into groups, packed onto stock bars and accounted for to the
 * millimetre. Most tests go through optimise(), where results[group][band] is one map with its
 * bars, and parts that cannot be placed come back in leftOut. Others drive CuttingOptimizer step
 * by step, because its groups can be read after groupParts() and before optimize() packs them.
 * Parts are passed as plain pointers and found again by address in the results, so the walls and
 * members of a test must outlive both.
 */
#include "report/cutting/cutting_optimizer.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "report/tests/cutting_test_support.h"

namespace {

using namespace logic_model;
using namespace logic_model::report;
using cutting_test::CourseWall;
using cutting_test::Member;

const BeamProfile kBar(150, 150, 150, 0, "Брус", "Б");
// Differs from kBar in its first measure only and has the same abbreviation, so a group split
// between the two comes from the section and not from its name.
const BeamProfile kOtherBar(200, 150, 150, 0, "Брус", "Б");

// The list of left-out parts stands before the numbers so that these can have defaults: a cut of
// 5, no allowance, stock of 6000, and leftovers kept from 600 up.
CuttingResults optimise(const CuttingPartList& parts, std::list<double> bounds, std::list<CuttingPartList>& leftOut,
                        double kerf = 5, double allowance = 0, double stock = 6000, double minimum = 600)
{
    return runCuttingOptimization(parts, kerf, allowance, stock, minimum, std::move(bounds), leftOut);
}

TEST(StockLength, TakesTheNumberItsFieldTookAndReadsOlderTextsAsBefore)
{
    // The number ends at the first character that does not belong to it, so "3o00" gives 3. A
    // comma counts as the decimal sign and spaces around the number are ignored. A text without a
    // number gives 0, and so does one too large for a double, such as "1e999".
    const std::pair<std::string, double> cases[] = {
        {"6000", 6000}, {"6000,5", 6000.5}, {" 12 ", 12}, {"99999999999999999999", 1e20},
        {"1" + std::string(299, '0'), 1e299}, {"-0", 0},
        // Texts the field no longer lets through, as stored files may hold them.
        {"3o00", 3}, {"6o0", 6}, {"", 0}, {"мм", 0}, {"1e999", 0}};
    // The comparison is exact. "-0" passes because negative zero equals zero.
    for (const auto& [text, length] : cases)
        EXPECT_EQ(stockLengthOf(text), length) << text;
}

TEST(CuttingOptimizer, ABoundBeyondAnyCourseKeepsEveryCourseInOneBand)
{
    CourseWall wall;
    CommonBeam* a = wall.log(5, 4000);
    CommonBeam* b = wall.log(15, 1000);
    std::list<CuttingPartList> leftOut;
    // The bound is far beyond the range of an int, so it must not be squeezed into one on the way.
    // Both logs share a bar: 4000 + 5 + 1000 + 5 = 5010 of 6000.
    const CuttingResults results = optimise({a, b}, {1e20}, leftOut);
    EXPECT_TRUE(leftOut.empty());
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 1u);
    EXPECT_EQ(results[0][0].bars.size(), 1u);
}

TEST(CuttingOptimizer, LeftoverOfFirstBandFeedsTheNextBandAndHighCoursesAreLeftOut)
{
    CourseWall wall;
    CommonBeam* a = wall.log(5, 4000);
    CommonBeam* b = wall.log(15, 1000);
    CommonBeam* c = wall.log(25, 1000);
    std::list<CuttingPartList> leftOut;
    // The bounds are given out of order on purpose; the maps must still come as courses 0-10, then
    // 10-20. Course 25 lies above the last bound and has no band.
    const CuttingResults results = optimise({a, b, c}, {20, 10}, leftOut);

    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut.front(), CuttingPartList{c});
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 2u);
    const CuttingMap& first = results[0][0];
    EXPECT_EQ(first.stockLength, 6000);
    EXPECT_EQ(first.lowerRow, 0);
    EXPECT_EQ(first.upperRow, 10);
    EXPECT_FALSE(first.fromRemainders);
    ASSERT_EQ(first.bars.size(), 1u);
    EXPECT_EQ(first.bars[0].parts, CuttingPartList{a});
    EXPECT_DOUBLE_EQ(first.bars[0].cutLoss, 5);
    // 6000 - 4000 - 5 = 1995, which is over the minimum of 600 and so is kept for the next band.
    EXPECT_DOUBLE_EQ(first.bars[0].remaining, 1995);
    const CuttingMap& second = results[0][1];
    // A map cut from remainders has no single stock length and gives 0; the length of each piece
    // is in its bar's pieceLength.
    EXPECT_EQ(second.stockLength, 0);
    EXPECT_EQ(second.lowerRow, 10);
    EXPECT_EQ(second.upperRow, 20);
    EXPECT_TRUE(second.fromRemainders);
    ASSERT_EQ(second.bars.size(), 1u);
    EXPECT_DOUBLE_EQ(second.bars[0].pieceLength, 1995);
    EXPECT_EQ(second.bars[0].parts, CuttingPartList{b});
    EXPECT_DOUBLE_EQ(second.bars[0].cutLoss, 5);
    // The piece of 1995 gives up 1000 for the part and 5 for the cut.
    EXPECT_DOUBLE_EQ(second.bars[0].remaining, 990);
}

// One row of the table below. The number of bars is for the whole case, while the remainder and
// the loss are those of the first bar.
struct SawCutCase {
    std::vector<double> parts;
    std::size_t bars;
    double remaining;
    double cutLoss;
};

std::string lengths(const std::vector<double>& parts, const char* separator)
{
    // A stream writes six significant digits unless told otherwise: 5999.95 comes out whole, but
    // 5999.951 would give the same text. Two cases that differ only further on would get the same
    // test name, which gtest does not accept.
    std::ostringstream out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out << (i ? separator : "") << parts[i];
    return out.str();
}

// "parts_3000_2995", "parts_5999p95": the case's parts, the same in every
// build, in test lists instead of the bytes of the case.
std::string sawCutName(const ::testing::TestParamInfo<SawCutCase>& info)
{
    // Test names may hold only letters, digits and underscores, hence the "p" for the decimal
    // point.
    std::string name = "parts_" + lengths(info.param.parts, "_");
    for (char& c : name)
        if (c == '.')
            c = 'p';
    return name;
}

// gtest finds this function through the type of its argument, so it has to stay in the namespace
// of SawCutCase.
void PrintTo(const SawCutCase& c, std::ostream* out)
{
    *out << "parts " << lengths(c.parts, " ") << ": " << c.bars << " bar(s), " << c.remaining << " left, "
         << c.cutLoss << " lost to the saw";
}

class SawCut : public ::testing::TestWithParam<SawCutCase> {};

TEST_P(SawCut, IsChargedOnlyForMaterialLeftBehind)
{
    // Owns the members while parts holds their plain addresses. When the vector grows it moves the
    // owning pointers and not the members, so the addresses stay valid.
    std::vector<std::unique_ptr<Member>> members;
    CuttingPartList parts;
    for (double length : GetParam().parts) {
        members.push_back(std::make_unique<Member>(CommonBeam::kColumnKind, length, &kBar));
        parts.push_back(members.back().get());
    }
    std::list<CuttingPartList> leftOut;
    const CuttingResults results = optimise(parts, {}, leftOut);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 1u);
    const std::vector<CuttingBar>& bars = results[0][0].bars;
    // Stops the test on a wrong count, before front() could be called on an empty list.
    ASSERT_EQ(bars.size(), GetParam().bars);
    EXPECT_NEAR(bars.front().remaining, GetParam().remaining, 1e-9);
    EXPECT_NEAR(bars.front().cutLoss, GetParam().cutLoss, 1e-9);
    EXPECT_TRUE(leftOut.empty());
}

// The loss is what the saw can really take. 3000 + 5 + 2995 fills 6000, so the second part needs
// no cut after it. 5997 leaves 3, less than a cut of 5, so the loss is 3 and the remainder 0. The
// 0.05 left by 5999.95 counts as remainder, not as loss.
INSTANTIATE_TEST_SUITE_P(Cases, SawCut,
                         ::testing::Values(SawCutCase{{3000, 2995}, 1, 0, 5},     // the second part fits exactly
                                           SawCutCase{{5997}, 1, 0, 3},           // only 3 mm were there to lose
                                           SawCutCase{{5999.95}, 1, 0.05, 0},     // too little left for a cut
                                           SawCutCase{{6000}, 1, 0, 0}),
                         sawCutName);

TEST(CuttingOptimizer, EqualLeftoversGoToTheEarlierBar)
{
    // Two 4000 bars leave 1995 each; the 1000 goes to the first one.
    Member p1(CommonBeam::kColumnKind, 4000, &kBar), p2(CommonBeam::kColumnKind, 4000.05, &kBar),
        p3(CommonBeam::kColumnKind, 1000, &kBar);
    // 4000.05 and 4000 share a class (within 0.1), so both open bars in turn.
    std::list<CuttingPartList> leftOut;
    const CuttingResults results = optimise({&p1, &p2, &p3}, {}, leftOut);
    // Two parts of about 4000 cannot share 6000, so the second opens a bar although the first
    // still has nearly 2000 free.
    ASSERT_EQ(results[0][0].bars.size(), 2u);
    EXPECT_EQ(results[0][0].bars[0].parts.size(), 2u);
    EXPECT_EQ(results[0][0].bars[0].parts.back(), &p3);
    // Columns belong to no course and no bounds were given, so the band reads 0 to 0.
    EXPECT_EQ(results[0][0].lowerRow, 0);
    EXPECT_EQ(results[0][0].upperRow, 0);
}

TEST(CuttingOptimizer, AllowanceIsChargedOnEveryNewBar)
{
    Member part(CommonBeam::kColumnKind, 5980, &kBar);
    std::list<CuttingPartList> leftOut;
    const CuttingResults results = optimise({&part}, {}, leftOut, 5, 20);
    EXPECT_DOUBLE_EQ(results[0][0].bars[0].remaining, 0);
    // 5980 + 20 = 6000: the allowance is counted in the loss, and no cut is added because nothing
    // is left to cut off.
    EXPECT_DOUBLE_EQ(results[0][0].bars[0].cutLoss, 20);

    // Fits the stock, not the stock less the allowance: left out as its class.
    Member longer(CommonBeam::kColumnKind, 5990, &kBar);
    // 5990 + 20 = 6010 is more than the stock. The first call left nothing out, so the one entry
    // expected here comes from this call.
    EXPECT_TRUE(optimise({&longer}, {}, leftOut, 5, 20).empty());
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut.front(), CuttingPartList{&longer});
}

TEST(CuttingOptimizer, PartLongerThanStockIsLeftOutAlone)
{
    // Only 0.1 over the stock. Lengths this close may share a class, but that tolerance must not
    // let a part onto a bar too short for it.
    Member part(CommonBeam::kColumnKind, 6000.1, &kBar);
    std::list<CuttingPartList> leftOut;
    EXPECT_TRUE(optimise({&part}, {}, leftOut).empty());
    EXPECT_EQ(leftOut, std::list<CuttingPartList>{{&part}});
}

TEST(CuttingOptimizer, LeftoverOfExactlyTheMinimumEntersThePool)
{
    // The first band leaves 6000 - 4000 - 5 = 1995; the minimum decides whether
    // the second band's 1000 is cut from it or from new stock.
    for (const auto& [minimum, fromRemainders] : std::vector<std::pair<double, bool>>{{1995, true}, {1996, false}}) {
        CourseWall wall;
        std::list<CuttingPartList> leftOut;
        const CuttingResults results =
            optimise({wall.log(1, 4000), wall.log(12, 1000)}, {10, 20}, leftOut, 5, 0, 6000, minimum);
        ASSERT_EQ(results[0].size(), 2u);
        EXPECT_EQ(results[0][1].fromRemainders, fromRemainders) << minimum;
    }
    // 0.00002 short of the minimum stays out of the pool; the pool keeps whole
    // millimetres, so the leftover is made fractional.
    CourseWall wall;
    std::list<CuttingPartList> leftOut;
    const CuttingResults results =
        optimise({wall.log(1, 3999.99998), wall.log(12, 1000)}, {10, 20}, leftOut, 5, 0, 6000, 1995);
    EXPECT_TRUE(results[0][1].fromRemainders);
    // The leftover is 1994.99998. Rounded to whole millimetres before the comparison it would
    // become 1995 and be kept, so the minimum has to be checked on the unrounded value.
    const CuttingResults shorter =
        optimise({wall.log(1, 4000.00002), wall.log(12, 1000)}, {10, 20}, leftOut, 5, 0, 6000, 1995);
    EXPECT_FALSE(shorter[0][1].fromRemainders);
}

TEST(CuttingOptimizer, LengthClassesMatchWithinTheirKindsTolerance)
{
    // Slab beams 0.05 apart count as one length and form one class. The logs below differ by the
    // same 0.05 and must form two, so the tolerance depends on the kind of part.
    Member s1(CommonBeam::kCoverBeamKind, 3000.05, &kBar), s2(CommonBeam::kCoverBeamKind, 3000.0, &kBar);
    CuttingOptimizer slabs;
    // The bounds follow the stock lengths directly here, whereas runCuttingOptimization takes the
    // minimum between them.
    slabs.setParameters(5, 0, {6000}, {}, 300);
    slabs.groupParts({&s1, &s2});
    ASSERT_EQ(slabs.getGroups().size(), 1u);
    // The groups are nested as group, band, length class, part; the size read here is the number
    // of classes in the first band.
    EXPECT_EQ(slabs.getGroups().front().front().size(), 1u);

    CourseWall wall;
    CuttingOptimizer logs;
    logs.setParameters(5, 0, {6000}, {50}, 300);
    logs.groupParts({wall.log(0, 3000.05), wall.log(1, 3000.0)});
    ASSERT_EQ(logs.getGroups().size(), 1u);
    EXPECT_EQ(logs.getGroups().front().front().size(), 2u);
}

TEST(CuttingOptimizer, CoursesAtOrAboveTheLastBoundAreLeftOutOneByOne)
{
    CourseWall wall;
    CuttingPartList parts;
    for (int course = 0; course <= 60; ++course)
        parts.push_back(wall.log(course, 1000));
    CuttingOptimizer optimizer;
    optimizer.setParameters(5, 0, {6000}, {50}, 300);
    optimizer.groupParts(parts);
    ASSERT_EQ(optimizer.getGroups().size(), 1u);
    ASSERT_EQ(optimizer.getGroups().front().size(), 1u);
    // A bound is exclusive: courses 0 to 49 make the 50 parts of the one class, and courses 50 to
    // 60 are the 11 left out.
    EXPECT_EQ(optimizer.getGroups().front().front().front().size(), 50u);
    EXPECT_EQ(optimizer.getLeftOutParts().size(), 11u);
    for (const CuttingPartList& entry : optimizer.getLeftOutParts())
        EXPECT_EQ(entry.size(), 1u);
    // Results exist only after this call; until then there are just the groups. The map gives the
    // bound 50 as its upper course, although the highest log cut is from course 49.
    optimizer.optimize();
    EXPECT_EQ(optimizer.getResults()[0][0].upperRow, 50);
}

TEST(CuttingOptimizer, OtherHalfKindOrSectionMakesAnotherGroupAndThePoolStaysInIt)
{
    // Wall type 1: the bottom course is a half course.
    CourseWall halfWall(1, 20);
    CourseWall fullWall;
    std::list<CuttingPartList> leftOut;
    const CuttingResults results =
        optimise({halfWall.log(0, 4000), fullWall.log(12, 1000)}, {10, 20}, leftOut);
    ASSERT_EQ(results.size(), 2u);
    // The half log leaves 1995, long enough for the 1000 of the next band, yet that log must come
    // from new stock because it belongs to another group.
    EXPECT_FALSE(results[1][0].fromRemainders);

    Member a(CommonBeam::kColumnKind, 1000, &kBar), b(CommonBeam::kColumnKind, 1000, &kOtherBar);
    EXPECT_EQ(optimise({&a, &b}, {}, leftOut).size(), 2u);
}

TEST(CuttingOptimizer, MachineListMergesSectionsByAbbreviationWhenAsked)
{
    // Equal to kBar in each value but a separate object, which is enough to count as another
    // section unless the merge is asked for.
    const BeamProfile copy = kBar;
    Member a(CommonBeam::kLogKind, 2000, &kBar), b(CommonBeam::kLogKind, 2000, &copy),
        c(CommonBeam::kLogKind, 1500, &kBar);
    CuttingOptimizer byAbbreviation;
    // The shortest part is given first, so the order expected below, 2000 before 1500, has to come
    // from sorting.
    byAbbreviation.writeDebugList({&c, &a, &b}, true);
    ASSERT_EQ(byAbbreviation.getResultList().size(), 1u);
    const auto classes = byAbbreviation.getResultList().front();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes.front(), (CuttingPartList{&a, &b}));
    EXPECT_EQ(classes.back(), CuttingPartList{&c});

    CuttingOptimizer bySection;
    bySection.writeDebugList({&c, &a, &b}, false);
    // Without merging, kBar keeps a and c, and b stands alone under the copy.
    EXPECT_EQ(bySection.getResultList().size(), 2u);
}

TEST(CuttingOptimizer, SeededRandomRunsAccountForEveryPartAndMillimetre)
{
    // The seed fixes the generator's numbers, but the standard leaves it to each library how a
    // distribution uses them. Lengths may differ between platforms, so the test checks rules that
    // hold for whatever lengths come up and expects no exact figures.
    std::mt19937 random(20261214);
    for (int run = 0; run < 40; ++run) {
        CourseWall wall(0, 30);
        std::vector<std::unique_ptr<Member>> members;
        CuttingPartList parts;
        // Lengths run past the stock of 6000 and courses past the last bound of 25, so both
        // reasons for leaving a part out come up.
        for (int course = 0; course <= 30; ++course)
            parts.push_back(wall.log(course, std::uniform_real_distribution<double>(200, 6500)(random)));
        for (int i = 0; i < 20; ++i) {
            members.push_back(std::make_unique<Member>(
                CommonBeam::kColumnKind, std::uniform_int_distribution<int>(100, 6100)(random), i % 2 ? &kBar : &kOtherBar));
            parts.push_back(members.back().get());
        }
        std::list<CuttingPartList> leftOut;
        const double kerf = std::uniform_int_distribution<int>(0, 8)(random);
        const double allowance = std::uniform_int_distribution<int>(0, 30)(random);
        const CuttingResults results = optimise(parts, {7, 14, 25}, leftOut, kerf, allowance, 6000, 300);
        // Counts by address how often each part turns up. A part that was lost reads 0, because
        // operator[] adds a missing key with zero, and one cut twice reads 2; both fail the check
        // for 1.
        std::map<const CommonBeam*, int> seen;
        for (const auto& group : results)
            for (const CuttingMap& map : group)
                for (const CuttingBar& bar : map.bars) {
                    double used = 0;
                    for (const CommonBeam* part : bar.parts) {
                        used += part->getLength();
                        ++seen[part];
                    }
                    EXPECT_GE(bar.remaining, 0.0);
                    // On new stock the sum must close, as in 4000 + 5 + 1995 = 6000, with the
                    // allowance inside cutLoss. On a remainder of 1995 holding 1993 the full 5 is
                    // charged though only 2 are left, so the sum would overshoot and only the
                    // parts are compared with the piece.
                    if (!map.fromRemainders)
                        EXPECT_NEAR(bar.pieceLength, used + bar.cutLoss + bar.remaining, 1e-6);
                    else  // a remainder's kerf is charged whole, even past its end
                        EXPECT_LE(used, bar.pieceLength + 1e-5);
                }
        for (const CuttingPartList& entry : leftOut)
            for (const CommonBeam* part : entry)
                ++seen[part];
        for (const CommonBeam* part : parts)
            EXPECT_EQ(seen[part], 1) << "run " << run << " length " << part->getLength();
    }
}

}  // namespace
