/*
 * Turns closed walks over a plan graph into polygons, finds the one of greatest area and offsets a
 * walk to the faces of its bands. Chains are cyclic: a link's point is where its piece ends, and
 * the piece starts at the previous link's point, the last link coming before the first. Sorting
 * and the search for the largest chain both rest on isAreaGreater; the search also strips dead
 * ends from each chain before comparing it.
 */
#include "model/walls/element_chains.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/polygons/offset_polyline3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/plan_point.h"

namespace logic_model {

namespace {

constexpr double kAreaTolerance = 0.00001;
// How far the walks of one cycle are grown to tell their directions apart.
constexpr double kWalkProbe = 10.0;
// Plan angles of a segment and its band within this count as the same direction.
constexpr double kAlongBandAngle = 0.001;
constexpr double kStraightSine = 0.00001;

// The remainder of a negative number is negative, so n is added and the remainder taken again:
// wrap(-1, 5) gives 4. n must not be zero.
std::size_t wrap(long i, std::size_t n) { return static_cast<std::size_t>(((i % long(n)) + long(n)) % long(n)); }

math::geometry3D::Vector unitOf(math::geometry3D::Vector v)
{
    v.normalize();
    return v;
}

math::geometry3D::Vector planDirection(const math::geometry3D::Point& from, const math::geometry3D::Point& to)
{
    const math::geometry2D::Point a = toPlanPoint(from);
    const math::geometry2D::Point b = toPlanPoint(to);
    return math::geometry3D::Vector(b.x - a.x, b.y - a.y, 0.0);
}

// The band's guide points are model points while d is a plan direction, so the band is mapped to
// the plan first. With width 400 and offset 50 the result is 150 along the band and 250 against
// it, negated when r is -1.
double bandDistance(const ElementLine& band, const math::geometry3D::Vector& d, double r)
{
    const double delta = planDirection(band.start, band.end).angleXY() - d.angleXY();
    const bool along = std::fabs(delta) < kAlongBandAngle || std::fabs(std::fabs(delta) - 360.0) < kAlongBandAngle;
    return r * (band.width * 0.5 + (along ? -band.offset : band.offset));
}

const ElementLine* bandOf(const ElementChainLink& link, const std::vector<ElementLine>& bands)
{
    if (link.element < 0 || link.element >= static_cast<int>(bands.size()))
        return nullptr;
    return &bands[static_cast<std::size_t>(link.element)];
}

}  // namespace

ElementChain removeChainSpurs(ElementChain chain)
{
    std::size_t i = 0;
    // Neighbouring links of one element are a way out and back, or two halves left adjacent by an
    // earlier removal. In a longer chain holding A, S, S, A both S links go, then the first A, and
    // the remaining A still ends at the far end of its element.
    while (i < chain.size()) {
        const std::size_t n = chain.size();
        const std::size_t next = wrap(long(i) + 1, n);
        if (chain[i].element != chain[next].element) {
            ++i;
            continue;
        }
        const std::size_t b = wrap(long(i) - 1, n);
        const std::size_t k = wrap(long(i) + 2, n);
        const int spur = chain[i].element;
        const bool onMiddle = chain[b].element == chain[k].element && chain[b].element != spur;
        chain.erase(chain.begin() + long(i));
        // After the first erase the return link sits at i, or at 0 when the pair straddled the
        // chain's end: with five links and i = 4, wrap(4, 4) is 0.
        if (onMiddle && !chain.empty())
            chain.erase(chain.begin() + long(wrap(long(i), chain.size())));
        if (chain.empty())
            break;
        // Step back one link, because the removal gave the previous link a new neighbour that may
        // match it.
        if (b < i)
            i = b % chain.size();
        else
            i = i % chain.size();
    }
    return chain;
}

std::vector<math::geometry3D::Point> chainModelPoints(const ElementChain& chain)
{
    std::vector<math::geometry3D::Point> points;
    points.reserve(chain.size());
    for (const ElementChainLink& link : chain)
        points.push_back(toModelPoint(math::geometry2D::Point(link.point.x(), link.point.y())));
    return points;
}

bool isAreaGreater(const std::vector<math::geometry3D::Point>& a, const std::vector<math::geometry3D::Point>& b)
{
    double areaA = math::geometry3D::polygonArea(a);
    double areaB = math::geometry3D::polygonArea(b);
    if (math::isEqual(areaA, areaB, kAreaTolerance) && areaA != 0.0) {
        // Right of travel in the plan: the plan shows model (x, z) as (z, x), a
        // mirror image, so the model's left-hand quarter turn is the plan's right.
        const auto rightOfTravel = [](const math::geometry3D::Vector& v) {
            return math::geometry3D::Vector(-v.z, v.y, v.x);
        };
        std::vector<math::geometry3D::Point> grownA;
        std::vector<math::geometry3D::Point> grownB;
        math::geometry3D::offsetPolyline(a, kWalkProbe, rightOfTravel, grownA);
        math::geometry3D::offsetPolyline(b, kWalkProbe, rightOfTravel, grownB);
        areaA = math::geometry3D::polygonArea(grownA);
        areaB = math::geometry3D::polygonArea(grownB);
    }
    return areaB > areaA;
}

bool isChainSmaller(const ElementChain& a, const ElementChain& b)
{
    return isAreaGreater(chainModelPoints(a), chainModelPoints(b));
}

void sortChainsByArea(std::vector<ElementChain>& chains)
{
    std::stable_sort(chains.begin(), chains.end(), isChainSmaller);
}

ElementChain findLargestChain(const std::vector<ElementChain>& chains)
{
    ElementChain result;
    for (const ElementChain& chain : chains) {
        ElementChain candidate = removeChainSpurs(chain);
        // A chain that was all dead ends leaves the result empty, so the next candidate is taken
        // without a comparison.
        if (result.empty() || isAreaGreater(chainModelPoints(result), chainModelPoints(candidate)))
            result = std::move(candidate);
    }
    return result;
}

std::vector<math::geometry3D::Point> buildBandOutline(const ElementChain& chain, const std::vector<ElementLine>& bands,
                                                      bool side, const PlanPerpendicular& perp)
{
    std::vector<math::geometry3D::Point> out;
    const std::size_t n = chain.size();
    if (n < 2)
        return out;
    for (const ElementChainLink& link : chain) {
        if (!bandOf(link, bands))
            return out;  // a walk over elements the caller did not pass
    }
    const double r = side ? 1.0 : -1.0;
    // Each pass makes the corner where segment k starts, so the last segment primes the loop and
    // the first corner lies at the chain's last point.
    math::geometry3D::Point q = chain[n - 1].point;
    math::geometry3D::Vector a = unitOf(chain[n - 1].point - chain[n - 2].point);
    double m1 = bandDistance(*bandOf(chain[n - 1], bands), a, r);
    math::geometry3D::Vector v1 = unitOf(perp(a)) * m1;
    for (std::size_t k = 0; k < n; ++k) {
        const math::geometry3D::Point& e = chain[k].point;
        const math::geometry3D::Vector b = unitOf(e - q);
        const double m2 = bandDistance(*bandOf(chain[k], bands), b, r);
        const math::geometry3D::Vector v2 = unitOf(perp(b)) * m2;
        const double theta = math::degToRad(b.angleXY() - a.angleXY());
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        if (std::fabs(s) < kStraightSine) {
            // Straight on at an equal distance needs no point. A change of distance gives a step
            // of two points, and so does a full reversal at a dead end, where the pair closes off
            // the band's end.
            if (v2 != v1) {
                out.push_back(q + v1);
                out.push_back(q + v2);
            }
        } else {
            // This is where the two shifted lines cross. Heading along +x and then +y with a
            // left-hand perp, m1 = 150 and m2 = 250 give s = 1 and c = 0, so the corner is q +
            // (-250, 150).
            const math::geometry3D::Point corner = q + a * (c * m1 / s) - b * (c * m2 / s) + v1 + v2;
            if (out.empty() || !(out.back() == corner))
                out.push_back(corner);
        }
        a = b;
        q = e;
        v1 = v2;
        m1 = m2;
    }
    return out;
}

}  // namespace logic_model
