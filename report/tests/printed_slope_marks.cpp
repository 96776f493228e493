/*
 * Finds the slope arrows of a roof plan among the page's stroked paths by shape alone, then
 * reports where arrows, drawing lines and figures of degrees come too close. Each three-point path
 * that measures as a head becomes an arrow, and the page's paths are searched again for the shaft
 * that ends at its tip. The checks reuse the same head and shaft tests to tell an arrow's own
 * strokes from the drawing's lines. Distances are worked in PDF points, with the limits converted
 * from millimetres, and turn back into millimetres only in the messages.
 */
#include "report/tests/printed_slope_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "geometry/lines/lines2d.h"

namespace printed_slope_marks {
namespace {

using printed_pdf::Point;
using printed_pdf::StrokedPath;
using printed_pdf::toMillimetres;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPointsPerMm = 72.0 / 25.4;
// The writer rounds to a tenth of a millimetre: closer than this is one place.
constexpr double kSamePlace = 0.1 * kPointsPerMm;
// The head's barbs stand 2 atan(1/2) apart, 53.1 degrees, equally long.
const double kHeadAngle = 2.0 * std::atan(0.5);
// Four degrees either way, so a head may open from about 49.1 to 57.1 degrees.
constexpr double kHeadAngleSlack = 4.0 * kPi / 180.0;
// A share of the longer barb: 2.0 mm beside 1.85 mm passes, 2.0 mm beside 1.7 mm does not.
constexpr double kArmsAlike = 0.1;
// A head is a millimetre or two long at any lettering; a chain's tick or a
// hatch is no head.
constexpr double kLeastArm = 0.3 * kPointsPerMm;
// The shaft runs from the anchor to the tip, twice as far as the head
// reaches back along it; less is a shaft cut short.
constexpr double kShaftInHeads = 1.8;
// Marks and lines keep this far (0.3 mm, the gap a line keeps from a text)
// apart, besides half the line's ink.
constexpr double kApart = 0.3 * kPointsPerMm;

math::geometry2D::Point onPaper(const Point& p) { return math::geometry2D::Point(p.x, p.y); }

double length(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Segments that do not cross are nearest at an end of one of them, so the four distances from an
// end to the other segment are enough.
double segmentDistance(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    using math::geometry2D::distanceToSegment;
    if (math::geometry2D::segmentsCross(onPaper(a0), onPaper(a1), onPaper(b0), onPaper(b1)) == 1)
        return 0.0;
    return std::min({distanceToSegment(onPaper(a0), onPaper(b0), onPaper(b1)),
                     distanceToSegment(onPaper(a1), onPaper(b0), onPaper(b1)),
                     distanceToSegment(onPaper(b0), onPaper(a0), onPaper(a1)),
                     distanceToSegment(onPaper(b1), onPaper(a0), onPaper(a1))});
}

// Zero when an end lies in the box. A segment that passes right through with both ends outside
// also gives zero, because it crosses an edge.
double boxDistance(const printed_pdf::Box& box, const Point& a, const Point& b)
{
    if (box.contains(a, 0.0) || box.contains(b, 0.0))
        return 0.0;
    const Point corners[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    double least = 1e300;
    for (int i = 0; i < 4; ++i)
        least = std::min(least, segmentDistance(a, b, corners[i], corners[(i + 1) % 4]));
    return least;
}

// Takes points and prints millimetres to one decimal, so a gap under 0.05 mm reads "0.0".
std::string mm(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", toMillimetres(points));
    return text;
}

std::string at(const Point& p) { return "x " + mm(p.x) + " mm, y " + mm(p.y) + " mm"; }

std::string described(const PrintedArrow& a) { return "the slope arrow to " + at(a.tip); }

// The title must begin with these words; finding them further on does not count.
bool isRoofPlan(const sheet_checks::SheetOnPage& sheet) { return sheet.title.rfind("План кровли", 0) == 0; }

// The head's tip and barbs when the path is one.
bool headOf(const StrokedPath& path, PrintedArrow& arrow)
{
    if (path.points.size() != 3 || path.closed || path.dashed)
        return false;
    const Point& b1 = path.points[0];
    const Point& tip = path.points[1];
    const Point& b2 = path.points[2];
    const double l1 = length(b1, tip), l2 = length(b2, tip);
    // The least arm also keeps a zero length out of the division below.
    if (l1 < kLeastArm || l2 < kLeastArm || std::fabs(l1 - l2) > kArmsAlike * std::max(l1, l2))
        return false;
    const double dot = ((b1.x - tip.x) * (b2.x - tip.x) + (b1.y - tip.y) * (b2.y - tip.y)) / (l1 * l2);
    // Rounding can carry the cosine just past 1, where acos gives NaN. A NaN compares false here
    // and would let the path pass as a head, hence the clamp.
    if (std::fabs(std::acos(std::clamp(dot, -1.0, 1.0)) - kHeadAngle) > kHeadAngleSlack)
        return false;
    // The arrow is written only once every test has passed. Its tail starts at the tip, so the
    // shaft's length is zero until one is found.
    arrow.tip = tip;
    arrow.barb1 = b1;
    arrow.barb2 = b2;
    arrow.tail = tip;
    return true;
}

// How far the head reaches back along its shaft: from the tip to the middle
// of its barbs.
double headLength(const PrintedArrow& a)
{
    // With the tip at (0, 0) and barbs at (-2, 1) and (-2, -1), the middle is (-2, 0) and the head
    // is 2 long.
    return length(a.tip, Point{(a.barb1.x + a.barb2.x) / 2.0, (a.barb1.y + a.barb2.y) / 2.0});
}

// Whether the two-point path runs from the tip back along the head's axis;
// its far end.
bool shaftOf(const StrokedPath& path, const PrintedArrow& a, Point& tail)
{
    // The arrow must already hold its tip and barbs. The shaft may be drawn in either direction,
    // so both ends are tried as the one at the tip.
    if (path.points.size() != 2 || path.dashed)
        return false;
    const Point mid{(a.barb1.x + a.barb2.x) / 2.0, (a.barb1.y + a.barb2.y) / 2.0};
    const double h = headLength(a);
    for (int end = 0; end < 2; ++end) {
        const Point& near = path.points[end];
        const Point& far = path.points[1 - end];
        if (length(near, a.tip) > kSamePlace)
            continue;
        const double l = length(far, a.tip);
        // Both lengths divide the product below, so neither may be zero.
        if (l <= 0.0 || h <= 0.0)
            return false;
        // Along the axis, back past the barbs.
        const double along = ((far.x - a.tip.x) * (mid.x - a.tip.x) + (far.y - a.tip.y) * (mid.y - a.tip.y)) / (l * h);
        // This is the cosine of the angle between shaft and axis; 0.999 allows about 2.6 degrees.
        // A line leaving the tip forwards gives a negative value and is refused.
        if (along < 0.999)
            return false;
        tail = far;
        return true;
    }
    return false;
}

// The segments an arrow prints: its shaft and its barbs.
std::vector<std::pair<Point, Point>> strokesOf(const PrintedArrow& a)
{
    // A head without a shaft gives its barbs only, since its tail is still the tip.
    std::vector<std::pair<Point, Point>> s{{a.barb1, a.tip}, {a.barb2, a.tip}};
    if (a.shaft)
        s.emplace_back(a.tail, a.tip);
    return s;
}

double arrowDistance(const PrintedArrow& a, const Point& p, const Point& q)
{
    double least = 1e300;
    for (const auto& [s0, s1] : strokesOf(a))
        least = std::min(least, segmentDistance(s0, s1, p, q));
    return least;
}

// The texts a slope prints: its degrees to a tenth.
bool isSlopeFigure(const std::string& text)
{
    // The whole word must match: "30.0" and "5.5" do, "130.0" and "30" do not.
    static const std::regex figure("[0-9]{1,2}\\.[0-9]");
    return std::regex_match(text, figure);
}

// Takes top as the smaller y. Boxes that overlap give zero; boxes 3 apart sideways and 4 apart in
// height give 5.
double boxGap(const printed_pdf::Box& a, const printed_pdf::Box& b)
{
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

}  // namespace

std::vector<PrintedArrow> slopeArrowsOf(const printed_pdf::PrintedPage& page, const sheet_checks::SheetOnPage& sheet)
{
    std::vector<PrintedArrow> arrows;
    if (!isRoofPlan(sheet))
        return arrows;
    for (const StrokedPath& path : page.paths) {
        PrintedArrow arrow;
        if (!headOf(path, arrow))
            continue;
        for (const StrokedPath& other : page.paths) {
            Point tail;
            // Several paths may end at one tip; the longest that fits is kept.
            if (shaftOf(other, arrow, tail) && (!arrow.shaft || length(tail, arrow.tip) > length(arrow.tail, arrow.tip))) {
                arrow.tail = tail;
                arrow.shaft = true;
            }
        }
        // A head without a shaft is kept too, so that the check can report it.
        arrows.push_back(arrow);
    }
    return arrows;
}

std::vector<sheet_checks::Finding> findSlopeMarksAstray(const printed_pdf::PrintedPage& page,
                                                        const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<PrintedArrow> arrows = slopeArrowsOf(page, sheet);
    if (arrows.empty())
        return found;
    // Without this an arrow would meet its own strokes at distance zero. Strokes of other arrows
    // are passed over as well, because arrows are compared in pairs further down.
    const auto isArrowStroke = [&](const StrokedPath& path) {
        for (const PrintedArrow& a : arrows) {
            PrintedArrow head;
            Point tail;
            if ((headOf(path, head) && length(head.tip, a.tip) < kSamePlace) || shaftOf(path, a, tail))
                return true;
        }
        return false;
    };
    for (const PrintedArrow& a : arrows) {
        // A head reaching back 2 mm needs a shaft of at least 3.6 mm.
        if (!a.shaft || length(a.tail, a.tip) < kShaftInHeads * headLength(a))
            found.push_back({sheet.name(), described(a) + (a.shaft ? " has its shaft cut short, " + mm(length(a.tail, a.tip)) +
                                                                         " mm long"
                                                                   : " has no shaft")});
        // The first solid line across it names the fault.
        for (const StrokedPath& path : page.paths) {
            if (path.dashed || isArrowStroke(path))
                continue;
            bool named = false;
            for (std::size_t i = 0; i + 1 < path.points.size() && !named; ++i)
                if (arrowDistance(a, path.points[i], path.points[i + 1]) < kApart + path.width / 2.0) {
                    found.push_back({sheet.name(), described(a) + " runs out of its face: it meets a line from " +
                                                       at(path.points[i]) + " to " + at(path.points[i + 1])});
                    named = true;
                }
            if (named)
                break;
        }
    }
    // Starting j after i compares each pair once and no arrow with itself.
    for (std::size_t i = 0; i < arrows.size(); ++i)
        for (std::size_t j = i + 1; j < arrows.size(); ++j) {
            double least = 1e300;
            for (const auto& [p, q] : strokesOf(arrows[j]))
                least = std::min(least, arrowDistance(arrows[i], p, q));
            if (least < kApart)
                found.push_back({sheet.name(), described(arrows[i]) + " and " + described(arrows[j]) +
                                                   " meet, " + mm(least) + " mm apart"});
        }
    // These point into the page's own words, which outlive this call. Words in the title block are
    // left out, as a number there can have the same form; a block of no width is not consulted.
    std::vector<const printed_pdf::Word*> figures;
    for (const printed_pdf::Word& word : page.words)
        if (isSlopeFigure(word.text) && sheet.frame.contains(word.box, 0.0) &&
            !(sheet.titleBlock.width() > 0.0 && sheet.titleBlock.meets(word.box)))
            figures.push_back(&word);
    for (const printed_pdf::Word* figure : figures)
        for (const PrintedArrow& a : arrows) {
            double least = 1e300;
            for (const auto& [p, q] : strokesOf(a))
                least = std::min(least, boxDistance(figure->box, p, q));
            if (least < kApart) {
                found.push_back({sheet.name(), "the slope's figure \"" + figure->text + "\" at " +
                                                   at({figure->box.left, figure->box.bottom}) + " stands on " +
                                                   described(a) + ", " + mm(least) + " mm off it"});
                // One finding a figure, naming the first arrow in reach, which need not be the
                // nearest.
                break;
            }
        }
    for (std::size_t i = 0; i < figures.size(); ++i)
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
            const double gap = boxGap(figures[i]->box, figures[j]->box);
            // The lower figure sets the limit: beside one 2.5 mm high, a gap of 2.0 mm is
            // reported.
            if (gap < std::min(figures[i]->box.height(), figures[j]->box.height()))
                found.push_back({sheet.name(), "the slope's figures \"" + figures[i]->text + "\" at " +
                                                   at({figures[i]->box.left, figures[i]->box.bottom}) + " and \"" +
                                                   figures[j]->text + "\" at " +
                                                   at({figures[j]->box.left, figures[j]->box.bottom}) + " crowd, " +
                                                   mm(gap) + " mm apart"});
        }
    return found;
}

}  // namespace printed_slope_marks
