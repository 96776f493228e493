/*
 * Scans and edits lists of points in place. The minimum and maximum share one scan and differ only
 * in the comparison they pass to it, and the list rounding functions call the single-point ones.
 * Both face overloads check the face number first and then hand each vertex index to one guarded
 * helper, so a bad index skips that entry and not the rest of the face.
 */
#include "geometry/values/point_lists.h"

#include "geometry/detail/keep_first.h"

namespace math {

namespace {

template <typename Beyond>
double extremeCoordinate(const std::vector<geometry3D::Point>& points, CoordinateGetter getter, Beyond beyond)
{
    // The list must be known to be non-empty before front() is called; a null getter also gives 0.
    if (points.empty() || !getter)
        return 0.0;
    // Starting from a real coordinate and not from 0 keeps the result right for one-sided lists:
    // the minimum of 3, 1, 2 goes from 3 to 1 and stays there.
    double result = (points.front().*getter)();
    for (const auto& p : points) {
        const double v = (p.*getter)();
        if (beyond(v, result))
            result = v;
    }
    return result;
}

}  // namespace

double minCoordinate(const std::vector<geometry3D::Point>& points, CoordinateGetter getter)
{
    return extremeCoordinate(points, getter, [](double v, double best) { return v < best; });
}

double maxCoordinate(const std::vector<geometry3D::Point>& points, CoordinateGetter getter)
{
    return extremeCoordinate(points, getter, [](double v, double best) { return v > best; });
}

void roundPoint2D(geometry2D::Point& p, unsigned decimals)
{
    p.set(round(p.x, decimals), round(p.y, decimals));
}

void roundPoint3D(geometry3D::Point& p, unsigned decimals)
{
    p.set(round(p.x(), decimals), round(p.y(), decimals), round(p.z(), decimals));
}

void roundPoints2D(std::vector<geometry2D::Point>& points, unsigned decimals)
{
    for (auto& p : points)
        roundPoint2D(p, decimals);
}

void roundPoints3D(std::vector<geometry3D::Point>& points, unsigned decimals)
{
    for (auto& p : points)
        roundPoint3D(p, decimals);
}

void transformPoints3D(std::vector<geometry3D::Point>& points, const geometry3D::Affine& m)
{
    for (auto& p : points)
        p *= m;
}

namespace {

void transformIndex(std::vector<geometry3D::Point>& points, int index, const geometry3D::Affine& m)
{
    // With 4 points, index 3 is transformed, while 4 and -1 are passed over.
    if (index >= 0 && static_cast<std::size_t>(index) < points.size())
        points[static_cast<std::size_t>(index)] *= m;
}

bool validFace(std::size_t count, int face) { return face >= 0 && static_cast<std::size_t>(face) < count; }

}  // namespace

void transformFacePoints(std::vector<geometry3D::Point>& points, const std::vector<std::vector<int>>& faces,
                         int face, const geometry3D::Affine& m)
{
    if (!validFace(faces.size(), face))
        return;
    for (int index : faces[static_cast<std::size_t>(face)])
        transformIndex(points, index, m);
}

void transformFacePoints(std::vector<geometry3D::Point>& points,
                         const std::vector<std::vector<std::pair<int, int>>>& faces, int face,
                         const geometry3D::Affine& m)
{
    if (!validFace(faces.size(), face))
        return;
    // Only the first number of each pair is used; the second has no effect here.
    for (const auto& entry : faces[static_cast<std::size_t>(face)])
        transformIndex(points, entry.first, m);
}

namespace geometry3D {

void removeDuplicatePoints(std::vector<Point>& points)
{
    // Tolerant equality does not chain: for x values 0, 0.000008 and 0.000016 the second is
    // dropped as equal to the first, but the third stays because it is compared with the kept
    // first one.
    detail::keepFirstOccurrences(points, [](const Point& a, const Point& b) { return a == b; });
}

}  // namespace geometry3D
}  // namespace math
