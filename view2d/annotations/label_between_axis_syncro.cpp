/*
 * Labels the distance between two points from a span and start taken at construction, so each
 * update repeats the same result.
 */
#include "view2d/annotations/label_between_axis_syncro.h"

#include "geometry/values/number_text.h"

namespace View2D {
namespace Service {

LabelBetweenAxisSyncro::LabelBetweenAxisSyncro(const math::geometry3D::Point& a, const math::geometry3D::Point& b,
                                               boost::shared_ptr<TextLabel> label)
    : LabelSynchro(std::move(label)), span_(b - a), start_(a)
{
    update();
}

void LabelBetweenAxisSyncro::update()
{
    TextLabel& l = label();
    // The length counts any difference in z, which the label's plan position drops.
    l.setText("<----- " + numberToString(span_.length(), 0) + " ----->");
    // With x from 0 to 5000, the middle is 2500.
    const math::geometry3D::Point middle = start_ + span_ * 0.5;
    l.setPosition(math::geometry2D::Point(middle.x(), middle.y()));
    l.setHorizontalAlignment(1);
    l.setVerticalAlignment(1);
}

}  // namespace Service
}  // namespace View2D
