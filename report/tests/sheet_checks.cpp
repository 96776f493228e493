#include "report/tests/sheet_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "report/report.h"
#include "report/pages/report_sheet.h"
#include "report/tables/report_table.h"
#include "report/sheet_layout/standard_scales.h"

namespace sheet_checks {
namespace {

using printed_pdf::Point;
using printed_pdf::StrokedPath;
using printed_pdf::TextLine;
using printed_pdf::toMillimetres;
using printed_pdf::toPoints;

// Poppler rounds its boxes to a hundredth of a point and the writer its
// coordinates to a tenth of a millimetre: closer than this is the same place.
constexpr double kSamePlace = 0.05;
// A stroke of no length paints nothing with the butt caps the writer uses.
constexpr double kNoLength = 0.01;

// Words crossed by a line. A line counts when its ink runs through the
// word's body: from 0.15 to 0.5 of the font size above the baseline (where
// every figure, capital and small letter has ink: small letters reach 0.52,
// figures and capitals 0.69) and more than 0.1 of the size inside either end
// of the word (the side bearings of the first and last glyphs are at most
// that). A shelf or dimension line under a text, a cell border along its top
// or bottom, or a thin border or leader meeting the word's end stays outside
// that body; a thick line on the end covers part of the glyph and counts.
// Dashed lines count as drawn: their dashes fall where they will.
constexpr double kBodyFrom = 0.15, kBodyTo = 0.5, kBodyInset = 0.1;
// Words over words: the glyphs' bodies from the baseline to the capital
// height, 0.1 of the size in from either end. The lines of one text (0.8 of
// the size apart) and words that merely touch stay apart.
constexpr double kCoreInset = 0.1;
// Cells: a rectangle inside another one (within this) is a sketch in a cell.
constexpr double kNested = 0.3;

std::string mm(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", toMillimetres(points));
    return text;
}

std::string at(const Point& p) { return "x " + mm(p.x) + " mm, y " + mm(p.y) + " mm"; }

std::string strokeText(const Point& a, const Point& b, const StrokedPath& path)
{
    return std::string(path.dashed ? "a dashed" : "a") + " line " + mm(path.width) + " mm wide from " + at(a) +
           " to " + at(b);
}

// How far `box` reaches past `frame`: at its farthest edge, and by how much
// (0 inside).
std::pair<std::string, double> overshoot(const Box& box, const Box& frame)
{
    const std::array<std::pair<const char*, double>, 4> past{{{"left", frame.left - box.left},
                                                               {"top", frame.top - box.top},
                                                               {"right", box.right - frame.right},
                                                               {"bottom", box.bottom - frame.bottom}}};
    const auto worst = std::max_element(past.begin(), past.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    return {worst->first, std::max(0.0, worst->second)};
}

std::string boxText(const Box& b)
{
    return "x " + mm(b.left) + ".." + mm(b.right) + " mm, y " + mm(b.top) + ".." + mm(b.bottom) + " mm";
}

// A rectangle in a line's frame: s along the baseline, t towards the tops.
struct LineRect {
    const TextLine* line;
    double s0, s1, t0, t1;

    std::array<Point, 4> corners() const
    {
        return {line->at(s0, t0), line->at(s1, t0), line->at(s1, t1), line->at(s0, t1)};
    }
    Box bounds() const
    {
        const auto c = corners();
        return printed_pdf::boxAround({c.begin(), c.end()});
    }
    bool empty() const { return s1 <= s0 || t1 <= t0; }
};

double em(const PrintedWord& w) { return w.line->size; }

LineRect fontBox(const PrintedWord& w) { return {w.line, w.start, w.end, -w.line->descent, w.line->ascent}; }

LineRect body(const PrintedWord& w)
{
    return {w.line, w.start + kBodyInset * em(w), w.end - kBodyInset * em(w), kBodyFrom * em(w), kBodyTo * em(w)};
}

LineRect core(const PrintedWord& w)
{
    return {w.line, w.start + kCoreInset * em(w), w.end - kCoreInset * em(w), 0.0, w.line->capHeight};
}

// Whether the segment a-b meets the rectangle grown by `grow` (clipping in the
// rectangle's frame).
bool meets(const LineRect& r, const Point& a, const Point& b, double grow)
{
    const Point p = r.line->local(a), q = r.line->local(b);
    const double dx = q.x - p.x, dy = q.y - p.y;
    double enter = 0.0, leave = 1.0;
    const std::array<std::pair<double, double>, 4> sides{{{-dx, p.x - (r.s0 - grow)},
                                                           {dx, (r.s1 + grow) - p.x},
                                                           {-dy, p.y - (r.t0 - grow)},
                                                           {dy, (r.t1 + grow) - p.y}}};
    for (const auto& [direction, room] : sides) {
        if (std::fabs(direction) < 1e-12) {
            if (room < 0.0)
                return false;
            continue;
        }
        const double t = room / direction;
        if (direction < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

// Whether two rectangles overlap by more than `by` across every separating
// direction (their edges' normals).
bool overlap(const LineRect& a, const LineRect& b, double by)
{
    const auto ca = a.corners(), cb = b.corners();
    for (const auto* poly : {&ca, &cb})
        for (int i = 0; i < 2; ++i) {
            const Point e{(*poly)[i + 1].x - (*poly)[i].x, (*poly)[i + 1].y - (*poly)[i].y};
            const double n = std::hypot(e.x, e.y);
            if (n <= 0.0)
                return false;
            const Point normal{-e.y / n, e.x / n};
            double aLo = 1e300, aHi = -1e300, bLo = 1e300, bHi = -1e300;
            for (const Point& p : ca) {
                aLo = std::min(aLo, p.x * normal.x + p.y * normal.y);
                aHi = std::max(aHi, p.x * normal.x + p.y * normal.y);
            }
            for (const Point& p : cb) {
                bLo = std::min(bLo, p.x * normal.x + p.y * normal.y);
                bHi = std::max(bHi, p.x * normal.x + p.y * normal.y);
            }
            if (std::min(aHi, bHi) - std::max(aLo, bLo) <= by)
                return false;
        }
    return true;
}

bool sameBox(const Box& a, const Box& b, double within)
{
    return std::fabs(a.left - b.left) < within && std::fabs(a.right - b.right) < within &&
           std::fabs(a.top - b.top) < within && std::fabs(a.bottom - b.bottom) < within;
}

// A closed path whose every point is a corner of its box, all four corners
// among them.
bool isRectangle(const StrokedPath& path, Box& box)
{
    if (!path.closed || path.points.size() < 4 || path.points.size() > 5)
        return false;
    box = printed_pdf::boxAround(path.points);
    if (box.width() < kSamePlace || box.height() < kSamePlace)
        return false;
    std::array<bool, 4> corners{};
    for (const Point& p : path.points) {
        const bool left = std::fabs(p.x - box.left) < kSamePlace;
        const bool right = std::fabs(p.x - box.right) < kSamePlace;
        const bool top = std::fabs(p.y - box.top) < kSamePlace;
        const bool bottom = std::fabs(p.y - box.bottom) < kSamePlace;
        if (!(left || right) || !(top || bottom))
            return false;
        corners[(right ? 1 : 0) + (bottom ? 2 : 0)] = true;
    }
    return std::all_of(corners.begin(), corners.end(), [](bool c) { return c; });
}

// A straight line by its ends, a rectangle or any other path by its box.
std::string pathText(const StrokedPath& path)
{
    const std::string kind = path.dashed ? "a dashed " : "a ";
    Box box;
    if (isRectangle(path, box))
        return kind + "rectangle of " + mm(path.width) + " mm lines at " + boxText(box);
    if (path.points.size() == 2)
        return strokeText(path.points.front(), path.points.back(), path);
    return kind + (path.closed ? "closed " : "") + "path of " + mm(path.width) + " mm lines within " +
           boxText(printed_pdf::boxAround(path.points));
}

std::string quoted(const PrintedWord& w) { return "\"" + w.text + "\""; }
std::string placed(const PrintedWord& w) { return quoted(w) + " at " + at(w.line->at(w.start, 0.0)); }

}  // namespace

std::string SheetOnPage::name() const
{
    return (file.empty() ? "" : file + " ") + "page " + std::to_string(number) + " (" + title + ")";
}

SheetOnPage sheetOnPage(const logic_model::report::Report& report, const logic_model::report::ReportSheet& sheet,
                        int number, const std::string& file)
{
    const auto& p = sheet.getSheetParams();
    const auto& frame = sheet.getFrameParams();
    SheetOnPage s;
    s.file = file;
    s.number = number;
    s.title = report.getTitle();
    s.frame = {toPoints(p.getMarginLeft()), toPoints(p.getMarginTop()),
               toPoints(p.getPaperWidth() - p.getMarginRight()), toPoints(p.getPaperHeight() - p.getMarginBottom())};
    const math::Extent block = frame.getTitleBlockExtent();
    if (block.width() > 0.0) {
        s.titleBlock = {s.frame.right - toPoints(block.width()), s.frame.bottom - toPoints(block.height()),
                        s.frame.right, s.frame.bottom};
        // The scale's value under "Масштаб" in the full block, low in the
        // right-most cell of the simplified one: 18 mm wide, from 20 to 35
        // mm or from 0 to 10 mm above the frame's corner, at the block's
        // scale.
        const double k = frame.frameScale;
        const double low = frame.frameType == 3 ? 2000.0 : 0.0, high = frame.frameType == 3 ? 3500.0 : 1000.0;
        s.scaleCell = {s.frame.right - toPoints(1800.0 * k), s.frame.bottom - toPoints(high * k), s.frame.right,
                       s.frame.bottom - toPoints(low * k)};
    }
    s.table = dynamic_cast<const logic_model::report::ReportTable*>(&report) != nullptr;
    s.scaleText = frame.scaleText;
    if (!s.table) {
        s.pieces = static_cast<int>(report.getSheets().size());
        for (const auto& page : report.getSheets()) {
            if (page.get() == &sheet)
                break;
            ++s.piece;
        }
    }
    return s;
}

namespace {

// The words printed in a cell of the title block but its caption: the cell
// in block units at scale 1 from the block's lower right corner (u leftwards
// negative, v upwards).
std::string printedInBlockCell(const PrintedPage& page, const SheetOnPage& sheet, double u0, double v0, double u1,
                               double v1, const std::string& caption)
{
    const Box& block = sheet.titleBlock;
    if (block.width() <= 0.0)
        return {};
    const double scale = block.width() / toPoints(18500.0);
    const Box cell{block.right + toPoints(u0 * scale), block.bottom - toPoints(v1 * scale),
                   block.right + toPoints(u1 * scale), block.bottom - toPoints(v0 * scale)};
    std::string text;
    for (const printed_pdf::Word& w : page.words)
        if (w.text != caption && cell.contains(Point{w.box.midX(), w.box.midY()}, 0.0))
            text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// The full block is 185 x 55 mm, the simplified one 185 x 15 mm.
bool isFullBlock(const SheetOnPage& sheet) { return sheet.titleBlock.height() > 0.2 * sheet.titleBlock.width(); }

}  // namespace

std::string printedSheetNumber(const PrintedPage& page, const SheetOnPage& sheet)
{
    return isFullBlock(sheet) ? printedInBlockCell(page, sheet, -5000, 1500, -3000, 2000, "Лист")
                              : printedInBlockCell(page, sheet, -1800, 1000, 0, 1500, "Лист");
}

std::string printedSheetCount(const PrintedPage& page, const SheetOnPage& sheet)
{
    return isFullBlock(sheet) ? printedInBlockCell(page, sheet, -3000, 1500, 0, 2000, "Листов") : std::string();
}

std::vector<Finding> findSheetNotNumbered(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.titleBlock.width() <= 0.0)
        return found;
    const std::string number = printedSheetNumber(page, sheet);
    if (number != std::to_string(sheet.number))
        found.push_back({sheet.name(), "\"Лист\" reads \"" + number + "\" on sheet " + std::to_string(sheet.number)});
    const std::string count = printedSheetCount(page, sheet);
    const std::string expected = isFullBlock(sheet) && sheet.number == 1 ? std::to_string(sheet.count) : "";
    if (sheet.count > 0 && count != expected)
        found.push_back({sheet.name(), "\"Листов\" reads \"" + count + "\" where it should read \"" + expected +
                                           "\" (" + std::to_string(sheet.count) + " sheets)"});
    return found;
}

std::string describe(const Finding& f) { return f.sheet + ": " + f.what; }

std::string describe(const std::vector<Finding>& findings, std::size_t atMost)
{
    std::ostringstream out;
    out << findings.size() << " found";
    for (std::size_t i = 0; i < findings.size() && i < atMost; ++i)
        out << "\n  " << describe(findings[i]);
    if (findings.size() > atMost)
        out << "\n  ... and " << findings.size() - atMost << " more";
    return out.str();
}

std::vector<PrintedWord> wordsOf(const PrintedPage& page)
{
    std::vector<PrintedWord> words;
    for (const TextLine& line : page.lines) {
        PrintedWord word{&line, {}, 0.0, 0.0};
        double s = 0.0;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            const double advance = i < line.advances.size() ? line.advances[i] : 0.0;
            if (line.characters[i] == " ") {
                if (!word.text.empty())
                    words.push_back(word);
                word.text.clear();
                s += advance;
                word.start = word.end = s;
                continue;
            }
            word.text += line.characters[i];
            s += advance;
            word.end = s;
        }
        if (!word.text.empty())
            words.push_back(word);
    }
    return words;
}

Box fontBounds(const PrintedWord& word) { return fontBox(word).bounds(); }

std::vector<Finding> findFrameNotAsTheTradeDraws(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    std::vector<double> margins{toMillimetres(sheet.frame.left), toMillimetres(sheet.frame.top),
                                toMillimetres(page.width - sheet.frame.right),
                                toMillimetres(page.height - sheet.frame.bottom)};
    std::sort(margins.begin(), margins.end());
    const std::vector<double> trade{5.0, 5.0, 5.0, 20.0};
    for (std::size_t i = 0; i < margins.size(); ++i)
        if (std::fabs(margins[i] - trade[i]) > 0.05) {
            found.push_back({sheet.name(),
                             "the frame " + boxText(sheet.frame) +
                                 " does not keep 20 mm at the binding edge and 5 mm at the others"});
            break;
        }
    const bool stroked = std::any_of(page.paths.begin(), page.paths.end(), [&](const StrokedPath& path) {
        Box box;
        return isRectangle(path, box) && sameBox(box, sheet.frame, kSamePlace);
    });
    if (!stroked)
        found.push_back({sheet.name(), "no frame is stroked at " + boxText(sheet.frame)});
    return found;
}

std::vector<Finding> findOutsideTheFrame(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    std::vector<Box> reported;
    for (const PrintedWord& w : wordsOf(page)) {
        const Box box = fontBounds(w);
        const auto [edge, by] = overshoot(box, sheet.frame);
        if (by <= kSamePlace)
            continue;
        reported.push_back(box);
        found.push_back({sheet.name(), placed(w) + " runs " + mm(by) + " mm past the frame's " + edge + " edge"});
    }
    // What poppler reads beside the texts the streams show (poppler drops
    // what lies off the paper, the streams keep it).
    for (const printed_pdf::Word& w : page.words) {
        const auto [edge, by] = overshoot(w.box, sheet.frame);
        const bool seen = std::any_of(reported.begin(), reported.end(), [&](const Box& b) {
            return b.contains(Point{w.box.midX(), w.box.midY()}, kSamePlace);
        });
        if (by > kSamePlace && !seen)
            found.push_back({sheet.name(), "\"" + w.text + "\" at " + boxText(w.box) + " runs " + mm(by) +
                                               " mm past the frame's " + edge + " edge"});
    }
    for (const StrokedPath& path : page.paths) {
        const auto [edge, by] = overshoot(printed_pdf::boxAround(path.points), sheet.frame);
        if (by > path.width / 2.0 + kSamePlace)
            found.push_back({sheet.name(), pathText(path) + " runs " + mm(by) + " mm past the frame's " + edge +
                                               " edge"});
    }
    return found;
}

std::vector<Finding> findWordsOverWords(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    const std::vector<PrintedWord> words = wordsOf(page);
    std::vector<LineRect> cores;
    std::vector<Box> bounds;
    for (const PrintedWord& w : words) {
        cores.push_back(core(w));
        bounds.push_back(cores.back().bounds());
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            if (cores[i].empty() || cores[j].empty() || !bounds[i].meets(bounds[j]))
                continue;
            if (overlap(cores[i], cores[j], kSamePlace))
                found.push_back({sheet.name(),
                                 placed(words[i]) + " and " + placed(words[j]) + " print over each other"});
        }
    return found;
}

std::vector<Finding> findWordsCrossedByLines(const PrintedPage& page, const SheetOnPage& sheet)
{
    struct Segment {
        Point a, b;
        Box bounds;
        const StrokedPath* path;
    };
    std::vector<Segment> segments;
    for (const StrokedPath& path : page.paths)
        for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
            const Point& a = path.points[i];
            const Point& b = path.points[i + 1];
            if (std::hypot(b.x - a.x, b.y - a.y) < kNoLength)
                continue;
            Box bounds = printed_pdf::boxAround({a, b});
            const double half = path.width / 2.0;
            bounds = {bounds.left - half, bounds.top - half, bounds.right + half, bounds.bottom + half};
            segments.push_back({a, b, bounds, &path});
        }
    std::vector<Finding> found;
    for (const PrintedWord& w : wordsOf(page)) {
        const LineRect inner = body(w);
        if (inner.empty())
            continue;  // a lone point or comma has no body to strike
        const Box bounds = inner.bounds();
        // The first line through it names the fault; others through the
        // same word (a border both neighbouring cells draw) add nothing.
        for (const Segment& s : segments) {
            if (s.bounds.overlapX(bounds) < 0.0 || s.bounds.overlapY(bounds) < 0.0 ||
                !meets(inner, s.a, s.b, s.path->width / 2.0))
                continue;
            found.push_back({sheet.name(), placed(w) + " is crossed by " + strokeText(s.a, s.b, *s.path)});
            break;
        }
    }
    return found;
}

namespace {

struct Rectangle {
    Box box;
    const StrokedPath* path;
};

bool inTitleBlock(const SheetOnPage& sheet, const Box& b)
{
    return sheet.titleBlock.width() > 0.0 && sheet.titleBlock.contains(b, kNested);
}

// The cells: the rectangles no other rectangle holds. A rectangle inside one
// is part of the cell's sketch.
std::vector<Rectangle> cellRectangles(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Rectangle> rectangles;
    for (const StrokedPath& path : page.paths) {
        Box box;
        if (isRectangle(path, box) && !sameBox(box, sheet.frame, kSamePlace) && !inTitleBlock(sheet, box))
            rectangles.push_back({box, &path});
    }
    std::vector<Rectangle> cells;
    for (const Rectangle& r : rectangles) {
        const bool held = std::any_of(rectangles.begin(), rectangles.end(), [&](const Rectangle& o) {
            return &o != &r && o.box.contains(r.box, kNested) && !r.box.contains(o.box, kNested);
        });
        if (!held)
            cells.push_back(r);
    }
    return cells;
}

}  // namespace

std::vector<Box> tableCells(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Box> boxes;
    if (sheet.table)
        for (const Rectangle& cell : cellRectangles(page, sheet))
            boxes.push_back(cell.box);
    return boxes;
}

std::vector<Finding> findOutsideTheCells(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (!sheet.table)
        return found;
    const std::vector<Rectangle> cells = cellRectangles(page, sheet);
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Box& a = cells[i].box;
            const Box& b = cells[j].box;
            if (a.overlapX(b) > kNested && a.overlapY(b) > kNested && !a.contains(b, kNested) &&
                !b.contains(a, kNested))
                found.push_back({sheet.name(),
                                 "the rectangles " + boxText(a) + " and " + boxText(b) + " overlap"});
        }
    // The cell whose border holds the box, or the one holding its middle.
    const auto cellOf = [&](const Box& box, double slack) -> const Rectangle* {
        const Rectangle* holding = nullptr;
        for (const Rectangle& c : cells)
            if (c.box.contains(box, slack + c.path->width / 2.0))
                return &c;
        for (const Rectangle& c : cells)
            if (c.box.contains(Point{box.midX(), box.midY()}, 0.0) &&
                (!holding || c.box.width() * c.box.height() < holding->box.width() * holding->box.height()))
                holding = &c;
        return holding;
    };
    const auto outsideText = [&](const Box& box, const Rectangle* cell, double slack) -> std::string {
        if (!cell)
            return " stands in no cell";
        if (cell->box.contains(box, slack + cell->path->width / 2.0))
            return {};
        const auto [edge, by] = overshoot(box, cell->box);
        return " runs " + mm(by) + " mm past the " + edge + " border of its cell " + boxText(cell->box);
    };
    for (const PrintedWord& w : wordsOf(page)) {
        const Box box = fontBounds(w);
        if (inTitleBlock(sheet, box))
            continue;
        const std::string out = outsideText(box, cellOf(box, 0.0), 0.0);
        if (!out.empty())
            found.push_back({sheet.name(), placed(w) + out});
    }
    for (const StrokedPath& path : page.paths) {
        const bool isCell =
            std::any_of(cells.begin(), cells.end(), [&](const Rectangle& c) { return c.path == &path; });
        const Box box = printed_pdf::boxAround(path.points);
        if (isCell || sameBox(box, sheet.frame, kSamePlace) || inTitleBlock(sheet, box))
            continue;
        const std::string out = outsideText(box, cellOf(box, path.width / 2.0), path.width / 2.0);
        if (!out.empty())
            found.push_back({sheet.name(), pathText(path) + out});
    }
    return found;
}

namespace {

// A 2.3 mm font: the least a sheet prints.
constexpr double kLeastFontMillimetres = 2.3;
// Liberation Sans's blank, in font sizes.
constexpr double kBlankWidth = 0.278;
// Two lines of text whose baselines lie this near (in their font sizes)
// across them stand on one line.
constexpr double kOneLine = 0.1;

}  // namespace

std::vector<Finding> findLettersTooSmall(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    for (const PrintedWord& w : wordsOf(page)) {
        if (!sheet.table && !inTitleBlock(sheet, fontBounds(w)))
            continue;
        const double size = toMillimetres(w.line->size);
        if (size < kLeastFontMillimetres - 1e-6) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", size);
            found.push_back({sheet.name(), placed(w) + " is set in a " + text + " mm font"});
        }
    }
    return found;
}

namespace {

// A font of 2.3 mm, in points.
constexpr double kLeastFont = 2.3 / 25.4 * 72.0;

// The print scale a ratio text names ("1:50", "2.5:1"); 0 when it names none.
double printScaleOf(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return 0.0;
    char* end = nullptr;
    const double paper = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + colon)
        return 0.0;
    const double model = std::strtod(text.c_str() + colon + 1, &end);
    if (*end != '\0' || !(paper > 0.0) || !(model > 0.0))
        return 0.0;
    return paper / model * 100.0;
}

// The sheet a continuation note names for the neighbouring piece that many
// pieces away: the pieces are consecutive pages of their file.
int neighbourNumber(const SheetOnPage& sheet, int away)
{
    return (sheet.number > 0 ? sheet.number : sheet.piece + 1) + away;
}

}  // namespace

