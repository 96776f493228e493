// Ridge beams along runs of selected ridge edges, valley beams along selected
// valley edges, with the active profiles of the house that owns the roof.
#include <cmath>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {

// Builds beams from selected roof edges in world coordinates. addRidgeBeams opens a run with the
// first unused edge, extendRidgeRun grows it by collinear edges that touch its ends, and
// addRidgeBeam gets the final span, so a straight ridge drawn as several edges carries one beam.
// Valley edges are not merged: each call to appendEndaBeam makes one beam. The used flags, shared
// by the two ridge steps, keep an edge out of a second beam.
constexpr double kTolerance = 0.00001;

double distanceFromLine(const math::geometry3D::Point& p, const math::geometry3D::Point& a,
                        const math::geometry3D::Point& b)
{
    double distance = 0.0;
    math::geometry3D::projectPointOnLine(p, a, b, &distance, nullptr);
    return distance;
}

// Same place in the plan: world x and world z.
bool samePlanPlace(const math::geometry3D::Point& p, const math::geometry3D::Point& q)
{
    return math::isEqual(p.x(), q.x(), kTolerance) && math::isEqual(p.z(), q.z(), kTolerance);
}

}  // namespace

// Keeps the two points farthest apart, one from each span, which for collinear spans sharing an
// end is their union. With a=0, b=4, c=4, d=10 on one line the distances are 4, 10, 0 and 6, so b
// becomes 10. When c or d is farthest from b, the old b becomes a and the run changes direction. A
// tie for the longest, as when the same edge is selected twice, leaves a and b alone.
void mergeCollinearSpan(math::geometry3D::Point& a, math::geometry3D::Point& b, const math::geometry3D::Point& c,
                        const math::geometry3D::Point& d)
{
    const double d1 = (a - c).length();
    const double d2 = (a - d).length();
    const double d3 = (b - c).length();
    const double d4 = (b - d).length();
    if (d1 > d2 && d1 > d3 && d1 > d4) {
        b = c;
    } else if (d2 > d1 && d2 > d3 && d2 > d4) {
        b = d;
    } else if (d3 > d1 && d3 > d2 && d3 > d4) {
        a = b;
        b = c;
    } else if (d4 > d1 && d4 > d2 && d4 > d3) {
        a = b;
        b = d;
    }
}

void Roof::addEndaBeam(int edgeIndex) { appendEndaBeam(edgeIndex, activeProfile(Profile::kValleyBeams)); }

void Roof::appendEndaBeam(int edgeIndex, Profile* profile)
{
    auto beam = std::make_unique<EndaBeam>(this);
    beam->setParent(this);
    // The profile goes in before the guide points, because the beam's frame is computed from its
    // section.
    beam->setProfile(profile);
    beam->setGuidePoints(getWorldPoint(edges_[edgeIndex].getFirstIndex()),
                         getWorldPoint(edges_[edgeIndex].getSecondIndex()));
    endaBeams_.push_back(std::move(beam));
}

void Roof::addRidgeBeam(math::geometry3D::Point p, math::geometry3D::Point q)
{
    auto beam = std::make_unique<RidgeBeam>(this);
    beam->setProfile(activeProfile(Profile::kRidgeBeams));
    beam->setGuidePoints(p, q);
    ridgeBeams_.push_back(std::move(beam));
}

void Roof::extendRidgeRun(math::geometry3D::Point& a, math::geometry3D::Point& b, const std::vector<int>& selection,
                          std::vector<bool>& used) const
{
    // Each merge starts the search over, as an earlier edge may now touch the run.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t j = 0; j < selection.size(); ++j) {
            if (used[j])
                continue;
            const RoofEdge& edge = edges_[selection[j]];
            const math::geometry3D::Point c = getWorldPoint(edge.getFirstIndex());
            const math::geometry3D::Point d = getWorldPoint(edge.getSecondIndex());
            double d1 = 0.0;
            double d2 = 0.0;
            // The longer of a-d and b-c serves as the reference line: where the spans meet at b
            // and c, or at a and d, the other pair has no length and gives no direction.
            if ((a - d).length() > (c - b).length()) {
                d1 = distanceFromLine(b, a, d);
                d2 = distanceFromLine(c, a, d);
            } else {
                d1 = distanceFromLine(a, b, c);
                d2 = distanceFromLine(d, b, c);
            }
            const bool collinear = d1 < kTolerance && d2 < kTolerance;
            const bool touching =
                samePlanPlace(b, c) || samePlanPlace(a, d) || samePlanPlace(b, d) || samePlanPlace(a, c);
            if (collinear && touching) {
                mergeCollinearSpan(a, b, c, d);
                used[j] = true;
                merged = true;
                break;
            }
        }
    }
}

void Roof::addRidgeBeams(std::vector<int> edgeIndices)
{
    const std::size_t n = edgeIndices.size();
    std::vector<bool> used(n, false);
    for (std::size_t k = 0; k < n; ++k) {
        if (used[k])
            continue;
        // Marked before the search, or the run would find its own edge as a candidate.
        used[k] = true;
        const RoofEdge& edge = edges_[edgeIndices[k]];
        math::geometry3D::Point a = getWorldPoint(edge.getFirstIndex());
        math::geometry3D::Point b = getWorldPoint(edge.getSecondIndex());
        if (n >= 2)
            extendRidgeRun(a, b, edgeIndices, used);
        addRidgeBeam(a, b);
    }
}

}  // namespace logic_model
