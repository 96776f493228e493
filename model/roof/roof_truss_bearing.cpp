#include "model/roof/roof_truss_bearing.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_clip2d.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

using Point2 = math::geometry2D::Point;
using math::geometry2D::distanceToSegment;
using Point3 = math::geometry3D::Point;
using Polygon = math::geometry2D::Polygon;

// A truss keeps its outline in whole millimetres: its points lie this near
// the roof's lines they were cut on.
constexpr double kOnLine = 2.0;
// Ends of a member closer in height than a millimetre's rounding each lie level.
constexpr double kLevel = 2.0;
// sin 1 degree: a line of posts this near an eave's direction runs along it.
constexpr double kParallelEave = 0.017452;

// The plan rectangle of local x in [0, width] and the second local axis in
// [0, depth] (z for a wall, y for a column) under the element's frame, grown
// by the rounding of a truss's points.
Polygon footprint(const math::geometry3D::Affine& frame, double width, double depth, bool alongZ)
{
    Polygon out;
    const double grow = kOnLine;
    for (const auto& [x, d] : {std::pair<double, double>{-grow, -grow}, {width + grow, -grow},
                               {width + grow, depth + grow}, {-grow, depth + grow}})
        out.push_back(toPlanPoint(frame.apply(alongZ ? Point3(x, 0.0, d) : Point3(x, d, 0.0))));
    return out;
}

bool crosses(const Point2& a, const Point2& b, const Polygon& polygon)
{
    std::vector<math::geometry2D::Segment> inside;
    return math::geometry2D::clipSegmentInside(a, b, polygon, inside, false) > 0;
}

// How many surfaces of the roof hold each of its edges: one for an outer
// edge, two for a ridge, hip or valley.
std::vector<int> facesPerEdge(const Roof& roof)
{
    std::vector<int> faces(roof.getEdges().size(), 0);
    for (const RoofSurface& surface : roof.getSurfaces())
        for (int e : surface.getEdgeIndices())
            if (e >= 0 && e < static_cast<int>(faces.size()))
                ++faces[e];
    return faces;
}

double cross(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b) { return a.x * b.y - a.y * b.x; }

// Whether the plan line from a to b runs along an outer edge of the roof.
bool alongAnEave(const Roof& roof, const std::vector<int>& faces, const Point2& a, const Point2& b)
{
    const math::geometry2D::Vector ab = b - a;
    if (ab.length() <= 0.0)
        return false;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        if (faces[e] != 1)
            continue;
        const Point2 p = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        const Point2 q = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        const math::geometry2D::Vector pq = q - p;
        if (pq.length() > 0.0 && std::fabs(cross(ab, pq)) < kParallelEave * ab.length() * pq.length())
            return true;
    }
    return false;
}

// The beams on the posts of the house: a beam runs from post to post of
// level tops along an eave of the roof, as a plate lies on a veranda's
// posts; its plan, grown by half a post.
std::vector<Polygon> beamsOnPosts(const House& house, const Roof& roof)
{
    std::vector<const Column*> posts;
    for (int i = 0; i < house.getColumnsCount(); ++i)
        if (const Column* column = house.getColumn(i))
            posts.push_back(column);
    std::vector<Polygon> beams;
    if (posts.size() < 2)
        return beams;
    const std::vector<int> faces = facesPerEdge(roof);
    for (std::size_t i = 0; i < posts.size(); ++i)
        for (std::size_t j = i + 1; j < posts.size(); ++j) {
            if (std::fabs(posts[i]->getEndPoint().y() - posts[j]->getEndPoint().y()) > kLevel)
                continue;
            const Point2 a = toPlanPoint(posts[i]->getStartPoint());
            const Point2 b = toPlanPoint(posts[j]->getStartPoint());
            if (!alongAnEave(roof, faces, a, b))
                continue;
            const double half = std::max({posts[i]->getWidth(), posts[i]->getHeight(), posts[j]->getWidth(),
                                          posts[j]->getHeight()}) / 2.0 + kOnLine;
            const math::geometry2D::Vector u = (b - a) * (1.0 / (b - a).length());
            const math::geometry2D::Vector n(-u.y * half, u.x * half);
            const math::geometry2D::Vector ahead = u * half;
            beams.push_back(Polygon{a - ahead - n, b + ahead - n, b + ahead + n, a - ahead + n});
        }
    return beams;
}

