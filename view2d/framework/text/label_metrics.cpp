/*
 * Measures label text with the page fonts and works out where it lands, both as a turned frame and
 * as an upright box, and breaks text to a given width. The text is cut into lines at "\r\n", and
 * shapeOf turns the longest line, the line count, the angle and the alignments into one set of
 * measures. From these come the frame, then the box around it, still relative to the label's
 * position and in page units. printedBox scales that box to drawing units and adds the position.
 * Wrapping measures its trial lines through the same box, so it agrees with the printed result.
 */
#include "view2d/framework/text/label_metrics.h"

#include <algorithm>
#include <cmath>

#include "view2d/framework/text/page_fonts.h"
#include "view2d/framework/text/paper_lettering.h"
#include "view2d/framework/utf8.h"

namespace Text {
namespace {

// Larger texts are capped: no page file needs letters over 30 mm.
constexpr double kLargestText = 300.0;

// Works on a copy, so the caller's label keeps its text while the style, angle and alignments
// still count. The result is in drawing units, as is the width that wrappedText compares it with.
double printedWidth(const View2D::Label2D& label, const std::string& text)
{
    View2D::Label2D line = label;
    line.setText(text);
    return kDrawingUnitsPerPageUnit * printedTextBox(line).width();
}

// A piece of a line that never breaks, and what joins it to the piece
// before it on one line: a blank, or nothing after a hyphen.
struct Piece {
    std::string text;
    bool afterBlank = true;
};

char32_t characterAt(const std::string& text, std::size_t at)
{
    // Four bytes hold the longest UTF-8 character, so the one starting at `at` is whole; whatever
    // else is decoded after it is dropped. `at` must not lie beyond the end of the text, or substr
    // throws.
    const std::vector<char32_t> codes = decodeUtf8(text.substr(at, 4));
    return codes.empty() ? U'\0' : codes.front();
}

char32_t characterBefore(const std::string& text, std::size_t end)
{
    std::size_t start = end;
    // Bytes of the form 10xxxxxx continue a character, so the loop steps back over them to just
    // after its first byte. For a two-byte letter ending at 12, start stops at 11 and the
    // character is read from 10. At the start of the text the result is U'\0', which is no letter.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    return start > 0 ? characterAt(text, start - 1) : U'\0';
}

// Latin, Greek and Cyrillic letters: the scripts of the program's texts.
bool isLetter(char32_t c)
{
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
    // letters.
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
           (c >= 0x400 && c <= 0x52F);
}

// The places after which a word may break: a hyphen between two letters, as
// in a double surname ("Иванов-Красногорский"). A hyphen of a mark or a
// number ("2.1-1", "-17.5") holds.
std::vector<std::size_t> hyphenBreaks(const std::string& word)
{
    static const std::string kHyphen = "\xE2\x80\x90";  // U+2010
    // Byte offsets just past each hyphen, in rising order. In "Иванов-Красногорский" the six
    // letters take 12 bytes and the hyphen is byte 12, so the break is 13.
    std::vector<std::size_t> breaks;
    for (std::size_t at = 0; at < word.size(); ++at) {
        std::size_t length = 0;
        if (word[at] == '-')
            length = 1;
        else if (word.compare(at, kHyphen.size(), kHyphen) == 0)
            length = kHyphen.size();
        // A hyphen that ends the word has nothing to part, so a break never falls at the word's
        // end and piecesOf gets no empty last piece.
        if (length == 0 || at + length >= word.size())
            continue;
        if (isLetter(characterBefore(word, at)) && isLetter(characterAt(word, at + length)))
            breaks.push_back(at + length);
        // Steps over the rest of a three-byte hyphen; for the one-byte hyphen it adds nothing.
        at += length - 1;
    }
    return breaks;
}

// The pieces of a line: its words, as its blanks part them, each cut after
// the hyphens it may break at.
std::vector<Piece> piecesOf(const std::string& line)
{
    std::vector<Piece> pieces;
    std::size_t start = 0;
    while (start < line.size()) {
        // Without a further blank, find gives npos, which min cuts to the line's end. In a run of
        // blanks end equals start, so no empty word is made.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            const std::string word = line.substr(start, end - start);
            std::size_t from = 0;
            for (const std::size_t cut : hyphenBreaks(word)) {
                pieces.push_back({word.substr(from, cut - from), from == 0});
                from = cut;
            }
            // Only the first piece of a word has from == 0 and so follows a blank.
            // "Иванов-Красногорский дом" gives "Иванов-" (true), "Красногорский" (false) and "дом"
            // (true).
            pieces.push_back({word.substr(from), from == 0});
        }
        start = end + 1;
    }
    return pieces;
}

// One line broken greedily at its blanks and breakable hyphens.
void wrapLine(const View2D::Label2D& label, const std::string& line, double width, std::vector<std::string>& out)
{
    std::string current;
    for (const Piece& piece : piecesOf(line)) {
        const std::string longer = current.empty() ? piece.text : current + (piece.afterBlank ? " " : "") + piece.text;
        // An empty current line takes its piece whatever the width, so no empty line is put out
        // before a wide word. The blank that joined a piece is dropped when the piece starts a new
        // line.
        if (!current.empty() && printedWidth(label, longer) > width) {
            out.push_back(current);
            current = piece.text;
        } else {
            current = longer;
        }
    }
    out.push_back(current);
}

}  // namespace

