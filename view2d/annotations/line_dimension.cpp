/*
 * Keeps a dimension's text in step with its two measured points. The constructors, the point
 * setters and the load step all finish with refreshText, which stores the result of the virtual
 * getValue.
 */
#include "view2d/annotations/line_dimension.h"

#include "geometry/values/number_text.h"
#include "geometry/values/vector2d.h"

namespace View2D {
namespace Service {

LineDimension::LineDimension(bool userDefined) : Dimension(userDefined) { refreshText(); }

LineDimension::LineDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                             bool userDefined)
    : Dimension(userDefined), first_(first), second_(second)
{
    refreshText();
}

double LineDimension::getValue() const { return (second_ - first_).length(); }

std::unique_ptr<Dimension> LineDimension::clone() const { return std::make_unique<LineDimension>(*this); }

void LineDimension::setFirstPoint(const math::geometry2D::Point& p)
{
    first_ = p;
    refreshText();
}

void LineDimension::setSecondPoint(const math::geometry2D::Point& p)
{
    second_ = p;
    refreshText();
}

// Both points change before the single refresh, so no text is made from one new and one old point.
void LineDimension::setPoints(const math::geometry2D::Point& first, const math::geometry2D::Point& second)
{
    first_ = first;
    second_ = second;
    refreshText();
}

void LineDimension::onAfterLoad(unsigned version)
{
    // The 2D points must be restored before the refresh below, which measures them. Version 0
    // stored no 3D offset, so offset_ is left alone.
    if (version <= 1) {
        first_ = math::geometry2D::Point(storedFirst_);
        second_ = math::geometry2D::Point(storedSecond_);
        if (version == 1)
            offset_ = math::geometry2D::Point(storedOffset_);
    }
    refreshText();
}

// Points (0, 0) and (3000, 4000) give 5000.
void LineDimension::refreshText() { text_ = numberToString(getValue(), 0); }

}  // namespace Service
}  // namespace View2D
