/*
 * Finds the window area a primitive covers: a label's text box is measured by the font manager,
 * turned about the label's position and enclosed in an upright box, while other primitives return
 * their own extent.
 */
#include "view2d/framework/screen_box.h"

#include <algorithm>
#include <cmath>

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"

namespace View2D {

using math::geometry2D::Point;

math::Extent screenBox(const BaseObject2D& primitive)
{
    if (primitive.getTypeId() != kLabel2D)
        return primitive.getExtent();
    const auto& label = static_cast<const Label2D&>(primitive);
    const math::Extent frame = Text::GLFontManager::Instance().screenTextBox(
        label.getText(), label.getTextStyle(), label.getHorizontalAlignment(), label.getVerticalAlignment());
    const double a = label.getAngle() * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const Point& at = label.getPosition();
    // Rotates counterclockwise about the anchor. At 90 degrees a frame from (0, 0) to (40, 10)
    // gets corners at (0, 0), (0, 40), (-10, 40) and (-10, 0), so the box is 10 wide and 40 high.
    const auto turned = [&](double x, double y) { return Point(at.x + x * c - y * s, at.y + x * s + y * c); };
    const Point corners[] = {turned(frame.left, frame.bottom), turned(frame.right, frame.bottom),
                             turned(frame.right, frame.top), turned(frame.left, frame.top)};
    double left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Point& q : corners) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        bottom = std::min(bottom, q.y);
        top = std::max(top, q.y);
    }
    return math::Extent(left, bottom, right, top, 0.0, 0.0);
}

}  // namespace View2D
