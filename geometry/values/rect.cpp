/*
 * Builds, edits, tests and streams an oriented rectangle whose corners, edge index pairs and
 * normals are stored side by side. set() fills all three, and updateNormals() derives the normals
 * from the other two. contains() relies on the stored normals, so after an edit that turns an edge
 * updateNormals() has to run before it.
 */
#include "geometry/values/rect.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace {

void checkIndex(int i)
{
    if (i < 0 || i > 3)
        throw std::out_of_range("Rect::getVertex()");
}

}  // namespace

void Rect::set(const Vector& direction, const Point& start, const double& width)
{
    // updateNormals() below reads the edge pairs, which may hold other indices after a stream
    // read.
    resetEdges();
    const Vector n = direction.perpendicular().getNormalized() * (width / 2.0);
    // Direction (10, 0), start (0, 0) and width 4 give n = (0, 2), hence corners 3, 0, 1, 2 at (0,
    // 2), (10, 2), (10, -2), (0, -2).
    vertices[3] = start + n;
    vertices[0] = vertices[3] + direction;
    vertices[1] = vertices[0] - n * 2.0;
    vertices[2] = vertices[1] - direction;
    updateNormals();
}

// The strip runs along the horizontal midline: (0, 0) and (4, 2) give direction (4, 0), start (0,
// 1) and width 2.
void Rect::setFromCorners(const Point& p, const Point& q)
{
    set(Vector(q.x - p.x, 0.0), p + Vector(0.0, (q.y - p.y) / 2.0), std::fabs(q.y - p.y));
}

void Rect::updateNormals()
{
    for (int k = 0; k < 4; ++k) {
        const auto& e = edges[k];
        // An index outside 0..3 must not reach vertices; such an edge gets a zero normal.
        if (!validEdge(e)) {
            normals[k] = Vector();
            continue;
        }
        normals[k] = (vertices[e.second] - vertices[e.first]).leftNormal().getNormalized();
    }
}

void Rect::resetEdges()
{
    for (int k = 0; k < 4; ++k)
        edges[k] = {k, (k + 1) % 4};
}

Rect::Point Rect::getVertex(const int& i) const
{
    checkIndex(i);
    return vertices[i];
}

void Rect::setVertex(const int& i, const Point& p)
{
    checkIndex(i);
    vertices[i] = p;
}

void Rect::moveEdge(const int& i, const Vector& offset)
{
    checkIndex(i);
    vertices[i] += offset;
    vertices[(i + 1) % 4] += offset;
}

namespace {

// Smallest (sign 1) or largest (sign -1) of one coordinate over the corners.
double cornerExtreme(const Rect::Point (&v)[4], double Rect::Point::*coordinate, double sign)
{
    // Sign -1 turns the test round: 5 replaces 2 because -5 < -2.
    double r = v[0].*coordinate;
    for (const auto& p : v)
        if (sign * (p.*coordinate) < sign * r)
            r = p.*coordinate;
    return r;
}

}  // namespace

double Rect::minX() const { return cornerExtreme(vertices, &Point::x, 1.0); }
double Rect::maxX() const { return cornerExtreme(vertices, &Point::x, -1.0); }
double Rect::minY() const { return cornerExtreme(vertices, &Point::y, 1.0); }
double Rect::maxY() const { return cornerExtreme(vertices, &Point::y, -1.0); }

bool Rect::contains(const Point& p) const
{
    if (!getExtent().contains(math::geometry3D::Point(p.x, p.y, 0.0)))
        return false;
    for (int k = 0; k < 4; ++k) {
        if (!validEdge(edges[k]))
            continue;
        // Normalizing makes the limit one of angle, not distance. For a strip along (10, 10) of
        // width 2, the point (10, 0) lies in the extent but has a cosine of about 0.65 at edge 1
        // and is refused.
        const double c = (p - vertices[edges[k].first]).getNormalized().dot(normals[k]);
        if (c > math::kRectCosineTolerance)
            return false;
    }
    return true;
}

bool Rect::operator==(const Rect& o) const
{
    for (int k = 0; k < 4; ++k) {
        if (vertices[k] != o.vertices[k] || normals[k] != o.normals[k])
            return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    for (const auto& v : r.vertices)
        out << v.x << '\n' << v.y << '\n' << '\n';
    for (const auto& n : r.normals)
        out << n.x << '\n' << n.y << '\n' << '\n';
    for (const auto& e : r.edges)
        out << e.first << '\n' << e.second << '\n' << '\n';
    return out;
}

std::istream& operator>>(std::istream& in, Rect& r)
{
    for (auto& v : r.vertices)
        in >> v.x >> v.y;
    for (auto& n : r.normals)
        in >> n.x >> n.y;
    // Indices are stored as read; their range is tested where they are used.
    for (auto& e : r.edges)
        in >> e.first >> e.second;
    return in;
}
