/*
 * Reads the short numbered words off a printed page, measures their ink and reports lines, other
 * marks and dimension chains that crowd them. marksOf turns text lines into PrintedMark boxes from
 * FreeType glyph metrics, and chainLinesOf pairs measuring figures with the lines under them. The
 * four find functions set these against each other and the page's stroked paths, and return
 * findings in words. Geometry around a mark is done in its text line's frame, x along the baseline
 * and y above it. Marks and chain lines hold pointers into the page, so the page must outlive
 * them. A glyph cache per thread lasts between calls.
 */
#include "report/tests/printed_marks.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "report/tests/printed_bubbles.h"
#include "report/tests/printed_course_scale.h"
#include "view2d/framework/text/page_fonts.h"
#include "view2d/framework/utf8.h"

namespace printed_marks {
namespace {

using printed_pdf::Point;
using printed_pdf::StrokedPath;
using printed_pdf::TextLine;

// Poppler's and the writer's rounding, points.
constexpr double kSamePlace = 0.02;
// A title block's rectangle holds its words within this, points.
constexpr double kInBlock = 0.3;
// A line within this share of its length of the baseline's way runs along it.
constexpr double kAlong = 0.02;

std::string mm(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", printed_pdf::toMillimetres(points));
    return text;
}

std::string at(const Point& p) { return "x " + mm(p.x) + " mm, y " + mm(p.y) + " mm"; }

// A glyph's ink from the pen, in font sizes.
struct Ink {
    // False for a blank glyph or one that could not be loaded; the four extents then mean nothing
    // and must not widen a mark's box.
    bool any = false;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
};

// The page's faces, regular and bold, as the program embeds them.
class Glyphs {
public:
    Glyphs()
    {
        // A failed start is kept as a null library: no face opens, every ink stays empty, and
        // marksOf then finds no marks.
        if (FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
    }
    ~Glyphs()
    {
        // Faces go before the library, because FT_Done_FreeType also destroys the faces still open
        // in it and would leave these handles dangling.
        for (FT_Face face : faces_)
            if (face)
                FT_Done_Face(face);
        if (library_)
            FT_Done_FreeType(library_);
    }
    // The object owns raw FreeType handles, and a copy would release them a second time.
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // The reference stays valid while the cache lives, since a std::map does not move its entries
    // when others are added. A failed load is cached too, as an empty ink.
    const Ink& ink(bool bold, char32_t code)
    {
        const auto key = std::make_pair(bold, code);
        const auto known = inks_.find(key);
        if (known != inks_.end())
            return known->second;
        Ink g;
        FT_Face ft = face(bold);
        // Unscaled loading gives the metrics in font units, so one cached entry serves all text
        // sizes. With 2048 units to the em, a bearing of 205 becomes 0.1, which is 1 point in 10
        // point text.
        if (ft && ft->units_per_EM > 0 && FT_Load_Char(ft, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0) {
            const FT_Glyph_Metrics& m = ft->glyph->metrics;
            const double em = static_cast<double>(ft->units_per_EM);
            g.any = m.width > 0 && m.height > 0;
            g.left = static_cast<double>(m.horiBearingX) / em;
            g.right = static_cast<double>(m.horiBearingX + m.width) / em;
            g.top = static_cast<double>(m.horiBearingY) / em;
            // Font heights grow upwards from the baseline, so the bottom is the top less the
            // height; it is negative for a glyph that hangs below the baseline, as a comma does.
            g.bottom = static_cast<double>(m.horiBearingY - m.height) / em;
        }
        return inks_.emplace(key, g).first->second;
    }

private:
    FT_Face face(bool bold)
    {
        // A reference into the array, so that FT_New_Face below stores the opened face straight in
        // its slot.
        FT_Face& face = faces_[bold ? 1 : 0];
        if (!face && library_ && !tried_[bold ? 1 : 0]) {
            // Set before the attempt, so a face that fails to open is not tried again for each new
            // glyph.
            tried_[bold ? 1 : 0] = true;
            TextStyle style;
            style.bold = bold ? 1 : 0;
            const Text::PageFonts::FontFile& file = Text::PageFonts::forStyle(style).file(Text::PageFace::kMain);
            if (file.path.empty() || FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0)
                face = nullptr;
        }
        return face;
    }

    FT_Library library_ = nullptr;
    // Index 0 is the regular face and 1 the bold one, here and in tried_.
    std::array<FT_Face, 2> faces_{};
    std::array<bool, 2> tried_{};
    std::map<std::pair<bool, char32_t>, Ink> inks_;
};

Glyphs& glyphs()
{
    // One per thread, as an FT_Library and its faces must not be used from several threads at once
    // without a lock; the price is a cache filled anew in each thread.
    thread_local Glyphs shared;
    return shared;
}

// Compares bytes: the bytes of a multi-byte UTF-8 letter all have the high bit set and so never
// pass for a figure.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A mark names a piece: figures with letters, dots or dashes ("1", "10",
// "1.1-2", "С12"). A number of three figures and more, or one with a decimal
// point, measures (a dimension, a height, a slope) and is no mark; nor is a
// scale.
bool readsAsMark(const std::string& text)
{
    // The limit of 16 counts bytes, not letters: a Cyrillic letter takes two, so "С12" counts as
    // 4. The colon turns away scales such as "1:50".
    if (text.empty() || text.size() > 16 || std::none_of(text.begin(), text.end(), isDigit) ||
        text.find(':') != std::string::npos)
        return false;
    const bool figures = std::all_of(text.begin(), text.end(), isDigit);
    // Bare figures pass up to two: "10" is a mark, "100" is not.
    if (figures)
        return text.size() <= 2;
    // A decimal has a point or comma with something on both sides, nothing but figures, signs and
    // points, and no dash after its first character. So "3.25" and "-3.5" are decimals, while
    // "1.1-2" is kept as a mark by its inner dash and "K1.2" by its letter.
    const std::size_t dot = text.find_first_of(".,");
    const bool decimal = dot != std::string::npos && dot > 0 && dot + 1 < text.size() &&
                         std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.' || c == ',' ||
                                                                                   c == '+' || c == '-'; }) &&
                         text.find('-', 1) == std::string::npos;
    return !decimal;
}

std::array<Point, 4> corners(const PrintedMark& m)
{
    // Goes round the ink from its bottom left corner, taking each from the line's frame to the
    // page, so turned text gives a turned rectangle.
    return {m.line->at(m.left, m.bottom), m.line->at(m.right, m.bottom), m.line->at(m.right, m.top),
            m.line->at(m.left, m.top)};
}

printed_pdf::Box boundsOf(const PrintedMark& m)
{
    // For slanted text this box, square to the page, is larger than the ink; it serves for coarse
    // tests, and the exact distances are taken in the mark's frame.
    const auto c = corners(m);
    return printed_pdf::boxAround({c.begin(), c.end()});
}

std::string named(const PrintedMark& m)
{
    return "the mark \"" + m.text + "\" at " + at(m.line->at(m.left, 0.0));
}

// The distance of a point (in the mark's frame) from its ink box.
double fromInk(const PrintedMark& m, const Point& p)
{
    // Each term is zero while the point is within the box's extent that way, so a point inside
    // gives 0. With the right side at 10 and the top at 7, the point (13, 11) is 3 and 4 away,
    // hence 5.
    const double ds = std::max({m.left - p.x, 0.0, p.x - m.right});
    const double dt = std::max({m.bottom - p.y, 0.0, p.y - m.top});
    return std::hypot(ds, dt);
}

// Whether the segment p-q (in the mark's frame) enters the ink box.
bool entersInk(const PrintedMark& m, const Point& p, const Point& q)
{
    // Clips the segment against the four sides in turn (Liang-Barsky); enter and leave bound the
    // share of it, from 0 to 1, that is still inside.
    double enter = 0.0, leave = 1.0;
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Each pair states one side as direction * t <= room for the point p + t * (q - p). The first,
    // for the left side, says that p.x + t * dx is not less than m.left.
    const std::array<std::pair<double, double>, 4> sides{
        {{-dx, p.x - m.left}, {dx, m.right - p.x}, {-dy, p.y - m.bottom}, {dy, m.top - p.y}}};
    for (const auto& [direction, room] : sides) {
        // The segment runs parallel to this side, so no t can change the answer: it is wholly out
        // when room is negative, and otherwise the side sets no limit. This also avoids a division
        // by nearly zero.
        if (std::fabs(direction) < 1e-12) {
            if (room < 0.0)
                return false;
            continue;
        }
        const double t = room / direction;
        // A negative direction means the segment comes in over this side, so the latest such t
        // counts; over the other sides it goes out, and the earliest counts.
        if (direction < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    // A line that only touches the ink's box (a leader ending on its
    // corner) strikes nothing.
    return (leave - enter) * std::hypot(dx, dy) > kSamePlace;
}

// The least distance of the segment p-q (in the mark's frame) from the ink
// box and where along the segment (0 .. 1) it is least.
std::pair<double, double> segmentFromInk(const PrintedMark& m, const Point& p, const Point& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double length2 = dx * dx + dy * dy;
    if (entersInk(m, p, q)) {
        // Where it is deepest in: the middle of its piece inside.
        return {0.0, 0.5};
    }
    // Outside the box, the least distance lies either at one of the segment's ends or between a
    // corner of the box and the segment, so these six candidates are enough.
    std::pair<double, double> best{fromInk(m, p), 0.0};
    const double atEnd = fromInk(m, q);
    if (atEnd < best.first)
        best = {atEnd, 1.0};
    // A segment of no length has no direction to project on, and the division by length2 below
    // would fail.
    if (length2 <= 0.0)
        return best;
    for (const Point& c : {Point{m.left, m.bottom}, Point{m.right, m.bottom}, Point{m.right, m.top},
                           Point{m.left, m.top}}) {
        // The corner's projection on the segment, as a share of its length, held to 0 .. 1 so that
        // the nearest point stays on the segment.
        const double u = std::clamp(((c.x - p.x) * dx + (c.y - p.y) * dy) / length2, 0.0, 1.0);
        const double d = std::hypot(p.x + u * dx - c.x, p.y + u * dy - c.y);
        // A corner must win by more than floating-point noise. In a tie the end found above is
        // kept with its exact 0 or 1, which findLinesByMarks relies on to tell a line that stops
        // at a mark from one that passes it.
        if (d < best.first - 1e-9)
            best = {d, u};
    }
    return best;
}

// A line the mark stands on: along its baseline, wholly under its ink and
// past both its ends.
bool standsOn(const PrintedMark& m, const Point& p, const Point& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double length = std::hypot(dx, dy);
    // The slope allowed is 2 in 100. A segment of no length has no way of its own and carries
    // nothing.
    if (length <= 0.0 || std::fabs(dy) > kAlong * length)
        return false;
    // The higher of the two ends must still be under the ink, within rounding, and the segment
    // must span the whole ink: one that stops under the middle of the mark does not count.
    return std::max(p.y, q.y) <= m.bottom + kSamePlace && std::min(p.x, q.x) <= m.left &&
           std::max(p.x, q.x) >= m.right;
}

// A line's end near a mark: where it stops and the way it ran there.
struct LineEnd {
    // In the mark's frame, like the way, so ends may be compared only when they were gathered for
    // the same mark.
    Point at;
    Point way;  // unit, in the mark's frame
    // Points into the page's paths; its address also tells whether two ends belong to one path.
    const StrokedPath* path;
};

// Two ends of one line broken behind a mark: they run on towards each other
// along one line.
bool oneLineBroken(const LineEnd& a, const LineEnd& b)
{
    constexpr double kStraight = 0.02;
    // Two unit vectors give -1 when exactly opposed; up to -0.98 is accepted, some 11 degrees off.
    // The two ends of a single path never count as a break.
    if (a.path == b.path || a.way.x * b.way.x + a.way.y * b.way.y > -1.0 + kStraight)
        return false;
    const Point gap{b.at.x - a.at.x, b.at.y - a.at.y};
    const double length = std::hypot(gap.x, gap.y);
    // The gap must follow the first end's way far more closely, its sine under 0.02 or about 1
    // degree, and lie ahead of that end. An end at x 0 running right and another at x 10 running
    // left pass; two ends running away from each other fail.
    return length > 0.0 && std::fabs(gap.x * a.way.y - gap.y * a.way.x) < kStraight * length &&
           gap.x * a.way.x + gap.y * a.way.y > 0.0;
}

}  // namespace

// About 0.567 points.
double leastClearance() { return 0.2 / 25.4 * 72.0; }

std::vector<PrintedMark> marksOf(const printed_pdf::PrintedPage& page, const sheet_checks::SheetOnPage& sheet)
{
    std::vector<PrintedMark> marks;
    if (sheet.table)
        return marks;
    const std::vector<printed_bubbles::PrintedBubble> bubbles = printed_bubbles::bubblesOf(page);
    const std::vector<printed_course_scale::CourseNumber> ruler = printed_course_scale::courseNumbersOf(page, sheet);
    for (const TextLine& line : page.lines) {
        // Matched by address, which holds because the course numbers were taken from this same
        // page.
        const bool onRuler = std::any_of(ruler.begin(), ruler.end(), [&](const auto& c) { return c.line == &line; });
        if (onRuler)
            continue;
        // The weight is read from the font's name and picks which of the two faces measures the
        // ink.
        const bool bold = line.font.find("Bold") != std::string::npos;
        PrintedMark mark{&line, {}, 0.0, 0.0, 0.0, 0.0};
        bool inked = false;
        // Closes the word gathered so far and keeps it if it reads as a mark and stands outside
        // the title block and the bubbles. The state is then cleared, so calling it on an empty
        // word, as after two spaces, does no harm.
        const auto finish = [&] {
            if (inked && readsAsMark(mark.text)) {
                const printed_pdf::Box box = boundsOf(mark);
                // A block without width stands for no title block and shuts nothing out.
                const bool inBlock = sheet.titleBlock.width() > 0.0 && sheet.titleBlock.contains(box, kInBlock);
                const Point middle{box.midX(), box.midY()};
                const bool inBubble = std::any_of(bubbles.begin(), bubbles.end(), [&](const auto& b) {
                    // The middle of the ink decides, so a mark whose edge merely reaches into a
                    // bubble is still a mark.
                    return std::hypot(middle.x - b.centre.x, middle.y - b.centre.y) < b.radius;
                });
                if (!inBlock && !inBubble)
                    marks.push_back(mark);
            }
            mark.text.clear();
            inked = false;
        };
        // The pen's place along the baseline from the line's start, in points. It runs on through
        // spaces, so later words keep their true place.
        double pen = 0.0;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            // A character without a recorded advance moves the pen by nothing.
            const double advance = i < line.advances.size() ? line.advances[i] : 0.0;
            const std::string& character = line.characters[i];
            // A space ends a word, so one text line may give several marks, all sharing its frame.
            if (character == " ") {
                finish();
                pen += advance;
                continue;
            }
            mark.text += character;
            std::size_t from = 0;
            const Ink& g = glyphs().ink(bold, Text::nextCodePoint(character, from));
            // A character without ink still joins the text and moves the pen but leaves the box
            // alone.
            if (g.any) {
                const double left = pen + g.left * line.size, right = pen + g.right * line.size;
                const double bottom = g.bottom * line.size, top = g.top * line.size;
                // The first inked glyph sets the box outright; widening from the zeros would
                // stretch it to the line's start and the baseline.
                if (!inked) {
                    mark.left = left, mark.right = right, mark.bottom = bottom, mark.top = top;
                    inked = true;
                } else {
                    mark.left = std::min(mark.left, left), mark.right = std::max(mark.right, right);
                    mark.bottom = std::min(mark.bottom, bottom), mark.top = std::max(mark.top, top);
                }
            }
            pen += advance;
        }
        // The last word has no space after it to close it.
        finish();
    }
    return marks;
}

namespace {
const std::string kCoursePlan = "План порядовки";

// The marks the clearance rules read. A course plan's log marks stand in
// their logs' bands, lower than their letters at the plan's scale, by rules
// of their own: the lines open behind them (and marks one over another are
// still looked for).
std::vector<PrintedMark> marksOffCoursePlans(const printed_pdf::PrintedPage& page,
                                             const sheet_checks::SheetOnPage& sheet)
{
    // Tests the beginning of the title, so a course plan with more words after the name is passed
    // over too.
    if (sheet.title.rfind(kCoursePlan, 0) == 0)
        return {};
    return marksOf(page, sheet);
}
}  // namespace

std::vector<sheet_checks::Finding> findLinesByMarks(const printed_pdf::PrintedPage& page,
                                                    const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const double least = leastClearance();
    for (const PrintedMark& mark : marksOffCoursePlans(page, sheet)) {
        printed_pdf::Box near = boundsOf(mark);
        // Page y grows downwards here, so the top is the smaller number. The 5 points beyond the
        // clearance leave room for half a line's width, as the tests below measure from the line's
        // middle: enough for lines up to 10 points wide.
        near = {near.left - least - 5.0, near.top - least - 5.0, near.right + least + 5.0, near.bottom + least + 5.0};
        // The open lines' ends by the mark: a line broken behind it runs
        // past it still.
        std::vector<LineEnd> ends;
        // 1 mm, about 2.83 points: how far from the ink an end may stop and still be paired with
        // another.
        const double byTheMark = 1.0 / 25.4 * 72.0;
        for (const StrokedPath& path : page.paths) {
            if (path.closed || path.points.size() < 2)
                continue;
            const std::size_t n = path.points.size();
            // Each pair runs from the neighbouring point to the tip, so the way worked out below
            // points out of the line, as oneLineBroken expects.
            const std::pair<const Point*, const Point*> tips[] = {{&path.points[1], &path.points[0]},
                                                                  {&path.points[n - 2], &path.points[n - 1]}};
            for (const auto& [from, to] : tips) {
                const Point p = mark.line->local(*from), q = mark.line->local(*to);
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                if (length > 0.0 && fromInk(mark, q) < byTheMark)
                    ends.push_back({q, {(q.x - p.x) / length, (q.y - p.y) / length}, &path});
            }
        }
        // One finding for a broken line is enough for a mark, so both loops stop at the first.
        bool broken = false;
        for (std::size_t i = 0; i < ends.size() && !broken; ++i)
            for (std::size_t j = i + 1; j < ends.size() && !broken; ++j) {
                if (!oneLineBroken(ends[i], ends[j]))
                    continue;
                // The gap between the two ends is measured as though the line were drawn across
                // it.
                const auto [distance, u] = segmentFromInk(mark, ends[i].at, ends[j].at);
                (void)u;
                if (distance - ends[i].path->width / 2.0 >= least - kSamePlace)
                    continue;
                broken = true;
                found.push_back({sheet.name(), named(mark) + " stands in a line " + mm(ends[i].path->width) +
                                                   " mm wide broken behind it at " +
                                                   at(mark.line->at(ends[i].at.x, ends[i].at.y))});
            }
        for (const StrokedPath& path : page.paths) {
            const double half = path.width / 2.0;
            // The path's point nearest the ink: on which segment, and where.
            double nearest = 1e300;
            // Whether the nearest point lies within the run of the path and not at one of its
            // loose ends.
            bool between = false;
            Point where;
            const std::size_t n = path.points.size();
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const Point& a = path.points[i];
                const Point& b = path.points[i + 1];
                const printed_pdf::Box span = printed_pdf::boxAround({a, b});
                if (span.right < near.left || span.left > near.right || span.bottom < near.top ||
                    span.top > near.bottom)
                    continue;
                const Point p = mark.line->local(a), q = mark.line->local(b);
                // Skips just this segment; the path's other segments are still measured.
                if (standsOn(mark, p, q))
                    continue;
                const auto [distance, u] = segmentFromInk(mark, p, q);
                // Later segments must be strictly nearer, so the verdict and the place reported
                // belong to the same segment.
                if (distance >= nearest)
                    continue;
                nearest = distance;
                where = {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
                // Loose ends are just the first point of the first segment and the last of the
                // last, on an open path. A bend where two segments meet has line on both sides and
                // so counts as running past.
                const bool atFirst = u <= 1e-6 && i == 0 && !path.closed;
                const bool atLast = u >= 1.0 - 1e-6 && i + 2 == n && !path.closed;
                between = distance <= 0.0 || !(atFirst || atLast);
            }
            // With no segment near, between is still false and the huge starting distance is never
            // used.
            if (!between || nearest - half >= least - kSamePlace)
                continue;
            found.push_back({sheet.name(), named(mark) + (nearest <= 0.0 ? " is struck by" : " has") + " a line " +
                                               mm(path.width) + " mm wide running past " +
                                               mm(std::max(0.0, nearest - half)) + " mm from its ink at " +
                                               at(where)});
        }
    }
    return found;
}

std::vector<sheet_checks::Finding> findMarksOverMarks(const printed_pdf::PrintedPage& page,
                                                      const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const double least = leastClearance();
    // Takes the marks straight from marksOf, so course plans are looked at here too.
    const std::vector<PrintedMark> marks = marksOf(page, sheet);
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const PrintedMark& a = marks[i];
            const PrintedMark& b = marks[j];
            const TextLine& line = *a.line;
            // Both marks must read the same way, or the second one's box would lie askew in the
            // first one's frame. Text turned by half a circle differs as well.
            if (std::fabs(line.along.x - b.line->along.x) > 1e-3 || std::fabs(line.along.y - b.line->along.y) > 1e-3)
                continue;
            // The second mark's extent in the first one's frame, started inside out so that the
            // first corner sets all four values.
            double s0 = 1e300, s1 = -1e300, t0 = 1e300, t1 = -1e300;
            for (const Point& c : corners(b)) {
                const Point l = line.local(c);
                s0 = std::min(s0, l.x), s1 = std::max(s1, l.x), t0 = std::min(t0, l.y), t1 = std::max(t1, l.y);
            }
            // Neighbouring words on one baseline share no length, so they are never taken for one
            // over the other.
            const double alongShared = std::min(a.right, s1) - std::max(a.left, s0);
            // The larger of the gaps above and below the first mark; it is negative where the inks
            // overlap. With a from 0 to 7 and b from 7.3 to 14, the values are 0.3 and -14, so the
            // gap is 0.3, which is too close.
            const double acrossGap = std::max(t0 - a.top, a.bottom - t1);
            if (alongShared > kSamePlace && acrossGap < least - kSamePlace)
                found.push_back({sheet.name(), named(a) + " and " + named(b) + " stand one over the other, " +
                                                   mm(std::max(0.0, acrossGap)) + " mm apart"});
        }
    return found;
}

namespace {

// A figure that measures: all figures, three and more, or with a decimal
// point (a level's "+3.000").
bool readsAsMeasure(const std::string& text)
{
    if (text.empty() || text.find(':') != std::string::npos)
        return false;
    std::size_t figures = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A sign may stand only at the front and a point or comma only after it, so "1.1-2" and
        // words with letters end here as no measure.
        if (isDigit(c))
            ++figures;
        else if (!((c == '.' || c == ',') && i > 0) && !((c == '+' || c == '-') && i == 0))
            return false;
    }
    // "1200" passes by its count and "2.5" by its point, while "50" does neither and is left to be
    // a mark.
    return figures >= 3 || (figures > 0 && text.find_first_of(".,") != std::string::npos);
}

// A dimension's figure stands this far at most above its line (1.5 mm), and
// the line runs on under its middle.
constexpr double kFigureOverLine = 1.5 / 25.4 * 72.0;
// An extension line passes a dimension line's end within this (0.3 mm).
constexpr double kAtLineEnd = 0.3 / 25.4 * 72.0;
// A leader ends this close to its mark's ink (1 mm) and is longer than 2 mm.
constexpr double kLeaderAtMark = 1.0 / 25.4 * 72.0;
constexpr double kLeastLeader = 2.0 / 25.4 * 72.0;

// Twice the signed area between two vectors: zero when they are parallel, and the distance off a
// line once divided by that line's length.
double cross(const Point& a, const Point& b) { return a.x * b.y - a.y * b.x; }
Point minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }

