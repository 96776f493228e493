#pragma once
// Dimension rows of the report drawings, below a part lying on y = 0: each
// dimension has extension lines from the part down to its row, a dimension
// line 30 above the row and its text standing on that line. A chain's text
// that is wider than the room between its extension lines would be struck
// by them; it goes below the row instead, into rows of texts that no line
// of the chain reaches, under or beside its own span.
#include <string>
#include <vector>

#include "view2d/framework/primitives.h"

namespace View2D {
namespace dimension_rows {

inline constexpr double kRowStep = 200.0;       // between dimension rows
inline constexpr double kDimensionLine = 30.0;  // above the row's foot
inline constexpr double kTextLift = 35.0;       // the text's baseline above the foot
inline constexpr int kTextHeight = 20;

// One dimension between two drawn abscissas.
struct Span {
    double from = 0.0;
    double to = 0.0;
    std::string text;
};

// The font size of the rows' texts in drawing units, and the room kept
// between a text and a line or another text.
double fontSize();
double gap();
// The top of a row's texts above its foot.
double textTop();

// The extension lines of the span down to the row at y and its dimension
// line.
void appendLines(PrimitiveList& out, double from, double to, double y);

// A chain on the row at y: every span's lines; each text over its span,
// centred or as near the middle as the lines in `crossing` (abscissas of
// lines that run on down through the row and the rows of texts below it)
// let it, when it fits between its extension lines; else in a row of texts
// below, as near under its span as those lines and the other texts there
// let it. Returns the lowest y the chain takes: the row's
// foot, or the bottom of its lowest row of texts.
double appendChain(PrimitiveList& out, const std::vector<Span>& spans, double y, const std::vector<double>& crossing);

}  // namespace dimension_rows
}  // namespace View2D
