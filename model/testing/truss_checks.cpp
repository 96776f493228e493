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
    // sine of the deflection) runs at most twice the rafter's height, both
    // rafters are longer than the lap by their height, and neither runs on
    // past its piece by more than kLongestReach heights.
    const double deflection = std::acos(std::max(-1.0, std::min(1.0, dot(ua, ub))));
    const double shorter = std::min(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
    const double sine = std::sin(deflection);
    const double longest = kLongestReach * h + 1e-9;
    const double lapReach = h / sine + std::max(0.0, -h * std::cos(deflection) / sine);
    if (da > 0 && da < 90 && da + db == 360 && sine >= 0.5 - 1e-12 && shorter >= h / sine + h &&
        lapReach <= longest) {
        joint.lapped = true;
        joint.endOfA = topOfB;
        joint.startOfB = topOfA;
        return joint;
    }
    Point2 tops;
    if (!meet(topOfA, topOfB, tops))
        tops = p + upward(ua);
    joint.endOfA = joint.startOfB = Line{p, tops - p};
    // An apex whose mitre runs on too far is lapped, each cut square.
    const double reach = std::max(dot(tops - p, ua), -dot(tops - p, ub));
    if (reach > longest && ua.y > 0.0 && ub.y < 0.0 && sine > 1e-9) {
        const double square = std::min(h / sine, kLongestReach * h);
        joint.lapped = true;
        joint.endOfA = Line{p + ua * square, upward(ua)};
        joint.startOfB = Line{p - ub * square, upward(ub)};
    }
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
    const double piece = std::hypot(q.x - p.x, q.y - p.y);
    if (member.getLength() - piece > kLongestReach * h + kTolerance)
        faults.push_back(name + " runs " + figure((member.getLength() - piece) / h) +
                         " rafter heights past its piece of the roof");
}

using Point3 = math::geometry3D::Point;
using Vector3 = math::geometry3D::Vector;

// A member's middle this near a face's plane lies in it; the outline is kept
// in whole millimetres.
constexpr double kInFace = 5.0;
// sin 15 degrees: a line in a face rises at the face's slope times the sine
// of its plan angle from the face's level line.
constexpr double kAlongFace = 0.2588190;
constexpr double kFlat = 0.0087269;  // tan 0.5 degree

struct Face {
    std::vector<Point3> outline;  // roof coordinates
    Vector3 normal;               // unit
    Polygon plan;
};

std::vector<Face> facesOf(const logic_model::Roof& roof)
{
    std::vector<Face> faces;
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s) {
        Face face;
        roof.getSurfacePoints(static_cast<int>(s), face.outline);
        Vector3 n(0, 0, 0);
        for (std::size_t i = 0, j = face.outline.size() - 1; i < face.outline.size(); j = i++) {
            const Point3& a = face.outline[j];
            const Point3& b = face.outline[i];
            n.x += (a.y() - b.y()) * (a.z() + b.z());
            n.y += (a.z() - b.z()) * (a.x() + b.x());
            n.z += (a.x() - b.x()) * (a.y() + b.y());
        }
        const double length = n.length();
        face.normal = length > 0.0 ? n * (1.0 / length) : Vector3(0, 0, 1);
        for (const Point3& p : face.outline)
            face.plan.emplace_back(p.x(), p.y());
        faces.push_back(std::move(face));
    }
    return faces;
}

bool insidePlan(const Polygon& polygon, const Point2& p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

bool liesIn(const Face& face, const Point3& p)
{
    if (face.outline.size() < 3)
        return false;
    const Point3& o = face.outline.front();
    const double off = face.normal.x * (p.x() - o.x()) + face.normal.y * (p.y() - o.y()) + face.normal.z * (p.z() - o.z());
    return std::fabs(off) <= kInFace && insidePlan(face.plan, Point2(p.x(), p.y()));
}

// The members of the truss as pieces in roof coordinates.
std::vector<std::pair<Point3, Point3>> piecesOf(const logic_model::Truss& truss)
{
    std::vector<std::pair<Point3, Point3>> pieces;
    const std::vector<Point2>& outline = truss.getOutline();
    const math::geometry3D::Affine toRoof = truss.localTransform();
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        pieces.emplace_back(toRoof.apply(Point3(outline[i].x, outline[i].y, 0.0)),
                            toRoof.apply(Point3(outline[i + 1].x, outline[i + 1].y, 0.0)));
    return pieces;
}

Point3 middleOf(const std::pair<Point3, Point3>& piece)
{
    return Point3((piece.first.x() + piece.second.x()) / 2, (piece.first.y() + piece.second.y()) / 2,
                  (piece.first.z() + piece.second.z()) / 2);
}

// The members of the truss lying in a sloped face along its level line.
std::vector<std::string> membersAlongFaces(const std::vector<Face>& faces, const logic_model::Truss& truss)
{
    std::vector<std::string> faults;
    const std::vector<std::pair<Point3, Point3>> pieces = piecesOf(truss);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Vector3 v = pieces[i].second - pieces[i].first;
        const double plan = std::hypot(v.x, v.y);
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const Vector3& n = faces[f].normal;
            const double fall = std::hypot(n.x, n.y);
            if (fall <= kFlat * std::fabs(n.z) || !liesIn(faces[f], middleOf(pieces[i])))
                continue;
            if (std::fabs(v.z) * std::fabs(n.z) < kAlongFace * fall * plan)
                faults.push_back("member " + std::to_string(i + 1) + " lies along face " + std::to_string(f + 1) +
                                 ", rising " + figure(v.z) + " over " + figure(plan) + " from " +
                                 figure(pieces[i].first.x()) + "; " + figure(pieces[i].first.y()) + "; " +
                                 figure(pieces[i].first.z()));
        }
    }
    return faults;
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
        const std::vector<Face> faces = facesOf(roof);
        for (std::size_t t = 0; t < trusses.size(); ++t) {
            const std::string name = "roof \"" + roof.getName() + "\", truss " + std::to_string(t + 1) + " (" +
                                     trusses[t]->getName() + "): ";
            for (const std::string& fault : trussShapeFaults(*trusses[t]))
                faults.push_back(name + fault);
            for (const Point2& end : logic_model::trussEndsWithoutBearing(house, roof, *trusses[t]))
                faults.push_back(name + "bears on nothing at " + figure(end.x) + "; " + figure(end.y));
            for (const std::string& fault : membersAlongFaces(faces, *trusses[t]))
                faults.push_back(name + fault);
        }
    }
    return faults;
}

std::vector<int> surfacesWithoutMembers(const logic_model::Roof& roof, const std::vector<int>& surfaces)
{
    const std::vector<Face> faces = facesOf(roof);
    std::vector<bool> held(faces.size(), false);
    for (const logic_model::Truss* truss : roof.getTrusses())
        for (const auto& piece : piecesOf(*truss))
            for (std::size_t f = 0; f < faces.size(); ++f)
                held[f] = held[f] || liesIn(faces[f], middleOf(piece));
    std::vector<int> bare;
    for (int s : surfaces)
        if (s >= 0 && s < static_cast<int>(faces.size()) && !held[static_cast<std::size_t>(s)])
            bare.push_back(s);
    return bare;
}

}  // namespace model_testing
