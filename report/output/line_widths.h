#pragma once
// How wide a drawing's strokes print on a page.

namespace report_output {

// The printed width of a stroke of that line width, in page units (tenths of
// a millimetre): the drawing's thick lines (wider than 1.1) print at twice
// their width, thin ones at theirs.
inline double printedLineWidth(double width) { return width > 1.1 ? 2.0 * width : width; }

}  // namespace report_output
