/*
 * Sorts snap segments into guide lists and works out their crossings once per rebuild, so that a
 * cursor query only searches ready lists. A query has two stages: a crossing near the raw point
 * wins outright, otherwise the point is rounded to the grid and then pulled onto a guide line that
 * runs close to the cursor on the screen. Crossings refer to their lines by index, so a list must
 * not change without the crossings being rebuilt or dropped.
 */
#include "editor/snap_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/vector2d.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;

constexpr double kTolerance = 0.00001;
// Candidates nearer than 50 model units catch the cursor.
constexpr double kCandidateReach2 = 2500.0;
// Guide lines catch the cursor within 6 pixels.
constexpr double kLineReachPixels = 6.0;

// Divides by the x extent, so it is meant for the segments in oblique_, which have already failed
// the vertical test in rebuild().
double slopeOf(const Segment& s) { return (s.end.y - s.start.y) / (s.end.x - s.start.x); }

// The point of the (non-vertical, non-horizontal) segment's line at that y or x.
Point atY(const Segment& s, double y)
{
    // t is not limited to 0..1, so the point may lie beyond the segment's ends: for (0, 0)-(10,
    // 20) and y = 40, t is 2 and x is 20.
    const double t = (y - s.start.y) / (s.end.y - s.start.y);
    return Point(s.start.x + (s.end.x - s.start.x) * t, y);
}

Point atX(const Segment& s, double x)
{
    const double t = (x - s.start.x) / (s.end.x - s.start.x);
    return Point(x, s.start.y + (s.end.y - s.start.y) * t);
}

void sortUnique(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    // unique() drops only equal neighbours, hence the sort before it; nearestValue() relies on the
    // same order for its binary search. Values that differ by less than kTolerance both stay.
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

void pushLine(std::vector<Point>& out, const Point& a, const Point& b)
{
    out.push_back(a);
    out.push_back(b);
}

}  // namespace

void SnapData::rebuild(const std::vector<Segment>& segments)
{
    oblique_.clear();
    horizontal_.clear();
    vertical_.clear();
    for (const Segment& s : segments) {
        // The vertical test comes first, so a segment whose ends coincide becomes a vertical line.
        // What reaches oblique_ differs in both x and y, which keeps the divisions in slopeOf(),
        // atX() and atY() away from zero.
        if (math::isEqual(s.start.x, s.end.x, kTolerance))
            vertical_.push_back(s.start.x);
        else if (math::isEqual(s.start.y, s.end.y, kTolerance))
            horizontal_.push_back(s.start.y);
        else
            oblique_.push_back(s);
    }
    sortUnique(vertical_);
    sortUnique(horizontal_);

    candidates_.clear();
    const int obliqueCount = static_cast<int>(oblique_.size());
    for (int i = 0; i < obliqueCount; ++i) {
        for (int j = i + 1; j < obliqueCount; ++j) {
            // Nearly parallel lines have no usable crossing, and ka - kb below would be close to
            // zero.
            if (std::fabs(slopeOf(oblique_[i]) - slopeOf(oblique_[j])) < kTolerance)
                continue;
            // The crossing of the two infinite lines.
            const Segment& a = oblique_[i];
            const Segment& b = oblique_[j];
            const double ka = slopeOf(a);
            const double kb = slopeOf(b);
            // Equates both line equations. With a through (0, 0) at slope 1 and b through (0, 10)
            // at slope -1, x is (10 - 0 + 0 - 0) / 2 = 5, and y is then 5 too.
            const double x = (b.start.y - a.start.y + ka * a.start.x - kb * b.start.x) / (ka - kb);
            candidates_.push_back({Point(x, a.start.y + ka * (x - a.start.x)), i, j, -1, -1});
        }
    }
    // The last two fields are the vertical index and then the horizontal one, the reverse of the
    // loop order.
    for (int h = 0; h < static_cast<int>(horizontal_.size()); ++h)
        for (int v = 0; v < static_cast<int>(vertical_.size()); ++v)
            candidates_.push_back({Point(vertical_[v], horizontal_[h]), -1, -1, v, h});
    for (int s = 0; s < obliqueCount; ++s)
        for (int h = 0; h < static_cast<int>(horizontal_.size()); ++h)
            candidates_.push_back({atY(oblique_[s], horizontal_[h]), s, -1, -1, h});
    for (int s = 0; s < obliqueCount; ++s)
        for (int v = 0; v < static_cast<int>(vertical_.size()); ++v)
            candidates_.push_back({atX(oblique_[s], vertical_[v]), s, -1, v, -1});
}

