#pragma once
// The colour that primitives and views carry and hand to OpenGL.

namespace View2D {

// Red, green, blue and alpha in 0..1; laid out as the four doubles glColor4dv reads.
struct Color {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    Color() = default;
    Color(double r, double g, double b, double a = 1.0) : red(r), green(g), blue(b), alpha(a) {}

    const double* data() const { return &red; }

    bool operator==(const Color& o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }

    static Color black() { return Color(0.0, 0.0, 0.0, 1.0); }
};

// data() hands the four fields to GL as one array.
static_assert(sizeof(Color) == 4 * sizeof(double), "Color must be four packed doubles");

}  // namespace View2D