// Whether the segments cross, each passing the other's line between its ends
// by more than the writer's rounding (a line ending on another does not).
bool segmentsCross(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const Point r = minus(b, a), q = minus(d, c);
    const double denominator = cross(r, q);
    const double lr = std::hypot(r.x, r.y), lq = std::hypot(q.x, q.y);
    // Parallel segments have no single crossing, even where they lie on one another. The bound
    // grows with both lengths, so it limits the sine of the angle whatever the size.
    if (std::fabs(denominator) < 1e-9 * lr * lq || lr <= 0.0 || lq <= 0.0)
        return false;
    const Point ac = minus(c, a);
    // The crossing lies at a + t * r and also at c + u * q; both shares must fall within 0 .. 1.
    const double t = cross(ac, q) / denominator, u = cross(ac, r) / denominator;
    // The rounding as a share of each segment: 0.02 points on one 10 points long is 0.002, so t
    // must lie between 0.002 and 0.998.
    const double slackT = kSamePlace / lr, slackU = kSamePlace / lq;
    return t > slackT && t < 1.0 - slackT && u > slackU && u < 1.0 - slackU;
}

std::string described(const PrintedChainLine& chain)
{
    std::string figure;
    // Spells out the whole text line, which may hold more words than the measure that gave the
    // chain. The figure must be set, as chainLinesOf does.
    for (const std::string& c : chain.figure->characters)
        figure += c;
    return "the dimension line of \"" + figure + "\" from " + at(chain.from) + " to " + at(chain.to);
}

}  // namespace

