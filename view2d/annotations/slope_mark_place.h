#pragma once
// Where a slope's mark stands on a sheet: wholly inside the plan outline of
// its own face, its arrow pointing down the slope and its figure behind the
// arrow's tail, all of it a clearance off the face's edges. Marks of
// neighbouring faces then stand apart by twice that, neither crosses an
// edge, and no arrow runs out past an eave at an inner corner. A face too
// small for the whole mark takes a shorter arrow, then the arrow alone (its
// figure left for the sheet to set clear), and a sliver its deepest point.
// Placed together, the marks of a plan keep off the marks of the faces
// placed before them, and a figure its face cannot hold is left out where a
// face it touches tells the same.
#include <string>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"

namespace View2D {

// The mark along +x before it is turned: from the anchor, the tail (behind
// it, negative), where the barbs leave the shaft, how far they stand off it
// and the tip; model units at full size.
struct SlopeArrowShape {
    double tail = 0.0, barbX = 0.0, barbY = 0.0, tip = 0.0;
};

struct SlopeMarkRoom {
    // The face's plan outline, either orientation, and a point deep in it
    // (its label point), where a mark that fits stands.
    std::vector<math::geometry2D::Point> face;
    math::geometry2D::Point deepest;
    // Degrees from plan x of the way the slope falls.
    double direction = 0.0;
    SlopeArrowShape arrow;
    // The figure's printed box relative to the arrow's tail, upright; none
    // when the figure is not kept inside.
    bool withFigure = false;
    math::AlignRect figure;
    // The least a mark keeps off the face's edges, and what is enough:
    // beyond it a mark stands nearest the deepest point rather than further
    // in.
    double clearance = 0.0;
    double enough = 0.0;
    // The marks already standing round it (the plan's faces placed before
    // it): its arrow and figure keep `strokesApart` off their arrows and
    // figures, and its figure `figuresApart` off their figures, so that two
    // figures never read as one row.
    struct Taken {
        std::vector<math::geometry2D::Point> arrow, figure;
    };
    std::vector<Taken> around;
    double strokesApart = 0.0;
    double figuresApart = 0.0;
    // What the figure says: a neighbour telling the same may tell it for a
    // face too small to hold its own.
    std::string text;
};

// Where the figure stands by its arrow: behind its tail, beside its shaft
// on its left or right (looking down the slope), left to the sheet, out of
// its face past the eave its arrow points to, or left out, a face it
// touches telling the same.
enum class SlopeFigureAt {
    kBehindTheTail,
    kLeftOfTheShaft,
    kRightOfTheShaft,
    kLeftToTheSheet,
    kBeyondTheEave,
    kToldNextDoor
};

struct SlopeMarkPlace {
    math::geometry2D::Point anchor;
    // The arrow's size, of its full size (the figure keeps its own).
    double size = 1.0;
    SlopeFigureAt figure = SlopeFigureAt::kLeftToTheSheet;
    // The middle of the figure's box beside the shaft or beyond the eave.
    math::geometry2D::Point figureMiddle;
    // Whether the arrow (and the figure, unless left to the sheet) keeps
    // the clearance inside the face; whether it keeps at least a share of
    // it (a face too small for even the smallest arrow does not).
    bool inside = false;
    bool fits = false;
};

// The arrow's sizes tried, largest first, before the figure is let go; an
// arrow alone goes smaller still.
inline constexpr double kSlopeArrowSizes[] = {1.0, 0.8, 0.65, 0.5};
inline constexpr double kLoneSlopeArrowSizes[] = {1.0, 0.8, 0.65, 0.5, 0.35, 0.25};

// The mark that keeps enough clearance, the arrow at its largest and its
// figure behind its tail first, else beside its shaft; else the same
// keeping the clearance, then a share of it; else the arrow alone.
SlopeMarkPlace placeSlopeMark(const SlopeMarkRoom& room);

// How far the mark (arrow and figure where it stands) at that anchor and
// size stays inside the face off its edges; negative when some of it lies
// outside.
double slopeMarkClearance(const SlopeMarkRoom& room, const math::geometry2D::Point& anchor, double size,
                          SlopeFigureAt figure);

// The arrow and the figure (none unless it stands by its arrow) of the mark
// as placed.
SlopeMarkRoom::Taken slopeMarkTaken(const SlopeMarkRoom& room, const SlopeMarkPlace& place);

// The marks of one plan, in the order of the rooms: the smallest faces,
// which have the fewest places, choose first, and each mark keeps off those
// placed before it (the rooms' own `around` is added to). Of the faces that
// cannot hold their figures and tell the same, touching one another (a
// small hip roof at a small scale), one figure stands for all: out of the
// roof past a face's eave on its arrow's line, the largest face's that
// finds room there clear of every face and mark, else the largest face's
// left to the sheet.
std::vector<SlopeMarkPlace> placeSlopeMarks(const std::vector<SlopeMarkRoom>& rooms);

}  // namespace View2D
