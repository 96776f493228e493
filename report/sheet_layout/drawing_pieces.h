#pragma once
// A drawing too long for one sheet at its scale goes on several, as a
// draughtsman continues a long wall: the drawing is laid out whole, then cut
// into windows a sheet's drawing area wide, neighbours overlapping by a
// strip (one log's notch on a course plan), each cut set where it runs
// through no text. Every sheet shows its window's share: the strokes clipped
// to it, the texts that lie in it, a break line at each cut. A window that
// would show nothing of the drawing's own lines (a roof's section line high
// over the walls) gets no sheet: its neighbour reaches over it as far as a
// sheet holds. All in sheet units (0.01 mm, y down).
#include <array>
#include <optional>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/base_object_2d.h"

namespace View2D {
class Label2D;
}

namespace logic_model {
namespace report {

// The band above a continued drawing's pieces, and below them where it is
// cut across as well, that holds the notes at its cuts: a 3.5 mm font and a
// line's gap.
inline constexpr double kContinuationNoteBand = 350.0 * 1.6;

// A break line's zigzag at a cut; a piece keeps half of it in from the
// drawing area's sides.
inline constexpr double kBreakLineZigzag = 500.0;

// The room a piece of a drawing `drawingHeight` tall takes in a sheet's
// drawing area: as wide as the area less a break line's zigzag, and as tall
// as the area less the band of notes above it, and less one below it too
// where the drawing does not fit one row of pieces under a single band.
struct PieceRoom {
    double width = 0.0;
    double height = 0.0;
    bool oneRow = true;

    // The pieces a drawing that wide (tall) needs along (across) at least,
    // their overlaps left aside.
    double columnsFor(double drawingWidth) const;
    double rowsFor(double drawingHeight) const;
};
PieceRoom pieceRoom(const math::Extent& area, double drawingHeight);

struct DrawingPiece {
    math::AlignRect window;
    int column = 0;
    int row = 0;
    // The part of the window that is this piece's own, up to the middle of
    // each overlap: a text across a cut goes to the piece that owns its
    // middle.
    math::AlignRect own;
};

struct PieceGrid {
    int columns = 1;
    int rows = 1;
    std::vector<DrawingPiece> pieces;  // row by row, each left to right
};

// The windows, at most `width` × `height`, that cover the drawing; a cut
// moves back towards its window's start, by at most a third of the window,
// to the nearest place where neither its edge nor the neighbour's edge an
// overlap before it runs through a text.
PieceGrid cutIntoPieces(const math::AlignRect& drawing, double width, double height, double overlap,
                        const std::vector<math::AlignRect>& texts);

// What of the items shows in the piece: lines and outlines clipped to its
// window (a filled outline keeps its fill), texts whose printed box lies in
// the window, or that cross its edge with their middle in the piece's own
// part.
View2D::PrimitiveList clippedToPiece(const View2D::PrimitiveList& items, const DrawingPiece& piece);

// A dimension's figure, one of the items, and the ends of its dimension
// line as laid out.
struct FigureOnLine {
    const View2D::Label2D* text = nullptr;
    math::geometry2D::Point from;
    math::geometry2D::Point to;
};

// The items of a whole drawing measured once, to be cut into many pieces. A
// dimension's figure shows on its own piece, and is repeated on every other
// piece that shows part of its line, beside that part of the line as far
// off it as the figure stands (a wall of 7,500 + 7,500 over three sheets
// reads its figures on each): a workshop reads a figure on the sheet it
// measures on.
class PieceSource {
public:
    explicit PieceSource(const View2D::PrimitiveList& items, const std::vector<FigureOnLine>& figures = {});
    // The printed boxes of the texts, which the cuts keep clear of.
    const std::vector<math::AlignRect>& textBoxes() const { return texts_; }
    // As clippedToPiece; the texts moved in off a cut listed in `moved`.
    View2D::PrimitiveList clippedTo(const DrawingPiece& piece,
                                    std::vector<const View2D::Label2D*>* moved = nullptr) const;
    // Whether the part shows no piece of the drawing's own lines (walls,
    // logs, members): no more than a handful of strokes and texts, as a
    // roof's section line or an outline running across it leaves. What it
    // shows is boxed into `content` (empty where it shows nothing).
    bool bareIn(const math::AlignRect& part, math::AlignRect& content, bool& empty) const;
    // Whether the drawing's lines run through the part along x (along y
    // where not `alongX`) unchanged: no text in it, no line beginning,
    // ending or turning within it, as the long sides of a strip run.
    bool runsThrough(const math::AlignRect& part, bool alongX) const;

private:
    struct Item {
        boost::shared_ptr<View2D::BaseObject2D> object;
        math::AlignRect box;  // a text's printed box, else its extent
        // A dimension's figure: its line's ends.
        bool figure = false;
        math::geometry2D::Point from, to;
    };
    // The figure repeated beside the part of its line the piece shows, clear
    // of the piece's other texts where the part leaves room; nothing where
    // the piece shows none of the line.
    void appendRepeatedFigure(const Item& item, const DrawingPiece& piece, View2D::PrimitiveList& out) const;
    // Whether a stroke of the drawing other than the figure's own dimension
    // line runs through the box.
    bool crossedByStroke(const math::AlignRect& box, const Item& figure) const;
    std::vector<Item> items_;
    std::vector<math::AlignRect> texts_;
};

// A piece of a drawing as it goes on its sheet, once the pieces that show
// nothing of the drawing's own lines have joined a neighbour: the neighbour
// reaches over what such a piece shows as far as a sheet holds it, and the
// rest is left off at a break line. At each side, whether the drawing is
// cut there, and how many pages on (back where negative) the sheet showing
// what lies beyond it is; 0 where no sheet does, the drawing shortened there.
//
// A drawing that shows its own lines on none of its pieces, one row of
// them or one column, whose lines run on unchanged between its ends (a
// 200 m wall's foundation strip, running across the plan or up it), is
// shortened as a draughtsman draws a long part of one section: its two ends
// go on one sheet, side by side or one above the other, a gap between them
// with a break line at each, the dimensions reading the whole.
struct SheetPiece {
    enum Side { kLeft, kRight, kTop, kBottom };  // top: the window's least y, the sheet's upper side
    DrawingPiece piece;
    std::array<bool, 4> cut{};
    std::array<int, 4> pagesAway{};
    // The shortened drawing's far end past the gap: beside the piece where
    // it is cut at its right, below it where cut at its bottom.
    std::optional<DrawingPiece> farEnd;
};
// The gap between the ends of a shortened drawing: a break line's zigzag
// either side, apart by one more.
inline constexpr double kShorteningGap = 2.0 * kBreakLineZigzag;
// The pieces of the grid that go on sheets, in order, each window at most
// `width` × `height` (a shortened drawing's two ends and their gap
// together).
std::vector<SheetPiece> piecesOnSheets(const PieceGrid& grid, const PieceSource& source, double width, double height);

// A break line from one point to the other: a thin line with one zigzag
// `zig` high at its middle, or at the share `at` of its length (kept a
// zigzag's length in from its ends).
void appendBreakLine(const math::geometry2D::Point& from, const math::geometry2D::Point& to, double zig,
                     View2D::PrimitiveList& out, double at = 0.5);

// Where along a break line from one point to the other its zigzag stands
// clear of the texts (their printed boxes) by `gap`: the share of its length
// nearest the middle, the middle where there is none.
double clearZigzagPlace(const math::geometry2D::Point& from, const math::geometry2D::Point& to, double zig,
                        const std::vector<math::AlignRect>& texts, double gap);

}  // namespace report
}  // namespace logic_model
