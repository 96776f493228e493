#pragma once
// Dimension rows of the report drawings, below a part lying on y = 0: each
// dimension has extension lines from the part down to its row, a dimension
// line a little above the row and its text standing on that line. A chain's
// text that is wider than the room between its extension lines would be
// struck by them; it goes below the row instead, into rows of texts that no
// line of the chain reaches, under or beside its own span. Every measure of
// the rows grows with the drawing's lettering.
#include <string>
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/elements/report/lettering.h"
#include "view2d/framework/primitives.h"

namespace View2D {
namespace dimension_rows {

// One dimension between two drawn abscissas.
struct Span {
    double from = 0.0;
    double to = 0.0;
    std::string text;
};

// Between dimension rows.
double rowStep(const Lettering& lettering);
// The dimension line above the row's foot.
double dimensionLine(const Lettering& lettering);
// The text's baseline above the row's foot.
double textLift(const Lettering& lettering);
// The top of a row's texts above its foot.
double textTop(const Lettering& lettering);
// The bottom of a row's texts above its foot (the letters' descent below
// the baseline).
double textBottom(const Lettering& lettering);

// The extension lines of the span down to the row at y and its dimension
// line.
void appendLines(PrimitiveList& out, double from, double to, double y, const Lettering& lettering);

// A chain on the row at y: every span's lines; each text over its span,
// centred or as near the middle as the lines in `crossing` (abscissas of
// lines that run on down through the row and the rows of texts below it)
// let it, when it fits between its extension lines; else in a row of texts
// below, as near under its span as those lines and the other texts there
// let it. Returns the lowest y the chain takes: the row's
// foot, or the bottom of its lowest row of texts.
//
// Where the crossing lines stand too close for a text between them, the
// text stands in the first row with room among the other texts, and its box
// joins `openings`: the caller opens its crossing lines behind it. Without
// `openings`, such a text stands under its span a row below all others.
double appendChain(PrimitiveList& out, const std::vector<Span>& spans, double y, const std::vector<double>& crossing,
                   const Lettering& lettering, std::vector<math::AlignRect>* openings = nullptr);

}  // namespace dimension_rows
}  // namespace View2D
