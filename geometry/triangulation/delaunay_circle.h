#pragma once

#include "geometry/triangulation/delaunay_vertex.h"

namespace math::delaunay {

// A circle with its bounding box, which turns most points away before the
// distance is computed.
struct Circle {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    double radiusSquared = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;

    void setCentreRadius(const DelaunayVertex& centre, double r);
    // The circle that has p-q as its diameter.
    void setDiameter(const DelaunayVertex& p, const DelaunayVertex& q);
    // The boundary counts as inside.
    bool contains(const DelaunayVertex& p) const;
};

}  // namespace math::delaunay
