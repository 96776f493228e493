#pragma once
// How large a report drawing's text prints, measured in the drawing's own
// units before any placement scales it: the page sets a text at 0.6 of its
// style's height in tenths of a millimetre, which is six drawing units per
// unit of height at the drawing's own scale, and a placement scales the text
// with the drawing. The width is taken generously (figures as the page's
// face sets them, letters as wide as its wide capitals), so that a text laid
// out here keeps its room whatever face the page prints it in.
#include <string>

#include "geometry/values/align_rect.h"
#include "view2d/framework/label_2d.h"

namespace View2D {
namespace printed_text {

// The font size of the label in drawing units.
double fontSize(const Label2D& label);
// How wide a line of text prints, in font sizes.
double advance(const std::string& line);
// The box around the label's anchor that its text, one line, prints in (the
// font's ascent and descent, the advance along it), turned with the label
// and placed by its alignment; all zero for an empty text.
math::AlignRect box(const Label2D& label);
// The same box at the label's anchor.
math::AlignRect placedBox(const Label2D& label);

}  // namespace printed_text
}  // namespace View2D