bool isBreakLine(const StrokedPath& path)
{
    if (path.points.size() != 6 || path.closed)
        return false;
    const Point& a = path.points.front();
    const Point& b = path.points.back();
    return std::fabs(a.x - b.x) < kSamePlace || std::fabs(a.y - b.y) < kSamePlace;
}

std::vector<Finding> findDrawingWordsTooSmall(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.table)
        return found;
    for (const PrintedWord& w : wordsOf(page)) {
        if (inTitleBlock(sheet, fontBounds(w)) || w.line->size >= kLeastFont - 0.01)
            continue;
        found.push_back({sheet.name(), placed(w) + " prints in a font of " + mm(w.line->size) + " mm"});
    }
    return found;
}

bool isStandardScale(const std::string& text)
{
    const std::vector<double>& row = logic_model::report::standardScales();
    return std::any_of(row.begin(), row.end(),
                       [&](double scale) { return logic_model::report::ratioText(scale) == text; });
}

std::vector<Finding> findTableScaleOffTheRow(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (!sheet.table || sheet.scaleCell.width() <= 0.0)
        return found;
    std::string scale;
    for (const PrintedWord& w : wordsOf(page))
        if (sheet.scaleCell.contains(fontBounds(w), kSamePlace))
            scale += (scale.empty() ? "" : " ") + w.text;
    if (!isStandardScale(scale))
        found.push_back({sheet.name(), "the title block gives the scale \"" + scale +
                                           "\", which is none of ГОСТ 2.302's row"});
    return found;
}

