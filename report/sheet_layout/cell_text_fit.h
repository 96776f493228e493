#pragma once
// Setting a text into a cell it must not leave (a title block's field): the
// text is wrapped at its blanks to the cell's width and, while it is still too
// large, set in smaller letters down to a legible least. Measured as the PDF
// prints it (Text::printedTextBox).
#include "geometry/values/align_rect.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/paper_lettering.h"

namespace logic_model {
namespace report {

// The least a sheet prints: a 2.3 mm font.
inline constexpr int kSmallestLegibleTextHeight = Text::kLeastSheetTextHeight;

// The mark a text cut short ends in: "…".
inline constexpr const char kEllipsis[] = "\xE2\x80\xA6";

// Whether the byte begins a character of UTF-8 text: a text is cut only there.
inline bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Gives the label, anchored, aligned and styled as it will print, the text
// and style height at which its printed box lies inside the room: units and
// axes as Text::printedBox measures (y upwards). The largest height
// from its own (or `smallest`, when that is larger) down to `smallest` at
// which the wrapped text fits is taken;
// when none does, the text keeps at that least height the lines the room
// holds, a word wider than the room broken where it must be, and the last
// line kept ends in an ellipsis for what is left out. A text of several lines
// that would reach past the room's top or bottom is moved across its lines
// into it; a text that fits where it stands stays there.
void fitLabelInRoom(View2D::Label2D& label, const math::AlignRect& room,
                    int smallest = kSmallestLegibleTextHeight);

}  // namespace report
}  // namespace logic_model
