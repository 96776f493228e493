/*
 * Answers two questions about the walls of a house: which of them a line drawn in plan meets, and
 * whether the logs keep to the project's maximum length. The first test works on a slightly
 * widened plan rectangle of the wall and then on its guide line, ignoring height. The second walks
 * from the axes through walls and courses to the logs and stops at the first one that is too long.
 */
#include "model/walls/wall_set_utils.h"

#include "geometry/lines/lines3d.h"
#include "geometry/polygons/polygon2d.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

// Drawn lines that stop this short of a wall's face still meet it.
constexpr double kTouchMargin = 10.0;

math::geometry2D::Point planOf(const math::geometry3D::Point& p) { return math::geometry2D::Point(p.x(), p.z()); }

bool touches(const Wall& wall, const math::geometry3D::Point& p1, const math::geometry3D::Point& p2)
{
    const double w = wall.getWidth();
    const double l = wall.getLength();
    const math::geometry3D::Affine frame = wall.localTransform();
    const math::geometry3D::Point corners[4] = {
        math::geometry3D::Point(-kTouchMargin, 0.0, -kTouchMargin),
        math::geometry3D::Point(-kTouchMargin, 0.0, l + kTouchMargin),
        math::geometry3D::Point(w + kTouchMargin, 0.0, l + kTouchMargin),
        math::geometry3D::Point(w + kTouchMargin, 0.0, -kTouchMargin)};
    math::geometry2D::Polygon outline;
    for (const math::geometry3D::Point& c : corners)
        outline.push_back(planOf(c * frame));
    if (math::geometry2D::isInsideOrOnPolygon(planOf(p1), outline) ||
        math::geometry2D::isInsideOrOnPolygon(planOf(p2), outline))
        return true;
    // A line drawn right across the wall has both ends outside the rectangle, so it is tested
    // against the guide line. Both ends take the height of the wall's start, as segments at
    // different heights would not intersect.
    const math::geometry3D::Point s = wall.getStartPoint();
    math::geometry3D::Point a = p1;
    math::geometry3D::Point b = p2;
    a.setY(s.y());
    b.setY(s.y());
    return math::geometry3D::intersectSegments(a, b, s, wall.getEndPoint(), nullptr, nullptr, nullptr) == 1;
}

}  // namespace

// Appends to touched without clearing it, so the result is also true when the list already held
// walls on entry.
bool findTouchedWalls(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2, std::vector<Wall*>& touched,
                      const std::vector<Wall*>& candidates)
{
    for (Wall* wall : candidates) {
        if (wall && touches(*wall, p1, p2))
            touched.push_back(wall);
    }
    return !touched.empty();
}

bool allLogsWithinMaxLength(const House& house)
{
    const double maxLength = getProjectParams().basic.maxLogLength;
    for (const HouseAxis& axis : house.getAxes()) {
        for (const Wall* wall : axis.getWallsConst()) {
            for (const BeamsRow& course : wall->getRows()) {
                for (const Beam& log : course.getBeamsConst()) {
                    if (log.getLength() > maxLength)
                        return false;
                }
            }
        }
    }
    return true;
}

// Without a current house there is no log to object to, hence true.
bool allLogsWithinMaxLength()
{
    const House* house = currentHouse();
    return !house || allLogsWithinMaxLength(*house);
}

}  // namespace logic_model
