#include "model/testing/truss_checks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "model/core/house.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/roof_truss_bearing.h"
#include "model/roof/truss.h"

namespace model_testing {
namespace {

using Point2 = math::geometry2D::Point;
using Vector2 = math::geometry2D::Vector;
using Polygon = std::vector<Point2>;

// The outline is kept in whole millimetres; figures computed from it agree
// within this.
constexpr double kTolerance = 1.5;
constexpr double kPi = 3.14159265358979323846;

double cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
double dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
Vector2 unit(const Vector2& v)
{
    const double l = std::hypot(v.x, v.y);
    return l > 0.0 ? Vector2(v.x / l, v.y / l) : Vector2(0.0, 0.0);
}
Vector2 upward(const Vector2& u) { return Vector2(-u.y, u.x); }

// A line a member's end is cut along: a point on it and its direction.
struct Line {
    Point2 at;
    Vector2 along;
};

// Signed distance of p from the line, positive on the left of its direction.
double sideOf(const Line& line, const Point2& p) { return cross(unit(line.along), p - line.at); }

bool meet(const Line& a, const Line& b, Point2& at)
{
    const double d = cross(a.along, b.along);
    if (std::fabs(d) < 1e-12)
        return false;
    const double s = cross(b.at - a.at, b.along) / d;
    at = a.at + a.along * s;
    return true;
}

int wholeDegrees(const Vector2& v)
{
    double degrees = std::atan2(v.y, v.x) * 180.0 / kPi;
    if (degrees < 0.0)
        degrees += 360.0;
    return static_cast<int>(std::lround(degrees)) % 360;
}

// The two lines a joint cuts: the end of the piece along a (ending at p) and
// the start of the piece along b.
struct Joint {
    Line endOfA;
    Line startOfB;
    bool inLine = false;  // no cut: both run on square
    bool lapped = false;  // a symmetric ridge: side by side
};

Joint jointAt(const Point2& p, const Vector2& a, const Vector2& b, double h)
{
    const Vector2 ua = unit(a);
    const Vector2 ub = unit(b);
    const Line topOfA{p + upward(ua) * h, ua};
    const Line topOfB{p + upward(ub) * h, ub};
    Joint joint;
    const int da = wholeDegrees(a);
    const int db = wholeDegrees(b);
    if (da == db) {
        joint.inLine = true;
        joint.endOfA = Line{p, upward(ua)};
        joint.startOfB = Line{p, upward(ub)};
        return joint;
    }
    // A ridge of two mirrored rafters is lapped while the lap (h over the
    // sine of the deflection) runs at most twice the rafter's height, and
    // both rafters are longer than the lap by their height.
    const double deflection = std::acos(std::max(-1.0, std::min(1.0, dot(ua, ub))));
    const double shorter = std::min(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
    const double sine = std::sin(deflection);
    if (da > 0 && da < 90 && da + db == 360 && sine >= 0.5 - 1e-12 && shorter >= h / sine + h) {
        joint.lapped = true;
        joint.endOfA = topOfB;
        joint.startOfB = topOfA;
        return joint;
    }
    Point2 tops;
    if (!meet(topOfA, topOfB, tops))
        tops = p + upward(ua);
    joint.endOfA = joint.startOfB = Line{p, tops - p};
    return joint;
}

// The member seen from the side: the corners of its body in the truss plane
// (the body is convex, a box with its ends cut), counter-clockwise.
Polygon sidePolygon(logic_model::RoofBeam& member)
{
    const math::geometry3D::Polyhedron& body = member.buildBody();
    const math::geometry3D::Affine frame = member.localTransform();
    std::vector<Point2> points;
    for (const math::geometry3D::Point& p : body.points) {
        const math::geometry3D::Point q = frame.apply(p);
        points.emplace_back(q.x(), q.y());
    }
    std::sort(points.begin(), points.end(),
              [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Polygon hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t base = hull.size();
        for (const Point2& p : points) {
            while (hull.size() >= base + 2 && cross(hull.back() - hull[hull.size() - 2], p - hull.back()) <= 1e-9)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

double area(const Polygon& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        twice += cross(polygon[j] - Point2(0, 0), polygon[i] - Point2(0, 0));
    return twice / 2.0;
}

// The common part of two convex counter-clockwise polygons.
double overlap(const Polygon& subject, const Polygon& clip)
{
    Polygon out = subject;
    for (std::size_t i = 0, j = clip.size() - 1; i < clip.size() && !out.empty(); j = i++) {
        const Line edge{clip[j], clip[i] - clip[j]};
        Polygon in;
        for (std::size_t k = 0, m = out.size() - 1; k < out.size(); m = k++) {
            const double sm = sideOf(edge, out[m]);
            const double sk = sideOf(edge, out[k]);
            if ((sm >= 0.0) != (sk >= 0.0))
                in.push_back(out[m] + (out[k] - out[m]) * (sm / (sm - sk)));
            if (sk >= 0.0)
                in.push_back(out[k]);
        }
        out = std::move(in);
    }
    return out.size() < 3 ? 0.0 : area(out);
}

std::string figure(double v)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << v;
    return text.str();
}

// The member from p to q lies between its two cut lines, on the side of its
// piece, with its end faces on them, between its underside and its height,
// and is as long as its box.
void checkMember(const logic_model::RoofBeam& member, const Polygon& polygon, const Point2& p, const Point2& q,
                 const Line& start, const Line& end, const std::string& name, std::vector<std::string>& faults)
{
    const double h = member.getHeight();
    const Vector2 u = unit(q - p);
    double lo = 1e300;
    double hi = -1e300;
    int onStart = 0;
    int onEnd = 0;
    const double startSide = sideOf(start, q) > 0.0 ? 1.0 : -1.0;
    const double endSide = sideOf(end, p) > 0.0 ? 1.0 : -1.0;
    for (const Point2& v : polygon) {
        const double along = dot(v - p, u);
        const double across = cross(u, v - p);
        lo = std::min(lo, along);
        hi = std::max(hi, along);
        if (across < -kTolerance || across > h + kTolerance)
            faults.push_back(name + " leaves its piece's band: a corner " + figure(across) + " above its underside");
        const double pastStart = -startSide * sideOf(start, v);
        const double pastEnd = -endSide * sideOf(end, v);
        if (pastStart > kTolerance)
            faults.push_back(name + " runs " + figure(pastStart) + " past the cut at its start");
        if (pastEnd > kTolerance)
            faults.push_back(name + " runs " + figure(pastEnd) + " past the cut at its end");
        onStart += std::fabs(pastStart) <= kTolerance;
        onEnd += std::fabs(pastEnd) <= kTolerance;
    }
    if (onStart < 2)
        faults.push_back(name + " stops short of the cut at its start");
    if (onEnd < 2)
        faults.push_back(name + " stops short of the cut at its end");
    if (std::fabs(member.getLength() - (hi - lo)) > kTolerance)
        faults.push_back(name + " is " + figure(member.getLength()) + " long, its body " + figure(hi - lo));
}

}  // namespace

std::vector<std::string> trussShapeFaults(const logic_model::Truss& truss)
{
    std::vector<std::string> faults;
    const std::vector<Point2>& outline = truss.getOutline();
    const std::vector<logic_model::RoofBeam*> members = truss.getBeams();
    if (outline.size() < 2 || members.size() + 1 != outline.size()) {
        faults.push_back(std::to_string(members.size()) + " members on an outline of " +
                         std::to_string(outline.size()) + " points");
        return faults;
    }
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        if (outline[i + 1].x - outline[i].x < 1.0)
            faults.push_back("the outline turns back or stands plumb at point " + std::to_string(i + 1));
    if (!faults.empty())
        return faults;
    const std::size_t count = members.size();
    const double h = members.front()->getHeight();
    std::vector<Joint> joints(count + 1);
    joints.front().startOfB = Line{outline.front(), truss.getStartDirection()};
    joints.back().endOfA = Line{outline.back(), truss.getEndDirection()};
    for (std::size_t i = 1; i < count; ++i)
        joints[i] = jointAt(outline[i], outline[i] - outline[i - 1], outline[i + 1] - outline[i], h);
    std::vector<Polygon> polygons;
    for (std::size_t i = 0; i < count; ++i) {
        polygons.push_back(sidePolygon(*members[i]));
        checkMember(*members[i], polygons.back(), outline[i], outline[i + 1], joints[i].startOfB,
                    joints[i + 1].endOfA, "member " + std::to_string(i + 1), faults);
    }
    // Two members in line are not cut: their tops overlap by the sliver of
    // less than a degree between them.
    const double inLineSliver = 0.5 * h * h * std::tan(kPi / 180.0);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j) {
            const bool neighbours = j == i + 1;
            if (neighbours && joints[j].lapped)
                continue;
            const double allowed = h + (neighbours && joints[j].inLine ? inLineSliver : 0.0);
            const double common = overlap(polygons[i], polygons[j]);
            if (common > allowed)
                faults.push_back("members " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                                 " overlap over " + figure(common) + " mm2");
        }
    return faults;
}

std::vector<std::string> trussFaults(const logic_model::House& house)
{
    std::vector<std::string> faults;
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        const logic_model::Roof& roof = *house.getRoof(r);
        const std::vector<logic_model::Truss*> trusses = roof.getTrusses();
        for (std::size_t t = 0; t < trusses.size(); ++t) {
            const std::string name = "roof \"" + roof.getName() + "\", truss " + std::to_string(t + 1) + " (" +
                                     trusses[t]->getName() + "): ";
            for (const std::string& fault : trussShapeFaults(*trusses[t]))
                faults.push_back(name + fault);
            for (const Point2& end : logic_model::trussEndsWithoutBearing(house, roof, *trusses[t]))
                faults.push_back(name + "bears on nothing at " + figure(end.x) + "; " + figure(end.y));
        }
    }
    return faults;
}

}  // namespace model_testing
