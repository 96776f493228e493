/*
 * Looks for the largest circle that touches three sites of an outline, and answers with a simpler
 * point when that search yields nothing. innerPoint lays the corners out flat in counter-clockwise
 * order and calls findInnerPoint, which builds one EdgeLine per edge and the site list, then
 * follows bisectors from one anchor site after another. At each step tangentCircle solves for
 * candidate circles and isValidTangentCircle drops those that touch a site outside its own region.
 * The site list has to keep boundary order, because the scan for the next site relies on it.
 */
#include "geometry/label_point/label_point.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/polygons/polygon2d.h"

namespace math {
namespace geometry2D {
namespace {

// A sliver whose area is below this share of its bounding box has no inside
// worth a label, and its medial axis is all rounding noise.
constexpr double kSliverRatio = 1e-9;
// Slack of the region and direction tests, relative to the circle's radius.
constexpr double kRelativeSlack = 1e-12;
// Cells per side of the grid that the fallback tries.
constexpr int kFallbackGrid = 16;

const double* pointAt(const double* xy, unsigned int i) { return xy + 2 * static_cast<std::size_t>(i); }

double dot(const double a[2], const double b[2]) { return a[0] * b[0] + a[1] * b[1]; }

// Unit direction of edge i: its normal turned a quarter back.
void edgeDirection(const EdgeLine& line, double t[2])
{
    // For the bottom edge of a square, with normal (0, -1), this gives (1, 0), the way a
    // counter-clockwise boundary runs.
    t[0] = -line.ny;
    t[1] = line.nx;
}

// (c - p) . t
double alongFrom(const double c[2], const double* p, const double t[2])
{
    return (c[0] - p[0]) * t[0] + (c[1] - p[1]) * t[1];
}

// The corner a site reaches: its own for a vertex, the end point for an edge, so edge 2 and vertex
// 3 both give 3. siteRegionHolds compares it with the corners of an edge to see whether a
// neighbour already sits there.
unsigned int siteKey(const LabelSite& s) { return s.isVertex ? s.index : s.link; }

// The solvers work with endless lines, so a circle may touch a line beyond the edge's ends. An
// edge therefore owns only the band between the perpendiculars at its two ends, and a corner the
// wedge between the perpendiculars of its two edges. pred and succ are the sites before and after
// this one in the cycle; a bound that a matching neighbour shares is not tested.
bool siteRegionHolds(const double* xy, const EdgeLine* lines, const LabelSite& site, const LabelSite& pred,
                     const LabelSite& succ, const double c[2], double slack)
{
    if (!site.isVertex) {
        double t[2];
        edgeDirection(lines[site.index], t);
        if (siteKey(pred) != site.index && alongFrom(c, pointAt(xy, site.index), t) < -slack)
            return false;
        if (siteKey(succ) != site.link && -alongFrom(c, pointAt(xy, site.link), t) < -slack)
            return false;
        return true;
    }
    const double* v = pointAt(xy, site.index);
    double tIn[2];
    double tOut[2];
    edgeDirection(lines[site.link], tIn);
    edgeDirection(lines[site.index], tOut);
    // For a corner the signs turn round: the centre must lie past the end of the incoming edge and
    // short of the start of the outgoing one.
    if (pred.index != site.link && alongFrom(c, v, tIn) < -slack)
        return false;
    if (succ.index != site.index && alongFrom(c, v, tOut) > slack)
        return false;
    return true;
}

// Candidate circles of the solver for the kinds of p, b and f: 0, 1 or 2.
int solveTangentCircles(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                        const LabelSite& f, double centres[2][2], double radii[2])
{
    const auto point = [xy](const LabelSite& s) { return pointAt(xy, s.index); };
    const auto line = [lines](const LabelSite& s) -> const EdgeLine& { return lines[s.index]; };
    // The solvers care only about the kinds of the sites, so the points and lines are passed in
    // whatever order fits the signature. Just the three-corner case returns a squared radius,
    // whose root is taken at the end.
    if (!p.isVertex) {
        if (!b.isVertex) {
            if (!f.isVertex)
                return circleTangentToThreeLines(line(p), line(b), line(f), centres[0], &radii[0]) ? 1 : 0;
            return circleThroughPointTangentToTwoLines(point(f), line(b), line(p), centres, radii);
        }
        if (f.isVertex)
            return circleThroughTwoPointsTangentToLine(point(b), point(f), line(p), centres, radii);
        return circleThroughPointTangentToTwoLines(point(b), line(f), line(p), centres, radii);
    }
    if (!b.isVertex) {
        if (!f.isVertex)
            return circleThroughPointTangentToTwoLines(point(p), line(b), line(f), centres, radii);
        return circleThroughTwoPointsTangentToLine(point(p), point(f), line(b), centres, radii);
    }
    if (!f.isVertex)
        return circleThroughTwoPointsTangentToLine(point(p), point(b), line(f), centres, radii);
    double squared = 0.0;
    if (!circumcircle(point(p), point(b), point(f), centres[0], &squared))
        return 0;
    radii[0] = std::sqrt(squared);
    return 1;
}

// Direction of the bisector between sites p and b; false when two corner
// sites coincide, which ends the whole search.
bool bisectorDirection(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                       double d[2])
{
    if (!p.isVertex && !b.isVertex) {
        const EdgeLine& np = lines[p.index];
        const EdgeLine& nb = lines[b.index];
        // Points equally far from two lines run square to the difference of the normals. For the
        // bottom (0, -1) and right (1, 0) edges of a square this gives (-1, 1), which leads from
        // the lower right corner inward.
        if (np.nx * nb.nx + np.ny * nb.ny <= 0.0) {
            d[0] = np.ny - nb.ny;
            d[1] = nb.nx - np.nx;
        } else {
            // Normals less than a quarter turn apart nearly cancel in the difference, so the sum
            // gives the same line with less rounding. At a convex corner the cross product is
            // positive and the sum points outward, hence the minus sign.
            const double sign = np.nx * nb.ny - np.ny * nb.nx <= 0.0 ? 1.0 : -1.0;
            d[0] = sign * (np.nx + nb.nx);
            d[1] = sign * (np.ny + nb.ny);
        }
    } else if (!p.isVertex) {
        const EdgeLine& np = lines[p.index];
        // When the corner is the end of edge p, the bisector is the perpendicular there, taken
        // inward. For another corner it is a parabola, and running back along edge p only tells
        // which way on it counts as ahead.
        if (b.index == p.link) {
            d[0] = -np.nx;
            d[1] = -np.ny;
        } else {
            d[0] = np.ny;
            d[1] = -np.nx;
        }
    } else if (!b.isVertex) {
        const EdgeLine& nb = lines[b.index];
        // The mirror case: edge b starts at corner p, so the walk goes along its inward normal;
        // otherwise it goes forward along b.
        if (b.index == p.index) {
            d[0] = -nb.nx;
            d[1] = -nb.ny;
        } else {
            d[0] = -nb.ny;
            d[1] = nb.nx;
        }
    } else {
        const double* pp = pointAt(xy, p.index);
        const double* pb = pointAt(xy, b.index);
        d[0] = -(pb[1] - pp[1]);
        d[1] = pb[0] - pp[0];
        if (d[0] == 0.0 && d[1] == 0.0)
            return false;
    }
    const double length = std::sqrt(dot(d, d));
    // With unit length, the projections in tangentCircle are distances and can be compared with a
    // slack taken from the radius.
    if (length != 0.0) {
        d[0] /= length;
        d[1] /= length;
    }
    return true;
}

// skip passes over one candidate, while stop ends the scan, so the sites after it are not tried
// for this step either.
enum class ScanStep { use, skip, stop };

// Which candidates the walk from p along its bisector with b may meet: the
// neighbours that share a corner with p or b would only give the circle the
// walk already stands on.
ScanStep scanRule(const LabelSite& p, const LabelSite& b, const LabelSite& f)
{
    if (!b.isVertex && p.isVertex && f.isVertex && p.index == f.link)
        return ScanStep::skip;
    // Example: p is edge 3 and b is vertex 4 at its end, so b.link is 3; edge 4, which leaves the
    // same corner, is passed over.
    if (b.isVertex && b.link == p.index && f.index == b.index)
        return ScanStep::skip;
    if (!p.isVertex) {
        // With the same p and b, vertex 3 at the start of edge 3 ends the scan.
        if (f.isVertex && b.isVertex && f.index == b.link)
            return ScanStep::stop;
        if (f.isVertex && f.link == b.index && f.index == p.index)
            return ScanStep::stop;
        return ScanStep::use;
    }
    if (p.link == f.index && p.index == b.index)
        return ScanStep::stop;
    if (!f.isVertex) {
        if (b.isVertex && b.index == p.link)
            return ScanStep::stop;
    } else if (f.link == b.index && f.index == p.index) {
        return ScanStep::stop;
    }
    return ScanStep::use;
}

// Each edge goes in first and the corner at its end directly after it, so positions in the list
// follow the boundary. An L has six edges and one reflex corner, which makes seven sites; a square
// has just its four edges.
std::vector<LabelSite> buildSites(unsigned int n, const EdgeLine* lines)
{
    std::vector<LabelSite> sites;
    sites.reserve(2 * static_cast<std::size_t>(n));
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int j = (i + 1) % n;
        sites.push_back(LabelSite{i, j, false});
        // A circle cannot touch the boundary at a convex corner alone.
        if (lines[i].nx * lines[j].ny - lines[i].ny * lines[j].nx <= 0.0)
            sites.push_back(LabelSite{j, i, true});
    }
    return sites;
}

// False for an edge of length exactly 0.
bool buildEdgeLines(unsigned int n, const double* xy, std::vector<EdgeLine>& lines)
{
    lines.resize(n);
    for (unsigned int i = 0; i < n; ++i) {
        const double* a = pointAt(xy, i);
        const double* b = pointAt(xy, (i + 1) % n);
        const double dx = b[0] - a[0];
        const double dy = b[1] - a[1];
        const double length = std::sqrt(dx * dx + dy * dy);
        // The division below needs a length other than zero, or the normal would not be a number.
        if (length == 0.0)
            return false;
        EdgeLine& line = lines[i];
        line.nx = dy / length;
        line.ny = -dx / length;
        // Rounding can give the two ends slightly different offsets. Taking the larger projection
        // keeps both at a distance of at most zero, as the circle solvers turn down points with a
        // positive distance.
        line.offset = -std::max(line.nx * a[0] + line.ny * a[1], line.nx * b[0] + line.ny * b[1]);
    }
    return true;
}

bool isSliver(unsigned int n, const double* xy, double area)
{
    double lo[2] = {xy[0], xy[1]};
    double hi[2] = {xy[0], xy[1]};
    for (unsigned int i = 1; i < n; ++i) {
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::min(lo[k], pointAt(xy, i)[k]);
            hi[k] = std::max(hi[k], pointAt(xy, i)[k]);
        }
    }
    // Both sides scale with the square of the size, so units do not matter. A triangle of area
    // 5e-4 in a box of 1000 by 1000 lies below the limit of 1e-3 and counts as a sliver.
    return area < kSliverRatio * (hi[0] - lo[0]) * (hi[1] - lo[1]);
}

// The area centroid, or the mean of the vertices when the area is zero.
Point centroid(const std::vector<Point>& polygon)
{
    // Working relative to the first corner keeps the products small for an outline far from the
    // origin.
    const Point& o = polygon.front();
    double twiceArea = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    // Sums a fan of triangles from the first corner, each weighted by its signed area, so parts
    // outside a concave outline cancel. Below three corners the loop does not run and the mean is
    // used.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const double ax = polygon[i].x - o.x;
        const double ay = polygon[i].y - o.y;
        const double bx = polygon[i + 1].x - o.x;
        const double by = polygon[i + 1].y - o.y;
        const double cross = ax * by - ay * bx;
        twiceArea += cross;
        cx += (ax + bx) * cross;
        cy += (ay + by) * cross;
    }
    // The sign of the area appears above and below the fraction, so either orientation gives the
    // same point.
    if (twiceArea != 0.0)
        return Point(o.x + cx / (3.0 * twiceArea), o.y + cy / (3.0 * twiceArea));
    double sx = 0.0;
    double sy = 0.0;
    for (const Point& p : polygon) {
        sx += p.x;
        sy += p.y;
    }
    const double count = static_cast<double>(polygon.size());
    return Point(sx / count, sy / count);
}

