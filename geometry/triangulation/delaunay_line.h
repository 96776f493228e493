#pragma once

#include "geometry/triangulation/delaunay_vertex.h"

namespace math::delaunay {

// A directed line: origin, direction and the slope the side test reads.
struct Line {
    // The answers of side().
    enum Side : int { Left = 0, Right = 1, OnLine = 2 };

    // The slope of a vertical line.
    static constexpr double kVerticalSlope = -99999999.0;

    double x = 0.0;
    double y = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    double slope = 0.0;

    // Origin a, direction b - a (unit when normalise is set). When a and b
    // coincide only the origin is taken and the answer is false.
    bool throughPoints(const DelaunayVertex& a, const DelaunayVertex& b, bool normalise);
    // Unit direction at the angle (radians).
    void throughPointAtAngle(const DelaunayVertex& p, double angle);
    // Origin + t * direction, numbered 0.
    DelaunayVertex pointAt(double t) const;
    // Which side of the direction p lies on; exact, no tolerance.
    int side(const DelaunayVertex& p) const;

private:
    void setDirection(double ux, double uy);
};

}  // namespace math::delaunay