std::vector<PrintedChainLine> chainLinesOf(const printed_pdf::PrintedPage& page,
                                           const sheet_checks::SheetOnPage& sheet)
{
    std::vector<PrintedChainLine> chains;
    if (sheet.table)
        return chains;
    // Works word by word, so two measures over one long line give two chains with the same ends.
    for (const sheet_checks::PrintedWord& word : sheet_checks::wordsOf(page)) {
        if (!readsAsMeasure(word.text))
            continue;
        const TextLine& line = *word.line;
        // The word's middle along its line; a dimension line must pass beneath this point.
        const double middle = (word.start + word.end) / 2.0;
        const StrokedPath* best = nullptr;
        std::size_t bestAt = 0;
        double bestBelow = 1e300;
        for (const StrokedPath& path : page.paths)
            for (std::size_t i = 0; !path.dashed && i + 1 < path.points.size(); ++i) {
                const Point p = line.local(path.points[i]), q = line.local(path.points[i + 1]);
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                if (length <= 0.0 || std::fabs(q.y - p.y) > kAlong * length)
                    continue;
                // The mean depth of the segment under the baseline, positive downwards, as y in
                // the line's frame grows upwards.
                const double below = -(p.y + q.y) / 2.0;
                // Takes a line from the baseline down to 1.5 mm under it, and among several the
                // one nearest the figure; of two at equal depth the first stays.
                if (below < -kSamePlace || below > kFigureOverLine || std::min(p.x, q.x) > middle ||
                    std::max(p.x, q.x) < middle || below >= bestBelow)
                    continue;
                best = &path, bestAt = i, bestBelow = below;
            }
        if (!best)
            continue;
        PrintedChainLine chain;
        chain.from = best->points[bestAt];
        chain.to = best->points[bestAt + 1];
        chain.figure = &line;
        // Where the font gives no height for its capitals, 0.7 of the size stands in: 7 points for
        // 10 point text.
        chain.top = line.capHeight > 0.0 ? line.capHeight : 0.7 * line.size;
        const Point way = minus(chain.to, chain.from);
        const double length = std::hypot(way.x, way.y);
        // A second pass over the same paths, now in page coordinates, since both the chain's ends
        // and the path points are kept in them.
        for (const StrokedPath& path : page.paths)
            for (std::size_t i = 0; !path.dashed && i + 1 < path.points.size(); ++i) {
                const Point& a = path.points[i];
                const Point& b = path.points[i + 1];
                const Point ab = minus(b, a);
                const double l = std::hypot(ab.x, ab.y);
                // Square to the dimension line, and passing one of its ends.
                if (l <= 0.0 || std::fabs(ab.x * way.x + ab.y * way.y) > kAlong * l * length)
                    continue;
                const std::array<Point, 2> lineEnds{chain.from, chain.to};
                const bool throughEnd = std::any_of(lineEnds.begin(), lineEnds.end(), [&](const Point& e) {
                                                        const Point ae = minus(e, a);
                                                        // Where the end falls along a-b, 0 at a and 1 at b.
                                                        // For a line from (0, 0) to (0, 20) and an end at
                                                        // (0.5, 18) this is 0.9, and the end is 0.5 points
                                                        // off the line, within the 0.85 allowed, so the line
                                                        // is an extension.
                                                        const double u = (ae.x * ab.x + ae.y * ab.y) / (l * l);
                                                        return u >= -kAtLineEnd / l && u <= 1.0 + kAtLineEnd / l &&
                                                               std::fabs(cross(ab, ae)) / l < kAtLineEnd;
                                                    });
                if (throughEnd)
                    chain.extensions.push_back({a, b});
            }
        chains.push_back(std::move(chain));
    }
    return chains;
}

