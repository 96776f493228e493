#pragma once
// The geometry the cursor snaps to: the snap segments of an editor's views
// sorted into oblique segments and horizontal and vertical lines, and the
// points where two of those lines cross (the candidates). Built on updates,
// read on every mouse move.
#include <vector>

#include "editor/viewport_mapping.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/segments_representation.h"

namespace model_editor {

// A crossing of guide lines and which lines make it (-1 where none).
struct SnapCandidate {
    math::geometry2D::Point point;
    int firstOblique = -1;
    int secondOblique = -1;
    int vertical = -1;
    int horizontal = -1;
};

// How a point was snapped: grid rounding relative to the reference point,
// with a step (the grid step with grid snap on, else 10), and whether the
// geometry is used.
struct SnapSettings {
    math::geometry2D::Point reference;
    double roundingStep = 10.0;
    bool toGeometry = true;
};

class SnapData {
public:
    // Sorts the segments and rebuilds the candidates.
    void rebuild(const std::vector<Segment>& segments);
    // Drops the oblique segments and the candidates (geometry snap off); the
    // horizontal and vertical values stay.
    void clearGeometry();

    // The snapped point for the model point p under the GL window point w;
    // guidePoints gets the lines that made it, two points each (empty when
    // only the grid rounded it). The mapping measures pixel distances.
    math::geometry2D::Point snap(const math::geometry2D::Point& w, const math::geometry2D::Point& p,
                                 const SnapSettings& settings, const ViewportMapping& mapping,
                                 std::vector<math::geometry2D::Point>& guidePoints) const;

    // The stored line through the point: an oblique segment's ends, else
    // (0, y)-(1, y) of a horizontal line, else (x, 0)-(x, 1) of a vertical one.
    bool findGuideLineThrough(const math::geometry2D::Point& p, math::geometry2D::Point& a,
                              math::geometry2D::Point& b) const;

    const std::vector<Segment>& obliqueSegments() const { return oblique_; }
    const std::vector<double>& horizontalLines() const { return horizontal_; }
    const std::vector<double>& verticalLines() const { return vertical_; }
    const std::vector<SnapCandidate>& candidates() const { return candidates_; }

    // Grid rounding of one coordinate offset: the nearer of the truncated
    // multiple of step and the next one away from zero; a tie keeps the
    // truncated one.
    static double roundToStep(double u, double step);

private:
    bool snapToCandidate(const math::geometry2D::Point& p, math::geometry2D::Point& result,
                         std::vector<math::geometry2D::Point>& guidePoints) const;
    void addCandidateLines(const SnapCandidate& c, std::vector<math::geometry2D::Point>& guidePoints) const;
    // The stored value nearest to v (the upper on a tie); false when none.
    static bool nearestValue(const std::vector<double>& values, double v, double& nearest);

    std::vector<Segment> oblique_;
    std::vector<double> horizontal_;
    std::vector<double> vertical_;
    std::vector<SnapCandidate> candidates_;
};

}  // namespace model_editor