std::vector<Finding> findWordsTouching(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    // Each word by its line's direction, its baseline's distance from the
    // page's origin across that direction, and its reach along it.
    struct OnLine {
        const PrintedWord* word;
        double across, from, to;
    };
    const std::vector<PrintedWord> words = wordsOf(page);
    std::vector<OnLine> placedWords;
    for (const PrintedWord& w : words) {
        const TextLine& line = *w.line;
        const auto along = [&](const Point& p) { return p.x * line.along.x + p.y * line.along.y; };
        placedWords.push_back({&w, line.origin.x * line.up.x + line.origin.y * line.up.y,
                               along(line.at(w.start, 0.0)), along(line.at(w.end, 0.0))});
    }
    const auto sameDirection = [](const TextLine& a, const TextLine& b) {
        return std::fabs(a.along.x - b.along.x) < 1e-3 && std::fabs(a.along.y - b.along.y) < 1e-3;
    };
    std::sort(placedWords.begin(), placedWords.end(), [](const OnLine& a, const OnLine& b) {
        return a.across < b.across;
    });
    for (std::size_t i = 0; i < placedWords.size(); ++i) {
        const OnLine& a = placedWords[i];
        const double size = a.word->line->size;
        for (std::size_t j = i + 1; j < placedWords.size(); ++j) {
            const OnLine& b = placedWords[j];
            if (b.across - a.across > kOneLine * size)
                break;
            // The words of one shown line stand as its blanks part them, and
            // the title block sets its own cells' words.
            if (a.word->line == b.word->line || !sameDirection(*a.word->line, *b.word->line) ||
                (inTitleBlock(sheet, fontBounds(*a.word)) && inTitleBlock(sheet, fontBounds(*b.word))))
                continue;
            const double gap = std::max(b.from - a.to, a.from - b.to);
            if (gap < kBlankWidth * std::min(size, b.word->line->size) - kSamePlace)
                found.push_back({sheet.name(), placed(*a.word) + " and " + placed(*b.word) + " stand " + mm(gap) +
                                                   " mm apart on one line: they read as one"});
        }
    }
    return found;
}