void SnapData::clearGeometry()
{
    // The candidates hold indexes into oblique_, so both go together. Crossings of horizontal with
    // vertical lines are dropped as well.
    oblique_.clear();
    candidates_.clear();
}

double SnapData::roundToStep(double u, double step)
{
    // A grid without a usable step leaves the point as it is rather than
    // handing the tools NaN coordinates.
    if (!(step > 0.0) || !std::isfinite(step))
        return u;
    // fmod keeps the sign of u, so this truncates towards zero. For u = -17 and step 10, truncated
    // is -10 and next is -20; next is 3 away against 7 and wins.
    const double truncated = u - std::fmod(u, step);
    const double next = truncated + step * (u >= 0.0 ? 1.0 : -1.0);
    return std::fabs(next - u) < std::fabs(u - truncated) ? next : truncated;
}

void SnapData::addCandidateLines(const SnapCandidate& c, std::vector<Point>& guidePoints) const
{
    if (c.firstOblique >= 0)
        pushLine(guidePoints, oblique_[c.firstOblique].start, oblique_[c.firstOblique].end);
    if (c.secondOblique >= 0)
        pushLine(guidePoints, oblique_[c.secondOblique].start, oblique_[c.secondOblique].end);
    // Only y is known of a horizontal line, so 0 and 10 are just two different x values that give
    // it a direction, not a real extent.
    if (c.horizontal >= 0)
        pushLine(guidePoints, Point(0.0, horizontal_[c.horizontal]), Point(10.0, horizontal_[c.horizontal]));
    if (c.vertical >= 0)
        pushLine(guidePoints, Point(vertical_[c.vertical], 0.0), Point(vertical_[c.vertical], 10.0));
}

bool SnapData::snapToCandidate(const Point& p, Point& result, std::vector<Point>& guidePoints) const
{
    double best = std::numeric_limits<double>::max();
    const SnapCandidate* chosen = nullptr;
    for (const SnapCandidate& c : candidates_) {
        const double dx = c.point.x - p.x;
        const double dy = c.point.y - p.y;
        const double e = dx * dx + dy * dy;
        // Both comparisons are strict: a crossing exactly 50 units away is out of reach, and of
        // equally near ones the earliest in the list stays.
        if (e < kCandidateReach2 && e < best) {
            best = e;
            chosen = &c;
        }
    }
    if (!chosen)
        return false;
    result = chosen->point;
    addCandidateLines(*chosen, guidePoints);
    return true;
}

bool SnapData::nearestValue(const std::vector<double>& values, double v, double& nearest)
{
    if (values.empty())
        return false;
    const auto upper = std::lower_bound(values.begin(), values.end(), v);
    if (upper == values.end()) {
        nearest = values.back();
    } else if (upper == values.begin()) {
        nearest = *upper;
    } else {
        const double below = *(upper - 1);
        // With the values 0 and 100, v = 30 gives 0 because 30 < 70, while v = 50 gives 100
        // because 50 < 50 fails.
        nearest = (v - below) < (*upper - v) ? below : *upper;
    }
    return true;
}

