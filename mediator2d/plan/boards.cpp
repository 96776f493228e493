// Embedded boards: the flat boards laid on the foundation bands under the
// walls' first course, added by hand or placed under every wall, fitted at
// their corners and joined where they run on in a line.
#include <algorithm>
#include <cmath>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/point_lists.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beams_row.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"
#include "view2d/elements/wall_view.h"

namespace View2D {

namespace {

using Point3 = math::geometry3D::Point;

// Plan directions closer than this are parallel or square to each other.
constexpr double kAngleTolerance = 0.00001;

// Works on its own copy, so the caller's point keeps its height.
Point3 atLevelZero(Point3 p)
{
    p.setY(0.0);
    return p;
}

// Boards find each other by comparing ends with ==, so computed ends are brought to whole
// millimetres first.
Point3 wholeMillimetres(Point3 p)
{
    math::roundPoint3D(p, 0);
    return p;
}

// The plan direction of a -> b as a unit model vector at level 0.
math::geometry3D::Vector planDirection(const Point3& a, const Point3& b)
{
    math::geometry3D::Vector d = atLevelZero(b) - atLevelZero(a);
    d.normalize();
    return d;
}

// Degrees, 0 to 360, of the plan direction a -> b.
double planAngle(const Point3& a, const Point3& b)
{
    const math::geometry3D::Vector d = b - a;
    // Plan x is model z and plan y is model x, hence atan2(d.x, d.z). A direction along model z
    // gives 0, along model x 90, and against model x -90, which becomes 270.
    double angle = std::atan2(d.x, d.z) * 180.0 / math::pi;
    if (angle < 0.0)
        angle += 360.0;
    return angle;
}

bool square(const EmbeddedBoard& a, const EmbeddedBoard& b)
{
    // The dot product of two unit vectors is the cosine of the angle between them, so it is near 0
    // at 90 degrees whichever way each board runs.
    return std::fabs(planDirection(a.start, a.end).dot(planDirection(b.start, b.end))) <= kAngleTolerance;
}

bool straight(double degrees)
{
    // Expects an angle already reduced to 0..180: boards in line give 0 when they run the same way
    // and 180 when they run opposite ways.
    return std::fabs(degrees) <= kAngleTolerance || std::fabs(degrees - 180.0) <= kAngleTolerance;
}

double halfWidth(const EmbeddedBoard& board) { return board.section.getWidth() / 2.0; }

// Moves the board's end at C along its own direction: out by `by`, or back
// for a negative `by`. The board keeps its far end.
void moveEndAt(EmbeddedBoard& board, const Point3& corner, double by)
{
    // The direction is taken from the far end towards the corner, so the sign of `by` means the
    // same at either end. A board from 0 to 1000 with its end at the corner and `by` -75 ends at
    // 925. A board with no end at the corner is left as it is.
    if (board.end == corner) {
        board.end = corner + planDirection(board.start, corner) * by;
    } else if (board.start == corner) {
        board.start = corner + planDirection(board.end, corner) * by;
    }
}

}  // namespace

logic_model::BeamProfile PlanMediator::embeddedBoardSection()
{
    const logic_model::ProjectParamsBasement& params = logic_model::getProjectParams().basement;
    return logic_model::BeamProfile(params.boardWidth, params.boardHeight, params.boardHeight, 0.0,
                                    "Закладная доска", "ЗД");
}

void PlanMediator::addEmbeddedBoard(const Point3& a, const Point3& b, logic_model::BeamProfile section)
{
    logic_model::HouseUpdateGuard guard;
    guard.house()->addSubstrateBeam(a, b, section);
}

void PlanMediator::addEmbeddedBoardBetween(const math::geometry2D::Point& a, const math::geometry2D::Point& b)
{
    addEmbeddedBoard(Logic2DMediatorImpl::toModelPoint(a), Logic2DMediatorImpl::toModelPoint(b),
                     embeddedBoardSection());
}

void PlanMediator::deleteAllEmbeddedBoards()
{
    if (logic_model::currentHouse()->getSubstrateBeams().empty())
        return;
    logic_model::HouseUpdateGuard guard;
    guard.house()->clearSubstrateBeams();
}

void PlanMediator::deleteEmbeddedBoards(std::vector<logic_model::SubstrateBeam*> boards)
{
    if (boards.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // The vector is this call's own copy, so removing boards from the house does not disturb the
    // loop.
    for (const logic_model::SubstrateBeam* board : boards)
        guard.house()->removeSubstrateBeam(board);
}

// Turns the boards so that a1 and b0 are the shared point. Only directions change: each board
// keeps its own two ends. The tests run in sequence on ends that may already have been swapped, so
// their order matters. Boards without a common end come back unchanged.
void PlanMediator::orientAtSharedEnd(Point3& a0, Point3& a1, Point3& b0, Point3& b1, bool& shared)
{
    shared = false;
    if (a0 == b0) {
        std::swap(a0, a1);
        shared = true;
    }
    // Both boards are reversed here: a = S to P and b = Q to S become P to S and S to Q. The
    // copies are needed because the assignments overwrite values still to be read.
    if (a0 == b1) {
        const Point3 oldA1 = a1, oldB0 = b0, oldB1 = b1;
        a0 = oldA1;
        a1 = oldB1;
        b0 = oldB1;
        b1 = oldB0;
        shared = true;
    }
    if (a1 == b1) {
        std::swap(b0, b1);
        shared = true;
    }
    // Catches pairs that met end to start from the outset.
    if (a1 == b0)
        shared = true;
}

void PlanMediator::placeEmbeddedBoards()
{
    // Without bands and boards there is nothing to change, and no undo step.
    logic_model::House* current = logic_model::currentHouse();
    if (current->getBasement().getBandsCount() == 0 && current->getSubstrateBeams().empty())
        return;
    logic_model::HouseUpdateGuard guard;
    logic_model::House& house = *guard.house();
    house.clearSubstrateBeams();
    logic_model::Basement& basement = house.getBasement();
    // With no bands left the old boards are still cleared, and that is the whole change.
    if (basement.getBandsCount() == 0)
        return;

    model_editor::ViewList wallViews;
    mediator->walls->makeFloorWallViews(0, 0, wallViews);
    std::vector<EmbeddedBoard> boards;
    const logic_model::BeamProfile section = embeddedBoardSection();
    for (const auto& view : wallViews) {
        const auto* wallView = dynamic_cast<const WallView*>(view.get());
        logic_model::Wall* wall = wallView ? wallView->getWall() : nullptr;
        if (!wall || wall->getRows().empty() || wall->getRows().front().getBeamsConst().empty())
            continue;
        for (unsigned i = 0; i < basement.getBandsCount(); ++i) {
            const logic_model::BasementBand* band = basement.getBand(i);
            Point3 from, to;
            // Wall and band are compared at level 0, because only their overlap in plan counts. A
            // wall from 0 to 6000 over a band from 1000 to 9000 on the same line gives a board
            // from 1000 to 6000. A wall may get several boards, one for each band it overlaps.
            if (!math::geometry3D::collinearOverlap(atLevelZero(wall->getStartPoint()),
                                                    atLevelZero(wall->getEndPoint()),
                                                    atLevelZero(band->getStartPoint()),
                                                    atLevelZero(band->getEndPoint()), &from, &to))
                continue;
            boards.push_back({wholeMillimetres(from), wholeMillimetres(to), section, false});
        }
    }

    // The order matters. Splitting turns crossings into shared ends, which the corner fitting
    // looks for; fitting moves ends, and merging then joins the boards in line that still meet.
    // Removed boards stay in the list as flagged entries and are skipped when the house is filled.
    splitBoardsAtCrossings(boards);
    fitBoardCorners(boards);
    mergeCollinearBoards(boards);
    for (const EmbeddedBoard& board : boards)
        if (!board.removed)
            house.addSubstrateBeam(board.start, board.end, board.section);
}

namespace {

// Each of the three steps starts with this, because the one before may leave fractional ends: a
// crossing point, or an extension computed with a sine.
void roundEnds(std::vector<EmbeddedBoard>& boards)
{
    for (EmbeddedBoard& board : boards) {
        board.start = wholeMillimetres(board.start);
        board.end = wholeMillimetres(board.end);
    }
}

// Calls join(i, a, b) for every pair of boards still in the list that share
// an end, each pair turned so that a ends where b starts.
template <class Join>
void forEachJoinedPair(std::vector<EmbeddedBoard>& boards, Join join)
{
    for (std::size_t i = 0; i < boards.size(); ++i) {
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            // Read again for each pair, since join may have removed a board during this very pass.
            if (boards[i].removed || boards[j].removed)
                continue;
            // The references hold only while join does not grow the list. The turning is written
            // into the boards themselves, so their direction may differ after the pass.
            EmbeddedBoard& a = boards[i];
            EmbeddedBoard& b = boards[j];
            bool shared = false;
            PlanMediator::orientAtSharedEnd(a.start, a.end, b.start, b.end, shared);
            if (shared)
                join(i, a, b);
        }
    }
}

}  // namespace

void PlanMediator::splitBoardsAtCrossings(std::vector<EmbeddedBoard>& boards)
{
    roundEnds(boards);
    // Boards appended by a split are visited as well: the list grows as it goes.
    for (std::size_t i = 0; i < boards.size(); ++i) {
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            if (boards[i].removed || boards[j].removed)
                continue;
            EmbeddedBoard& a = boards[i];
            EmbeddedBoard& b = boards[j];
            // Boards that already share an end form a corner, so there is nothing to cut.
            if (a.start == b.start || a.start == b.end || a.end == b.start || a.end == b.end)
                continue;
            Point3 x;
            if (math::geometry3D::intersectSegments(a.start, a.end, b.start, b.end, nullptr, nullptr, &x) != 1)
                continue;
            // push_back may move the list's storage and leave a and b dangling. From here on the
            // copies are read and the boards are written by index.
            const EmbeddedBoard oldA = a, oldB = b;
            // Board i is shortened in place so that the inner loop can go on with it. Cut at 4, a
            // board from 0 to 10 becomes 0 to 4, and a new board from 10 to 4 is appended.
            if (!(x == oldA.start) && !(x == oldA.end)) {
                boards[i].end = x;
                boards.push_back({oldA.end, x, oldA.section, false});
            }
            // Where b merely ends on a, x is one of its ends and only a is cut. Otherwise b is
            // replaced by two new boards.
            if (!(x == oldB.start) && !(x == oldB.end)) {
                boards[j].removed = true;
                boards.push_back({oldB.start, x, oldB.section, false});
                boards.push_back({oldB.end, x, oldB.section, false});
            }
        }
    }
}