namespace {

// A figure: digits with at most a leading sign and a decimal point ("2990",
// "+3.150"); a log's mark ("1.1-2") is no figure, its courses repeat it.
bool isFigure(const std::string& text)
{
    bool digit = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if ((c == '.' || c == ',') && !point && digit)
            point = true;
        else if (!((c == '+' || c == '-') && i == 0))
            return false;
    }
    return digit;
}

// Two equal figures closer than this (of their letters' size) read as one
// figure printed twice; equal spans of two dimension tiers, and the marks of
// parallel jacks a metre apart at 1:200, stand further.
constexpr double kPiled = 0.3;

double gapBetween(const Box& a, const Box& b)
{
    const double dx = std::max(0.0, -a.overlapX(b));
    const double dy = std::max(0.0, -a.overlapY(b));
    return std::hypot(dx, dy);
}

}  // namespace

std::vector<Finding> findSameFiguresPiled(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.table)
        return found;
    std::vector<PrintedWord> figures;
    for (PrintedWord& w : wordsOf(page))
        if (isFigure(w.text) && !inTitleBlock(sheet, fontBounds(w)))
            figures.push_back(std::move(w));
    std::sort(figures.begin(), figures.end(),
              [](const PrintedWord& a, const PrintedWord& b) { return a.text < b.text; });
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const PrintedWord& a = figures[i];
        const Box boxA = fontBounds(a);
        for (std::size_t j = i + 1; j < figures.size() && figures[j].text == a.text; ++j) {
            const PrintedWord& b = figures[j];
            if (a.line == b.line)
                continue;
            const TextLine& la = *a.line;
            const TextLine& lb = *b.line;
            const double size = std::min(la.size, lb.size);
            const Point offset = la.local(lb.origin);
            const bool sameDirection =
                std::fabs(la.along.x - lb.along.x) < 1e-3 && std::fabs(la.along.y - lb.along.y) < 1e-3;
            if (sameDirection && std::fabs(offset.y) < 0.1 * size)
                continue;
            // Piled: one over the other along the first's line, by half its
            // length or more. Figures of a chain of short spans staggered up
            // and down stand a span aside, about a figure's length.
            const double alongOverlap = std::min(a.end, offset.x + b.end) - std::max(a.start, offset.x + b.start);
            if (!sameDirection || alongOverlap < 0.5 * std::min(a.end - a.start, b.end - b.start))
                continue;
            const double gap = gapBetween(boxA, fontBounds(b));
            if (gap < kPiled * size)
                found.push_back({sheet.name(), placed(a) + " and " + placed(b) + " print one figure twice, " +
                                                   mm(gap) + " mm apart"});
        }
    }
    return found;
}

