/*
 * Turns a plan contour into a roof in two stages: the skeleton function supplies points and edges,
 * which become the roof's geometry, and slopeAndCheck then tilts surfaces found along the contour
 * and tests that the result is planar. Both stages share one try block, so a false result and an
 * exception end alike, with the roof cleared and one message shown.
 */
#include "model/roof/auto_roof_builder.h"

#include <algorithm>

#include "geometry/polygons/polygon2d.h"
#include "geometry/skeleton/straight_skeleton.h"
#include "model/roof/roof.h"
#include "platform/surface/notify_user.h"

namespace logic_model {

AutoRoofBuilder::AutoRoofBuilder() : skeleton_(&math::geometry2D::straightSkeleton) {}

AutoRoofBuilder::AutoRoofBuilder(Skeleton skeleton) : skeleton_(std::move(skeleton)) {}

bool AutoRoofBuilder::slopeAndCheck(Roof& roof, const std::vector<math::geometry2D::Point>& contour,
                                    double angle) const
{
    if (angle > 0.0) {
        for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
            const int a = roof.findPoint(math::geometry3D::Point(contour[i]));
            const int b = roof.findPoint(math::geometry3D::Point(contour[i + 1]));
            // findPoint's result counts as a miss when it is not below the point count, so a
            // corner absent from the skeleton's points fails the check.
            if (a >= roof.getPointCount() || b >= roof.getPointCount())
                return false;
            const int s = roof.findSurfaceWithPoints(a, b);
            // No surface has this side as its eave: the skeleton broke its terms.
            if (s >= static_cast<int>(roof.getSurfaceCount()))
                return false;
            const math::geometry3D::Point pa = roof.getPoint(a);
            const math::geometry3D::Point pb = roof.getPoint(b);
            roof.setSurfaceSlope(pb, pb - pa, angle, s);
        }
    }
    // Runs after all slopes are set, and for a flat roof as well, where the loop above is skipped.
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()); ++s)
        if (!roof.isSurfacePlanar(s))
            return false;
    return true;
}

void AutoRoofBuilder::build(Roof& roof, const std::vector<math::geometry2D::Point>& contour, double angle) const
{
    bool built = false;
    try {
        std::vector<math::geometry2D::Point> ccw = contour;
        // The reversed copy goes to slopeAndCheck too, so pb - pa runs the same way round the roof
        // whichever way the caller drew the contour.
        if (math::geometry2D::polygonOrientation(ccw) == -1)
            std::reverse(ccw.begin(), ccw.end());
        std::vector<math::geometry3D::Point> points;
        std::vector<RoofEdge> edges;
        skeleton_(ccw, points, edges);
        roof.setGeometry(std::move(points), std::move(edges));
        built = slopeAndCheck(roof, ccw, angle);
    } catch (...) {
        built = false;
    }
    if (built)
        return;
    // Never leave a half-sloped roof behind.
    try {
        // A throw from clear is swallowed so that the message below is still shown.
        roof.clear();
    } catch (...) {
    }
    NotifyUser::Message(Roof::kNoRoofMessage, MessageType::Ok);
}

}  // namespace logic_model