// A wall or a column of the house under the plan line from a to b.
bool standsOnWallOrColumn(const House& house, const Point2& a, const Point2& b)
{
    for (const Wall* wall : house.getWalls())
        if (crosses(a, b, footprint(wall->globalTransform(), wall->getWidth(), wall->getLength(), true)))
            return true;
    for (int i = 0; i < house.getColumnsCount(); ++i) {
        const Column* column = house.getColumn(i);
        if (column && crosses(a, b, footprint(column->globalTransform(), column->getWidth(), column->getHeight(), false)))
            return true;
    }
    return false;
}

// Whether the edge e (held by two surfaces) is a valley: the faces meet in
// a trough, each rising above the other's plane away from the line.
bool isValley(const Roof& roof, int e)
{
    std::vector<int> held;
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()) && held.size() < 2; ++s) {
        const std::vector<int>& edges = roof.getSurfaces()[static_cast<std::size_t>(s)].getEdgeIndices();
        if (std::find(edges.begin(), edges.end(), e) != edges.end())
            held.push_back(s);
    }
    if (held.size() != 2)
        return false;
    std::vector<Point3> a;
    std::vector<Point3> b;
    roof.getSurfaceWorldOutline(held[0], a);
    roof.getSurfaceWorldOutline(held[1], b);
    if (a.size() < 3 || b.size() < 3)
        return false;
    math::geometry3D::Vector up = math::geometry3D::polygonNormal(a);
    if (up.length() <= 0.0)
        return false;
    up.normalize();
    if (up.y < 0.0)
        up = up * -1.0;
    // The corner of the other face farthest above or below this one's plane
    // tells on which side it turns.
    double farthest = 0.0;
    for (const Point3& q : b) {
        const double height = up.dot(q - a.front());
        if (std::fabs(height) > std::fabs(farthest))
            farthest = height;
    }
    return farthest > kOnLine;
}

template <class Beams>
bool onBeam(const Beams& beams, const Point2& p)
{
    return std::any_of(beams.begin(), beams.end(), [&](const CommonBeam* beam) {
        return distanceToSegment(p, toPlanPoint(beam->getStartPoint()), toPlanPoint(beam->getEndPoint())) <= kOnLine;
    });
}

}  // namespace

enum class TrussBearings::Bearing {
    kNone,
    kLeans,   // a sloping member resting on a ridge, hip or valley line
    kStands,  // on a wall, a column, or a ridge or valley beam
};

TrussBearings::TrussBearings(const House& house, const Roof& roof)
    : house_(house), roof_(roof), beamsOnPosts_(beamsOnPosts(house, roof))
{
    const std::vector<int> faces = facesPerEdge(roof);
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        if (faces[e] < 2)
            continue;
        InnerLine line;
        line.edge = e;
        line.a = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        line.b = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        line.borneValley = faces[e] == 2 && isValley(roof, e) &&
                           (standsOnWallOrColumn(house, line.a, line.b) ||
                            std::any_of(beamsOnPosts_.begin(), beamsOnPosts_.end(),
                                        [&](const Polygon& beam) { return crosses(line.a, line.b, beam); }));
        innerLines_.push_back(line);
    }
}

// How the end at `end` of the member running to `joint` (plan points with
// their world heights) bears.
TrussBearings::Bearing TrussBearings::bearingAt(const Point2& e, double endHeight, const Point2& joint,
                                                double jointHeight, std::vector<int>* valleysToBeam) const
{
    if (standsOnWallOrColumn(house_, e, joint))
        return Bearing::kStands;
    for (const Polygon& beam : beamsOnPosts_)
        if (crosses(e, joint, beam))
            return Bearing::kStands;
    const auto on = [&e](const InnerLine& line) { return distanceToSegment(e, line.a, line.b) <= kOnLine; };
    if (std::none_of(innerLines_.begin(), innerLines_.end(), on))
        return Bearing::kNone;
    if (onBeam(roof_.getRidgeBeams(), e) || onBeam(roof_.getEndaBeams(), e))
        return Bearing::kStands;
    // A jack's foot in a valley rests on the valley beam, which stands on
    // the walls; without the beam it rests on nothing until one is placed.
    if (endHeight < jointHeight - kLevel) {
        const auto valley = std::find_if(innerLines_.begin(), innerLines_.end(),
                                         [&on](const InnerLine& line) { return line.borneValley && on(line); });
        if (valley != innerLines_.end()) {
            if (!valleysToBeam)
                return Bearing::kNone;
            if (std::find(valleysToBeam->begin(), valleysToBeam->end(), valley->edge) == valleysToBeam->end())
                valleysToBeam->push_back(valley->edge);
            return Bearing::kStands;
        }
    }
    return std::fabs(endHeight - jointHeight) > kLevel ? Bearing::kLeans : Bearing::kNone;
}