std::vector<Finding> findDrawingScaleOffTheRow(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.table)
        return found;
    if (!logic_model::report::isStandardScale(printScaleOf(sheet.scaleText)))
        found.push_back({sheet.name(), "the scale " + sheet.scaleText + " is none of ГОСТ 2.302's row"});
    const bool printed = std::any_of(page.words.begin(), page.words.end(), [&](const printed_pdf::Word& w) {
        return w.text == sheet.scaleText && inTitleBlock(sheet, w.box);
    });
    if (!printed)
        found.push_back({sheet.name(), "the title block does not print the scale " + sheet.scaleText});
    return found;
}

std::vector<Finding> findContinuationsUnmarked(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.table || sheet.pieces < 2)
        return found;
    const std::vector<PrintedWord> words = wordsOf(page);
    std::vector<int> named;
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        if (words[i].text == "см." && words[i + 1].text == "лист")
            named.push_back(std::atoi(words[i + 2].text.c_str()));
    // The pieces are consecutive sheets of the file; a piece cut along and
    // across names the sheets beside it and above or below it.
    const int first = neighbourNumber(sheet, -sheet.piece), last = first + sheet.pieces - 1;
    const int own = neighbourNumber(sheet, 0);
    if (named.empty())
        found.push_back({sheet.name(), "no note \"см. лист N\" names a sheet the drawing goes on on"});
    for (int number : named)
        if (number < first || number > last || number == own)
            found.push_back({sheet.name(), "the note \"см. лист " + std::to_string(number) +
                                               "\" names no other sheet of the drawing (sheets " +
                                               std::to_string(first) + " to " + std::to_string(last) + ")"});
    const auto breakLines = std::count_if(page.paths.begin(), page.paths.end(), isBreakLine);
    if (breakLines < static_cast<long>(named.size()))
        found.push_back({sheet.name(), std::to_string(breakLines) + " break lines for " +
                                           std::to_string(named.size()) + " notes at cuts"});
    return found;
}