// The result has at least one line: empty text gives one empty line, and "a\r\n\r\nb" gives "a",
// "" and "b". A lone '\r' or '\n' does not break and stays in its line.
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
    return measureText(label.getText(), label.getTextStyle(), label.getAngle(), label.getHorizontalAlignment(),
                       label.getVerticalAlignment());
}

namespace {

// The measures of the text, with `count` its number of lines; its lines are
// copied into the measures only when kept (a text's frame needs only their
// count, and is asked for far more often than its lines).
LabelMetrics shapeOf(const std::string& text, const TextStyle& style, double angle, int horizontal, int vertical,
                     bool keepLines, std::size_t& count)
{
    LabelMetrics m;
    const PageFonts& fonts = PageFonts::forStyle(style);
    double longest = 0.0;
    // The fonts' basic ascent and descent are the least a block gets, so empty lines still have a
    // height. A line can raise them but not lower them.
    m.ascent = fonts.ascent({});
    m.descent = fonts.descent({});
    const auto measureLine = [&](const std::string& line) {
        const PageFonts::LineMeasure printed = fonts.measure(line);
        longest = std::max(longest, printed.advance);
        m.ascent = std::max(m.ascent, printed.ascent);
        m.descent = std::max(m.descent, printed.descent);
    };
    // The three branches must give the same count and measures for the same text. They differ only
    // in whether the lines are kept, and the middle one spares a one-line text the split.
    if (keepLines) {
        m.lines = splitTextLines(text);
        for (const std::string& line : m.lines)
            measureLine(line);
        count = m.lines.size();
    } else if (text.find("\r\n") == std::string::npos) {
        measureLine(text);
        count = 1;
    } else {
        count = 0;
        for (const std::string& line : splitTextLines(text)) {
            measureLine(line);
            ++count;
        }
    }
    // The cap takes hold at a style height of 500, as 0.6 * 500 = 300; a height of 600 also gives
    // 300 and not 360. Everything below is scaled from this capped size.
    m.size = std::min(0.6 * style.height, kLargestText);
    m.width = m.size * longest;
    m.leading = kLineStep * m.size;
    const double lineCount = static_cast<double>(count);
    // One aligned line height, plus a leading for each further line: three lines add two leadings.
    m.height = kAlignedLineHeight * m.size + m.leading * (lineCount - 1.0);
    const double a = angle * M_PI / 180.0;
    m.cosA = std::cos(a);
    m.sinA = std::sin(a);
    const double w = m.width, h = m.height;
    double f = 0.0;
    // The shift moves the anchor by the whole width, half of it or none. At angle 0 with a width
    // of 100, dx is -100, -50 or 0. f holds the same share for the vertical case 2, where dy
    // depends on it, so this switch must run first.
    switch (horizontal) {
    case 0: m.dx = -w * m.cosA - h * m.sinA; f = 1.0; break;
    case 1: m.dx = -0.5 * w * m.cosA - 0.5 * h * m.sinA; f = 0.5; break;
    case 2: m.dx = -h * m.sinA; break;
    default: break;
    }
    // The top, middle and bottom alignments place the block by its last
    // baseline; any other sets the first baseline on the anchor.
    bool byLastBaseline = true;
    switch (vertical) {
    case 0: m.dy = h * m.cosA + w * m.sinA; break;
    case 1: m.dy = 0.5 * h * m.cosA + 0.5 * w * m.sinA; break;
    case 2: m.dy = f * w * m.sinA; break;
    default: byLastBaseline = false; break;
    }
    // The shifts are cut toward zero to whole page units, so -12.7 becomes -12. This must come
    // before x and y are taken from them.
    m.dx = std::trunc(m.dx);
    m.dy = std::trunc(m.dy);
    // The distance from the first baseline to the last, two leadings for three lines. Turned by
    // the angle, it moves x and y from the last baseline back up to the start of the first, from
    // which the frame measures. dy counts downwards, hence its minus sign.
    const double rise = byLastBaseline ? m.leading * (lineCount - 1.0) : 0.0;
    m.x = m.dx - rise * m.sinA;
    m.y = -m.dy + rise * m.cosA;
    return m;
}

// The line count is passed apart from the measures, whose lines are empty when shapeOf did not
// keep them. It must be at least 1, as 0 - 1 wraps round in an unsigned type. With size 10,
// leading 12, ascent 0.9, descent 0.2 and two lines, low is -2 - 12 = -14 and high is 9.
PrintedTextFrame frameOf(const LabelMetrics& m, std::size_t lineCount)
{
    PrintedTextFrame frame;
    frame.x = m.x;
    frame.y = m.y;
    frame.cosA = m.cosA;
    frame.sinA = m.sinA;
    frame.width = m.width;
    frame.low = -m.descent * m.size - m.leading * static_cast<double>(lineCount - 1);
    frame.high = m.ascent * m.size;
    frame.size = m.size;
    return frame;
}

}  // namespace

