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

}  // namespace printed_bubbles