namespace {

// ГОСТ 2.301 binds every sheet at its left edge as it is read.
constexpr double kBindingMarginMillimetres = 20.0;
// Two lines of a text touch where a word's box overlaps the box of a word on
// a line above it by more than this share of the lower word's height.
constexpr double kLinesTouch = 0.1;

// The sheet's frame as it prints: the largest stroked rectangle.
const StrokedPath* printedFrame(const PrintedPage& page, Box& frame)
{
    const StrokedPath* found = nullptr;
    for (const StrokedPath& path : page.paths) {
        Box box;
        if (isRectangle(path, box) && (!found || box.width() * box.height() > frame.width() * frame.height())) {
            found = &path;
            frame = box;
        }
    }
    return found;
}

// Whether every corner of the rectangle lies strictly inside the box.
bool strictlyInside(const LineRect& r, const Box& box)
{
    const auto corners = r.corners();
    return std::all_of(corners.begin(), corners.end(), [&](const Point& p) {
        return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    });
}

}  // namespace

std::vector<Finding> findBindingEdgeNotAtTheLeft(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    Box frame;
    const StrokedPath* stroke = printedFrame(page, frame);
    if (!stroke) {
        found.push_back({sheet.name(), "no frame is stroked"});
        return found;
    }
    const double binding = toPoints(kBindingMarginMillimetres * 100.0);
    if (std::fabs(frame.left - binding) > kSamePlace)
        found.push_back({sheet.name(), "the frame's left edge stands " + mm(frame.left) +
                                           " mm in from the sheet's left edge, where the binding takes 20 mm"});
    // The strip left of the frame's own left stroke, as wide as it is drawn.
    const double strip = binding - stroke->width / 2.0 - kSamePlace;
    for (const PrintedWord& w : wordsOf(page)) {
        const Box box = fontBounds(w);
        if (box.left < strip)
            found.push_back({sheet.name(), placed(w) + " prints " + mm(binding - box.left) +
                                               " mm into the binding strip"});
    }
    for (const StrokedPath& path : page.paths) {
        if (&path == stroke)
            continue;
        const double left = printed_pdf::boxAround(path.points).left - path.width / 2.0;
        if (left < strip)
            found.push_back({sheet.name(), pathText(path) + " runs " + mm(binding - left) +
                                               " mm into the binding strip"});
    }
    return found;
}