// Fits the remaining boards that meet at the corner against board a. `corner` is the point before
// a was extended, and the others are still found by it. `extension` is how far a already reaches
// past it; it only grows, so the widest neighbour decides.
void PlanMediator::fitBoardsAtCorner(std::vector<EmbeddedBoard>& boards, std::size_t a, const Point3& corner,
                                     double extension)
{
    for (std::size_t k = 0; k < boards.size(); ++k) {
        EmbeddedBoard& other = boards[k];
        if (k == a || other.removed || !(other.start == corner || other.end == corner))
            continue;
        EmbeddedBoard& board = boards[a];
        const double turn = std::fabs(planAngle(board.start, board.end) - planAngle(other.start, other.end));
        double reduced = turn;
        // The difference of two angles can reach 360. Reduced, 270 becomes 90 and 360 becomes 180.
        while (reduced > 180.0)
            reduced -= 180.0;
        if (square(board, other) || straight(reduced)) {
            if (extension < halfWidth(other)) {
                // Measured from the corner, not from the present end, so extensions do not add up.
                board.end = corner + planDirection(board.start, corner) * halfWidth(other);
                extension = halfWidth(other);
            }
            // The other board gives way by half of a's width. With boards 150 wide, a ends 75 past
            // the corner and a board running on in line now starts at that same point, so the two
            // still share an end for merging.
            moveEndAt(other, corner, -halfWidth(board));
        } else {
            const double reach = halfWidth(other) * std::sin(turn * math::pi / 180.0);
            if (reach > extension) {
                board.end = corner + planDirection(board.start, corner) * reach;
                extension = reach;
            }
        }
    }
}