// Works character by character and upright, in drawing units, and does not apply the size cap that
// shapeOf does. Empty text has no width but a height of 1.
math::Extent drawnTextSize(const std::string& text, const TextStyle& style)
{
    const std::vector<char32_t> codes = decodeUtf8(text);
    if (codes.empty())
        return math::Extent(0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    const PageFonts& fonts = PageFonts::forStyle(style);
    const double fontSize = kDrawingUnitsPerStyleHeight * style.height;
    double x = 0.0;
    double widest = 0.0;
    int lines = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The pair counts as one break and neither character adds width. A '\r' without '\n' after
        // it is measured like any other character.
        if (codes[i] == U'\r' && i + 1 < codes.size() && codes[i + 1] == U'\n') {
            ++lines;
            x = 0.0;
            ++i;
            continue;
        }
        // These are the starting values, the main face and the character itself; the advance is
        // taken for whatever resolve leaves in them.
        PageFace face = PageFace::kMain;
        char32_t printed = codes[i];
        fonts.resolve(codes[i], face, printed);
        x += fontSize * fonts.advance(face, printed);
        widest = std::max(widest, x);
    }
    // Text without any width, such as line breaks alone, gets one unit for each line: "\r\n" has a
    // height of 2.
    const double height =
        widest == 0.0 ? lines : fontSize * kAlignedLineHeight + fontSize * kLineStep * (lines - 1);
    return math::Extent(0.0, 0.0, widest, height, 0.0, 0.0);
}

LabelMetrics measureText(const std::string& text, const TextStyle& style, double angle, int horizontal, int vertical)
{
    std::size_t count = 0;
    return shapeOf(text, style, angle, horizontal, vertical, true, count);
}

