/*
 * Estimates the space a text label takes on the page from its character count, not from real glyph
 * widths, and breaks text to a given width by the same estimate. measureLabel turns the label's
 * height, angle and alignments into sizes and an offset; printedTextFrame makes a rotated frame of
 * them, and printedTextBox an upright box around that frame. These work in page units relative to
 * the label's position, while printedBox, printedExtent and wrappedText work in drawing units. No
 * results are kept between calls, so a label is measured afresh each time.
 */
#include "report/output/label_metrics.h"

#include <algorithm>
#include <cmath>

#include "report/output/cp1251.h"

namespace report_output {
namespace {

// Larger texts are capped: no page file needs letters over 30 mm.
constexpr double kLargestText = 300.0;
// The page font's (Arial's metrics) ascent and descent, in font sizes.
constexpr double kAscent = 0.905;
constexpr double kDescent = 0.212;
// A text's printed box is in page units (tenths of a millimetre) at the
// text's own scale, and its scale follows every placement just as the drawing
// does; sheet units are hundredths of a millimetre, so in the drawing's own
// units the box is ten times as large.
constexpr double kDrawingUnitsPerPageUnit = 10.0;

double printedWidth(const View2D::Label2D& label, const std::string& text)
{
    // The candidate text goes into a copy, so height, angle and alignment stay those of the label
    // and the caller's label is left unchanged.
    View2D::Label2D line = label;
    line.setText(text);
    return kDrawingUnitsPerPageUnit * printedTextBox(line).width();
}

// The words of a line, as its blanks part them.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        // Without a further blank, find gives npos and min turns it into the line's end. Two
        // blanks in a row give end == start and add no word: "a  b" parts into "a" and "b".
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// One line broken greedily at its blanks.
void wrapLine(const View2D::Label2D& label, const std::string& line, double width, std::vector<std::string>& out)
{
    std::string current;
    for (const std::string& word : wordsOf(line)) {
        const std::string longer = current.empty() ? word : current + " " + word;
        // The first word is taken whatever its width, so no empty line is put out ahead of it.
        // Words are rejoined with single blanks, so runs of blanks shrink in a line that gets
        // broken.
        if (!current.empty() && printedWidth(label, longer) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    out.push_back(current);
}

}  // namespace

// Only the pair "\r\n" parts lines; a lone "\n" stays inside its line. There is at least one entry
// in the result, which wrappedText needs for front(): an empty text gives one empty line, and
// "a\r\n" gives "a" and an empty line.
std::vector<std::string> splitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

LabelMetrics measureLabel(const View2D::Label2D& label)
{
    LabelMetrics m;
    m.lines = splitTextLines(label.getText());
    std::size_t longest = 0;
    for (const std::string& line : m.lines)
        longest = std::max(longest, logic_model::report::utf8Length(line));
    // The longest line sets the width of the whole label. A text height of 50 and two lines, the
    // longer of 10 characters, give size 30, width 0.6 * 30 * 10 = 180, leading 24 and height 48.
    m.size = std::min(0.6 * label.getTextStyle().height, kLargestText);
    m.width = 0.6 * m.size * static_cast<double>(longest);
    m.leading = 0.8 * m.size;
    m.height = m.leading * static_cast<double>(m.lines.size());
    const double a = label.getAngle() * M_PI / 180.0;
    m.cosA = std::cos(a);
    m.sinA = std::sin(a);
    const double w = m.width, h = m.height;
    // f repeats the share of the width that the horizontal alignment takes, so that vertical
    // alignment 2 can shift the start along a slanted baseline in y as well. At 90 degrees,
    // alignments 0 and 2 with width 180 and height 24 give dx -24 and dy 180.
    double f = 0.0;
    switch (label.getHorizontalAlignment()) {
    case 0: m.dx = -w * m.cosA - h * m.sinA; f = 1.0; break;
    case 1: m.dx = -0.5 * w * m.cosA - 0.5 * h * m.sinA; f = 0.5; break;
    case 2: m.dx = -h * m.sinA; break;
    default: break;
    }
    switch (label.getVerticalAlignment()) {
    case 0: m.dy = h * m.cosA + w * m.sinA; break;
    case 1: m.dy = 0.5 * h * m.cosA + 0.5 * w * m.sinA; break;
    case 2: m.dy = f * w * m.sinA; break;
    default: break;
    }
    m.dx = std::trunc(m.dx);
    m.dy = std::trunc(m.dy);
    return m;
}

double firstBaselineDrop(const LabelMetrics& m)
{
    // dy alone places the baseline of a single line; with more lines the first is raised by 0.8 of
    // the height. For dy 24 and height 48, trunc(24 - 38.4) is -14 and the result -38, so
    // printedTextFrame, which negates the sum because dy counts downwards, puts the baseline at y
    // = 14.
    return m.lines.size() > 1 ? std::trunc(m.dy - 0.8 * m.height) - m.dy : 0.0;
}

bool printedTextFrame(const View2D::Label2D& label, PrintedTextFrame& frame)
{
    if (label.getText().empty())
        return false;
    const LabelMetrics m = measureLabel(label);
    frame.x = m.dx;
    frame.y = -(m.dy + firstBaselineDrop(m));
    frame.cosA = m.cosA;
    frame.sinA = m.sinA;
    frame.width = m.width;
    // low and high count from the first baseline, so further lines only deepen low: size 30 with
    // two lines gives -6.36 - 24 = -30.36.
    frame.low = -kDescent * m.size - m.leading * static_cast<double>(m.lines.size() - 1);
    frame.high = kAscent * m.size;
    frame.size = m.size;
    return true;
}

math::Extent printedTextBox(const View2D::Label2D& label)
{
    PrintedTextFrame f;
    if (!printedTextFrame(label, f))
        return math::Extent();
    math::Extent box;
    // Starting from the first corner keeps the values of a default extent out of the minima and
    // maxima.
    bool first = true;
    for (const double u : {0.0, f.width})
        for (const double v : {f.low, f.high}) {
            const double x = f.x + u * f.cosA - v * f.sinA;
            const double y = f.y + u * f.sinA + v * f.cosA;
            if (first) {
                box = math::Extent(x, y, x, y, 0.0, 0.0);
                first = false;
                continue;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    return box;
}

bool printedBox(const View2D::BaseObject2D& primitive, math::Extent& box)
{
    if (primitive.getTypeId() != View2D::kLabel2D) {
        box = primitive.getExtent();
        return true;
    }
    const auto& label = static_cast<const View2D::Label2D&>(primitive);
    // An empty label has no box: box stays as it was, and printedExtent leaves the label out of
    // the union.
    if (label.getText().empty())
        return false;
    const math::Extent printed = printedTextBox(label);
    const math::geometry2D::Point& at = label.getPosition();
    const double k = kDrawingUnitsPerPageUnit;
    // Only the offsets are scaled, as the position is already in drawing units: at x 1000 a
    // printed left of -90 gives 1000 - 900 = 100.
    box = math::Extent(at.x + k * printed.left, at.y + k * printed.bottom, at.x + k * printed.right,
                       at.y + k * printed.top, 0.0, 0.0);
    return true;
}

math::Extent printedExtent(const View2D::PrimitiveList& primitives)
{
    std::vector<math::Extent> boxes;
    math::Extent box;
    for (const auto& primitive : primitives)
        if (primitive && printedBox(*primitive, box))
            boxes.push_back(box);
    return math::Extent::unionOf(boxes);
}

std::string wrappedText(const View2D::Label2D& label, double width)
{
    // A word wider than the width needs a wider line anyway: the other lines
    // may take as much.
    const std::vector<std::string> given = splitTextLines(label.getText());
    for (const std::string& line : given)
        for (const std::string& word : wordsOf(line))
            width = std::max(width, printedWidth(label, word));
    // Lines that fit keep their blanks as typed. At height 50 and angle 0 a character takes 180
    // drawing units, so with width 1100 "aa bbb cc" breaks after "bbb": six characters take 1080,
    // all nine would take 1620.
    std::vector<std::string> lines;
    for (const std::string& line : given) {
        // A line of one word (or only blanks) cannot break.
        if (printedWidth(label, line) <= width || wordsOf(line).size() < 2)
            lines.push_back(line);
        else
            wrapLine(label, line, width, lines);
    }
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += "\r\n" + lines[i];
    return text;
}

}  // namespace report_output