std::vector<sheet_checks::Finding> findMarkLeadersAcrossChains(const printed_pdf::PrintedPage& page,
                                                               const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<PrintedMark> marks = marksOffCoursePlans(page, sheet);
    if (marks.empty())
        return found;
    const std::vector<PrintedChainLine> chains = chainLinesOf(page, sheet);
    if (chains.empty())
        return found;
    // A chain's own lines are no leaders, though one ends by a mark.
    const auto ofAChain = [&](const StrokedPath& path) {
        const auto same = [](const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y) < kSamePlace; };
        // Compares both ways round, as a path may be drawn from either end. It reads points 0 and
        // 1, so ofAChain may be called only for a path with at least two points.
        const auto isSegment = [&](const Point& a, const Point& b) {
            return (same(a, path.points[0]) && same(b, path.points[1])) ||
                   (same(b, path.points[0]) && same(a, path.points[1]));
        };
        return std::any_of(chains.begin(), chains.end(), [&](const PrintedChainLine& chain) {
            return isSegment(chain.from, chain.to) ||
                   std::any_of(chain.extensions.begin(), chain.extensions.end(),
                               [&](const auto& e) { return isSegment(e.first, e.second); });
        });
    };
    for (const PrintedMark& mark : marks) {
        // The straight lines that end at the mark, pointing at its ink.
        std::vector<LineEnd> ends;
        for (const StrokedPath& path : page.paths) {
            // The order matters: the count of points is tested before ofAChain reads them.
            if (path.closed || path.points.size() != 2 || path.dashed || ofAChain(path))
                continue;
            // Either end may be the one at the mark, so both are tried, q being the near one.
            for (int end = 0; end < 2; ++end) {
                const Point p = mark.line->local(path.points[1 - end]), q = mark.line->local(path.points[end]);
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                // The far end must lie away from the ink; a line with both ends by the mark leads
                // nowhere.
                if (length < kLeastLeader || fromInk(mark, q) > kLeaderAtMark || fromInk(mark, p) <= kLeaderAtMark)
                    continue;
                const Point way{(q.x - p.x) / length, (q.y - p.y) / length};
                // Long enough to run through the whole ink: it makes up the 1 mm the end may stop
                // short, with as much again to spare, and the width and height together exceed the
                // box's diagonal.
                const double through = 2.0 * kLeaderAtMark + (mark.right - mark.left) + (mark.top - mark.bottom);
                const Point past{q.x + way.x * through, q.y + way.y * through};
                // Carrying the line on from its tip must strike the ink; a line that merely ends
                // close by, aimed elsewhere, is no leader.
                if (entersInk(mark, q, past))
                    ends.push_back({q, way, &path});
            }
        }
        for (const LineEnd& end : ends) {
            // A line broken behind the mark goes on past it: no leader.
            const bool goesOn = std::any_of(ends.begin(), ends.end(), [&](const LineEnd& other) {
                // Compared by address, so that an end is not paired with itself; the list no
                // longer grows at this point.
                return &other != &end && oneLineBroken(end, other);
            });
            if (goesOn)
                continue;
            // The crossing tests use the page's coordinates, in which the chains are kept too.
            const Point a = end.path->points[0], b = end.path->points[1];
            for (const PrintedChainLine& chain : chains) {
                if (segmentsCross(a, b, chain.from, chain.to))
                    found.push_back({sheet.name(), "the leader of " + named(mark) + " crosses " + described(chain)});
                // Each extension line crossed gives a finding of its own, beside the one for the
                // dimension line.
                for (const auto& [e0, e1] : chain.extensions)
                    if (segmentsCross(a, b, e0, e1))
                        found.push_back({sheet.name(), "the leader of " + named(mark) + " crosses an extension line of " +
                                                           described(chain) + " at " + at(e0)});
            }
        }
    }
    return found;
}

