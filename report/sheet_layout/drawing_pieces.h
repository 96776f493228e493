#pragma once
// A drawing too long for one sheet at its scale goes on several, as a
// draughtsman continues a long wall: the drawing is laid out whole, then cut
// into windows a sheet's drawing area wide, neighbours overlapping by a
// strip (one log's notch on a course plan), each cut set where it runs
// through no text. Every sheet shows its window's share: the strokes clipped
// to it, the texts that lie in it, a break line at each cut. All in sheet
// units (0.01 mm, y down).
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
    // As clippedToPiece.
    View2D::PrimitiveList clippedTo(const DrawingPiece& piece) const;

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

// A break line from one point to the other: a thin line with one zigzag
// `zig` high at its middle.
void appendBreakLine(const math::geometry2D::Point& from, const math::geometry2D::Point& to, double zig,
                     View2D::PrimitiveList& out);

}  // namespace report
}  // namespace logic_model
