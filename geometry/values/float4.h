#pragma once

#include <istream>
#include <ostream>

namespace math {

// Four values in a row (a colour r, g, b, a or a lighting parameter), handed
// to OpenGL as an array through data().
template <typename T>
struct Quad4 {
    T v[4] = {0, 0, 0, 0};

    Quad4() = default;
    Quad4(const T& a, const T& b, const T& c, const T& d) : v{a, b, c, d} {}

    void set(const T& a, const T& b, const T& c, const T& d)
    {
        v[0] = a;
        v[1] = b;
        v[2] = c;
        v[3] = d;
    }
    void set(const Quad4& other) { *this = other; }

    // Unchecked, as OpenGL-facing code expects; valid indices are 0..3.
    T* operator[](int i) { return v + i; }
    const T* operator[](int i) const { return v + i; }
    T* data() { return v; }
    const T* data() const { return v; }
};

template <typename T>
std::ostream& operator<<(std::ostream& out, const Quad4<T>& q)
{
    return out << q.v[0] << '\n' << q.v[1] << '\n' << q.v[2] << '\n' << q.v[3] << '\n';
}

template <typename T>
std::istream& operator>>(std::istream& in, Quad4<T>& q)
{
    return in >> q.v[0] >> q.v[1] >> q.v[2] >> q.v[3];
}

using Float4 = Quad4<float>;
using Double4 = Quad4<double>;

}  // namespace math
