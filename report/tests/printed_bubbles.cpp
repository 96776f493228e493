#include "report/tests/printed_bubbles.h"

#include <cmath>
#include <cstdio>

#include "geometry/lines/lines2d.h"

namespace printed_bubbles {
namespace {

using printed_pdf::Point;
using printed_pdf::toMillimetres;

// A circle is drawn as a closed run of at least this many points, each this
// near (of its radius, and in points for the writer's rounding) to one
// distance from their middle.
constexpr std::size_t kLeastCirclePoints = 12;
constexpr double kRoundness = 0.02;
constexpr double kRounding = 0.05;
// A bubble is a few millimetres across at any lettering the user sets.
constexpr double kLeastRadius = 0.5 / 25.4 * 72.0;
constexpr double kGreatestRadius = 15.0 / 25.4 * 72.0;
// Its name stands centred in it, to within this of its radius.
constexpr double kNameOffCentre = 0.5;
// Circles nearer than this (0.1 mm) touch.
constexpr double kTouching = 0.1 / 25.4 * 72.0;
// A line reaching this far (0.2 mm) inside a circle runs through it.
constexpr double kThrough = 0.2 / 25.4 * 72.0;
// A leader starts on its circle to within this (0.2 mm), runs out from it
// to within this sine of a radius, and is longer than this (0.5 mm).
constexpr double kOnCircle = 0.2 / 25.4 * 72.0;
constexpr double kRadial = 0.1;
constexpr double kLeastLeader = 0.5 / 25.4 * 72.0;
// It ends on an axis's line to within this (0.3 mm), the line running
// within this cosine of it (46 degrees).
constexpr double kOnAxis = 0.3 / 25.4 * 72.0;
constexpr double kAlongAxis = 0.69;

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

math::geometry2D::Point onPaper(const Point& p) { return math::geometry2D::Point(p.x, p.y); }

double distanceToSegment(const Point& p, const Point& a, const Point& b)
{
    return math::geometry2D::distanceToSegment(onPaper(p), onPaper(a), onPaper(b));
}

// The first stroke of the path that runs through the bubble, if any.
bool strokeThrough(const PrintedBubble& bubble, const printed_pdf::StrokedPath& path, Point& a, Point& b)
{
    for (std::size_t i = 0; i + 1 < path.points.size(); ++i)
        if (distanceToSegment(bubble.centre, path.points[i], path.points[i + 1]) < bubble.radius - kThrough) {
            a = path.points[i];
            b = path.points[i + 1];
            return true;
        }
    return false;
}

bool circleOf(const printed_pdf::StrokedPath& path, Point& centre, double& radius)
{
    std::vector<Point> points = path.points;
    if (points.size() > 1 && distance(points.front(), points.back()) < kRounding)
        points.pop_back();
    else if (!path.closed)
        return false;
    if (points.size() < kLeastCirclePoints)
        return false;
    centre = {};
    for (const Point& p : points) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<double>(points.size());
    centre.y /= static_cast<double>(points.size());
    radius = 0.0;
    for (const Point& p : points)
        radius += distance(p, centre);
    radius /= static_cast<double>(points.size());
    if (radius < kLeastRadius || radius > kGreatestRadius)
        return false;
    for (const Point& p : points)
        if (std::fabs(distance(p, centre) - radius) > kRoundness * radius + kRounding)
            return false;
    return true;
}

// The middle of the line's capitals.
Point middleOf(const printed_pdf::TextLine& line)
{
    double width = 0.0;
    for (double advance : line.advances)
        width += advance;
    return line.at(width / 2.0, line.capHeight / 2.0);
}

std::string mm(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", toMillimetres(points));
    return text;
}

std::string described(const PrintedBubble& b)
{
    return "the bubble \"" + b.name + "\" at x " + mm(b.centre.x) + " mm, y " + mm(b.centre.y) + " mm";
}

struct Leader {
    const PrintedBubble* bubble = nullptr;
    Point from, to;  // from the circle out
};

// The bubble's leader: the longest solid single stroke leaving its circle
// outwards; false where none does.
bool leaderOf(const PrintedBubble& bubble, const printed_pdf::PrintedPage& page, Leader& leader)
{
    double longest = kLeastLeader;
    bool found = false;
    for (const printed_pdf::StrokedPath& path : page.paths) {
        if (path.dashed || path.points.size() != 2)
            continue;
        for (int end = 0; end < 2; ++end) {
            const Point& a = path.points[static_cast<std::size_t>(end)];
            const Point& b = path.points[static_cast<std::size_t>(1 - end)];
            const double length = distance(a, b);
            if (std::fabs(distance(a, bubble.centre) - bubble.radius) > kOnCircle || length <= longest)
                continue;
            const double rx = (a.x - bubble.centre.x) / bubble.radius, ry = (a.y - bubble.centre.y) / bubble.radius;
            const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
            if (std::fabs(rx * uy - ry * ux) > kRadial || rx * ux + ry * uy <= 0.0)
                continue;
            longest = length;
            leader = {&bubble, a, b};
            found = true;
        }
    }
    return found;
}

// Whether the point stands on the line of a dashed stroke running within
// kAlongAxis of the direction; `any` tells whether the page draws a dashed
// stroke at all.
bool onAnAxisLine(const Point& p, double ux, double uy, const printed_pdf::PrintedPage& page, bool& any)
{
    any = false;
    for (const printed_pdf::StrokedPath& path : page.paths) {
        if (!path.dashed)
            continue;
        any = true;
        for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
            const Point& a = path.points[i];
            const Point& b = path.points[i + 1];
            const double length = distance(a, b);
            if (length <= kRounding)
                continue;
            const double vx = (b.x - a.x) / length, vy = (b.y - a.y) / length;
            if (std::fabs(ux * vx + uy * vy) < kAlongAxis)
                continue;
            if (std::fabs((p.x - a.x) * vy - (p.y - a.y) * vx) <= kOnAxis)
                return true;
        }
    }
    return false;
}

// Whether the two strokes cross or come within `gap` of each other.
bool meet(const Leader& a, const Leader& b, double gap)
{
    return distanceToSegment(a.from, b.from, b.to) < gap || distanceToSegment(a.to, b.from, b.to) < gap ||
           distanceToSegment(b.from, a.from, a.to) < gap || distanceToSegment(b.to, a.from, a.to) < gap ||
           math::geometry2D::intersectSegments(onPaper(a.from), onPaper(a.to), onPaper(b.from), onPaper(b.to),
                                                nullptr, nullptr, nullptr) == 1;
}

}  // namespace

