#pragma once
// Where a placed text prints on a drawing sheet, in sheet units (0.01 mm,
// y down): its box as the PDF sets it, upright or in the text's own frame.
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace logic_model {
namespace report {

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

namespace clearance {

// Sheet units (0.01 mm) per page unit (0.1 mm), the unit texts are measured in.
inline constexpr double kSheetPerPage = 10.0;
// Two words of one line stand at least a blank of their font apart (its
// width in font sizes), or they read as one: "850150".
inline constexpr double kBlank = 0.278;

}  // namespace clearance

}  // namespace report
}  // namespace logic_model
