#pragma once

// The circle constructions of the label-point search: circles that touch
// polygon edges from the inside and pass through reflex corners. Points are
// (x, y) pairs of doubles; an edge enters through its EdgeLine.
namespace math {
namespace geometry2D {

// The line of one polygon edge, oriented for a counter-clockwise polygon:
// n . X + offset is the signed distance of X from the line, negative inside.
struct EdgeLine {
    double nx = 0.0;
    double ny = 0.0;
    double offset = 0.0;
};

// Circle through three points; false when they are exactly collinear.
bool circumcircle(const double a[2], const double b[2], const double c[2], double centre[2], double* squaredRadius);

// Circles through p1 and p2 that touch the line from the inside: 0, 1 or 2,
// written to centres and radii in that order.
int circleThroughTwoPointsTangentToLine(const double p1[2], const double p2[2], const EdgeLine& line,
                                        double centres[2][2], double radii[2]);

// Circles through p that touch both lines from the inside: 0, 1 or 2.
int circleThroughPointTangentToTwoLines(const double p[2], const EdgeLine& a, const EdgeLine& b,
                                        double centres[2][2], double radii[2]);

// The circle that touches three lines from the inside; false when the lines
// give no single centre or the centre lies outside the first line.
bool circleTangentToThreeLines(const EdgeLine& a, const EdgeLine& b, const EdgeLine& c, double centre[2],
                               double* radius);

}  // namespace geometry2D
}  // namespace math
