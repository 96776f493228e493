// Embedded boards under the walls: laid over the bands, fitted at corners,
// split where they cross and joined where they run on in a line.
#include <gtest/gtest.h>

#include <cmath>

#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/substrate_beam.h"

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using View2D::EmbeddedBoard;
using View2D::PlanMediator;

// Tests two levels: whole placements through the mediator, read back from the house, and the
// single static steps on hand-made board lists. The first take plan points, the second model
// points at level 0.
class EmbeddedBoards : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be up first, since the profile goes into the project it
        // prepares. Tests can then draw walls straight away.
        MediatorFixture::SetUp();
        addWallProfile();
    }
    void wallOverBand(const Point& a, const Point& b) { wallOver(a, b, a, b); }
    // The wall and its band are given apart so that they can overlap only in part. Drawing a wall
    // takes model points, adding a band takes plan points, hence the conversion on one line only.
    void wallOver(const Point& a, const Point& b, const Point& bandA, const Point& bandB)
    {
        drawWall(mediator().toModelPoint(a), mediator().toModelPoint(b));
        mediator().basement->addBand(bandA, bandB);
    }
    // Lengths come in the order the house holds the boards, which the corner test relies on to
    // tell the first board from the second.
    std::vector<double> boardLengths()
    {
        std::vector<double> lengths;
        for (const logic_model::SubstrateBeam& board : house().getSubstrateBeams())
            lengths.push_back(board.getLength());
        return lengths;
    }
    // The section matters to the fitting: its width of 220 gives the 110 by which boards are
    // lengthened or cut back at corners.
    static EmbeddedBoard board(const P3& a, const P3& b)
    {
        return EmbeddedBoard{a, b, PlanMediator::embeddedBoardSection(), false};
    }
    // Measures from the ends and leaves out removed boards, because the steps may keep such
    // entries in the list.
    static std::vector<double> lengths(const std::vector<EmbeddedBoard>& boards)
    {
        std::vector<double> out;
        for (const EmbeddedBoard& b : boards)
            if (!b.removed)
                out.push_back((b.end - b.start).length());
        return out;
    }
};

TEST_F(EmbeddedBoards, SectionComesFromTheFoundationSettings)
{
    const logic_model::BeamProfile section = PlanMediator::embeddedBoardSection();
    EXPECT_EQ(section.getWidth(), 220.0);
    EXPECT_EQ(section.getRowHeight(), 30.0);
    EXPECT_EQ(section.name, "Закладная доска");
}

// Half the board width is 220 / 2 = 110. The first board runs on to the outer edge, 3000 + 110 =
// 3110, and the second stops at the inner edge, 3000 - 110 = 2890.
TEST_F(EmbeddedBoards, SquareCornerRunsTheFirstToTheOuterEdgeOfTheSecond)
{
    wallOverBand(Point(0, 0), Point(0, 3000));
    wallOverBand(Point(0, 0), Point(3000, 0));
    // Drawing walls and bands takes undo steps of its own; with those gone, one undo must remove
    // both boards and leave nothing further to undo.
    mediator().clearHistory();
    mediator().plan->placeEmbeddedBoards();
    const std::vector<double> lengths = boardLengths();
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 3110.0, 1e-6);
    EXPECT_NEAR(lengths[1], 2890.0, 1e-6);
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(EmbeddedBoards, AWallOnABandForPartOfItsLengthGetsTheSharedPiece)
{
    // The wall covers 0 to 3000 and the band 1000 to 5000, so they share 1000 to 3000, a board of
    // 2000.
    wallOver(Point(0, 0), Point(0, 3000), Point(0, 1000), Point(0, 5000));
    mediator().plan->placeEmbeddedBoards();
    ASSERT_EQ(boardLengths(), std::vector<double>{2000.0});
}