std::vector<sheet_checks::Finding> findMarksInChainBands(const printed_pdf::PrintedPage& page,
                                                         const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<PrintedMark> marks = marksOffCoursePlans(page, sheet);
    if (marks.empty())
        return found;
    for (const PrintedChainLine& chain : chainLinesOf(page, sheet)) {
        // The band is measured in the figure's frame, so it holds for dimensions set at any angle.
        const TextLine& frame = *chain.figure;
        const Point from = frame.local(chain.from), to = frame.local(chain.to);
        const double s0 = std::min(from.x, to.x), s1 = std::max(from.x, to.x);
        // The band reaches from the lower end of the dimension line, under the baseline, up to the
        // figure's top. Both are heights from the figure's baseline, which is 0.
        const double t0 = std::min(from.y, to.y), t1 = chain.top;
        for (const PrintedMark& mark : marks) {
            // A small span's figure set beside it on the chain's line (a
            // "50" past its 50 mm) is the chain's own.
            const Point base = frame.local(mark.line->origin);
            // How high the mark's baseline stands over the dimension line, the line's height being
            // the mean of its two ends.
            const double overLine = base.y - (from.y + to.y) / 2.0;
            // Such a word reads the same way as the figure and sits as close over the line as
            // chainLinesOf allows a figure to, up to 1.5 mm.
            const bool chainsFigure = std::fabs(mark.line->along.x - frame.along.x) < 1e-3 &&
                                      std::fabs(mark.line->along.y - frame.along.y) < 1e-3 &&
                                      overLine >= -kSamePlace && overLine <= kFigureOverLine;
            if (chainsFigure)
                continue;
            double m0 = 1e300, m1 = -1e300, n0 = 1e300, n1 = -1e300;
            for (const Point& c : corners(mark)) {
                const Point l = frame.local(c);
                m0 = std::min(m0, l.x), m1 = std::max(m1, l.x), n0 = std::min(n0, l.y), n1 = std::max(n1, l.y);
            }
            // The two must share more than the rounding both along and across. With the band from
            // -2 to 7 and the mark from 6 to 13, 1 point is shared across, so it is reported if
            // they also overlap along the line; touching edges are not.
            if (std::min(s1, m1) - std::max(s0, m0) > kSamePlace && std::min(t1, n1) - std::max(t0, n0) > kSamePlace)
                found.push_back({sheet.name(), named(mark) + " stands within the band of " + described(chain)});
        }
    }
    return found;
}

}  // namespace printed_marks