// Of the cell centres of a grid over the bounding box, the inside one
// nearest the box's centre; false when none is inside.
bool insideGridPoint(const std::vector<Point>& polygon, Point* found)
{
    double minX = polygon.front().x;
    double maxX = minX;
    double minY = polygon.front().y;
    double maxY = minY;
    for (const Point& p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double stepX = (maxX - minX) / kFallbackGrid;
    const double stepY = (maxY - minY) / kFallbackGrid;
    const double midX = (minX + maxX) / 2.0;
    const double midY = (minY + maxY) / 2.0;
    bool any = false;
    double best = 0.0;
    for (int i = 0; i < kFallbackGrid; ++i) {
        for (int j = 0; j < kFallbackGrid; ++j) {
            const Point q(minX + (i + 0.5) * stepX, minY + (j + 0.5) * stepY);
            const double dx = q.x - midX;
            const double dy = q.y - midY;
            const double d2 = dx * dx + dy * dy;
            // The cheap distance test comes first, so the winding test runs only for cells that
            // would improve the result. On a tie the earlier cell stays.
            if ((!any || d2 < best) && windingTest(q, polygon) == kInside) {
                any = true;
                best = d2;
                *found = q;
            }
        }
    }
    return any;
}

// A defined point for outlines the walk rejects or finds no circle in.
Point fallbackInnerPoint(const std::vector<Point>& polygon)
{
    // The polygon must have at least one corner here; innerPoint answers the empty one itself.
    const Point c = centroid(polygon);
    const int where = windingTest(c, polygon);
    if (where == kInside)
        return c;
    Point onGrid;
    if (insideGridPoint(polygon, &onGrid))
        return onGrid;
    // A centroid on the boundary is held back until the grid has failed, since a grid point is
    // strictly inside.
    if (where == kOnBoundary)
        return c;
    return polygon.front();
}

}  // namespace

