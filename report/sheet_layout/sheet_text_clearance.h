#pragma once
// Keeping a drawing sheet's texts legible, in sheet units (0.01 mm, y down)
// after the drawing is placed on its page: a log's label is set off along its
// line until no stroke of the drawing runs across it (a joint, a wall's end,
// a notch's outline), and lines are broken where they would strike a text.
// Texts are measured as the PDF prints them.
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace logic_model {
namespace report {

// A line broken at a text stops this far (0.3 mm) short of it, so that the
// text does not read as struck by the line's last dash.
inline constexpr double kLineGapToText = 30.0;
// A stroke passing a text's box this close inside its edge (0.01 mm) runs
// through the font's spare room, not through a letter, and stays whole.
inline constexpr double kStrokeGrazingText = -1.0;

// A text's printed box in the text's own frame on the sheet: from `origin`
// (its first baseline's start) s units `along` the baseline and t units `up`
// towards its letters' tops, the box spans s0 .. s1 and t0 .. t1. An upright
// box is a frame too.
struct TextFrame {
    math::geometry2D::Point origin;
    math::geometry2D::Vector along{1.0, 0.0}, up{0.0, 1.0};
    double s0 = 0.0, s1 = 0.0, t0 = 0.0, t1 = 0.0;
    // The size of its letters, 0 for an upright box that is no text.
    double size = 0.0;

    static TextFrame of(const math::AlignRect& box);
    math::geometry2D::Point at(double s, double t) const { return origin + along * s + up * t; }
    // The frame's coordinates (s, t) of a sheet point.
    math::geometry2D::Point local(const math::geometry2D::Point& p) const;
    math::AlignRect bounds() const;
    // The part [t0, t1] of the segment a-b within the box grown by `grow`;
    // false when it passes by.
    bool clip(const math::geometry2D::Point& a, const math::geometry2D::Point& b, double grow, double& from,
              double& to) const;
    // Whether the two boxes overlap (their separating axes).
    bool overlaps(const TextFrame& other) const;
};

// The box a placed label prints in (the font's height, the estimated
// width); an empty text has none (false).
bool printedSheetBox(const View2D::Label2D& label, math::AlignRect& box);
bool printedSheetFrame(const View2D::Label2D& label, TextFrame& frame);

// The frame of a placed label's letters, their ink as the page font sets
// them, and its upright box; a text that prints no ink has none (false).
bool printedLetterFrame(const View2D::Label2D& label, Text::LetterMetrics& letters, TextFrame& frame);
bool printedLetterBox(const View2D::Label2D& label, Text::LetterMetrics& letters, math::AlignRect& box);
void appendPrintedLetterFrames(const View2D::PrimitiveList& primitives, Text::LetterMetrics& letters,
                               std::vector<TextFrame>& out);

// The printed boxes of the non-empty texts of the list, appended.
void appendPrintedSheetBoxes(const View2D::PrimitiveList& primitives, std::vector<math::AlignRect>& out);

// The same in the texts' own frames.
void appendPrintedSheetFrames(const View2D::PrimitiveList& primitives, std::vector<TextFrame>& out);

// Moves each upright label along its line, away from its anchor (the way its
// text runs from it; either way for a centred one), by the least that keeps
// its text clear of every stroke of the drawing that runs across its line
// and of the other labels of its line, as they stand when its turn comes.
// A label with no clear place within twice its width and within the area
// stays where it is.
void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing,
                             const math::AlignRect& area);

// Which strokes give way to texts: the straight lines only (an annotation's
// bubble stays round about its name), or every stroke.
enum class Strokes { kLines, kAll };

// What of a stroke strikes a text: its line, or the ink it prints (its line
// and half its printed width either side).
enum class Reach { kLine, kInk };

// Every stroke of the list of the kind (line; polyline, arc and unfilled
// outline too for kAll) that would strike a text is replaced by the pieces
// of it that keep the gap from every text's box (a negative gap lets strokes
// graze the boxes' edges) and, where a stroke strikes one, at least the gap
// at ends from the text's box every way: a line running along a text must
// not stop on its first or last letter, nor one running across it on its
// top or bottom. Texts and other primitives stay as they are.
void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<math::AlignRect>& texts, double gap,
                         double gapAtEnds, Strokes which, Reach reach = Reach::kLine);
// The same for texts in their own frames, a sloped one opening only what
// runs through its letters.
void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<TextFrame>& texts, double gap,
                         double gapAtEnds, Strokes which, Reach reach = Reach::kLine);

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
std::vector<View2D::Label2D*> setFiguresClear(const std::vector<DimensionFigure>& figures,
                                              const std::vector<const View2D::PrimitiveList*>& page,
                                              const math::AlignRect& area, View2D::PrimitiveList& extensions);

}  // namespace report
}  // namespace logic_model