TEST_F(EmbeddedBoards, NoBandsNoBoards)
{
    drawWall(mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)));
    // A board added by hand needs neither wall nor band. The placement below still removes it,
    // since it lays all boards anew and finds no band to lay any on.
    mediator().plan->addEmbeddedBoardBetween(Point(0, 0), Point(500, 0));
    ASSERT_EQ(house().getSubstrateBeams().size(), 1u);
    mediator().plan->placeEmbeddedBoards();
    EXPECT_TRUE(house().getSubstrateBeams().empty());
    // Nothing left to place or delete: no undo step.
    mediator().clearHistory();
    mediator().plan->placeEmbeddedBoards();
    mediator().plan->deleteAllEmbeddedBoards();
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(EmbeddedBoards, AtAHundredAndThirtyFiveDegreesTheFirstRunsOnBySineOfTheTurn)
{
    // Equal legs of about 707.1 make the second board 1000 long at 45 degrees to the first.
    const double s = 1000.0 / std::sqrt(2.0);
    std::vector<EmbeddedBoard> boards{board(P3(0, 0, 0), P3(0, 0, 1000)),
                                      board(P3(0, 0, 1000), P3(s, 0, 1000 + s))};
    PlanMediator::fitBoardCorners(boards);
    const std::vector<double> fitted = lengths(boards);
    ASSERT_EQ(fitted.size(), 2u);
    // An angle of 135 degrees between the boards is a turn of 45, so the first grows by 110 *
    // sin(45°), about 77.78, to 1077.78.
    EXPECT_NEAR(fitted[0], 1000.0 + 110.0 * std::sin(math::pi / 4.0), 0.01);
    EXPECT_NEAR(fitted[1], (boards[1].end - boards[1].start).length(), 1e-9);
    EXPECT_NEAR(fitted[1], 1000.0, 0.5);  // ends rounded to the millimetre
}

TEST_F(EmbeddedBoards, CollinearBoardsEndToEndBecomeOne)
{
    // Both boards start at the shared point 1000 and run apart, so joining them also has to cope
    // with one being the wrong way round. The result spans 0 to 2000.
    std::vector<EmbeddedBoard> boards{board(P3(0, 0, 1000), P3(0, 0, 0)), board(P3(0, 0, 1000), P3(0, 0, 2000))};
    PlanMediator::mergeCollinearBoards(boards);
    EXPECT_EQ(lengths(boards), std::vector<double>{2000.0});
}

TEST_F(EmbeddedBoards, BoardsCrossingMidwayBecomeFourMeetingAtTheCrossing)
{
    // Each board is 2000 long and crosses the other at its middle, the origin, which gives two
    // pieces of 1000 from each.
    std::vector<EmbeddedBoard> boards{board(P3(0, 0, -1000), P3(0, 0, 1000)),
                                      board(P3(-1000, 0, 0), P3(1000, 0, 0))};
    PlanMediator::splitBoardsAtCrossings(boards);
    ASSERT_EQ(lengths(boards), (std::vector<double>{1000.0, 1000.0, 1000.0, 1000.0}));
    for (const EmbeddedBoard& b : boards) {
        if (!b.removed) {
            // Equal lengths alone would not prove the cut is in the right place, so every
            // remaining piece must also have an end at the crossing.
            EXPECT_TRUE(b.start == P3(0, 0, 0) || b.end == P3(0, 0, 0));
        }
    }
}

TEST_F(EmbeddedBoards, SharedEndsAreOrientedFromATowardsB)
{
    struct Case {
        P3 a0, a1, b0, b1;
    };
    const P3 c(0, 0, 0), p(0, 0, 1000), q(1000, 0, 0);
    // The four cases cover each combination of the shared point c being the start or the end of
    // either segment. All must come out as p to c, then c to q.
    for (const Case& k : {Case{c, p, c, q}, Case{c, p, q, c}, Case{p, c, q, c}, Case{p, c, c, q}}) {
        Case o = k;
        bool shared = false;
        PlanMediator::orientAtSharedEnd(o.a0, o.a1, o.b0, o.b1, shared);
        EXPECT_TRUE(shared);
        EXPECT_EQ(o.a1, c);
        EXPECT_EQ(o.b0, c);
        EXPECT_EQ(o.a0, p);
        EXPECT_EQ(o.b1, q);
    }
    P3 a0 = p, a1 = q, b0(5, 0, 5), b1(6, 0, 6);
    // Starts as true so that the check proves the function writes false itself when no ends meet;
    // the loop above starts from false for the same reason.
    bool shared = true;
    PlanMediator::orientAtSharedEnd(a0, a1, b0, b1, shared);
    EXPECT_FALSE(shared);
}

}  // namespace