std::vector<Finding> findTextLinesTouching(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    std::vector<PrintedWord> words = wordsOf(page);
    std::stable_sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return a.line->textObject < b.line->textObject;
    });
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size() && words[j].line->textObject == words[i].line->textObject;
             ++j) {
            const PrintedWord& a = words[i];
            const PrintedWord& b = words[j];
            if (a.line == b.line)
                continue;
            // The second word's line in the first one's frame: the lines of
            // one text run one way, each below the one before.
            const Point offset = a.line->local(b.line->origin);
            const double along = std::min(a.end, offset.x + b.end) - std::max(a.start, offset.x + b.start);
            const PrintedWord& upper = offset.y < 0.0 ? a : b;
            const PrintedWord& lower = offset.y < 0.0 ? b : a;
            const double across = upper.line->descent + lower.line->ascent - std::fabs(offset.y);
            const double height = lower.line->ascent + lower.line->descent;
            if (along > kSamePlace && across > kLinesTouch * height)
                found.push_back({sheet.name(), placed(upper) + " and " + placed(lower) +
                                                   " below it, lines of one text, overlap by " + mm(across) +
                                                   " mm of " + mm(height) + " mm: the lines touch"});
        }
    return found;
}

std::vector<Finding> findWordsOnCellBorders(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    const std::vector<PrintedWord> words = wordsOf(page);
    // A table's words: clear of the ink of their cell's border.
    const std::vector<Rectangle> cells = sheet.table ? cellRectangles(page, sheet) : std::vector<Rectangle>{};
    for (const PrintedWord& w : words) {
        const Box box = fontBounds(w);
        if (cells.empty() || inTitleBlock(sheet, box))
            continue;
        const Rectangle* cell = nullptr;
        for (const Rectangle& c : cells)
            if (c.box.contains(Point{box.midX(), box.midY()}, 0.0) &&
                (!cell || c.box.width() * c.box.height() < cell->box.width() * cell->box.height()))
                cell = &c;
        if (!cell)
            continue;  // out of every cell: findOutsideTheCells names it
        const double half = cell->path->width / 2.0;
        const Box inner{cell->box.left + half, cell->box.top + half, cell->box.right - half, cell->box.bottom - half};
        if (!strictlyInside(fontBox(w), inner)) {
            const auto [edge, by] = overshoot(box, inner);
            found.push_back({sheet.name(), placed(w) + (by > 0.0 ? " crosses" : " touches") + " the " + edge +
                                               " border of its cell " + boxText(cell->box)});
        }
    }
    // The title block's words: their letters, from the descenders to the
    // capitals' tops, clear of the ink of every line of the block. Its rows
    // are as high as ГОСТ 2.104 draws them (3 mm in a block set at 0.6),
    // where a legible font's whole box may reach a thick line's ink.
    if (sheet.titleBlock.width() <= 0.0)
        return found;
    std::vector<const StrokedPath*> blockLines;
    for (const StrokedPath& path : page.paths)
        if (inTitleBlock(sheet, printed_pdf::boxAround(path.points)))
            blockLines.push_back(&path);
    for (const PrintedWord& w : words) {
        if (!inTitleBlock(sheet, fontBounds(w)))
            continue;
        const LineRect box{w.line, w.start, w.end, -w.line->descent, w.line->capHeight};
        for (const StrokedPath* path : blockLines) {
            bool meetsLine = false;
            for (std::size_t k = 0; k + 1 < path->points.size() && !meetsLine; ++k)
                meetsLine = meets(box, path->points[k], path->points[k + 1], path->width / 2.0);
            if (meetsLine) {
                found.push_back({sheet.name(), placed(w) + " in the title block touches " + pathText(*path)});
                break;
            }
        }
    }
    return found;
}

