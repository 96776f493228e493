#pragma once

#include <iosfwd>
#include <utility>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

// Oriented rectangle: four corners, the unit normal of each edge and the
// corner indices of each edge. Normal k is the left perpendicular of edge k,
// so it points outwards for corners in clockwise order (as set() builds them)
// and inwards for counter-clockwise corners. Normals are recomputed only by
// set(), the four-corner constructor and updateNormals().
class Rect {
public:
    using Point = math::geometry2D::Point;
    using Vector = math::geometry2D::Vector;

    Point vertices[4];
    Vector normals[4];
    std::pair<int, int> edges[4] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

    Rect() = default;
    Rect(const Vector& direction, const Point& start, const double& width) { set(direction, start, width); }
    Rect(const Point& a, const Point& b, const Point& c, const Point& d) : vertices{a, b, c, d} { updateNormals(); }
    Rect(const Point& p, const Point& q) { setFromCorners(p, q); }
    Rect(const Rect&) = default;
    Rect& operator=(const Rect&) = default;

    // A strip of the given width centred on the segment start..start+direction,
    // corners clockwise from the far end on the left side:
    // start+d+n, start+d-n, start-n, start+n with n the half-width normal.
    void set(const Vector& direction, const Point& start, const double& width);
    // The axis-parallel rectangle with opposite corners p and q, built by set().
    void setFromCorners(const Point& p, const Point& q);
    void updateNormals();
    void resetEdges();

    // Index outside 0..3 throws std::out_of_range("Rect::getVertex()") and
    // leaves the rectangle unchanged.
    Point getVertex(const int& i) const;
    void setVertex(const int& i, const Point& p);
    // Moves corners i and (i + 1) mod 4; normals are not recomputed.
    void moveEdge(const int& i, const Vector& offset);

    void move(const Vector& offset)
    {
        for (auto& v : vertices)
            v += offset;
    }
    // About the origin; normals unchanged.
    void scale(const double& factor)
    {
        for (auto& v : vertices)
            v *= factor;
    }

    double minX() const;
    double maxX() const;
    double minY() const;
    double maxY() const;
    double left() const { return minX(); }
    double right() const { return maxX(); }
    double bottom() const { return minY(); }
    double top() const { return maxY(); }

    math::Extent getExtent() const { return math::Extent(minX(), minY(), maxX(), maxY(), 0.0, 0.0); }

    // Inside the extent (with its tolerance) and in front of no edge: the
    // cosine between the direction to p and an edge normal may not exceed
    // kRectCosineTolerance.
    bool contains(const Point& p) const;

    // Corners as points and normals as vectors; edges not compared.
    bool operator==(const Rect& o) const;
    bool operator!=(const Rect& o) const { return !(*this == o); }

private:
    static bool validEdge(const std::pair<int, int>& e)
    {
        return e.first >= 0 && e.first < 4 && e.second >= 0 && e.second < 4;
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r);
std::istream& operator>>(std::istream& in, Rect& r);
