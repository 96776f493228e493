/*
 * Converts the printed extents of labels, measured in page units with y up, into boxes and frames
 * on the sheet, where y runs down. Labels pass through a measuring call and then onSheet, which
 * scales and flips them, while printedSheetBox does the same directly for an upright box. The
 * geometry methods of a frame move between sheet points and frame coordinates, so clipping a
 * sloped text becomes clipping against an upright box. The functions that return false leave their
 * output argument as it was, and the appending ones skip such labels and add to what the list
 * holds.
 */
#include "report/sheet_layout/clearance/text_frame.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "geometry/lines/segment_box_clip.h"
#include "view2d/framework/text/label_metrics.h"

namespace logic_model {
namespace report {
namespace {

using clearance::kSheetPerPage;
using math::AlignRect;
using math::geometry2D::Point;

// A text's frame in page units about the label's anchor, y upwards, as the
// sheet holds it: sheet units, y downwards.
TextFrame onSheet(const View2D::Label2D& label, const Text::PrintedTextFrame& printed)
{
    TextFrame frame;
    // Only the y part changes sign, here and in both axes. For an unturned text (cosA 1, sinA 0)
    // along is (1, 0) and up is (0, -1), so a printed high of 2.5 gives t1 = 25, which lies 25
    // units above the baseline at a smaller sheet y.
    frame.origin = label.getPosition() + math::geometry2D::Vector(kSheetPerPage * printed.x, -kSheetPerPage * printed.y);
    frame.along = math::geometry2D::Vector(printed.cosA, -printed.sinA);
    frame.up = math::geometry2D::Vector(-printed.sinA, -printed.cosA);
    frame.s0 = 0.0;
    frame.s1 = kSheetPerPage * printed.width;
    frame.t0 = kSheetPerPage * printed.low;
    frame.t1 = kSheetPerPage * printed.high;
    frame.size = kSheetPerPage * printed.size;
    return frame;
}

}  // namespace

// The default axes stay, so t grows with sheet y from the box's bottom, its smaller y, unlike a
// label's frame, whose up points to smaller y. The size stays 0.
TextFrame TextFrame::of(const math::AlignRect& box)
{
    TextFrame frame;
    frame.origin = Point(box.left, box.bottom);
    frame.s1 = box.right - box.left;
    frame.t1 = box.top - box.bottom;
    return frame;
}

Point TextFrame::local(const Point& p) const
{
    // Plain dot products undo at() only while along and up are perpendicular unit vectors; a
    // scaled or skewed axis would give wrong coordinates.
    const math::geometry2D::Vector d = p - origin;
    return Point(d.x * along.x + d.y * along.y, d.x * up.x + d.y * up.y);
}

math::AlignRect TextFrame::bounds() const
{
    // For a sloped frame this upright box is larger than the frame itself, so meeting it is only a
    // first test before clip or overlaps.
    const Point corners[] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    AlignRect box(corners[0], corners[0]);
    for (const Point& c : corners)
        box = AlignRect(std::min(box.left, c.x), std::min(box.bottom, c.y), std::max(box.right, c.x),
                        std::max(box.top, c.y));
    return box;
}

bool TextFrame::clip(const Point& a, const Point& b, double grow, double& from, double& to) const
{
    // Changing to the frame's coordinates keeps proportions along the segment, so the fractions
    // found there hold for a-b on the sheet as well: 0.5 is its middle in both.
    return math::clipSegmentToBox(local(a), local(b), AlignRect(s0 - grow, t0 - grow, s1 + grow, t1 + grow), from,
                                  to);
}

bool TextFrame::overlaps(const TextFrame& other) const
{
    // Two rectangles are disjoint exactly when their shadows on the direction of some side are, so
    // each frame's two axes are enough to test.
    const auto apart = [&](const math::geometry2D::Vector& axis) {
        const auto span = [&](const TextFrame& f) {
            double low = std::numeric_limits<double>::infinity(), high = -low;
            for (const Point& c : {f.at(f.s0, f.t0), f.at(f.s1, f.t0), f.at(f.s1, f.t1), f.at(f.s0, f.t1)}) {
                const double d = c.x * axis.x + c.y * axis.y;
                low = std::min(low, d);
                high = std::max(high, d);
            }
            return std::make_pair(low, high);
        };
        const auto [aLow, aHigh] = span(*this);
        const auto [bLow, bHigh] = span(other);
        // Boxes that merely touch count as apart: shadows 0 to 10 and 10 to 20 do not overlap.
        return aHigh <= bLow || bHigh <= aLow;
    };
    return !(apart(along) || apart(up) || apart(other.along) || apart(other.up));
}

bool printedSheetFrame(const View2D::Label2D& label, TextFrame& frame)
{
    Text::PrintedTextFrame printed;
    if (!Text::printedTextFrame(label, printed))
        return false;
    frame = onSheet(label, printed);
    return true;
}

bool printedLetterFrame(const View2D::Label2D& label, Text::LetterMetrics& letters, TextFrame& frame)
{
    Text::PrintedTextFrame printed;
    if (!letters.letterFrame(label, printed))
        return false;
    frame = onSheet(label, printed);
    return true;
}

bool printedLetterBox(const View2D::Label2D& label, Text::LetterMetrics& letters, math::AlignRect& box)
{
    TextFrame frame;
    if (!printedLetterFrame(label, letters, frame))
        return false;
    box = frame.bounds();
    return true;
}

void appendPrintedLetterFrames(const View2D::PrimitiveList& primitives, Text::LetterMetrics& letters,
                               std::vector<TextFrame>& out)
{
    // One frame serves the whole loop: a successful call assigns it entirely, so nothing carries
    // over from the label before.
    TextFrame frame;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedLetterFrame(static_cast<const View2D::Label2D&>(*primitive), letters, frame))
            out.push_back(frame);
}

bool printedSheetBox(const View2D::Label2D& label, math::AlignRect& box)
{
    // An empty text must be refused before measuring, so that callers get no box for it.
    if (label.getText().empty())
        return false;
    // Page units run upwards from the anchor, sheet units downwards.
    const math::Extent printed = Text::printedTextBox(label);
    const Point& at = label.getPosition();
    // The flip swaps the roles of top and bottom: with the anchor at y 1000, a printed top of 20
    // becomes the box's bottom at 800, and a printed bottom of -5 its top at 1050.
    box = AlignRect(at.x + kSheetPerPage * printed.left, at.y - kSheetPerPage * printed.top,
                    at.x + kSheetPerPage * printed.right, at.y - kSheetPerPage * printed.bottom);
    return true;
}

void appendPrintedSheetBoxes(const View2D::PrimitiveList& primitives, std::vector<math::AlignRect>& out)
{
    AlignRect box;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedSheetBox(static_cast<const View2D::Label2D&>(*primitive), box))
            out.push_back(box);
}

void appendPrintedSheetFrames(const View2D::PrimitiveList& primitives, std::vector<TextFrame>& out)
{
    TextFrame frame;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedSheetFrame(static_cast<const View2D::Label2D&>(*primitive), frame))
            out.push_back(frame);
}

}  // namespace report
}  // namespace logic_model