void PlanMediator::fitBoardCorners(std::vector<EmbeddedBoard>& boards)
{
    roundEnds(boards);
    forEachJoinedPair(boards, [&boards](std::size_t i, EmbeddedBoard& a, EmbeddedBoard& b) {
        // Copied before a.end moves, because b and the other boards are measured from the original
        // point.
        const Point3 corner = a.end;
        if (square(a, b)) {
            const double extension = halfWidth(b);
            // At a square corner a runs through and b butts against its side: with both 150 wide,
            // a reaches 75 past the corner and b starts 75 short of it.
            a.end = corner + planDirection(a.start, corner) * extension;
            b.start = corner + planDirection(b.end, corner) * -halfWidth(a);
            // Once a.end has moved, the pair loop no longer finds a at this corner, so its other
            // boards are handled now.
            fitBoardsAtCorner(boards, i, corner, extension);
            return;
        }
        double turn = std::fabs(planAngle(a.start, a.end) - planAngle(b.start, b.end));
        while (turn > 180.0)
            turn -= 180.0;
        // Boards in line keep their shared end, which the merge depends on.
        if (straight(turn))
            return;
        // The reduced angle keeps the sine from going negative. At 45 degrees a neighbour 150 wide
        // gives 75 * 0.707, about 53; b itself is not shortened.
        const double extension = halfWidth(b) * std::sin(turn * math::pi / 180.0);
        a.end = corner + planDirection(a.start, corner) * extension;
        fitBoardsAtCorner(boards, i, corner, extension);
    });
}

void PlanMediator::mergeCollinearBoards(std::vector<EmbeddedBoard>& boards)
{
    roundEnds(boards);
    forEachJoinedPair(boards, [](std::size_t, EmbeddedBoard& a, EmbeddedBoard& b) {
        const math::geometry3D::Vector da = a.end - a.start, db = b.end - b.start;
        // The plan cross product in square millimetres: below 1 is in line.
        const double cross = da.z * db.x - da.x * db.z;
        // The cast drops the fraction on either side of zero, so 0.6 and -0.6 both pass. Two
        // boards 1000 long with one leaning 1 mm sideways give 1000 and stay separate.
        if (static_cast<long long>(cross) != 0)
            return;
        // The lengthened board goes on to be compared with later ones, so a chain collapses into
        // one: 0 to 3000, 3000 to 5000 and 5000 to 9000 become 0 to 9000, with the last two
        // flagged as removed.
        a.end = b.end;
        b.removed = true;
    });
}

}  // namespace View2D
