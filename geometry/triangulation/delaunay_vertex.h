#pragma once

// The two records the Delaunay module passes around: its own point with the
// caller's number, and a triangle given by point positions.
namespace math {

struct DelaunayVertex {
    // An unset vertex lies far outside any cross-section, so it stands out.
    int index = 0;
    double x = -99999999.0;
    double y = -99999999.0;

    DelaunayVertex() = default;
    DelaunayVertex(int i, double px, double py) : index(i), x(px), y(py) {}

    void set(int i, double px, double py)
    {
        index = i;
        x = px;
        y = py;
    }
    void assign(const DelaunayVertex& other) { *this = other; }

    // Any record that carries the same three fields.
    template <class Record>
    void copyFrom(const Record& other)
    {
        index = other.index;
        x = other.x;
        y = other.y;
    }

    // The number is the integer mean of the two numbers.
    static DelaunayVertex midpointOf(const DelaunayVertex& a, const DelaunayVertex& b);
};

namespace delaunay {

// A triangle of the module's working list: its id is its position in that
// list when it was added; a, b, c are positions in the point vector (or, in
// the driver's result, the caller's point numbers).
struct TriangleRecord {
    int id = 0;
    int a = 0;
    int b = 0;
    int c = 0;
};

inline bool operator==(const TriangleRecord& l, const TriangleRecord& r)
{
    return l.id == r.id && l.a == r.a && l.b == r.b && l.c == r.c;
}

}  // namespace delaunay
}  // namespace math