namespace {

// A continued sheet that prints no more than this above its title block,
// besides its frame, its break lines and its notes at the cuts, shows no
// piece of its drawing: a roof's section line or an outline running across
// it, a figure or two.
constexpr int kBareSheetStrokes = 5;
constexpr int kBareSheetWords = 8;

// The words that open a table's closing line: its total, a closing sum.
bool opensClosingLine(const std::string& word)
{
    static const std::array<const char*, 7> openers{"Итого", "Итого:", "Всего", "Всего:", "Общая", "Общий", "Общее"};
    return std::any_of(openers.begin(), openers.end(), [&](const char* o) { return word == o; });
}

}  // namespace

std::vector<Finding> findContinuedSheetWithoutItsDrawing(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (sheet.table || sheet.pieces < 2)
        return found;
    int strokes = 0;
    for (const StrokedPath& path : page.paths) {
        const Box box = printed_pdf::boxAround(path.points);
        if (!sameBox(box, sheet.frame, kSamePlace) && !inTitleBlock(sheet, box) && !isBreakLine(path))
            ++strokes;
    }
    int words = 0;
    const std::vector<printed_pdf::Word>& all = page.words;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (inTitleBlock(sheet, all[i].box))
            continue;
        // "см. лист N" at a cut.
        if (all[i].text == "см." && i + 2 < all.size() && all[i + 1].text == "лист") {
            i += 2;
            continue;
        }
        ++words;
    }
    if (strokes <= kBareSheetStrokes && words <= kBareSheetWords)
        found.push_back({sheet.name(), "piece " + std::to_string(sheet.piece + 1) + " of " +
                                           std::to_string(sheet.pieces) + " prints " + std::to_string(strokes) +
                                           " strokes and " + std::to_string(words) +
                                           " words besides its frame and cuts: no piece of its drawing"});
    return found;
}

std::vector<Finding> findTableTotalAlone(const PrintedPage& page, const SheetOnPage& sheet)
{
    std::vector<Finding> found;
    if (!sheet.table)
        return found;
    const std::vector<Box> cells = tableCells(page, sheet);
    // The rows of the page as their cells stand, each with the words in it.
    struct Row {
        double top, bottom;
        std::vector<const printed_pdf::Word*> words;
    };
    std::vector<Row> rows;
    for (const printed_pdf::Word& w : page.words) {
        if (inTitleBlock(sheet, w.box))
            continue;
        const Box* holding = nullptr;
        for (const Box& c : cells)
            if (c.contains(Point{w.box.midX(), w.box.midY()}, 0.0) &&
                (!holding || c.width() * c.height() < holding->width() * holding->height()))
                holding = &c;
        const double top = holding ? holding->top : w.box.top, bottom = holding ? holding->bottom : w.box.bottom;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
            return std::fabs(r.top - top) < kSamePlace && std::fabs(r.bottom - bottom) < kSamePlace;
        });
        if (row == rows.end())
            rows.push_back({top, bottom, {&w}});
        else
            row->words.push_back(&w);
    }
    if (rows.empty())
        return found;
    const bool closingOnly = std::all_of(rows.begin(), rows.end(), [](const Row& r) {
        return std::any_of(r.words.begin(), r.words.end(),
                           [](const printed_pdf::Word* w) { return opensClosingLine(w->text); });
    });
    if (!closingOnly)
        return found;
    std::string text;
    for (const Row& r : rows)
        for (const printed_pdf::Word* w : r.words)
            text += (text.empty() ? "" : " ") + w->text;
    found.push_back({sheet.name(), "the table's closing line \"" + text + "\" stands alone on the page"});
    return found;
}

}  // namespace sheet_checks