Point SnapData::snap(const Point& w, const Point& p, const SnapSettings& settings, const ViewportMapping& mapping,
                     std::vector<Point>& guidePoints) const
{
    guidePoints.clear();
    Point result;
    // Tests the raw point, not the rounded one, so crossings off the grid can be reached too.
    if (settings.toGeometry && snapToCandidate(p, result, guidePoints))
        return result;

    // Rounds the offset, so the grid passes through the reference: with reference 3, step 10 and
    // p.x = 17, the offset 14 becomes 10 and the result is 13.
    const Point g(roundToStep(p.x - settings.reference.x, settings.roundingStep) + settings.reference.x,
                  roundToStep(p.y - settings.reference.y, settings.roundingStep) + settings.reference.y);
    if (!settings.toGeometry)
        return g;

    // Measured from the cursor, not from g, so a line near the rounded point still fails when the
    // cursor itself is far from it.
    const auto pixelDistance2 = [&mapping, &w](const Point& f) {
        const Point s = mapping.toScreen(f);
        return (s.x - w.x) * (s.x - w.x) + (s.y - w.y) * (s.y - w.y);
    };
    // Two measures work together: the pixel distance decides whether a line is in reach, and the
    // model distance from g decides which of those wins.
    double best = std::numeric_limits<double>::max();
    bool found = false;
    Point lineStart;
    Point lineEnd;
    for (const Segment& s : oblique_) {
        double distance = 0.0;
        Point foot;
        math::geometry2D::projectPointOnLine(g, s.start, s.end, &distance, &foot);
        if (distance < best && pixelDistance2(foot) < kLineReachPixels * kLineReachPixels) {
            best = distance;
            result = foot;
            lineStart = s.start;
            lineEnd = s.end;
            found = true;
        }
    }
    double y = 0.0;
    if (nearestValue(horizontal_, g.y, y)) {
        const Point f(g.x, y);
        if (std::sqrt(pixelDistance2(f)) < kLineReachPixels && std::fabs(y - g.y) < best) {
            best = std::fabs(y - g.y);
            result = f;
            lineStart = Point(0.0, y);
            lineEnd = Point(10.0, y);
            found = true;
        }
    }
    double x = 0.0;
    if (nearestValue(vertical_, g.x, x)) {
        const Point f(x, g.y);
        if (std::sqrt(pixelDistance2(f)) < kLineReachPixels && std::fabs(x - g.x) < best) {
            // best needs no update here, since no later line is compared with it.
            result = f;
            lineStart = Point(x, 0.0);
            lineEnd = Point(x, 10.0);
            found = true;
        }
    }
    if (!found)
        return g;
    pushLine(guidePoints, lineStart, lineEnd);
    return result;
}

bool SnapData::findGuideLineThrough(const Point& p, Point& a, Point& b) const
{
    for (const Segment& s : oblique_) {
        math::geometry2D::Vector toEnd = s.end - p;
        const math::geometry2D::Vector along = s.end - s.start;
        // Parallel when the cross product vanishes relative to the lengths.
        const double cross = toEnd.x * along.y - toEnd.y * along.x;
        const double lengths = std::sqrt(toEnd.x * toEnd.x + toEnd.y * toEnd.y) *
                               std::sqrt(along.x * along.x + along.y * along.y);
        // The first test accepts a point on the segment's end, where the cross product says
        // nothing. The second ignores the segment's extent: for (0, 0)-(10, 10) the point (20, 20)
        // gives -100 + 100 = 0 and matches.
        if (lengths < kTolerance || std::fabs(cross) < kTolerance * lengths) {
            a = s.start;
            b = s.end;
            return true;
        }
    }
    for (double y : horizontal_) {
        if (math::isEqual(p.y, y, kTolerance)) {
            a = Point(0.0, y);
            b = Point(1.0, y);
            return true;
        }
    }
    for (double x : vertical_) {
        if (math::isEqual(p.x, x, kTolerance)) {
            a = Point(x, 0.0);
            b = Point(x, 1.0);
            return true;
        }
    }
    return false;
}

}  // namespace model_editor
