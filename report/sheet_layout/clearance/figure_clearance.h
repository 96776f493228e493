#pragma once
// A dimension's figure, a member's mark or a slope's figure set where no
// stroke runs through its letters and it prints over no other text, as a
// draughtsman sets it, in sheet units (0.01 mm, y down).
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"
#include "report/sheet_layout/clearance/text_frame.h"
#include "view2d/framework/line_2d.h"

namespace logic_model {
namespace report {

// A dimension's figure on a sheet and the dimension line it stands on (none
// for a figure on a leader, which stays on it); or a mark that runs along
// the member it names (a rafter's), or a slope's figure behind its arrow,
// which may slide along itself and step across as far as `across` letter
// heights: a member's mark stays within its member, a slope's figure by its
// arrow's tail.
struct DimensionFigure {
    View2D::Label2D* text = nullptr;
    const View2D::Line2D* line = nullptr;
    bool alongItself = false;
    double across = 0.5;
};

// Each figure that a stroke of the page runs through or past its letters
// closer than the gap, or that prints over another text, moves to the
// nearest place where none does, as a draughtsman sets it: along its line
// within the line's ends; else just beyond an end of it, the line drawn on
// under it (the piece appended to `extensions`, through no other text);
// else a step or more off its line on the side it stands, within one and a
// half of its letters' height. A mark without a line slides along itself,
// at most twice its length, and across as far as `across` lets it; a mark
// that finds no room there (a member shorter than its mark) stands beside
// it, up to one and a half of its letters' height off.
// It never leaves the area. The figures that found no such place stay where
// they were and are returned, for the lines to be opened behind them.
// With `chainBands` (each a chain's band in its figure's frame), a mark
// along its member stands in none of them, where it reads as the chain's.
std::vector<View2D::Label2D*> setFiguresClear(const std::vector<DimensionFigure>& figures,
                                              const std::vector<const View2D::PrimitiveList*>& page,
                                              const math::AlignRect& area, View2D::PrimitiveList& extensions,
                                              const std::vector<TextFrame>* chainBands = nullptr);

}  // namespace report
}  // namespace logic_model
