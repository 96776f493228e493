/*
 * Holds the four points of an angle dimension and derives its length and text from them on demand,
 * so nothing needs refreshing after setPoints. Loading old data ends in onAfterLoad, which fills
 * the working 2D points.
 */
#include "view2d/annotations/angle_dimension.h"

#include "geometry/values/number_text.h"
#include "geometry/values/vector2d.h"

namespace View2D {
namespace Service {

using math::geometry2D::Point;

AngleDimension::AngleDimension(bool userDefined) : Dimension(userDefined) {}

AngleDimension::AngleDimension(const Point& first, const Point& second, const Point& third, const Point& fourth,
                               bool userDefined)
    : Dimension(userDefined), points_{first, second, third, fourth}
{
}

// From the vertex to the fourth point: (0, 0) and (3, 4) give 5.
double AngleDimension::getLength() const { return (points_[3] - points_[1]).length(); }

std::string AngleDimension::getText() const { return numberToString(getValue(), 0); }

std::unique_ptr<Dimension> AngleDimension::clone() const { return std::make_unique<AngleDimension>(*this); }

void AngleDimension::setPoints(const Point& first, const Point& second, const Point& third, const Point& fourth)
{
    points_[0] = first;
    points_[1] = second;
    points_[2] = third;
    points_[3] = fourth;
}

void AngleDimension::onAfterLoad(unsigned version)
{
    // Other versions keep points_ as it is; copying stored_ there would overwrite it.
    if (version == 0)
        for (int i = 0; i < 4; ++i)
            points_[i] = Point(stored_[i]);
}

}  // namespace Service
}  // namespace View2D
