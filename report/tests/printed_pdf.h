#pragma once
// A written PDF read back the way a reader meets it: poppler's word boxes
// (pdftotext -bbox) and, from the page content streams made plain by qpdf,
// every stroked path and every line of text shown with the font's metrics.
// Everything is in points from the page's top left corner, y downwards, as
// poppler measures.
#include <algorithm>
#include <string>
#include <vector>

namespace printed_pdf {

// Sheet units are hundredths of a millimetre.
inline double toPoints(double sheetUnits) { return sheetUnits / 100.0 / 25.4 * 72.0; }
inline double toMillimetres(double points) { return points / 72.0 * 25.4; }

struct Point {
    double x = 0.0, y = 0.0;
};

struct Box {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

    bool contains(const Box& b, double slack) const
    {
        return b.left >= left - slack && b.right <= right + slack && b.top >= top - slack &&
               b.bottom <= bottom + slack;
    }
    bool contains(const Point& p, double slack) const
    {
        return p.x >= left - slack && p.x <= right + slack && p.y >= top - slack && p.y <= bottom + slack;
    }
    bool meets(const Box& b) const { return overlapX(b) > 0.0 && overlapY(b) > 0.0; }
    double overlapX(const Box& b) const { return std::min(right, b.right) - std::max(left, b.left); }
    double overlapY(const Box& b) const { return std::min(bottom, b.bottom) - std::max(top, b.top); }
    double midX() const { return (left + right) / 2.0; }
    double midY() const { return (top + bottom) / 2.0; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

Box boxAround(const std::vector<Point>& points);

// A word as poppler reads it.
struct Word {
    Box box;
    std::string text;
};

// One subpath as it was stroked: its points in order; closed when the path
// operators closed it or it ends where it began.
struct StrokedPath {
    std::vector<Point> points;
    bool closed = false;
    double width = 0.0;  // of the line, points
    bool dashed = false;
};

// One line of text the text-showing operators set (strings shown one after
// another with nothing moving the pen between them, as a line set in two
// fonts is, make one line): where its baseline starts,
// the unit vector along it and the one towards the glyphs' tops (y down, so
// an upright text has up = (0, -1)), the font size, its characters' advances
// and the font's ascent, descent and capital height, all in points.
struct TextLine {
    std::string text;  // UTF-8
    std::string font;  // the name of the font it starts in
    // Which text object of the page (BT ... ET, from 0) set it: the lines of
    // one text of several lines share it.
    int textObject = 0;
    Point origin;
    Point along{1.0, 0.0};
    Point up{0.0, -1.0};
    double size = 0.0;
    double ascent = 0.0;
    double descent = 0.0;  // below the baseline, positive
    double capHeight = 0.0;
    std::vector<std::string> characters;  // UTF-8, one per code shown
    std::vector<double> advances;         // of each character

    // The point at distance s along the baseline and t towards the tops.
    Point at(double s, double t) const
    {
        return {origin.x + along.x * s + up.x * t, origin.y + along.y * s + up.y * t};
    }
    // A page point in the line's own frame (s along, t up).
    Point local(const Point& p) const
    {
        const double dx = p.x - origin.x, dy = p.y - origin.y;
        return {dx * along.x + dy * along.y, dx * up.x + dy * up.y};
    }
};

struct PrintedPage {
    double width = 0.0, height = 0.0;
    std::vector<Word> words;
    std::vector<StrokedPath> paths;
    std::vector<TextLine> lines;
};

// Poppler's pages and words.
std::vector<PrintedPage> readWords(const std::string& file);

// Poppler's words and the content streams' paths and lines of text of every
// page; no pages, and the reason in `error`, when a tool failed or the two
// readers count different pages.
std::vector<PrintedPage> readPrintedPages(const std::string& file, std::string& error);

}  // namespace printed_pdf
