#pragma once
// A drawing's marks (a truss's number, a log's mark, a column's name) kept
// clear of the lines that run past them, on a placed sheet (sheet units,
// 0.01 mm, y down). A reader takes a mark by its letters alone: a line
// passing a figure closer than a fifth of a millimetre joins it ("1" on a
// wall's line reads as part of the wall, "10" between trusses 3 mm apart as
// "|10|"), and two marks one over the other read as one.
#include <array>
#include <vector>

#include "geometry/values/align_rect.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace logic_model {
namespace report {

// The room a mark's ink keeps from a line passing it and from another
// mark's ink: 0.2 mm and the writer's rounding of a tenth of a millimetre.
inline constexpr double kMarkClearance = 25.0;

// How far a mark may move to find clear room, in its letters' heights:
// across its line, and along it beyond its own length.
inline constexpr double kMarkReachAcross = 1.5;
inline constexpr double kMarkReachAlong = 1.0;

// Each mark that a stroke of the page runs past closer than kMarkClearance
// (less its half width), or whose ink comes that close to another mark's
// or to another text of the page (closer than a blank beside one on its
// line, most of its letters' size off one that reads the same, unless on
// its line), moves to the nearest place where none does: along itself, then
// off its line on either side, within the reach; it never leaves the area. Marks are settled in turn, each keeping clear of
// those before it. The marks that found no such place stay where they were
// and are returned, for the lines to be opened behind them.
// What a mark keeps clear of: the lines running past it and the other
// texts; the same, but letting it come close to a mark that reads the same
// (asking whether a drawing's marks need a larger scale: two equal numbers
// close together go out on leaders rather than double the sheets); or the
// other texts only (a log's label on a course plan, lower than its letters'
// height, which the lines open behind).
enum class MarkRoom { kClearOfLinesAndTexts, kClearOfLinesAndUnlikeTexts, kClearOfTexts };

// With `bands`, no mark stands in a dimension chain's band (chainBands).
std::vector<View2D::Label2D*> setMarksClear(const std::vector<View2D::Label2D*>& marks,
                                            const std::vector<const View2D::PrimitiveList*>& page,
                                            const math::AlignRect& area,
                                            MarkRoom keptClearOf = MarkRoom::kClearOfLinesAndTexts,
                                            const std::vector<TextFrame>* bands = nullptr);

// Marks that found no clear room between the lines (even at the larger
// scales) stand out of the drawing in rows beyond its outline (the strokes'
// box: a roof plan's eave), each past the side nearest to it, with a thin
// leader running straight out from where it stood on its member, as an
// axis's bubble does: taken along each side in their members' order, each in
// the nearest row where it clears its neighbour and, stepping further out,
// the lines and texts there, so that the leaders never cross. The leaders
// are added to `leaders`; the marks that found no place in the area either
// stay and are returned. With `rows`, how far the rows reach beyond each side
// of the outline, their far marks' ink and a mark's room past it (0 where
// none goes out), is kept there: what the drawing's chains and bubbles
// stand beyond.
// With `chains`, the drawing's dimension chains are kept clear of as a
// reader follows a leader: no leader crosses a chain's stroke (its line, an
// extension line, a tick) anywhere, within the outline as beyond it, and no
// mark stands in a chain's band, between its line and its figure's top,
// where it reads as the chain's. A mark whose member the chains close in on
// every side (a short piece under the ridge, between its own chain and the
// rafters') stands in the nearest clear room about its member within the
// drawing, its leader crossing no chain.
enum MarkSide { kMarksLeft, kMarksRight, kMarksAbove, kMarksBelow };
using MarkRows = std::array<double, 4>;
struct ChainFigure {
    const View2D::Label2D* figure = nullptr;
    const View2D::Line2D* line = nullptr;
};
struct DimensionChains {
    const View2D::PrimitiveList* strokes = nullptr;
    std::vector<ChainFigure> figures;
};
// The bands of the chains, each in its figure's frame: along its line and
// a letter's size past either end (where a tick at its end would read as a
// mark's leader), from the line to the figure's top.
std::vector<TextFrame> chainBands(const DimensionChains& chains);

std::vector<View2D::Label2D*> setMarksOut(const std::vector<View2D::Label2D*>& marks,
                                          const std::vector<const View2D::PrimitiveList*>& page,
                                          const math::AlignRect& outline, const math::AlignRect& area,
                                          View2D::PrimitiveList& leaders, MarkRows* rows = nullptr,
                                          const DimensionChains* chains = nullptr);

}  // namespace report
}  // namespace logic_model