// Shoelace sum over all edges, including the closing one from the last point to the first. The
// triangle (0, 0), (10, 0), (0, 10) gives 100.
double twiceSignedArea(unsigned int n, const double* xy)
{
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (unsigned int i = 0; i < n; ++i) {
        const double* a = pointAt(xy, i);
        const double* b = pointAt(xy, (i + 1) % n);
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return sum;
}

double signedArea(unsigned int n, const double* xy) { return twiceSignedArea(n, xy) / 2.0; }

bool isValidTangentCircle(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                          const LabelSite& f, const double c[2], double radius)
{
    const double slack = radius * kRelativeSlack;
    // Each call rotates the cycle p, b, f by one, so that every site is checked against its true
    // neighbours.
    return siteRegionHolds(xy, lines, p, f, b, c, slack) && siteRegionHolds(xy, lines, b, p, f, c, slack) &&
           siteRegionHolds(xy, lines, f, b, p, c, slack);
}

bool tangentCircle(const double* xy, const EdgeLine* lines, const LabelSite& p, const LabelSite& b,
                   const LabelSite& f, const double s[2], const double d[2], double* radius, double centre[2])
{
    double centres[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double radii[2] = {0.0, 0.0};
    const int count = solveTangentCircles(xy, lines, p, b, f, centres, radii);
    if (count == 0)
        return false;
    const auto ahead = [&](int k) {
        return (centres[k][0] - s[0]) * d[0] + (centres[k][1] - s[1]) * d[1];
    };
    const auto valid = [&](int k) { return isValidTangentCircle(xy, lines, p, b, f, centres[k], radii[k]); };
    const auto squaredDistance = [&](int k) {
        const double dx = centres[k][0] - s[0];
        const double dy = centres[k][1] - s[1];
        return dx * dx + dy * dy;
    };
    int chosen = -1;
    // The small negative margin admits a circle that rounding has put just behind s. The solvers
    // promise no order by distance, so when both circles pass, the one nearer to s is taken.
    if (ahead(0) > -kRelativeSlack * radii[0] && valid(0)) {
        chosen = 0;
        if (count == 2 && ahead(1) >= -kRelativeSlack * radii[1] && valid(1) &&
            squaredDistance(1) < squaredDistance(0))
            chosen = 1;
    } else if (count == 2 && ahead(1) >= -kRelativeSlack * radii[1] && valid(1)) {
        chosen = 1;
    }
    if (chosen < 0)
        return false;
    centre[0] = centres[chosen][0];
    centre[1] = centres[chosen][1];
    *radius = radii[chosen];
    return true;
}

bool findInnerPoint(unsigned int n, const double* xy, double centre[2], double* radius)
{
    const double area = signedArea(n, xy);
    // The area test has to come first: it also turns away fewer than three points, and isSliver
    // reads the first point unconditionally.
    if (area <= 0.0 || isSliver(n, xy, area))
        return false;
    std::vector<EdgeLine> lines;
    if (!buildEdgeLines(n, xy, lines))
        return false;
    const std::vector<LabelSite> sites = buildSites(n, lines.data());
    const std::size_t count = sites.size();

    double bestRadius = 0.0;
    double bestCentre[2] = {0.0, 0.0};
    // An anchor needs a partner right after it and at least one more site behind that, hence the
    // bound.
    for (std::size_t r = 0; r + 2 < count; ++r) {
        const LabelSite& p = sites[r];
        // The bisector with the next site begins on the boundary, at the end of an edge or at the
        // corner itself, where the circle has shrunk to nothing.
        const double* start = pointAt(xy, p.isVertex ? p.index : p.link);
        double s[2] = {start[0], start[1]};
        std::size_t b = r + 1;
        for (;;) {
            const LabelSite& bSite = sites[b];
            double d[2];
            if (!bisectorDirection(xy, lines.data(), p, bSite, d))
                return false;
            double nearest = 1e300;
            double nextCentre[2] = {0.0, 0.0};
            double nextRadius = 0.0;
            // The value count is no valid position and stands for no site met.
            std::size_t met = count;
            // The scan starts behind b and wraps round to the anchor, so it meets the sites
            // between b and p in boundary order.
            for (std::size_t f = (b + 1) % count; f != r; f = (f + 1) % count) {
                const ScanStep step = scanRule(p, bSite, sites[f]);
                if (step == ScanStep::stop)
                    break;
                if (step == ScanStep::skip)
                    continue;
                double c[2];
                double rad = 0.0;
                if (!tangentCircle(xy, lines.data(), p, bSite, sites[f], s, d, &rad, c))
                    continue;
                const double dx = c[0] - s[0];
                const double dy = c[1] - s[1];
                const double d2 = dx * dx + dy * dy;
                // The nearest circle ahead is where a third site first interrupts the bisector of
                // p and b; farther ones would lie beyond that branch point.
                if (d2 < nearest) {
                    nearest = d2;
                    nextCentre[0] = c[0];
                    nextCentre[1] = c[1];
                    nextRadius = rad;
                    met = f;
                }
            }
            if (met == count)
                break;
            s[0] = nextCentre[0];
            s[1] = nextCentre[1];
            // The strict comparison keeps the first of equal circles. In a 20 by 10 rectangle the
            // walk from the bottom edge meets (15, 5) before (5, 5), both with radius 5, and (15,
            // 5) stays.
            if (nextRadius > bestRadius) {
                bestRadius = nextRadius;
                bestCentre[0] = nextCentre[0];
                bestCentre[1] = nextCentre[1];
            }
            // Past the last site or round to the anchor, the walk is done.
            if (met < r || met >= count - 1)
                break;
            // Here met lies behind b, so b grows with each step and the walk from one anchor must
            // end. The circle's touch on b is replaced by the new site, and the bisector is
            // computed afresh.
            b = met;
        }
    }
    // The outputs are written only past the last early return, which is what leaves them alone on
    // failure.
    if (bestRadius > 0.0) {
        centre[0] = bestCentre[0];
        centre[1] = bestCentre[1];
    }
    *radius = bestRadius;
    return true;
}

Point innerPoint(std::vector<Point> polygon)
{
    if (polygon.empty())
        return Point(0.0, 0.0);
    // The polygon is a copy, so it can be reversed without touching the caller's. findInnerPoint
    // would reject the clockwise order.
    if (polygonOrientation(polygon) == kClockwise)
        std::reverse(polygon.begin(), polygon.end());
    std::vector<double> xy;
    xy.reserve(2 * polygon.size());
    for (const Point& p : polygon) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    double centre[2] = {0.0, 0.0};
    double radius = 0.0;
    // A true result with radius 0 means that no circle was met and centre was never set, so the
    // radius is tested as well.
    if (findInnerPoint(static_cast<unsigned int>(polygon.size()), xy.data(), centre, &radius) && radius > 0.0)
        return Point(centre[0], centre[1]);
    return fallbackInnerPoint(polygon);
}

}  // namespace geometry2D
}  // namespace math