// The same formula and cap as the size in shapeOf, taken to drawing units; the two must change
// together, or the reported size would differ from the measured one.
double fontSizeOfHeight(int styleHeight) { return kDrawingUnitsPerPageUnit * std::min(0.6 * styleHeight, kLargestText); }

double printedFontSize(const View2D::Label2D& label) { return fontSizeOfHeight(label.getTextStyle().height); }

// Empty text returns false and leaves the frame as it was.
bool printedTextFrame(const View2D::Label2D& label, PrintedTextFrame& frame)
{
    if (label.getText().empty())
        return false;
    std::size_t count = 0;
    const LabelMetrics m = shapeOf(label.getText(), label.getTextStyle(), label.getAngle(),
                                   label.getHorizontalAlignment(), label.getVerticalAlignment(), false, count);
    frame = frameOf(m, count);
    return true;
}

// Needs measures that hold their lines, as measureText returns them, because the count is read
// from there.
PrintedTextFrame printedTextFrame(const LabelMetrics& m) { return frameOf(m, m.lines.size()); }

math::Extent printedTextBox(const View2D::Label2D& label)
{
    PrintedTextFrame f;
    if (!printedTextFrame(label, f))
        return math::Extent();
    // Each corner of the frame is turned by the angle and moved to x, y. The first one starts the
    // box, so that the origin is not drawn in. For width 10, low -2, high 8, a quarter turn and x
    // = y = 0, the box runs from -8 to 2 across and from 0 to 10 up.
    math::Extent box;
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

// Anything but a label gives its own extent unchanged. An empty label returns false and leaves the
// box untouched, so a caller must test the result before using it.
bool printedBox(const View2D::BaseObject2D& primitive, math::Extent& box)
{
    if (primitive.getTypeId() != View2D::kLabel2D) {
        box = primitive.getExtent();
        return true;
    }
    const auto& label = static_cast<const View2D::Label2D&>(primitive);
    if (label.getText().empty())
        return false;
    const math::Extent printed = printedTextBox(label);
    const math::geometry2D::Point& at = label.getPosition();
    const double k = kDrawingUnitsPerPageUnit;
    box = math::Extent(at.x + k * printed.left, at.y + k * printed.bottom, at.x + k * printed.right,
                       at.y + k * printed.top, 0.0, 0.0);
    return true;
}

math::Extent printedExtent(const View2D::PrimitiveList& primitives)
{
    std::vector<math::Extent> boxes;
    math::Extent box;
    // Null entries and empty labels are left out, so they cannot pull the union toward the origin.
    for (const auto& primitive : primitives)
        if (primitive && printedBox(*primitive, box))
            boxes.push_back(box);
    return math::Extent::unionOf(boxes);
}

math::AlignRect printedRect(const View2D::Label2D& label)
{
    math::Extent box;
    if (!printedBox(label, box))
        return math::AlignRect();
    return math::AlignRect(box.left, box.bottom, box.right, box.top);
}

std::string wrappedText(const View2D::Label2D& label, double width)
{
    // A word wider than the width needs a wider line anyway: the other lines
    // may take as much.
    const std::vector<std::string> given = splitTextLines(label.getText());
    // Raises the width to the widest piece of any line: with 50 asked and a piece of 70, all lines
    // may take 70. After this each line that wrapLine builds fits the width.
    for (const std::string& line : given)
        for (const Piece& piece : piecesOf(line))
            width = std::max(width, printedWidth(label, piece.text));
    std::vector<std::string> lines;
    // A line that is not broken goes through unchanged, with its runs of blanks; a broken one is
    // rebuilt from its pieces with single blanks.
    for (const std::string& line : given) {
        // A line of one piece (or only blanks) cannot break.
        if (printedWidth(label, line) <= width || piecesOf(line).size() < 2)
            lines.push_back(line);
        else
            wrapLine(label, line, width, lines);
    }
    // There is a first line even for empty text, since splitTextLines gives at least one and each
    // adds at least one here. The lines are joined with "\r\n", so the result splits again at the
    // same places.
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += "\r\n" + lines[i];
    return text;
}

}  // namespace Text
