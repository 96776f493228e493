/*
 * Supplies the steps that parametric roof shapes build on: turning the contour one way round,
 * choosing the edge to lay the roof along, weaving extra points into the contour and joining
 * points by index. The order matters, because the chosen edge is a pair of contour indices that a
 * later reversal would make wrong, and the edge lists rely on the point order that appendContour
 * produces. The free functions measure plan lengths, test a contour for being an axis-aligned
 * rectangle and list the available shapes.
 */
#include "model/roof/roof_shape.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygons/polygon2d.h"
#include "geometry/values/vector3d.h"
#include "model/core/plan_point.h"
#include "model/roof/roof_shapes.h"
#include "platform/files/folders.h"

namespace logic_model {

using math::geometry3D::Point;

namespace {

// Lengths of contour edges that differ by less than this are the same length:
// an exact comparison lets rounding pick a different edge of a rectangle.
constexpr double kEdgeLengthTolerance = 0.00001;

}  // namespace

// Reports success even though nothing was solved and leaves the code untouched, so a caller has to
// look at the length.
bool RoofShape::findMissingSegment(std::vector<RoofSegment>, double& length, int&, double) const
{
    length = -1.0;
    return true;
}

void RoofShape::setParameters(const ParameterMap& parameters)
{
    // Clearing the shape's own map would also empty the source of the copy.
    if (&parameters == &parameters_)
        return;
    parameters_.clear();
    for (const auto& [key, param] : parameters.getItems())
        parameters_.getItems().emplace(key, param);
}

std::string RoofShape::picturePath(const char* file)
{
    return platform::programFolder().string() + "/images/" + file;
}

void RoofShape::makeContourCounterClockwise()
{
    math::geometry2D::Polygon plan;
    plan.reserve(contour_.size());
    for (const Point& p : contour_)
        plan.push_back(toPlanPoint(p));
    if (math::geometry2D::polygonOrientation(plan) == math::geometry2D::kClockwise)
        std::reverse(contour_.begin(), contour_.end());
}

RoofShape::ContourEdge RoofShape::findContourEdge(bool longest) const
{
    ContourEdge edge;
    edge.length = longest ? 0.0 : 1e30;
    // For sides 10, 6, 10 the longest search keeps a = 1, b = 0, as the third side is not longer
    // by more than the tolerance; the shortest gives a = 2, b = 1. With fewer than two corners a
    // and b stay -1.
    for (int i = 1; i < static_cast<int>(contour_.size()); ++i) {
        const double d = planDistance(corner(i - 1), corner(i));
        const bool better = longest ? d > edge.length + kEdgeLengthTolerance
                                    : d < edge.length - kEdgeLengthTolerance;
        if (better) {
            edge.length = d;
            edge.a = i;
            edge.b = i - 1;
        }
    }
    if (!longest && edge.a >= 0) {
        const double chosen = (corner(edge.a) - corner(edge.b)).length();
        const double following = (corner(next(edge.a)) - corner(edge.a)).length();
        if (std::fabs(chosen - following) < kEdgeLengthTolerance) {
            edge.b = edge.a;
            edge.a = next(edge.a);
        }
    }
    return edge;
}

// With a = 1, b = 0 and one extra point each, the order is p0, B, p1, A, p2, p3 and the result is
// 1; with a = 2, b = 1 it is 2. The index counts from the start of points_, so these numbers hold
// only if that list was empty.
int RoofShape::appendContour(int a, const std::vector<Point>& afterA, int b, const std::vector<Point>& afterB)
{
    int firstOfB = -1;
    for (int i = 0; i < static_cast<int>(contour_.size()); ++i) {
        points_.push_back(corner(i));
        if (i == a)
            points_.insert(points_.end(), afterA.begin(), afterA.end());
        if (i == b) {
            firstOfB = static_cast<int>(points_.size());
            points_.insert(points_.end(), afterB.begin(), afterB.end());
        }
    }
    return firstOfB;
}

void RoofShape::appendEdges(const std::vector<std::pair<int, int>>& edges)
{
    for (const auto& [first, second] : edges)
        appendEdge(first, second);
}

double planDistance(const Point& p, const Point& q)
{
    return std::hypot(q.x() - p.x(), q.z() - p.z());
}

bool isRectangularContour(std::vector<Point> contour)
{
    if (contour.size() > 1 && contour.front() == contour.back())
        contour.pop_back();
    if (contour.size() != 4)
        return false;
    // Both tests also demand a real length along their own axis, so a side with coinciding ends
    // passes neither and the contour is rejected.
    const auto alongX = [](const Point& from, const Point& to) {
        return std::fabs(to.z() - from.z()) < kEdgeLengthTolerance && std::fabs(to.x() - from.x()) >= kEdgeLengthTolerance;
    };
    const auto alongZ = [](const Point& from, const Point& to) {
        return std::fabs(to.x() - from.x()) < kEdgeLengthTolerance && std::fabs(to.z() - from.z()) >= kEdgeLengthTolerance;
    };
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point& prev = contour[(i + contour.size() - 1) % contour.size()];
        const Point& cur = contour[i];
        const Point& next = contour[(i + 1) % contour.size()];
        const bool corner = (alongX(prev, cur) && alongZ(cur, next)) || (alongZ(prev, cur) && alongX(cur, next));
        if (!corner)
            return false;
    }
    return true;
}

void makeRoofShapeCatalogue(std::vector<std::shared_ptr<RoofShape>>& catalogue)
{
    catalogue.push_back(std::make_shared<RoofShape1SlopingSurface>());
    catalogue.push_back(std::make_shared<RoofShapeHip>());
    catalogue.push_back(std::make_shared<RoofShape2SlopingSurfaces>());
    catalogue.push_back(std::make_shared<RoofShape4SlopingSurfaces>());
    catalogue.push_back(std::make_shared<RoofShapeMansard>());
}

}  // namespace logic_model
