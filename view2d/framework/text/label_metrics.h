#pragma once
// How a label is set as text, on a page file (PDF, DXF) and on screen alike:
// the font size from its style, the width its longest line prints at in its
// style's faces (page_fonts.h), and the shift of its first baseline that its
// alignment and angle ask for. In page units, tenths of a millimetre at the
// text's own scale: a drawing unit is a tenth of a page unit (a sheet's
// hundredth of a millimetre, or a model millimetre at the sheet's 1:100).
#include <string>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/extent.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"

namespace Text {

// Drawing units per page unit.
inline constexpr double kDrawingUnitsPerPageUnit = 10.0;

struct LabelMetrics {
    std::vector<std::string> lines;  // the text cut at every CR LF
    double size = 0.0;               // 0.6 x the style's height, at most 300
    double leading = 0.0;            // baseline to baseline: kLineStep x size
    double width = 0.0;              // the longest line's printed advance
    double ascent = 0.0;             // above the baseline, in font sizes
    double descent = 0.0;            // below it, in font sizes, positive
    // The block the alignment places: the first line's kAlignedLineHeight x
    // size above its baseline, and a leading for each line after it.
    double height = 0.0;
    double cosA = 1.0, sinA = 0.0;   // of the label's angle
    // The alignment shift, truncated, down the page (dy) to the last
    // baseline of the text (the first, for a text aligned at its first
    // baseline).
    double dx = 0.0, dy = 0.0;
    // Where the first baseline starts, relative to the anchor, y upwards: a
    // text of several lines hangs from its first line, the others a leading
    // apart down its own axis.
    double x = 0.0, y = 0.0;
};

// The text cut at every CR LF; the text after the last pair is the last line.
std::vector<std::string> splitTextLines(const std::string& text);
// The box from (0, 0) a text of that style takes in drawing units, unturned
// and unaligned, as labels and text views measure it on any thread: its
// longest line's advance (each character at the advance the page prints it
// with, summed as the screen's glyphs move the pen) and the block of its
// lines as an alignment places it (the first line kAlignedLineHeight of a
// font size high, each after it a kLineStep). An empty text is 0 wide and 1
// high, as is one whose lines all print nothing, 1 for each line.
math::Extent drawnTextSize(const std::string& text, const TextStyle& style);
LabelMetrics measureLabel(const View2D::Label2D& label);
// The same for a text of that style, angle (degrees) and alignment.
LabelMetrics measureText(const std::string& text, const TextStyle& style, double angle, int horizontal,
                         int vertical);
// The printed text in its own frame: its first baseline's start (x, y)
// relative to the anchor, its direction, and its box along the baseline from
// 0 to `width` and across it from `low` (the last line's descent) to `high`
// (the first line's ascent); page units, y upwards. `size` is the font's.
struct PrintedTextFrame {
    double x = 0.0, y = 0.0;
    double cosA = 1.0, sinA = 0.0;
    double width = 0.0, low = 0.0, high = 0.0;
    double size = 0.0;
};
// The font size, in drawing units (its page size, ten times), of a text of
// that style height; of the label's text.
double fontSizeOfHeight(int styleHeight);
double printedFontSize(const View2D::Label2D& label);
// False for an empty text, which has none.
bool printedTextFrame(const View2D::Label2D& label, PrintedTextFrame& frame);
// The same of a non-empty text measured already.
PrintedTextFrame printedTextFrame(const LabelMetrics& m);
// The box a reader finds around the printed text (the font's ascent and
// descent over each line, the printed width), turned with the label and
// taken relative to its anchor: page units, y upwards. An empty text has none
// (all zero).
math::Extent printedTextBox(const View2D::Label2D& label);
// What a primitive covers on the printed page, in its own drawing units: a
// text its printed box placed at its anchor, anything else its extent. False
// for a text with nothing to print.
bool printedBox(const View2D::BaseObject2D& primitive, math::Extent& box);
// The union of the printed boxes; all zero when nothing prints.
math::Extent printedExtent(const View2D::PrimitiveList& primitives);
// The label's printed box at its anchor, in drawing units; all zero for an
// empty text.
math::AlignRect printedRect(const View2D::Label2D& label);
// The label's text broken at blanks, and after a hyphen between two letters,
// into lines that print no wider than the width (drawing units); a piece
// wider than that keeps a line of its own, and the text's own line breaks
// stay.
std::string wrappedText(const View2D::Label2D& label, double width);

}  // namespace Text
