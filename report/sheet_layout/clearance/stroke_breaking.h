#pragma once
// Lines broken where they would strike a text, in sheet units (0.01 mm,
// y down), the texts measured as the PDF prints them.
#include <vector>

#include "geometry/values/align_rect.h"
#include "report/sheet_layout/clearance/text_frame.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {

// A line broken at a text stops this far (0.3 mm) short of it, so that the
// text does not read as struck by the line's last dash.
inline constexpr double kLineGapToText = 30.0;
// A stroke passing a text's box this close inside its edge (0.01 mm) runs
// through the font's spare room, not through a letter, and stays whole.
inline constexpr double kStrokeGrazingText = -1.0;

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

}  // namespace report
}  // namespace logic_model