std::vector<PrintedBubble> bubblesOf(const printed_pdf::PrintedPage& page)
{
    std::vector<PrintedBubble> bubbles;
    for (const printed_pdf::StrokedPath& path : page.paths) {
        PrintedBubble bubble;
        if (!circleOf(path, bubble.centre, bubble.radius))
            continue;
        for (const printed_pdf::TextLine& line : page.lines)
            if (!line.text.empty() && distance(middleOf(line), bubble.centre) <= kNameOffCentre * bubble.radius) {
                bubble.name = line.text;
                bubbles.push_back(bubble);
                break;
            }
    }
    return bubbles;
}

std::vector<sheet_checks::Finding> findBubblesOverlapping(const printed_pdf::PrintedPage& page,
                                                          const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<PrintedBubble> bubbles = bubblesOf(page);
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            const PrintedBubble& a = bubbles[i];
            const PrintedBubble& b = bubbles[j];
            const double gap = distance(a.centre, b.centre) - a.radius - b.radius;
            if (gap < kTouching)
                found.push_back({sheet.name(), described(a) + " and " + described(b) +
                                                   (gap < 0.0 ? " overlap by " + mm(-gap) + " mm"
                                                              : " touch, " + mm(gap) + " mm apart")});
        }
    return found;
}

std::vector<sheet_checks::Finding> findLinesThroughBubbles(const printed_pdf::PrintedPage& page,
                                                           const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    for (const PrintedBubble& bubble : bubblesOf(page)) {
        // The first line through a bubble names the fault.
        for (const printed_pdf::StrokedPath& path : page.paths) {
            Point a, b;
            if (strokeThrough(bubble, path, a, b)) {
                found.push_back({sheet.name(), described(bubble) + " is crossed by a line from x " + mm(a.x) +
                                                   " mm, y " + mm(a.y) + " mm to x " + mm(b.x) + " mm, y " +
                                                   mm(b.y) + " mm"});
                break;
            }
        }
    }
    return found;
}

std::vector<sheet_checks::Finding> findLeadersAstray(const printed_pdf::PrintedPage& page,
                                                     const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<PrintedBubble> bubbles = bubblesOf(page);
    // A plan draws each axis's walls on its line; a scheme of rafters over
    // them draws none of the inner ones, and a piece of a continued plan
    // may leave an axis's walls to another sheet.
    const bool plan = sheet.title.rfind("План", 0) == 0 && sheet.pieces < 2;
    std::vector<Leader> leaders;
    for (const PrintedBubble& bubble : bubbles) {
        Leader leader;
        if (leaderOf(bubble, page, leader))
            leaders.push_back(leader);
    }
    for (const Leader& l : leaders) {
        const double length = distance(l.from, l.to);
        bool drawsAxes = false;
        if (plan && !onAnAxisLine(l.to, (l.to.x - l.from.x) / length, (l.to.y - l.from.y) / length, page, drawsAxes) &&
            drawsAxes)
            found.push_back({sheet.name(), "the leader of " + described(*l.bubble) + " ends at x " + mm(l.to.x) +
                                               " mm, y " + mm(l.to.y) + " mm on no axis line"});
    }
    for (std::size_t i = 0; i < leaders.size(); ++i)
        for (std::size_t j = i + 1; j < leaders.size(); ++j)
            if (meet(leaders[i], leaders[j], kTouching))
                found.push_back({sheet.name(), "the leaders of " + described(*leaders[i].bubble) + " and " +
                                                   described(*leaders[j].bubble) + " cross"});
    return found;
}

}  // namespace printed_bubbles