std::vector<math::geometry2D::Point> TrussBearings::endsWithoutBearing(const Truss& truss,
                                                                       std::vector<int>* valleysToBeam) const
{
    const std::vector<Point2>& outline = truss.getOutline();
    std::vector<Point2> out;
    if (outline.size() < 2)
        return out;
    const math::geometry3D::Affine toWorld = truss.globalTransform();
    const auto world = [&](const Point2& p) { return toWorld.apply(Point3(p.x, p.y, 0.0)); };
    const std::size_t last = outline.size() - 1;
    const Point3 first = world(outline[0]);
    const Point3 end = world(outline[last]);
    const Point3 second = world(outline[1]);
    const Point3 beforeEnd = world(outline[last - 1]);
    // The valleys are taken only for a truss that is kept.
    std::vector<int> valleys;
    std::vector<int>* found = valleysToBeam ? &valleys : nullptr;
    const Bearing atFirst =
        bearingAt(toPlanPoint(first), first.y(), toPlanPoint(second), second.y(), found);
    const Bearing atEnd = bearingAt(toPlanPoint(end), end.y(), toPlanPoint(beforeEnd), beforeEnd.y(), found);
    if (atFirst == Bearing::kNone)
        out.push_back(toPlanPoint(first));
    if (atEnd == Bearing::kNone)
        out.push_back(toPlanPoint(end));
    // Leaning on roof lines at both ends the truss hangs on nothing that
    // stands: its lower end has no support.
    if (atFirst == Bearing::kLeans && atEnd == Bearing::kLeans)
        out.push_back(toPlanPoint(first.y() < end.y() ? first : end));
    if (out.empty() && valleysToBeam)
        for (int e : valleys)
            if (std::find(valleysToBeam->begin(), valleysToBeam->end(), e) == valleysToBeam->end())
                valleysToBeam->push_back(e);
    return out;
}

std::vector<math::geometry2D::Point> trussEndsWithoutBearing(const House& house, const Roof& roof,
                                                             const Truss& truss)
{
    return TrussBearings(house, roof).endsWithoutBearing(truss);
}

const House* Roof::owningHouse() const
{
    const House* house = nullptr;
    for (const ModelElement* e = getParent(); e && !house; e = e->getParent())
        house = dynamic_cast<const House*>(e);
    return house;
}

std::vector<math::geometry2D::Point> Roof::leaveOutTrussesWithoutBearing(std::size_t first)
{
    const House* house = owningHouse();
    if (!house)
        return {};
    std::vector<int> valleys;
    std::vector<Point2> leftOut = leaveOutTrussesWithoutBearing(first, TrussBearings(*house, *this), valleys);
    placeValleyBeams(valleys);
    return leftOut;
}

std::vector<math::geometry2D::Point> Roof::leaveOutTrussesWithoutBearing(std::size_t first,
                                                                         const TrussBearings& bearings,
                                                                         std::vector<int>& valleysToBeam)
{
    std::vector<Point2> leftOut;
    for (std::size_t i = first; i < trusses_.size();) {
        const std::vector<Point2> loose = bearings.endsWithoutBearing(*trusses_[i], &valleysToBeam);
        if (loose.empty()) {
            ++i;
            continue;
        }
        leftOut.push_back(loose.front());
        trusses_.erase(trusses_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return leftOut;
}

void Roof::placeValleyBeams(std::vector<int> valleys)
{
    std::sort(valleys.begin(), valleys.end());
    valleys.erase(std::unique(valleys.begin(), valleys.end()), valleys.end());
    // The designer's valley profile, else the library's own one.
    Profile* profile = activeProfile(Profile::kValleyBeams);
    if (!profile)
        if (const House* house = owningHouse())
            if (ProfileLibrary* library = house->getProfileLibrary())
                profile = library->getDefaultProfile(Profile::kValleyBeams);
    for (int e : valleys)
        if (e >= 0 && e < getEdgeCount())
            appendEndaBeam(e, profile);
}

}  // namespace logic_model
