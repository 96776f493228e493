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

namespace logic_model {
namespace report {

// A line broken at a text stops this far (0.3 mm) short of it, so that the
// text does not read as struck by the line's last dash.
inline constexpr double kLineGapToText = 30.0;
// A stroke passing a text's box this close inside its edge (0.01 mm) runs
// through the font's spare room, not through a letter, and stays whole.
inline constexpr double kStrokeGrazingText = -1.0;

// The box a placed label prints in; an empty text has none (false).
bool printedSheetBox(const View2D::Label2D& label, math::AlignRect& box);

// The printed boxes of the non-empty texts of the list, appended.
void appendPrintedSheetBoxes(const View2D::PrimitiveList& primitives, std::vector<math::AlignRect>& out);

// Moves each upright label along its line, away from its anchor (the way its
// text runs from it; either way for a centred one), by the least that keeps
// its text clear of every stroke of the drawing that runs across its line.
// A label with no clear place within twice its width and within the area
// stays where it is.
void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing,
                             const math::AlignRect& area);

// Which strokes give way to texts: the straight lines only (an annotation's
// bubble stays round about its name), or every stroke.
enum class Strokes { kLines, kAll };

// Every stroke of the list of the kind (line; polyline, arc and unfilled
// outline too for kAll) that would strike a text is replaced by the pieces
// of it that keep the gap from every text's box (a negative gap lets strokes
// graze the boxes' edges) and, where a stroke strikes one, at least the gap
// at ends from the text's first and last letter: a line running along a
// text must not stop on it. Texts and other primitives stay as they are.
void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<math::AlignRect>& texts, double gap,
                         double gapAtEnds, Strokes which);

}  // namespace report
}  // namespace logic_model
